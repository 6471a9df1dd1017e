#pragma once

#include "core/rules/run.h"

// The steps from the launch to the main menu that show nothing.
namespace tavorin {

// The year-end closing keeps this file in the new year's folder until its last step has succeeded,
// and the program refuses to work in a folder that has it.
inline constexpr auto unfinishedClosingFile = "cierre.pendiente";

// Before the login: the campus, the settings and the print date.
void loadSchool(Run& run);

// Sets the run's scratch paths on that drive and makes the folder, clearing away what killed programs
// left in it. False when it cannot be made.
bool prepareScratchFolder(Run& run, const QString& drive);

// Brings what the teachers' packages need from `arch` to the scratch root, where it is missing.
// False when a file could not be copied.
bool copySupportFiles(const Run& run);

QString weekdayName(QDate date);

} // namespace tavorin
