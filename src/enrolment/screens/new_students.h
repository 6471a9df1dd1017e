#pragma once

#include "core/rules/run.h"

// The ways to a new student. Each leaves in `nm_aux` the code that the enrolment screen should show.
namespace tavorin {

void f_alu_nuev(Run& run, QString& nm_aux, const Record& applicant = {});
void f_alu_ins(Run& run, QString& nm_aux);

// The primary school's students by name. Nothing, after saying why, when they cannot be read.
std::optional<View> openPrimarySchool(Run& run);
void f_alu_pri(Run& run, QString& nm_aux, View& primary);

} // namespace tavorin
