#pragma once

#include "platform/tables/data_folder.h"

namespace tavorin {

struct NewSchool {
    QString name;
    QString year;     // "2026-2027"
    QString password; // of the first account
};

bool isSchoolYear(const QString& text);
bool isUsablePassword(const QString& text); // one that can be typed at login

// Whether the folder lacks its settings or an account, the only things made from a NewSchool.
bool needsSchoolData(DataFolder& folder);

// Adds whatever a data folder lacks but its pictures and layouts, and overwrites nothing: a school's
// own tables are adopted as they are.
void setUpDataFolder(DataFolder& folder, const NewSchool& school);

} // namespace tavorin
