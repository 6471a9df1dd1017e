#pragma once

namespace tavorin {

class Record;
struct Run;

void f_inscrip1(Run& run, const Record& applicant);

} // namespace tavorin
