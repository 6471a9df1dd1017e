#include "platform/forms/live/grid_view.h"

#include "platform/forms/look.h"
#include "platform/forms/ui.h"

#include <QApplication>
#include <QCache>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <cmath>
#include <numeric>

namespace tavorin {

namespace {

constexpr int rowPixels = 22;
constexpr int longColumn = 130; // pixels from which a column gives or takes room
constexpr int narrowList = 480; // pixels up to which a grid is never narrowed: half a window

// A heading that is wider than its column goes on two lines, broken at the blank nearest its middle.
QString folded(QString heading, int width, const QFontMetrics& metrics)
{
    if (heading.contains(u'\n') || metrics.horizontalAdvance(heading) <= width)
        return heading;
    qsizetype best = -1;
    for (qsizetype at = 0; (at = heading.indexOf(u' ', at + 1)) > 0;)
        if (best < 0 || std::abs(2 * at - heading.size()) < std::abs(2 * best - heading.size()))
            best = at;
    return best < 0 ? heading : heading.replace(best, 1, u'\n');
}

// A header with a line of bands over its headings.
class BandedHeader : public QHeaderView {
public:
    explicit BandedHeader(const GridState& grid) : QHeaderView{Qt::Horizontal}, grid_{grid}
    {
        setSectionsClickable(true);
    }

private:
    QSize sectionSizeFromContents(int section) const override
    {
        return QHeaderView::sectionSizeFromContents(section) + QSize{0, rowPixels};
    }

    void paintSection(QPainter* painter, const QRect& area, int section) const override
    {
        const bool banded = !grid_.columns[section].band.isEmpty();
        QHeaderView::paintSection(painter, area.adjusted(0, banded ? rowPixels : 0, 0, 0), section);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        // A band spans a run of neighbouring columns: the same words may head another run further on.
        std::vector<std::pair<QString, QRect>> bands;
        for (int section = 0; section < count(); ++section) {
            const QString& band = grid_.columns[section].band;
            if (band.isEmpty())
                continue;
            const QRect area{sectionViewportPosition(section), 0, sectionSize(section) - 1, rowPixels};
            const bool continues = section > 0 && !bands.empty() && grid_.columns[section - 1].band == band;
            if (continues)
                bands.back().second |= area;
            else
                bands.emplace_back(band, area);
        }
        QPainter painter{viewport()};
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(Qt::white);
        for (const auto& [text, area] : bands) {
            painter.fillRect(area, colours::accent);
            painter.drawText(area, Qt::AlignCenter, text);
        }
    }

    const GridState& grid_;
};

} // namespace

bool isLocked(const GridColumnState& column)
{
    return column.locked || (column.lockedWhile && column.lockedWhile());
}

bool isEditable(const GridColumnState& column)
{
    return !isLocked(column) && column.editable && column.editable();
}

bool takesTyping(const GridColumnState& column, const Record& record)
{
    return isEditable(column) && (column.typedOn == nullptr || column.typedOn(record));
}

bool selectsCells(const GridState& grid)
{
    return std::ranges::any_of(grid.columns, isEditable);
}

Value cellValue(const GridColumnState& column, const Record& record)
{
    return column.computed ? column.computed(record) : record.value(column.field);
}

EntryFormat cellFormat(const GridState& grid, const GridColumnState& column)
{
    return EntryFormat{column.computed ? column.field : asStoredIn(grid.view->table(), column.field),
                       column.mask};
}

class GridView::Model : public QAbstractTableModel {
public:
    Model(const GridState& grid, Ui& ui, QObject* parent) : QAbstractTableModel{parent}, grid_{grid}, ui_{ui}
    {}

    QStringList headings;
    int currentRow = -1;

    // Answers whether rows came or went.
    bool follow()
    {
        const int rows = grid_.view->size();
        if (rows == rows_)
            return false;
        beginResetModel();
        rows_ = rows;
        endResetModel();
        return true;
    }

    int rowCount(const QModelIndex&) const override { return rows_; }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(grid_.columns.size()); }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return headings.value(section);
        if (orientation == Qt::Horizontal && role == Qt::UserRole)
            return grid_.columns[section].field.title();
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        try {
            const Record record = grid_.view->at(index.row());
            return record && !failed_ ? cell(grid_.columns[index.column()], record, index.row(), role)
                                      : QVariant{};
        } catch (const Error& error) {
            // Not in the middle of painting.
            failed_ = true;
            QMetaObject::invokeMethod(
                parent(), [this, error] { ui_.fail(error); }, Qt::QueuedConnection);
            return {};
        }
    }

private:
    QVariant cell(const GridColumnState& column, const Record& record, int row, int role) const
    {
        switch (role) {
        case Qt::DisplayRole: return text(column, record);
        case Qt::ToolTipRole: return wholeText(column, record);
        case Qt::TextAlignmentRole: return static_cast<int>(alignment(column) | Qt::AlignVCenter);
        case Qt::ForegroundRole: return unlessInvalid(ink(column, record));
        case Qt::BackgroundRole: return unlessInvalid(paper(column, record, row));
        case Qt::FontRole: return column.bold && column.bold() ? boldFont() : QVariant{};
        case Qt::CheckStateRole:
            if (column.ticks)
                return cellValue(column, record) == column.ticks->first ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    }

    // The view takes everything else from its own font.
    static QFont boldFont()
    {
        QFont font;
        font.setBold(true);
        return font;
    }

    static QVariant unlessInvalid(const QColor& colour) { return colour.isValid() ? colour : QVariant{}; }

    static QString text(const GridColumnState& column, const Record& record)
    {
        const Value value = cellValue(column, record);
        if (column.ticks || (column.blankZero && value.isBlank()))
            return {};
        return value.kind() == Value::Kind::Text ? value.text() : EntryFormat{column.field}.shown(value);
    }

    // A text longer than its column was made for, which the cell may show only in part.
    static QVariant wholeText(const GridColumnState& column, const Record& record)
    {
        const QString whole = text(column, record);
        const int room = column.characters > 0 ? column.characters : column.field.width;
        return whole.trimmed().size() > room ? whole.trimmed() : QVariant{};
    }

    static Qt::Alignment alignment(const GridColumnState& column)
    {
        if (column.field.type == FieldType::Number)
            return Qt::AlignRight;
        return column.field.width <= 3 ? Qt::AlignHCenter : Qt::AlignLeft;
    }

    QColor ink(const GridColumnState& column, const Record& record) const
    {
        if (isLocked(column) || (column.typedOn && !takesTyping(column, record)))
            return colours::faint;
        const QColor own = column.colour ? column.colour(record) : QColor{};
        return own.isValid() || !grid_.rowColour ? own : grid_.rowColour(record);
    }

    QColor paper(const GridColumnState& column, const Record& record, int row) const
    {
        if (isLocked(column))
            return column.lockedPaper.isValid() ? column.lockedPaper : colours::grey;
        const QColor shade = grid_.rowShade ? grid_.rowShade(record) : QColor{};
        if (row == currentRow)
            return shade.isValid() ? colours::currentRow.darker(112) : colours::currentRow;
        return column.tinted || (column.tintedWhile && column.tintedWhile()) ? colours::tint : shade;
    }

    const GridState& grid_;
    Ui& ui_;
    int rows_ = 0;
    mutable bool failed_ = false;
};

// Draws each cell as Qt's own delegate does, and remembers what each cell in sight was drawn with.
class GridView::Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // What a cell is drawn from, besides the state of the view, which Qt follows itself.
    struct Face {
        QString text;
        QFont font;
        QBrush ink;
        QBrush paper;
        Qt::Alignment alignment;
        Qt::CheckState check = Qt::Unchecked;
        QStyleOptionViewItem::ViewItemFeatures features;
        bool operator==(const Face&) const = default;
    };

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        const Face face = faceOf(shown);
        drawn_.insert(keyOf(index), face);
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const qreal ratio = painter->device()->devicePixelRatio();
        const std::optional<QByteArray> key = pictureKey(option, shown, face, ratio);
        if (!key) {
            style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
            return;
        }
        // Laying out a cell's text costs far more than copying its picture, and a grid shows the same
        // few values again and again: each is drawn once, onto what lies under a cell, and kept.
        const QPixmap* picture = pictures_.object(*key);
        if (!picture) {
            auto drawn = std::make_unique<QPixmap>(shown.rect.size() * ratio);
            drawn->setDevicePixelRatio(ratio);
            drawn->fill(beneath(widget));
            QPainter onPicture{drawn.get()};
            QStyleOptionViewItem row = option;
            row.rect.moveTo(0, 0);
            style->drawPrimitive(QStyle::PE_PanelItemViewRow, &row, &onPicture, widget);
            shown.rect.moveTo(0, 0);
            style->drawControl(QStyle::CE_ItemViewItem, &shown, &onPicture, widget);
            onPicture.end();
            const qsizetype bytes = qsizetype{drawn->width()} * drawn->height() * 4;
            picture = drawn.get();
            painter->drawPixmap(option.rect.topLeft(), *picture);
            pictures_.insert(*key, drawn.release(), bytes);
            return;
        }
        painter->drawPixmap(option.rect.topLeft(), *picture);
    }

    // Whether the cell would now be drawn otherwise than it was.
    bool changed(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        const auto found = drawn_.constFind(keyOf(index));
        if (found == drawn_.cend())
            return true;
        QStyleOptionViewItem now = option;
        initStyleOption(&now, index);
        return *found != faceOf(now);
    }

    // A cell out of sight is drawn afresh when it comes back.
    void keepOnly(const Cells& cells)
    {
        drawn_.removeIf([&](const auto& cell) {
            const int row = static_cast<int>(cell.key() >> 32);
            const int column = static_cast<int>(cell.key() & 0xffffffff);
            return row < cells.top || row > cells.bottom || column < cells.left || column > cells.right;
        });
    }

    void forget() { drawn_.clear(); }

private:
    // What the table view paints under each cell before the cell itself.
    static QColor beneath(const QWidget* widget)
    {
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        const QWidget* area = view ? view->viewport() : widget;
        const QBrush brush = area ? area->palette().brush(area->backgroundRole()) : QBrush{};
        return brush.style() == Qt::SolidPattern && brush.isOpaque() ? brush.color() : QColor{};
    }

    static bool plain(const QBrush& brush)
    {
        return brush.style() == Qt::NoBrush
               || (brush.style() == Qt::SolidPattern && brush.transform().isIdentity());
    }

    // Everything that the picture of a cell depends on; none where the cell is drawn directly.
    std::optional<QByteArray> pictureKey(const QStyleOptionViewItem& option,
                                         const QStyleOptionViewItem& shown, const Face& face,
                                         qreal ratio) const
    {
        const QColor under = beneath(option.widget);
        if (!under.isValid() || !shown.icon.isNull()
            || (shown.state & (QStyle::State_HasFocus | QStyle::State_Selected)) || !plain(face.ink)
            || !plain(face.paper) || (shown.features & QStyleOptionViewItem::WrapText))
            return std::nullopt;
        if (shown.font != keyedFont_) {
            keyedFont_ = shown.font;
            fontKey_ = shown.font.key().toUtf8();
        }
        const auto colour = [](const QBrush& brush) {
            return brush.style() == Qt::NoBrush ? qint64{-1} : qint64(quint64(brush.color().rgba64()));
        };
        const qint64 numbers[] = {qint64(option.palette.cacheKey()),
                                  qint64(option.palette.currentColorGroup()),
                                  colour(face.ink),
                                  colour(face.paper),
                                  qint64(quint64(under.rgba64())),
                                  qint64(shown.state),
                                  qint64(shown.features),
                                  qint64(shown.displayAlignment),
                                  qint64(shown.checkState),
                                  qint64(shown.textElideMode),
                                  qint64(shown.direction),
                                  qint64(shown.viewItemPosition),
                                  qint64(shown.showDecorationSelected),
                                  qint64(shown.decorationPosition),
                                  qint64(shown.rect.width()),
                                  qint64(shown.rect.height()),
                                  qint64(ratio * 1000),
                                  qint64(fontKey_.size())};
        QByteArray key;
        key.reserve(sizeof numbers + fontKey_.size() + face.text.size() * 2);
        key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
        key.append(fontKey_);
        key.append(reinterpret_cast<const char*>(face.text.constData()), face.text.size() * 2);
        return key;
    }

    static Face faceOf(const QStyleOptionViewItem& option)
    {
        constexpr auto drawnFeatures =
            QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator;
        return {option.text,
                option.font,
                option.palette.brush(QPalette::Text),
                option.backgroundBrush,
                option.displayAlignment,
                option.checkState,
                option.features & drawnFeatures};
    }

    static quint64 keyOf(const QModelIndex& index)
    {
        return static_cast<quint64>(index.row()) << 32 | static_cast<quint32>(index.column());
    }

    mutable QHash<quint64, Face> drawn_;
    mutable QCache<QByteArray, QPixmap> pictures_{8 << 20}; // bytes
    mutable QFont keyedFont_;
    mutable QByteArray fontKey_;
};

GridView::GridView(const GridState& grid, Ui& ui)
    : grid_{grid}, model_{new Model{grid, ui, this}}, delegate_{new Delegate{this}}
{
    setItemDelegate(delegate_);
    if (std::ranges::any_of(grid.columns,
                            [](const GridColumnState& column) { return !column.band.isEmpty(); }))
        setHorizontalHeader(new BandedHeader{grid});
    setModel(model_);
    if (grid.compact) {
        setStyleSheet("* { font-size: 11px } QHeaderView::section { padding: 3px 0 }");
        ensurePolished();
    }
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(rowPixels);
    verticalHeader()->setDefaultSectionSize(rowPixels);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(20);
}

void GridView::setRoom(const std::vector<Room>& room)
{
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics headings{bold};
    // In fractions of a pixel, as the style lays a cell's text out: ten figures of 7.23 pixels need 73,
    // not the 70 of whole ones.
    const QFontMetricsF cells{font()};
    // Names and codes are mostly in capitals, with a blank every five or six letters.
    const double letter = cells.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZ     ") / 31.0;
    // A short code, such as a course, specialty and parallel run together, may have no blank at all.
    const double codeLetter = cells.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZ") / 26.0;
    constexpr int shortCode = 6; // characters
    const double figure = cells.horizontalAdvance(u'0');
    // The style's margins on either side of the text, a pixel of rounding each, and the grid's line.
    const int cellMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2
                            + (showGrid() ? 1 : 0);
    const int headingMargins = grid_.compact ? 6 : 10;
    naturalWidths_.clear();
    for (std::size_t column = 0; column < room.size(); ++column) {
        const auto [characters, figures] = room[column];
        const double perLetter = characters <= shortCode ? codeLetter : letter;
        const int text = static_cast<int>(std::ceil((figures ? figure : perLetter) * characters));
        int width = std::max(text + cellMargins, horizontalHeader()->minimumSectionSize());
        const QString heading = folded(grid_.columns[column].heading, width - headingMargins, headings);
        width = std::max(width, headings.size(0, heading).width() + headingMargins);
        model_->headings << heading;
        naturalWidths_.push_back(width);
    }
    Q_EMIT model_->headerDataChanged(Qt::Horizontal, 0, model_->headings.size() - 1);
    fitColumns();
}

// Spare room goes to the long columns, or to all when none is long; no column is ever narrowed.
void GridView::fitColumns()
{
    const auto gets = [](int width) { return width >= longColumn ? width : 0; };
    const int total = std::reduce(naturalWidths_.begin(), naturalWidths_.end());
    const int flexible =
        std::transform_reduce(naturalWidths_.begin(), naturalWidths_.end(), 0, std::plus{}, gets);
    const int spare = std::max(viewport()->width() - total, 0);
    int left = spare;
    for (int column = 0; const int width : naturalWidths_) {
        const bool last = column + 1 == std::ssize(naturalWidths_);
        const int share = last       ? left
                          : flexible ? spare * gets(width) / flexible
                                     : spare * width / std::max(total, 1);
        setColumnWidth(column++, width + share);
        left -= share;
    }
}

void GridView::showCell(int row, int column)
{
    // What another desktop wrote is read again for the rows in sight alone, as they are drawn.
    const std::uint32_t news = grid_.view->table().refreshLazily();
    const bool newsCame = std::exchange(newsSeen_, news) != news;
    const bool reset = model_->follow();
    model_->currentRow = row;
    const QModelIndex cell = model_->index(row, column);
    if (!cell.isValid() && currentIndex().isValid()) {
        selectionModel()->clearCurrentIndex(); // a search that found nothing
    } else if (reset || cell != currentIndex()) {
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
        keepInSight(cell);
    }
    if (reset || newsCame)
        delegate_->forget();
    if (newsCame) {
        drawnFrame_ = frame();
        viewport()->update();
    } else {
        repaintChanged();
    }
}

GridView::Frame GridView::frame() const
{
    return {currentIndex(), hasFocus(), currentIndex().isValid() && selectsCells(grid_)};
}

std::optional<GridView::Cells> GridView::cellsInSight() const
{
    const QRect room = viewport()->rect();
    const int top = rowAt(room.top());
    const int left = columnAt(room.left());
    if (top < 0 || left < 0)
        return std::nullopt;
    const int bottom = rowAt(room.bottom());
    const int right = columnAt(room.right());
    return Cells{top, bottom < 0 ? model_->rowCount({}) - 1 : bottom, left,
                 right < 0 ? model_->columnCount({}) - 1 : right};
}

// The rows of a grid may change under it at any time: what they show now is compared with what was
// drawn, cell by cell, over the part in sight.
void GridView::repaintChanged()
{
    const std::optional<Cells> cells = cellsInSight();
    if (!cells) {
        delegate_->forget();
        viewport()->update();
        return;
    }
    delegate_->keepOnly(*cells);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    if (option.state & QStyle::State_Enabled) // as the table view draws its cells
        option.palette.setCurrentColorGroup(QPalette::Normal);
    QRegion changed;
    for (int row = cells->top; row <= cells->bottom; ++row)
        for (int column = cells->left; column <= cells->right; ++column)
            if (const QModelIndex cell = model_->index(row, column); delegate_->changed(option, cell))
                changed += visualRect(cell);

    if (const Frame now = frame(); now != drawnFrame_) {
        for (const Frame& frame : {drawnFrame_, now})
            if (frame.cell.isValid())
                changed += visualRect(frame.cell);
        drawnFrame_ = now;
    }
    if (!changed.isEmpty())
        viewport()->update(changed);
}

void GridView::takeInput(bool showCurrentCell)
{
    if (std::exchange(opening_, false) && showCurrentCell)
        keepInSight(currentIndex());
}

// A grid of rows never moves sideways by itself, and one of cells not before the user works in it.
void GridView::keepInSight(const QModelIndex& cell)
{
    const int across = horizontalScrollBar()->value();
    scrollTo(cell);
    if (opening_ || !selectsCells(grid_))
        horizontalScrollBar()->setValue(across);
}

void GridView::scrollSideways(int step)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + step * longColumn);
}

QSize GridView::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return {std::reduce(naturalWidths_.begin(), naturalWidths_.end())
                + verticalScrollBar()->sizeHint().width() + frame,
            grid_.pixels > 0
                ? grid_.pixels
                : horizontalHeader()->sizeHint().height() + grid_.visibleRows * rowPixels + frame};
}

// A short list, such as one beside the details of its row, always has room for all its columns; a
// wider grid may give up room and scroll sideways.
QSize GridView::minimumSizeHint() const
{
    const QSize whole = sizeHint();
    return {whole.width() <= narrowList ? whole.width() : std::min(whole.width(), 260),
            std::min(whole.height(), 130)};
}

void GridView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (const std::optional<Cells> cells = cellsInSight())
        delegate_->keepOnly(*cells);
    if (!currentIndex().isValid() || !selectsCells(grid_))
        return;
    QPainter painter{viewport()};
    painter.setPen(
        QPen{hasFocus() ? colours::accent : colours::faint, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin});
    painter.drawRect(visualRect(currentIndex()).adjusted(1, 1, -1, -1));
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
    if (event->oldSize().height() != event->size().height())
        keepInSight(currentIndex());
}

} // namespace tavorin
