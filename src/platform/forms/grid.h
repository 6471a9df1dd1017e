#pragma once

#include "platform/forms/handle.h"

#include <QColor>

namespace tavorin {

using RecordAction = std::function<void(const Record&)>;
using RecordValue = std::function<Value(const Record&)>;
using RecordColour = std::function<QColor(const Record&)>; // an invalid colour is the usual one
// What a cell does once it has been left. `changed` tells whether the user changed its value there.
using CellLeft = std::function<void(const Record& record, bool changed)>;

struct GridColumnState {
    QString heading;
    AnyField field;
    RecordValue computed;
    std::function<void(const Record&, const Value&)> store;
    QString mask;
    QString band;
    ListRows list;
    std::optional<std::pair<Value, Value>> ticks;
    Predicate editable;
    std::function<bool(const Record&)> typedOn;
    Predicate lockedWhile;
    Predicate tintedWhile;
    QColor lockedPaper;
    Predicate bold;
    std::function<bool(const Record&, const Value&)> accepts;
    RecordAction onEnter;
    RecordAction onChange;
    RecordAction onLeave;
    CellLeft onLeft;
    CellLeft leaveWithValue;
    RecordColour colour;
    Action onHeaderClick;
    int characters = 0;
    bool shown = true;
    bool locked = false;
    bool tinted = false;
    bool blankZero = false;
    bool password = false;
    bool enterMovesDown = false;
    bool typedToo = false;
};

// A column of a grid. It is read-only unless it is told otherwise.
class GridColumn {
public:
    explicit GridColumn(GridColumnState state) : state_{std::move(state)} {}
    const GridColumnState& state() const { return state_; }

    GridColumn editable(bool yes = true) const;
    GridColumn editableIf(Predicate condition) const;
    GridColumn locked(bool yes = true) const { return with(&State::locked, yes); } // closed and greyed
    // An editable column whose cell, on the rows where this answers false, takes the focus but no
    // typing, and is shown faint.
    GridColumn typedOnlyWhere(std::function<bool(const Record&)> rows) const
    {
        return with(&State::typedOn, std::move(rows));
    }
    // Closed and greyed while the condition holds, such as while the current row says so.
    GridColumn lockedWhile(Predicate condition) const
    {
        return with(&State::lockedWhile, std::move(condition));
    }
    // The paper of the column while it is closed, where grey would not set it apart.
    GridColumn lockedPaper(QColor paper) const { return with(&State::lockedPaper, paper); }
    GridColumn shown(bool yes) const { return with(&State::shown, yes); }
    GridColumn tinted(bool yes = true) const { return with(&State::tinted, yes); }
    // Tinted while the condition holds, such as while a tick box opens the column.
    GridColumn tintedWhile(Predicate condition) const
    {
        return with(&State::tintedWhile, std::move(condition));
    }
    GridColumn blankZero() const { return with(&State::blankZero, true); }
    GridColumn width(int characters) const { return with(&State::characters, characters); }
    GridColumn mask(QString mask) const { return with(&State::mask, std::move(mask)); }
    GridColumn colour(RecordColour colour) const { return with(&State::colour, std::move(colour)); } // ink
    GridColumn boldIf(Predicate condition) const { return with(&State::bold, std::move(condition)); }
    GridColumn password() const { return with(&State::password, true); } // typed unseen, and always anew
    GridColumn enterMovesDown() const { return with(&State::enterMovesDown, true); }

    // Neighbouring columns under the same band share it, over their own headings.
    GridColumn under(QString band) const { return with(&State::band, std::move(band)); }

    // A click or the space bar ticks it, or drops its list. Both make the column editable.
    GridColumn checkBox(Value on = true, Value off = false) const;
    GridColumn dropDown(ListRows rows) const;
    // F2 and Delete open the cell for a text that its list lacks.
    GridColumn orTyped() const { return with(&State::typedToo, true); }

    // Asked before a typed value is stored. A refusal keeps the old value and stays in the cell.
    GridColumn accepts(std::function<bool(const Record&, const Value&)> test) const
    {
        return with(&State::accepts, std::move(test));
    }

    // Stores a typed value in its own way; the only way for a computed column.
    GridColumn storedBy(std::function<void(const Record&, const Value&)> store) const
    {
        return with(&State::store, std::move(store));
    }

    // Logical events, as for boxes: leaving the grid, a button, Esc and closing all leave the cell.
    GridColumn onEnter(RecordAction action) const { return with(&State::onEnter, std::move(action)); }
    GridColumn onChange(RecordAction action) const { return with(&State::onChange, std::move(action)); }
    GridColumn onLeave(RecordAction action) const { return with(&State::onLeave, std::move(action)); }
    // The same, told whether the value was changed in the cell: a rule may then run only when it was.
    GridColumn onLeave(CellLeft action) const { return with(&State::onLeft, std::move(action)); }
    // A rule of leaving the cell that writes along with the value typed there: the value is stored as
    // the cell is left, and both reach the file as one change of the record, worked out from the
    // record as the file holds it at that moment. A kill or a failure leaves the record with all of it
    // or with none of it, and a refused write keeps none. It runs before the two above.
    GridColumn onLeaveWithValue(CellLeft rule) const { return with(&State::leaveWithValue, std::move(rule)); }
    GridColumn onLeaveWithValue(RecordAction rule) const
    {
        if (!rule)
            return *this;
        return onLeaveWithValue([rule = std::move(rule)](const Record& record, bool) { rule(record); });
    }
    GridColumn onHeaderClick(Action action) const { return with(&State::onHeaderClick, std::move(action)); }

private:
    using State = GridColumnState;

    template <class Member, class T>
    GridColumn with(Member member, T&& value) const
    {
        GridColumn changed = *this;
        changed.state_.*member = std::forward<T>(value);
        return changed;
    }

    State state_;
};

using GridColumns = std::vector<GridColumn>;

// The columns of both lists, in that order: `GridColumns{column(num_mat)} + componentColumns(...)`.
GridColumns operator+(GridColumns first, const GridColumns& second);

GridColumn column(const QString& heading, const AnyField& field);
GridColumn column(const AnyField& field); // headed by the field's name
// Computed, and shown as that field or as a text of so many characters would be.
GridColumn column(const QString& heading, const AnyField& like, RecordValue value);
GridColumn column(const QString& heading, int characters, RecordValue value);

struct GridState : ControlState {
    View* view;
    std::vector<GridColumnState> columns;
    RecordColour rowColour;
    RecordColour rowShade;
    RecordAction onRowChange;
    RecordAction onCellChange;
    RecordAction onActivate;
    int visibleRows = 14;
    int pixels = 0; // high, heading included, in place of the rows
    bool compact = false;
    bool editableCellsOnly = false;
    std::optional<std::size_t> wantedColumn;
};

// The rows of a view; the grid's row is the view's current row, whoever moves it. It selects whole
// rows until some column is editable.
//
// Typing replaces a cell and F2 amends it. Enter and Tab go to the next editable cell, the arrows to
// the neighbouring one, and each stores the cell. Ctrl+Tab leaves the grid.
struct Grid : Handle<Grid, GridState> {
    using Handle::Handle;
    View& view() const { return *state_->view; }

    Grid visibleRows(int rows) const { return with(&GridState::visibleRows, rows); }
    // So many pixels high, heading included, whatever the height of its rows. Either way it grows with
    // the window.
    Grid pixelsHigh(int pixels) const { return with(&GridState::pixels, pixels); }
    Grid compact() const { return with(&GridState::compact, true); } // in small type, for many columns
    // Neither the arrows nor a click stop on a read-only column: a click picks the row only.
    Grid editableCellsOnly() const { return with(&GridState::editableCellsOnly, true); }
    // The ink of a row, where its column gives none; and the paper behind it, which the current row
    // darkens.
    Grid rowColour(RecordColour colour) const { return with(&GridState::rowColour, std::move(colour)); }
    Grid rowShade(RecordColour colour) const { return with(&GridState::rowShade, std::move(colour)); }

    // When another record has become current, but not at opening.
    Grid onRowChange(RecordAction action) const { return with(&GridState::onRowChange, std::move(action)); }
    // When the user has moved to another cell, of the same row or not.
    Grid onCellChange(RecordAction action) const { return with(&GridState::onCellChange, std::move(action)); }
    // A double click, or Enter in a grid that is not editable.
    Grid onActivate(RecordAction action) const { return with(&GridState::onActivate, std::move(action)); }

    using Handle::focus;
    Grid focus(const AnyField& field) const;
    Grid unlock(const AnyField& field) const;           // makes its column editable and tinted
    Record append(const RecordAction& fill = {}) const; // and goes to it
};

// The view must outlive the form.
Grid grid(View& view, const GridColumns& columns);

Piece buildControl(const std::shared_ptr<GridState>& state, FormWindow& window);

} // namespace tavorin
