#pragma once

#include "exchange/rules/grade_package.h"

// The package of the initial levels and the first grade: codes and behaviour letters in place of
// marks, into the initial-level records, and no history.
namespace tavorin {

// The columns of the class file of a period.
Fields initialClassFileFields(Period period);

// Writes a class file, empty or not, for every header row.
void writeInitialClassFiles(Run& run, const Table& header, Period period, const QString& staged);

// A returned class file, opened as the merge reads it, with the code of the period and the letter
// that its rows bring, where the file has that letter. Nothing when the merge refuses it whole.
struct ReturnedInitialFile {
    Table file;
    Fields letters; // a row with one that cannot stand in its record as it came is left out
};
std::optional<ReturnedInitialFile> readReturnedInitialFile(const QString& path, Period period);

Skipped mergeInitialPackage(Run& run, const ReturnedPackage& package, const Table& header, const Tell& tell);

QString initialProofLayout(Period period); // d_nota11p .. d_nota2ep

} // namespace tavorin
