#pragma once

#include "core/rules/run.h"
#include "students/rules/age.h"

// What the student sheet works out and fills in by itself.
namespace tavorin {

// Each fills only fields that are empty. The origin is the place of birth and the nationalities.
void fillOriginDefaults(const Settings& settings, const Record& student);
void fillSheetDefaults(const Settings& settings, const Record& student);

// The course's fee, and what is left of it after the student's discount. Nothing is written when the
// settings file lacks that fee, or the table cannot hold the amounts.
void storeFees(const Run& run, const Record& student);

} // namespace tavorin
