#pragma once

#include "core/rules/run.h"
#include "platform/base/progress.h"

// The year-end closing. It only reads the closed year's tables, and builds the next year in a folder
// beside it that stays marked as unfinished until the last step has succeeded.
namespace tavorin {

QString yearFolderPath(const Run& closing, const QString& name);

// Why the new year may not go into the folder of that name; nothing when it may.
std::optional<QString> refusalOfYearFolder(const Run& closing, const QString& name);

// The tables and settings, into that sub-folder and in place of an earlier copy.
void makeSafetyCopy(const DataFolder& folder, const QString& name);

void copyToYearFolder(const Run& closing, const QString& path);

// Promotes the students in the new folder, clears the year out of its tables and marks it finished.
void startYear(Run& newYear, const QString& closedYear, Progress& progress);

QString shortcutFolder();
void writeYearShortcut(const Run& run);

} // namespace tavorin
