#pragma once

#include <QString>

namespace tavorin {

class Print;
class Record;
struct Run;

void f_inscrip1(Run& run, const Record& applicant);

// An applicant's sheet, with his age today.
Print applicantSheet(Run& run, const QString& layout, const Record& applicant);

} // namespace tavorin
