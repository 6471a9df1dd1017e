#include "platform/base/error.h"
#include "platform/forms/live/form_window.h"
#include "platform/forms/live/grid_view.h"
#include "platform/forms/live/list_popup.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>

namespace tavorin {

namespace {

constexpr int widestColumn = 40; // characters: a student's whole name

// The cell editor is the grid's own, not a delegate's, so that losing Qt's focus commits nothing.
class GridControl : public Control {
public:
    GridControl(const std::shared_ptr<GridState>& state, FormWindow& window)
        : Control{state, window, new GridView{*state, window.ui()}}, grid_{*state}, view_{*state->view},
          record_{view_.current()}, editor_{formattedEdit([this] { return cellFormat(grid_, column()); },
                                                          table().viewport())}
    {
        editor_->hide();
        for (QWidget* part : {widget(), table().viewport(), static_cast<QWidget*>(editor_)})
            window.watch(part, *this);

        // A column is given room for its field, or the text that the screen says it shows, up to a cap.
        std::vector<GridView::Room> room;
        for (const GridColumnState& column : grid_.columns) {
            const EntryFormat format = cellFormat(grid_, column);
            room.push_back({std::min(std::max(column.characters, format.characters()), widestColumn),
                            format.inFigures()});
        }
        table().setRoom(room);
        column_ = nextEditable(-1, 1).value_or(0);

        QObject::connect(table().horizontalHeader(), &QHeaderView::sectionClicked, &window,
                         [this](int section) { this->window().perform([&] { clickHeader(section); }); });
    }

    bool usesArrows() const override { return true; }

    void catchUp() override
    {
        if (const auto wanted = std::exchange(grid_.wantedColumn, std::nullopt)) {
            if (window().isIn(*this))
                moveCell(view_.current(), static_cast<int>(*wanted));
            else
                column_ = static_cast<int>(*wanted);
        }
        if (view_.current() == record_)
            return;
        store(Way::Closing);
        record_ = view_.current();
        if (record_)
            storing([&] { fire(grid_.onRowChange, record_); });
    }

    void enter(Way way) override
    {
        Control::enter(way);
        if (way == Way::Mouse) // The click itself says which cell.
            return;
        catchUp();
        if (!isEditable(column()))
            column_ = nextEditable(-1, 1).value_or(column_);
        enterCell();
    }

    bool leave(Way way) override
    {
        const bool left = leaveCell(way) && Control::leave(way);
        readLeaving_ = {};
        return left;
    }

    bool store(Way way) override
    {
        if (!editing_)
            return true;
        const bool typed = editor_->isModified();
        const std::optional<Value> value = parsedOrRefused(cellFormat(grid_, column()), editor_->text());
        if (!value && way != Way::Closing)
            return false;
        closeEditor();
        if (!typed || !value)
            return true;
        if (column().leaveWithValue) {
            ruleRan_ = leaveWithValue(value);
            return ruleRan_;
        }
        return put(*value);
    }

    bool pressKey(const QKeyEvent& key) override
    {
        table().takeInput(true);
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || isEnter(key))
            return advance(key);
        return navigate(key) || (!editing_ && startEditing(key));
    }

    bool pressMouse(const QMouseEvent& event) override
    {
        table().takeInput(false);
        const QPoint point = table().viewport()->mapFromGlobal(event.globalPosition().toPoint());
        if (editing_ && editor_->geometry().contains(point))
            return false;

        const QModelIndex cell = table().indexAt(point);
        const Record target = view_.at(cell.row());
        if (!window().moveTo(*this, Way::Mouse))
            return true;
        const bool takesCell =
            target && (!grid_.editableCellsOnly || isEditable(grid_.columns[cell.column()]));
        if (!moveCell(target ? target : record_, takesCell ? cell.column() : column_) || !target)
            return true;

        const bool twice = event.type() == QEvent::MouseButtonDblClick;
        if (!isEditable(column())) {
            if (twice)
                fire(grid_.onActivate, record_);
        } else if ((column().ticks || column().list) && takesTyping(column(), record_)) {
            operate();
        } else if (twice && takesTyping(column(), record_)) {
            openEditor(true);
        }
        return true;
    }

private:
    GridView& table() const { return *static_cast<GridView*>(widget()); }
    const GridColumnState& column() const { return grid_.columns[column_]; }
    int lastColumn() const { return static_cast<int>(grid_.columns.size()) - 1; }
    QRect cellRect() const { return table().visualRect(table().currentIndex()); }

    void show() override
    {
        table().showCell(view_.currentRow(), column_);
        if (editing_)
            editor_->setGeometry(cellRect());
    }

    std::optional<int> nextEditable(int from, int step) const
    {
        for (int column = from + step; column >= 0 && column <= lastColumn(); column += step)
            if (isEditable(grid_.columns[column]))
                return column;
        return std::nullopt;
    }

    // Straight after leaving a cell, a record that the leaving rule's write has just read under its
    // lock is not read again.
    void enterCell(bool justLeft = false)
    {
        inCell_ = static_cast<bool>(record_);
        changedHere_ = false;
        ruleRan_ = false;
        const Record read = std::exchange(readLeaving_, {});
        if (!inCell_)
            return;
        if (!justLeft || record_ != read)
            record_.reload();
        storing([&] { fire(column().onEnter, record_); });
    }

    bool leaveCell(Way way)
    {
        readLeaving_ = {};
        if (!store(way) && way != Way::Closing)
            return false;
        if (std::exchange(inCell_, false) && record_ && !isLocked(column())) {
            if (column().leaveWithValue && !ruleRan_)
                leaveWithValue(std::nullopt);
            // A rule that runs now must see what another desktop wrote while the user stood here,
            // which the leaving rule's write has read if it ran.
            if (record_ != readLeaving_)
                record_.reload();
            storing([&] {
                fire(column().onLeave, record_);
                fire(column().onLeft, record_, changedHere_);
            });
        }
        changedHere_ = false;
        ruleRan_ = false;
        return true;
    }

    // The target is a record, not a row: storing the cell may change the order.
    bool moveCell(const Record& target, int column)
    {
        if (inCell_ && target == record_ && column == column_)
            return true;
        if (!leaveCell(Way::Keyboard))
            return false;

        const bool moved = target != record_ || column != column_;
        view_.goTo(target);
        column_ = column;
        grid_.wantedColumn.reset();
        catchUp();
        enterCell(true);
        if (moved && record_)
            storing([&] { fire(grid_.onCellChange, record_); });
        return true;
    }

    // Where there is no cell to go to, this one is still stored and left.
    void moveOrStay(int row, int column)
    {
        const Record target = view_.at(std::clamp(row, 0, std::max(view_.size() - 1, 0)));
        if (target != record_ || column != column_)
            moveCell(target, column);
        else if (leaveCell(Way::Keyboard))
            enterCell(true);
    }

    bool advance(const QKeyEvent& key)
    {
        if (!selectsCells(grid_) || !record_ || key.modifiers() & Qt::ControlModifier) {
            const bool activates = isEnter(key) && grid_.onActivate && record_;
            if (activates)
                grid_.onActivate(record_);
            return activates;
        }
        const int step = key.key() == Qt::Key_Backtab || key.modifiers() & Qt::ShiftModifier ? -1 : 1;
        const int row = view_.currentRow();
        if (isEnter(key) && column().enterMovesDown)
            moveOrStay(row + step, column_);
        else if (const std::optional<int> next = nextEditable(column_, step))
            moveCell(record_, *next);
        else if (const Record neighbour = view_.at(row + step))
            moveCell(neighbour, *nextEditable(step > 0 ? -1 : lastColumn() + 1, step));
        else if (isEnter(key)) // One Enter too many must not press the button that follows.
            moveOrStay(row, column_);
        else
            return false;
        return true;
    }

    bool navigate(const QKeyEvent& key)
    {
        if (key.modifiers() & Qt::AltModifier)
            return false;
        const int row = record_ ? view_.currentRow() : view_.size();
        const int page =
            std::max(1, table().viewport()->height() / table().verticalHeader()->defaultSectionSize());
        switch (key.key()) {
        case Qt::Key_Up: moveOrStay(row - 1, column_); return true;
        case Qt::Key_Down: moveOrStay(row + 1, column_); return true;
        case Qt::Key_PageUp: moveOrStay(row - page, column_); return true;
        case Qt::Key_PageDown: moveOrStay(row + page, column_); return true;
        }
        if (editing_ && (amending_ || key.key() == Qt::Key_Home || key.key() == Qt::Key_End))
            return false;
        switch (key.key()) {
        case Qt::Key_Home: moveOrStay(0, column_); return true;
        case Qt::Key_End: moveOrStay(view_.size(), column_); return true;
        case Qt::Key_Left: moveSideways(row, -1); return true;
        case Qt::Key_Right: moveSideways(row, 1); return true;
        }
        return false;
    }

    void moveSideways(int row, int step)
    {
        if (selectsCells(grid_) && grid_.editableCellsOnly)
            moveOrStay(row, nextEditable(column_, step).value_or(column_));
        else if (selectsCells(grid_))
            moveOrStay(row, std::clamp(column_ + step, 0, lastColumn()));
        else
            table().scrollSideways(step);
    }

    // Every key that is not Esc ends here, since the table view must not move by itself. A character
    // is typed into the editor that it has just opened.
    bool startEditing(const QKeyEvent& key)
    {
        const bool character = !key.text().isEmpty() && key.text().front().isPrint();
        if (!record_ || !takesTyping(column(), record_))
            return character;

        const bool operates = opensList(key) || (character && column().list);
        if (column().ticks || (column().list && (operates || !column().typedToo))) {
            if (operates)
                operate(key.text().trimmed());
        } else if (key.key() == Qt::Key_F2) {
            openEditor(true);
        } else if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace) {
            openEditor(false);
        } else if (character && (key.text() == " " || cellFormat(grid_, column()).conformed(key.text()))) {
            openEditor(false);
            editor_->insert(key.text().trimmed());
        }
        return key.key() != Qt::Key_Escape;
    }

    void openEditor(bool amending)
    {
        if (!inCell_)
            enterCell();
        editing_ = true;
        amending_ = amending;
        const EntryFormat format = cellFormat(grid_, column());
        editor_->setEchoMode(column().password ? QLineEdit::Password : QLineEdit::Normal);
        editor_->setText(amending && !column().password ? format.shown(cellValue(column(), record_)) : "");
        editor_->setModified(!amending);
        editor_->setAlignment(format.isNumber() ? Qt::AlignRight : Qt::AlignLeft);
        show();
        editor_->show();
        editor_->setFocus();
    }

    void closeEditor()
    {
        editing_ = false;
        table().setFocus();
        editor_->hide();
    }

    // Ticks the cell, or drops its list.
    void operate(const QString& search = {})
    {
        const Value present = cellValue(column(), record_);
        if (const auto& ticks = column().ticks) {
            put(present == ticks->first ? ticks->second : ticks->first);
            return;
        }
        show();
        const ListPopup::Handlers handlers{
            [this](const ListRow& row) { window().perform([&] { put(row.value); }); }, [](int) {}};
        auto* list = new ListPopup{*table().viewport(), cellRect(), column().list(), present, 20, handlers};
        if (!search.isEmpty())
            list->keyboardSearch(search);
    }

    // False when the column does not take the value.
    bool put(const Value& value)
    {
        const Record record = record_;
        if (column().accepts && !column().accepts(record, value))
            return false;
        const bool changed = value != cellValue(column(), record);
        const bool stored = storing([&] { write(record, value); });
        tellStored(record, changed && stored);
        return true;
    }

    // The value typed, if any, and what the column's leaving rule works out with it, as one change of
    // the record read again now; what other desktops wrote to other records is not read for it. A
    // refusal stores none of it. False when the column does not take the value.
    bool leaveWithValue(const std::optional<Value>& typed)
    {
        const Record record = record_;
        bool accepted = true;
        bool changed = false;
        const bool stored = storing([&] {
            WriteBatch change{record};
            if (typed) {
                accepted = !column().accepts || column().accepts(record, *typed);
                if (!accepted)
                    return;
                changed = *typed != cellValue(column(), record);
                write(record, *typed);
            }
            column().leaveWithValue(record, changedHere_ || changed);
            change.commitUnsynced();
            readLeaving_ = record;
        });
        tellStored(record, changed && stored);
        return accepted;
    }

    void write(const Record& record, const Value& value) const
    {
        if (column().store)
            column().store(record, value);
        else
            record.setValue(column().field, value);
    }

    void tellStored(const Record& record, bool changed)
    {
        changedHere_ = changedHere_ || changed;
        if (changed)
            storing([&] { fire(column().onChange, record); });
    }

    // A medium that takes no writes refuses every cell alike: the user hears it once for the grid,
    // with the table and the cause, and each cell that cannot be stored shows what is stored.
    bool storing(const std::function<void()>& write)
    {
        try {
            write();
            return true;
        } catch (const WriteRefused& refusal) {
            if (!std::exchange(toldRefusal_, true))
                window().ui().stop(
                    QString{"No se pueden guardar los cambios en %1: %2.\n"
                            "Cada celda que no se pueda guardar volverá a mostrar lo guardado."}
                        .arg(QFileInfo{refusal.file()}.fileName(), refusal.reason()));
            return false;
        }
    }

    void clickHeader(int section)
    {
        const Action& action = grid_.columns[section].onHeaderClick;
        if (!action || !window().moveTo(*this, Way::Mouse) || !leaveCell(Way::Mouse))
            return;
        action();
        catchUp();
        enterCell();
    }

    GridState& grid_;
    View& view_;
    Record record_;
    int column_ = 0;
    QLineEdit* editor_;
    bool inCell_ = false;
    bool changedHere_ = false; // since the cell was entered
    bool ruleRan_ = false;     // the leaving rule, with the value last typed
    Record readLeaving_;       // by the leaving rule's write, as the cell was left
    bool editing_ = false;
    bool amending_ = false; // Left and Right then move within the text.
    bool toldRefusal_ = false;
};

} // namespace

Piece buildControl(const std::shared_ptr<GridState>& state, FormWindow& window)
{
    return {.body = window.add<GridControl>(state).widget(), .wide = true, .tall = true};
}

} // namespace tavorin
