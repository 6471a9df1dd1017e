#pragma once

#include "core/rules/run.h"

// The two pads that end the program.
namespace tavorin {

// What "Salir" does before the program ends.
void cleanUpAtExit(Run& run);

// Guards and follows the closing form, which runs while this desktop holds G_ESTNO exclusively.
// True once the form has been opened: the program must then end, whatever was done in it.
bool closeYear(Run& run, const std::function<void()>& cierre);

} // namespace tavorin
