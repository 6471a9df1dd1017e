#pragma once

#include "core/rules/period.h"
#include "core/rules/run.h"

#include <chrono>

namespace tavorin {

// The viewers of a returned class file of a partial of the first quimestre, with the teacher's single
// marks of each component; for any other period nothing opens.
void viewReturnedFile(Run& run, const Table& file, const Record& header, Period period);

// The proof of a returned file, as the download screen and the viewers print it.
// `timeout` is that of the missing-layout message.
void printReturnedFile(Run& run, const QString& layout, const View& rows, const Record& header,
                       std::chrono::seconds timeout = std::chrono::seconds{8});

} // namespace tavorin
