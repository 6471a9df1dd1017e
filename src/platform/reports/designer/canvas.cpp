/*
 * Shows the draft and turns mouse, keys and drops into choices and edits of it. A press works out
 * what lies under the pointer and keeps a function that performs the matching drag; each move
 * calls that function with the pointer's place, and the release discards it. Positions on screen
 * are translated by a drawing board made afresh from the draft and the scale, so none is kept
 * between events. The steps of a drag extend one named edit, and endRun marks where such a run
 * ends.
 */
#include "platform/reports/designer/canvas.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

namespace tavorin {

namespace {

constexpr double steadyHand = 3; // pixels that a click may slip, and within which an edge attracts
constexpr double fineStep = 0.1;

// Brings a dragged edge onto the edge of an item that stays put, or else onto the millimetre grid.
class Snap {
public:
    // The reach is fixed in pixels, so it shrinks in millimetres as the scale grows: at 4 pixels
    // per millimetre it is 0.75.
    Snap(const Design& design, double scale) : near_{steadyHand / scale}
    {
        for (const ItemPlace place : design.places()) {
            if (design.chosen.contains(place))
                continue;
            const QRectF rect = design.item(place).rect;
            across_.insert(across_.end(), {rect.left(), rect.right()});
            // Heights are measured from the top of each band, so only edges in the current band
            // can be compared; the horizontal ones count across bands.
            if (place.band == design.currentBand)
                down_.insert(down_.end(), {rect.top(), rect.bottom()});
        }
    }

    // How far a point goes. One that is dragged along a row keeps its exact place in the other direction.
    QPointF shift(QPointF point, QPointF by) const
    {
        return {shift(point.x(), by.x(), across_), shift(point.y(), by.y(), down_)};
    }

private:
    // With a reach of 0.75, an edge at 10.3 dragged by 0.5 stays put. Dragged by 2.1 it comes to
    // 12.4, and gives 2.7 if another edge lies at 13, or else 1.7 to land on 12.
    double shift(double from, double by, const std::vector<double>& edges) const
    {
        if (std::abs(by) < near_)
            return 0;
        const auto distance = [&](double edge) { return std::abs(from + by - edge); };
        const auto nearest = std::ranges::min_element(edges, {}, distance);
        // The test for the end comes first, as there may be no other edges at all.
        return (nearest != edges.end() && distance(*nearest) < near_ ? *nearest : std::round(from + by))
               - from;
    }

    double near_;
    std::vector<double> across_;
    std::vector<double> down_;
};

// Whole millimetres, and not above or to the left of the band's corner.
QPointF onGrid(QPointF point)
{
    return {std::max(0.0, std::round(point.x())), std::max(0.0, std::round(point.y()))};
}

} // namespace

Canvas::Canvas(Draft& draft, Samples& samples, std::function<void()> onOpen)
    : draft_{draft}, samples_{samples}, onOpen_{std::move(onOpen)}
{
    setObjectName("hoja");
    setFocusPolicy(Qt::StrongFocus);
    // Without this, moves would arrive only while a button is held, and the cursor and tooltip
    // could not follow the pointer.
    setMouseTracking(true);
    setAcceptDrops(true);
    // Setting the same scale again fits the widget to the board's new size and repaints it.
    draft_.watch([this] { setScale(scale_); });
}

void Canvas::setScale(double pixelsPerMillimetre)
{
    scale_ = pixelsPerMillimetre;
    setMinimumSize(board().size());
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter{this};
    painter.fillRect(rect(), QColor{0xe4, 0xe9, 0xe9});
    board().paint(painter, samples_);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = point;
        drag_ = dragFrom(point, event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    } else if (!drag_) {
        dragFrom(point, false); // only to choose what the context menu will work on
    }
}

// Chooses what lies under the pointer, and gives what dragging it would do.
Canvas::Drag Canvas::dragFrom(QPointF point, bool adds)
{
    // Keeps this drag apart from a run of edits that came before it, such as nudges with the arrow
    // keys.
    draft_.endRun();
    const DrawingBoard shown = board();
    // Handles are tried first, or the items under them would take the press. With Shift or Ctrl
    // they are passed over, so that the item beneath can be added or taken out.
    if (const auto handle = shown.handleAt(point); handle && !adds)
        return stretching(*handle, point);
    if (const auto place = shown.itemAt(point)) {
        draft_.choose([&](Design& design) {
            // With Shift or Ctrl, a chosen item is let go and another is added. Without them,
            // pressing an item already chosen keeps the whole choice, so that several can be
            // dragged together.
            if (adds && !design.chosen.erase(*place))
                design.chosen.insert(*place);
            else if (!adds && !design.chosen.contains(*place))
                design.choose(*place);
            design.currentBand = place->band;
        });
        // An empty Drag means that moving the pointer after Shift or Ctrl on an item does nothing.
        return adds ? Drag{} : moving(*place, point);
    }
    const auto foot = shown.bandFootAt(point);
    const int band = foot.value_or(shown.bandAt(point));
    if (!adds)
        draft_.choose([&](Design& design) {
            // The point pressed is where the next item added will go; a press on a band's foot has
            // no such point, so the band's corner is used.
            design.chooseBand(band, foot ? QPointF{} : onGrid(shown.inBand(band, point)));
        });
    return foot ? resizingBand(band, point) : choosing(point);
}

// Each step of a drag starts again from the design as it was, so that nothing drifts.
Canvas::Drag Canvas::moving(ItemPlace grabbed, QPointF from)
{
    // The place is read from the board as it was at the press, because the bands may shift while
    // the draft changes.
    return [this, grabbed, from, start = *draft_, snap = Snap{*draft_, scale_}](QPointF point, bool snaps) {
        const DrawingBoard before{start, scale_};
        // Items chosen in several bands stay in their bands; only a choice within one band follows
        // the pointer into another.
        const int band = start.chosenInOneBand() ? before.bandAt(point) : grabbed.band;
        const QPointF raw = before.inBand(band, point) - before.inBand(grabbed.band, from);
        // It is the corner of the item grabbed that snaps, and the others keep their distance from
        // it.
        const QPointF by = snaps ? snap.shift(start.item(grabbed).rect.topLeft(), raw) : raw;
        draft_.extend("mover", [&](Design& design) {
            design = start;
            // Needed only when the band changes, since moveChosenToBand puts the items down at the
            // spot. Afterwards the spot goes beside them, for the next item added.
            design.spot = start.chosenBounds().topLeft() + by;
            if (band == grabbed.band)
                design.moveChosen(by);
            else
                design.moveChosenToBand(band);
            design.spot = design.chosenBounds().topRight();
        });
    };
}

Canvas::Drag Canvas::stretching(DrawingBoard::Handle handle, QPointF from)
{
    // Snapping works on the handle's centre, not on the pointer, which may have grabbed it a
    // little to one side.
    const QPointF corner = board().inBand(handle.place.band, handle.centre);
    return [this, edges = handle.edges, corner, from, start = *draft_,
            snap = Snap{*draft_, scale_}](QPointF point, bool snaps) {
        const QPointF raw = (point - from) / scale_;
        const QPointF by = snaps ? snap.shift(corner, raw) : raw;
        draft_.extend("cambiar el tamaño", [&](Design& design) {
            design = start;
            // The margins count outwards: pulling the left edge 2 to the right gives -2 at the
            // left. Edges not held get 0, which stretchChosen leaves untouched.
            design.stretchChosen({edges & Qt::LeftEdge ? -by.x() : 0, edges & Qt::TopEdge ? -by.y() : 0,
                                  edges & Qt::RightEdge ? by.x() : 0, edges & Qt::BottomEdge ? by.y() : 0});
        });
    };
}

Canvas::Drag Canvas::resizingBand(int band, QPointF from)
{
    // The height at the press is enough to start from, because setHeight takes a height and not a
    // change.
    return [this, band, from, start = draft_->band(band).height](QPointF point, bool snaps) {
        const double height = start + (point.y() - from.y()) / scale_;
        draft_.extend("cambiar el alto de la banda",
                      [&](Design& design) { design.setHeight(band, snaps ? std::round(height) : height); });
    };
}

Canvas::Drag Canvas::choosing(QPointF from)
{
    // Without Shift or Ctrl the press has already cleared the choice, so `already` is empty; with
    // them it holds what was chosen before.
    return [this, from, already = draft_->chosen](QPointF point, bool) {
        const QRectF swept = QRectF{from, point}.normalized();
        rubberBand_.setGeometry(swept.toRect());
        rubberBand_.show();
        draft_.choose([&](Design& design) {
            // Chosen anew at each step, so an item is let go again when the swept area draws back
            // from it.
            design.chosen = board().itemsIn(swept);
            design.chosen.insert(already.begin(), already.end());
        });
    };
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (!drag_ || !(event->buttons() & Qt::LeftButton)) {
        const auto place = board().itemAt(point);
        // Converted from plain text so that a text with < or & in it is shown as written and not
        // read as markup.
        setToolTip(place ? Qt::convertFromPlainText(draft_->item(*place).text, Qt::WhiteSpaceNormal) : "");
        setCursor(cursorAt(point));
    } else if (!pressedAt_ || (point - *pressedAt_).manhattanLength() >= steadyHand) {
        // Once the pointer has gone 3 pixels the threshold is dropped, so the drag can also return
        // to where it began.
        pressedAt_.reset();
        // Holding Alt turns snapping off.
        drag_(point, !(event->modifiers() & Qt::AltModifier));
    }
}

Qt::CursorShape Canvas::cursorAt(QPointF point) const
{
    const DrawingBoard shown = board();
    if (const auto handle = shown.handleAt(point)) {
        const Qt::Edges edges = handle->edges;
        if (!(edges & (Qt::TopEdge | Qt::BottomEdge)))
            return Qt::SizeHorCursor;
        if (!(edges & (Qt::LeftEdge | Qt::RightEdge)))
            return Qt::SizeVerCursor;
        // Top left and bottom right, where both flags are equal, share one diagonal; the other two
        // corners share the other.
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor
                                                                           : Qt::SizeBDiagCursor;
    }
    if (shown.itemAt(point))
        return Qt::SizeAllCursor;
    return shown.bandFootAt(point) ? Qt::SplitVCursor : Qt::ArrowCursor;
}

void Canvas::mouseReleaseEvent(QMouseEvent*)
{
    drag_ = {};
    rubberBand_.hide();
    draft_.endRun();
}

void Canvas::mouseDoubleClickEvent(QMouseEvent*)
{
    onOpen_();
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    const auto turnBand = [this](int step) {
        draft_.choose([step](Design& design) {
            design.chooseBand(std::clamp(design.currentBand + step, 0, design.bandCount() - 1));
        });
    };
    switch (event->key()) {
    case Qt::Key_Left: return nudge({-1, 0}, event->modifiers());
    case Qt::Key_Right: return nudge({1, 0}, event->modifiers());
    case Qt::Key_Up: return nudge({0, -1}, event->modifiers());
    case Qt::Key_Down: return nudge({0, 1}, event->modifiers());
    case Qt::Key_PageUp: return turnBand(-1);
    case Qt::Key_PageDown: return turnBand(1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2: return onOpen_();
    default: QWidget::keyPressEvent(event);
    }
}

void Canvas::nudge(QPointF by, Qt::KeyboardModifiers modifiers)
{
    // An arrow moves by 1 mm, or by 0.1 with Ctrl. Shift turns the move into a stretch of the
    // right or bottom edge.
    if (modifiers & Qt::ControlModifier)
        by *= fineStep;
    if (!(modifiers & Qt::ShiftModifier))
        return draft_.extend("mover", [by](Design& design) { design.moveChosen(by); });
    draft_.extend("cambiar el tamaño", [by](Design& design) {
        design.stretchChosen({0, 0, by.x(), by.y()});
    });
}

// Tab goes through the items from the current band on, and leaves the canvas after the last.
bool Canvas::focusNextPrevChild(bool next)
{
    const std::vector<ItemPlace> places = draft_->places();
    // With nothing chosen, index -1 stands just before the band's first item. For places (0,0),
    // (0,1) and (2,0) and current band 1, Tab finds (2,0) and Shift+Tab (0,1).
    const ItemPlace from =
        draft_->chosen.empty() ? ItemPlace{draft_->currentBand, -1} : *draft_->chosen.begin();
    const auto found = next ? std::ranges::upper_bound(places, from) : std::ranges::lower_bound(places, from);
    // Nothing is left in that direction, so the focus goes to the neighbouring widget.
    if (found == (next ? places.end() : places.begin()))
        return QWidget::focusNextPrevChild(next);
    draft_.choose([&](Design& design) { design.choose(next ? *found : *std::prev(found)); });
    return true;
}

void Canvas::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(event->mimeData()->hasFormat(fieldMimeType));
}

void Canvas::dropEvent(QDropEvent* event)
{
    // Worked out before the edit, while the board still matches what the user dropped on.
    const int band = board().bandAt(event->position());
    const QPointF spot = onGrid(board().inBand(band, event->position()));
    draft_.edit("añadir un campo", [&](Design& design) {
        design.chooseBand(band, spot);
        design.add(
            {newItem(LayoutItem::Kind::Field, QString::fromUtf8(event->mimeData()->data(fieldMimeType)))});
    });
    event->accept();
    // Lets the arrow keys work on the new field at once.
    setFocus();
}

} // namespace tavorin
