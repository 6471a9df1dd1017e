#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/grid.h"

// What a control's handlers and texts hold is let go when its form is gone. Controls whose handlers
// refer to each other, and the views that they capture, then never keep each other alive: the tables
// bound to a form are free once it has closed, however its controls were written.
namespace tavorin {

void releaseHandlers(LabelState& state);
void releaseHandlers(PictureState& state);
void releaseHandlers(BoxState& state);
void releaseHandlers(TextAreaState& state);
void releaseHandlers(ButtonState& state);
void releaseHandlers(CheckBoxState& state);
void releaseHandlers(OptionState& state);
void releaseHandlers(DropDownState& state);
void releaseHandlers(GridState& state);

} // namespace tavorin
