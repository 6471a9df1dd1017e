/*
 * Turns column declarations into the state of a grid. The column setters change a copy, so one
 * declared column can serve with several settings, while the copies of a Grid share one GridState,
 * which focus and unlock change in place. The function grid fills that state with copies of the
 * shown columns, and lookups by field run over these.
 */
#include "platform/forms/grid.h"

#include "platform/base/error.h"

namespace tavorin {

namespace {

// Computed columns are passed over, since their field only lends its looks. Hidden ones were left
// out by grid, so they are not found either.
std::size_t columnOf(const GridState& grid, const AnyField& field)
{
    const auto found = std::ranges::find_if(grid.columns, [&](const GridColumnState& column) {
        return !column.computed && column.field.key == field.key;
    });
    if (found == grid.columns.end())
        throw Error{"La cuadrícula no tiene la columna " + field.title() + '.', ErrorCode::UnknownField};
    return found - grid.columns.begin();
}

} // namespace

GridColumn GridColumn::editable(bool yes) const
{
    return editableIf([yes] { return yes; });
}

GridColumn GridColumn::editableIf(Predicate condition) const
{
    return with(&State::editable, std::move(condition));
}

GridColumn GridColumn::checkBox(Value on, Value off) const
{
    // The call to editable() replaces an earlier condition, so editableIf takes effect only after
    // checkBox, and likewise after dropDown.
    return editable().with(&State::ticks, std::pair{std::move(on), std::move(off)});
}

GridColumn GridColumn::dropDown(ListRows rows) const
{
    return editable().with(&State::list, std::move(rows));
}

GridColumns operator+(GridColumns first, const GridColumns& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

GridColumn column(const QString& heading, const AnyField& field)
{
    return GridColumn{{heading, field}};
}

GridColumn column(const AnyField& field)
{
    return column(field.title(), field);
}

GridColumn column(const QString& heading, const AnyField& like, RecordValue value)
{
    return GridColumn{{heading, like, std::move(value)}};
}

GridColumn column(const QString& heading, int characters, RecordValue value)
{
    return column(heading, TextField{"", characters}, std::move(value)).width(characters);
}

Grid grid(View& view, const GridColumns& columns)
{
    GridState state{{}, &view};
    for (const GridColumn& column : columns)
        if (column.state().shown)
            state.columns.push_back(column.state());
    return Grid{std::move(state)};
}

Grid Grid::focus(const AnyField& field) const
{
    // Set before the move is asked for, so that it is in place when the move happens. An unknown
    // field throws with nothing changed.
    state_->wantedColumn = columnOf(*state_, field);
    return focus();
}

Grid Grid::unlock(const AnyField& field) const
{
    GridColumnState& column = state_->columns[columnOf(*state_, field)];
    column.editable = [] { return true; };
    column.tinted = true;
    return *this;
}

Record Grid::append(const RecordAction& fill) const
{
    const Record record = view().table().append(fill);
    view().goTo(record);
    return record;
}

} // namespace tavorin
