/*
 * Empties the callbacks in each kind of control state, which breaks the reference cycles their
 * captures can form. Each overload clears the common part through releaseCommon() and then the
 * members of its own kind. The states themselves stay in being, so whoever still holds one finds
 * it without its handlers.
 */
#include "platform/forms/live/release.h"

namespace tavorin {
namespace {

void releaseCommon(ControlState& state)
{
    state.enabled = {};
    state.shown = {};
    state.onEnter = {};
    state.onLeave = {};
    state.keys.clear();
    // The state may outlast its live control, so the pointer is cleared along with the handlers.
    state.live = nullptr;
}

} // namespace

void releaseHandlers(LabelState& state)
{
    releaseCommon(state);
    state.text = {};
}

void releaseHandlers(PictureState& state)
{
    releaseCommon(state);
    state.path = {};
}

void releaseHandlers(BoxState& state)
{
    releaseCommon(state);
    state.mask = {};
    state.accepts = {};
    state.onChange = {};
}

void releaseHandlers(TextAreaState& state)
{
    releaseCommon(state);
}

void releaseHandlers(ButtonState& state)
{
    releaseCommon(state);
    state.text = {};
    state.action = {};
    state.ready = {};
}

void releaseHandlers(CheckBoxState& state)
{
    releaseCommon(state);
    state.onChange = {};
}

void releaseHandlers(OptionState& state)
{
    releaseCommon(state);
    // An option may have no choice. Clearing the same choice again through another option does no
    // harm.
    if (state.choice) {
        state.choice->onChoose = {};
        state.choice->enabled = {};
    }
}

void releaseHandlers(DropDownState& state)
{
    releaseCommon(state);
    state.rows = {};
    state.onPick = {};
    state.dropsOnEntry = {};
}

void releaseHandlers(GridState& state)
{
    releaseCommon(state);
    // The columns stay in the grid and only their callbacks go. A callback added to
    // GridColumnState needs its line here, or its captures stay held.
    for (GridColumnState& column : state.columns) {
        column.computed = {};
        column.store = {};
        column.list = {};
        column.editable = {};
        column.typedOn = {};
        column.lockedWhile = {};
        column.bold = {};
        column.accepts = {};
        column.onEnter = {};
        column.onChange = {};
        column.onLeave = {};
        column.onLeft = {};
        column.leaveWithValue = {};
        column.colour = {};
        column.onHeaderClick = {};
    }
    state.rowColour = {};
    state.rowShade = {};
    state.onRowChange = {};
    state.onCellChange = {};
    state.onActivate = {};
}

} // namespace tavorin
