#pragma once

#include "core/rules/run.h"
#include "core/rules/student.h"

namespace tavorin {

// "Octavo Grado de Educación General Básica  Paralelo A"
QString classTitle(const Settings& settings, const Record& student);

// Like seekLongestBeginning, but it never tries the text less its last letter, and takes a single
// letter for no text.
QString seekSurname(View& list, const QString& text);

Condition inFinalReport();                       // the initial-level records that it shows
QString initialLevelName(const QString& course); // as it is headed: "SUBNIVEL INICIAL 1"

} // namespace tavorin
