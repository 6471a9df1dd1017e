/*
 * Shows the rows of a drop-down as a popup tree under its box or cell and reports the outcome
 * through one of two handlers. Keys and clicks end in pick(), in a pass to a neighbour, or in a
 * plain close that calls neither handler. Both handlers go through closeThen(), which closes first
 * and leaves the call to the event loop.
 */
#include "platform/forms/live/list_popup.h"

#include "platform/forms/live/control.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>

namespace tavorin {

ListPopup::ListPopup(QWidget& owner, QRect anchor, std::vector<ListRow> rows, const Value& present,
                     int visibleRows, Handlers handlers)
    : QTreeWidget{&owner}, rows_{std::move(rows)}, handlers_{std::move(handlers)}
{
    setWindowFlags(Qt::Popup);
    setAttribute(Qt::WA_DeleteOnClose);
    // The press outside that closes the list is not sent on to the widget beneath it.
    setAttribute(Qt::WA_NoMouseReplay);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet("QTreeView::item { padding: 3px 6px; }");

    for (const ListRow& row : rows_) {
        setColumnCount(std::max(columnCount(), static_cast<int>(row.cells.size())));
        auto* item = new QTreeWidgetItem{this, row.cells};
        // The first of several rows with the present value wins. If none has it, no row is
        // current, and Enter passes on.
        if (row.value == present && !currentItem())
            setCurrentItem(item);
    }
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { pick(item); });

    place({owner.mapToGlobal(anchor.topLeft()), anchor.size()}, visibleRows);
    show();
    setFocus();
    scrollToItem(currentItem());
}

void ListPopup::place(QRect anchor, int visibleRows)
{
    int width = verticalScrollBar()->sizeHint().width() + 4;
    for (int column = 0; column < columnCount(); ++column) {
        resizeColumnToContents(column);
        width += sizeHintForColumn(column);
    }
    // `visibleRows` must be at least 1, as std::clamp needs its bounds in order. With 3 rows and
    // room for 8 the list is 3 high; an empty list is still one row high, at the 20 pixels below.
    const int shownRows = std::clamp(topLevelItemCount(), 1, visibleRows);
    const int height = std::max(sizeHintForRow(0), 20) * shownRows + 4;

    QRect place{anchor.bottomLeft(), QSize{std::max(width, anchor.width()), height}};
    const QRect desktop = screen()->availableGeometry();
    // Without room below, the list moves up until its bottom meets the anchor's top, but never so
    // far that its own top leaves the screen.
    if (place.bottom() > desktop.bottom())
        place.moveBottom(std::max(anchor.top(), desktop.top() + height));
    place.moveRight(std::min(place.right(), desktop.right()));
    setGeometry(place);
}

void ListPopup::pick(QTreeWidgetItem* item)
{
    // The row is copied into the action, because rows_ may be gone with the list when the action
    // runs.
    closeThen([pick = handlers_.pick, row = rows_[indexOfTopLevelItem(item)]] { pick(row); });
}

// Not from inside this list's own event: a handler that opens a form lets the list be deleted.
void ListPopup::closeThen(const Action& action)
{
    // The call is queued on the owner, which outlives the list; if the owner is destroyed first,
    // Qt drops the call.
    close();
    QMetaObject::invokeMethod(parent(), action, Qt::QueuedConnection);
}

bool ListPopup::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) // On the frame, or outside the list altogether.
        return close();
    if (event->type() != QEvent::KeyPress)
        return QTreeWidget::event(event);

    const auto& key = static_cast<QKeyEvent&>(*event);
    if (isEnter(key) && currentItem()) {
        pick(currentItem());
    } else if (isEnter(key) || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        // Backtab passes -1, while Tab, or Enter with no current row, passes 1.
        closeThen([pass = handlers_.pass, step = key.key() == Qt::Key_Backtab ? -1 : 1] { pass(step); });
    } else if (key.key() == Qt::Key_Escape) {
        close();
    } else {
        QTreeWidget::event(event);
    }
    event->accept();
    return true;
}

// A list view would choose its first row here, and Enter would then store what nobody picked.
void ListPopup::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
}

bool opensList(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_F4
           || (key.key() == Qt::Key_Down && key.modifiers() & Qt::AltModifier);
}

} // namespace tavorin
