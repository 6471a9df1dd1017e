#pragma once

#include <functional>

namespace tavorin {

class Record;
struct Run;

// Opens enrolment's sheet of a student, to edit him without enrolling him.
using FullSheet = std::function<void(Run&, const Record& student)>;

void f_e_ver(Run& run, const FullSheet& f_am_cr2);
void f_e_email(Run& run);

} // namespace tavorin
