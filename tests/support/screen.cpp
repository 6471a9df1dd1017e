/*
 * Works a form as a person would, with clicks and keys, and reads back what it shows. Controls are
 * looked up by name or button caption; a click first brings its control to the front, and keys go
 * to the open list or else to the widget with the focus. Actions let the pending events run before
 * they return, so that the next line of a test sees their effect. A control that is missing or
 * disabled, or a form that has closed, ends in an Error. Clicks and page turns also leave pictures
 * where a gallery folder is set.
 */
#include "support/screen.h"

#include "platform/base/error.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace tavorin {

namespace {

// Hidden by a rule, rather than standing on a page that is not in front.
bool isHiddenByRule(const QWidget& widget)
{
    // A tab widget keeps its pages in a QStackedWidget, which hides those at the back. Such hiding
    // does not count, so a control on another page can still be found, and `reach` turns to it.
    for (const QWidget* part = &widget; !part->isWindow(); part = part->parentWidget())
        if (part->isHidden() && !qobject_cast<QStackedWidget*>(part->parentWidget()))
            return true;
    return false;
}

QString textOf(const QWidget& widget)
{
    // The first property that the widget has decides, even if it is blank: an empty combo box
    // gives "". A widget without any of them gives an empty text too.
    for (const char* property : {"currentText", "plainText", "text", "title"})
        if (const QVariant text = widget.property(property); text.isValid())
            return text.toString();
    return {};
}

bool isCalled(const QWidget& widget, const QString& name)
{
    // Only buttons go by their caption. A label that reads the same as a box's name is therefore
    // not taken for the box.
    if (qobject_cast<const QAbstractButton*>(&widget) && textOf(widget) == name)
        return true;
    return widget.objectName() == name || widget.accessibleName() == name;
}

Qt::Key keyFor(QChar character)
{
    if (character == u'\n' || character == u'\t')
        return character == u'\n' ? Qt::Key_Return : Qt::Key_Tab;
    // Qt's codes for Latin letters are those of the capitals, so "a" and "A" share Key_A; the
    // event's text keeps the case.
    return static_cast<Qt::Key>(character.toUpper().unicode());
}

// Straight to the widget: QTest would go on using it after a handler has closed its form.
void sendKey(QPointer<QWidget> target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event{type, key, modifiers, text};
        // The press may delete the target. The pointer is then null, and the release is not sent.
        if (target)
            QApplication::sendEvent(target, &event);
    }
    settle();
}

} // namespace

void settle()
{
    QApplication::processEvents();
    // The second pass takes events that the first one gave rise to. processEvents leaves deferred
    // deletions waiting, so they are sent by hand; without that a closed form could live on into
    // the next step.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lists the headings, cells and read-only boxes of the form that have less room than their text
// needs. Cells of more than `longest` characters are passed over, and only the first 60 rows of a
// grid are measured.
QStringList clippedIn(const QWidget& form, int longest)
{
    QStringList clipped;
    for (const QTableView* table : form.findChildren<QTableView*>()) {
        if (table->window() != &form || isHiddenByRule(*table))
            continue;
        const QAbstractItemModel& model = *table->model();
        const QHeaderView& header = *table->horizontalHeader();
        QFont bold = header.font();
        bold.setBold(true);
        const QFontMetrics headings{bold};
        const int rows = std::min(model.rowCount(), 60);
        // What the style leaves on either side of a cell's text, and the grid's line.
        const int margins =
            2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1)
            + (table->showGrid() ? 1 : 0);
        bool firstShown = true;
        for (int column = 0; column < model.columnCount(); ++column) {
            if (header.isSectionHidden(column))
                continue;
            const QString heading = model.headerData(column, Qt::Horizontal).toString();
            const int room = header.sectionSize(column);
            int widest = 0;
            // A heading of several lines needs only the width of its longest. With 4 pixels to
            // spare, a line of 76 fits a column of 80 and one of 77 does not.
            for (const QString& line : heading.split(u'\n'))
                widest = std::max(widest, headings.horizontalAdvance(line));
            const QString named = form.objectName() + ": " + QString{heading}.replace(u'\n', u' ');
            if (widest + 4 > room)
                clipped << named;
            // A grid wider than its view opens on its first columns, so that the one that it cuts
            // is at its right edge, where scrolling sideways begins.
            const int left = header.sectionViewportPosition(column);
            const bool first = std::exchange(firstShown, false);
            // At -30 a column 100 wide still shows 70 and is reported; at -100 it is scrolled out
            // of sight and passes, unless it is the first one shown.
            if (left < 0 && (first || left + room > 0))
                clipped << named + ": shown in part";
            for (int row = 0; row < rows; ++row) {
                const QModelIndex cell = model.index(row, column);
                const QString text = cell.data().toString().trimmed();
                const QVariant font = cell.data(Qt::FontRole);
                // As the style lays the text out: in fractions of a pixel, which a text of many
                // figures adds up to a whole one.
                const QFontMetricsF metrics{font.isValid() ? font.value<QFont>() : table->font()};
                if (text.size() <= longest && metrics.horizontalAdvance(text) + margins > room) {
                    clipped << named + ": " + text;
                    // One cell is enough to report the column.
                    break;
                }
            }
        }
    }
    for (const QLineEdit* box : form.findChildren<QLineEdit*>()) {
        const QString text = box->text().trimmed();
        // A box that can be typed in is left out, however long its text.
        if (box->window() == &form && !isHiddenByRule(*box) && box->isReadOnly()
            && box->fontMetrics().horizontalAdvance(text) + 10 > box->width())
            clipped << form.objectName() + ": " + text;
    }
    return clipped;
}

QString galleryPath(const QString& fileName)
{
    const QString folder = qEnvironmentVariable("TAVORIN_GALLERY");
    // Empty when no gallery is set or its folder cannot be made; `photograph` then saves nothing.
    return !folder.isEmpty() && QDir{}.mkpath(folder) ? folder + '/' + fileName : QString{};
}

Screen::Screen(QWidget& window) : window_{&window} {}

QWidget* Screen::search(const QString& control) const
{
    if (!isOpen())
        throw Error{"The form has closed before \"" + control + "\" was looked for"};
    // "Nota#2" is the second control called "Nota", in the order of findChildren. A # at the very
    // start belongs to the name.
    const qsizetype hash = control.lastIndexOf(u'#');
    int ordinal = hash > 0 ? control.mid(hash + 1).toInt() : 1;
    const QString name = hash > 0 ? control.left(hash) : control;
    // The countdown stands last in the condition, so that only controls that pass all the other
    // tests are counted. Comparing windows keeps out the controls of an open list or of a dialog
    // that belongs to this form.
    for (QWidget* widget : window_->findChildren<QWidget*>())
        if (widget->window() == window_ && isCalled(*widget, name) && !isHiddenByRule(*widget)
            && --ordinal == 0)
            return widget;
    return nullptr;
}

QWidget& Screen::find(const QString& control) const
{
    QWidget* widget = search(control);
    if (!widget)
        throw Error{window_->objectName() + " has no \"" + control + '"'};
    return *widget;
}

QWidget& Screen::reach(const QString& control)
{
    // With a list open, the first click only closes it.
    if (QWidget* open = list())
        open->close();
    QWidget& widget = find(control);
    // Every tab widget around the control is turned, the outer before the inner, since
    // findChildren gives parents before their children.
    for (QTabWidget* tabs : window_->findChildren<QTabWidget*>())
        for (int page = 0; page < tabs->count(); ++page)
            if (tabs->widget(page)->isAncestorOf(&widget) && page != tabs->currentIndex())
                turnTo(tabs->tabText(page));
    // A disabled control would ignore the click, and the test would fail later for no visible
    // reason.
    if (!widget.isEnabled())
        throw Error{'"' + control + "\" is disabled"};
    return widget;
}

QWidget* Screen::list() const
{
    // A list that drops down is a window of its own, which tells it from a tree that is part of
    // the form.
    for (QTreeWidget* rows : window_->findChildren<QTreeWidget*>())
        if (rows->isWindow() && rows->isVisible())
            return rows;
    return nullptr;
}

QWidget* Screen::keyboardTarget() const
{
    if (!isOpen())
        throw Error{"A key was pressed after the form had closed"};
    if (QWidget* open = list())
        return open;
    // With no focus set, the form itself takes the key.
    return window_->focusWidget() ? window_->focusWidget() : window_.data();
}

Screen& Screen::type(const QString& text)
{
    // The target is looked up for each character, because the one before may have moved the focus,
    // opened a list or closed the form.
    for (const QChar character : text)
        sendKey(keyboardTarget(), keyFor(character), {}, character);
    return *this;
}

Screen& Screen::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    sendKey(keyboardTarget(), key, modifiers, key == Qt::Key_Space ? " " : "");
    return *this;
}

Screen& Screen::click(const QString& control)
{
    QWidget& widget = reach(control);
    // Taken before the click, which may close the form.
    photograph();
    // A scroll area gets its mouse events through its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget))
        QTest::mouseClick(area->viewport(), Qt::LeftButton);
    else
        QTest::mouseClick(&widget, Qt::LeftButton, {},
                          {std::min(8, widget.width() / 2), widget.height() / 2});
    settle();
    return *this;
}

Screen& Screen::fill(const QString& box, const QString& text)
{
    click(box);
    if (!hasFocus(box))
        throw Error{'"' + box + "\" did not take the focus"};
    // What the box held is selected and deleted first. The tab after the new text leaves the box,
    // so that whatever runs on leaving it has run when this returns.
    press(Qt::Key_A, Qt::ControlModifier).press(Qt::Key_Delete);
    return type(text + '\t');
}

Screen& Screen::pick(const QString& list, const QString& cell)
{
    // An open list is used as it is if it belongs to this control. If it belongs to another, the
    // click closes it and opens the right one. The parameter hides the method, hence this->.
    if (!this->list() || !hasFocus(list))
        click(list);
    return pick(cell);
}

Screen& Screen::pick(const QString& cell)
{
    auto* rows = static_cast<QTreeWidget*>(list());
    for (int column = 0; rows && column < rows->columnCount(); ++column) {
        // The whole text must match, and a match in an earlier column wins. The item is scrolled
        // to first, as the click needs its place in the view. The return comes at once because the
        // click may have closed the list.
        for (QTreeWidgetItem* item : rows->findItems(cell, Qt::MatchExactly, column)) {
            rows->scrollToItem(item);
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(item).center());
            settle();
            return *this;
        }
    }
    throw Error{"No open list offers \"" + cell + "\" among: " + openList().join(", ")};
}

Screen& Screen::turnTo(const QString& page)
{
    for (QTabBar* bar : window_->findChildren<QTabBar*>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (bar->tabText(tab) == page) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
                settle();
                // Here the picture follows the click, so that it shows the new page.
                photograph();
                return *this;
            }
        }
    }
    throw Error{window_->objectName() + " has no page \"" + page + '"'};
}

Screen& Screen::closeBox()
{
    window_->close();
    settle();
    return *this;
}

QString Screen::text(const QString& control) const
{
    return textOf(find(control));
}

bool Screen::has(const QString& control) const
{
    return search(control);
}

bool Screen::isEnabled(const QString& control) const
{
    const QWidget& widget = find(control);
    // A read-only box counts as disabled; a widget without that property does not.
    return widget.isEnabled() && !widget.property("readOnly").toBool();
}

bool Screen::isChecked(const QString& control) const
{
    return find(control).property("checked").toBool();
}

bool Screen::hasFocus(const QString& control) const
{
    // While a list is open, the control that it hangs from counts as the one with the focus.
    return list() ? list()->parent() == &find(control) : window_->focusWidget() == &find(control);
}

bool Screen::shows(const QString& text) const
{
    return std::ranges::any_of(window_->findChildren<QWidget*>(), [&](const QWidget* widget) {
        // A part of a text is enough, but it must be in sight: a page at the back does not count.
        return widget->isVisible() && textOf(*widget).contains(text);
    });
}

QStringList Screen::openList() const
{
    QStringList cells;
    if (const auto* rows = static_cast<QTreeWidget*>(list()))
        for (int row = 0; row < rows->topLevelItemCount(); ++row)
            cells << rows->topLevelItem(row)->text(0);
    return cells;
}

Screen Screen::grid(int ordinal) const
{
    // A copy, so that the screen it was asked of keeps its own grid.
    Screen other = *this;
    other.grid_ = ordinal;
    return other;
}

QTableView& Screen::table() const
{
    int ordinal = grid_;
    // Only grids in sight are counted, from 1, so the same number may mean another grid after a
    // page is turned.
    for (QTableView* table : window_->findChildren<QTableView*>())
        if (table->window() == window_ && table->isVisible() && --ordinal == 0)
            return *table;
    throw Error{window_->objectName() + " shows no such grid"};
}

int Screen::gridHeight() const
{
    return table().height();
}

int Screen::rows() const
{
    return table().model()->rowCount();
}

int Screen::currentRow() const
{
    return table().currentIndex().row();
}

QString Screen::currentColumn() const
{
    // Empty when no cell is current, since the column is then -1.
    return headings().value(table().currentIndex().column());
}

QStringList Screen::headings() const
{
    QStringList headings;
    for (int column = 0; column < table().model()->columnCount(); ++column)
        headings << table().model()->headerData(column, Qt::Horizontal).toString().replace(u'\n', u' ');
    return headings;
}

int Screen::columnAt(const QString& column) const
{
    const QStringList all = headings();
    // A column answers to its heading, with line breaks read as blanks, or to the name that the
    // model keeps under UserRole. Hidden columns are found too.
    for (int at = 0; at < all.size(); ++at)
        if (all[at] == column || table().model()->headerData(at, Qt::Horizontal, Qt::UserRole) == column)
            return at;
    throw Error{"No column \"" + column + "\" among: " + all.join(", ")};
}

QVariant Screen::cellData(int row, const QString& column, int role) const
{
    return table().model()->index(row, columnAt(column)).data(role);
}

QString Screen::cell(int row, const QString& column) const
{
    // A ticked cell reads "x"; any other gives its displayed text.
    return cellData(row, column, Qt::CheckStateRole) == Qt::Checked
               ? "x"
               : cellData(row, column, Qt::DisplayRole).toString();
}

QStringList Screen::cells(const QString& column) const
{
    QStringList texts;
    for (int row = 0; row < rows(); ++row)
        texts << cell(row, column);
    return texts;
}

QColor Screen::ink(int row, const QString& column) const
{
    return cellData(row, column, Qt::ForegroundRole).value<QColor>();
}

QColor Screen::paper(int row, const QString& column) const
{
    return cellData(row, column, Qt::BackgroundRole).value<QColor>();
}

QPoint Screen::cellCentre(int row, const QString& column) const
{
    const QModelIndex cell = table().model()->index(row, columnAt(column));
    if (!cell.isValid())
        throw Error{QString{"The grid has no row %1"}.arg(row)};
    // The place of a cell is known only within the view, so the grid scrolls before the centre is
    // taken.
    table().scrollTo(cell);
    return table().visualRect(cell).center();
}

Screen& Screen::clickCell(int row, const QString& column)
{
    if (QWidget* open = list())
        open->close();
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, cellCentre(row, column));
    settle();
    return *this;
}

Screen& Screen::doubleClickCell(int row, const QString& column)
{
    clickCell(row, column);
    // The centre is worked out again, as the first click may have scrolled the grid.
    QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, cellCentre(row, column));
    settle();
    return *this;
}

Screen& Screen::clickHeading(const QString& column)
{
    QHeaderView* header = table().horizontalHeader();
    const int section = columnAt(column);
    // Halfway along the section: one that starts at 120 and is 60 wide is clicked at 150. Nothing
    // scrolls here, so the heading must already be in view.
    const QPoint centre{header->sectionViewportPosition(section) + header->sectionSize(section) / 2, 8};
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    settle();
    return *this;
}

void Screen::photograph() const
{
    // The form's first tab widget numbers the picture: a form "Notas" gives "Notas.png" on its
    // first page and "Notas-2.png" on its second. A later picture of the same page replaces the
    // earlier one.
    const auto* tabs = window_->findChild<QTabWidget*>();
    const int page = tabs ? tabs->currentIndex() + 1 : 1;
    const QString path =
        galleryPath(window_->objectName() + (page > 1 ? QString{"-%1"}.arg(page) : "") + ".png");
    if (!path.isEmpty())
        window_->grab().save(path);
}

} // namespace tavorin
