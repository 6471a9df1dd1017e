#pragma once

#include "exchange/rules/package.h"

#include <set>

// The grade package: for each marked assignment a class file of the period, which the teacher fills
// with his marks, behaviour letters and absences, and which comes back into the grade records and
// the history of its period.
namespace tavorin {

// The letter that ends a class file's name. A group assignment has no parallel: where the name has
// no specialty letter, its group letter stands in for one.
QString gradeFileLetter(const Record& header);

// Writes the class files of every header row into `staged`. The drive package also checks that the
// class is of the subject's specialty.
void writeGradeClassFiles(Run& run, const Table& header, Period period, Sexes sexes, bool drive,
                          const QString& staged, const Tell& tell);

// What a merge left out: class files that could not be read, and rows that found no record.
struct Skipped {
    int files = 0;
    int rows = 0;
};

// A header that names no teacher of ours, or several: told, and every file of it left out.
Skipped refusedWhole(const Table& header, const QString& refusal, const Tell& tell);

// Every class file of the package goes into the history of the period, and its values into the
// grade records.
Skipped mergeGradePackage(Run& run, const ReturnedPackage& package, const Table& header, const Tell& tell);

// The columns of a returned class file that the merge reads without first looking for them.
Fields requiredGradeColumns(Period period);

// A returned class file, opened and read as the merge reads it: its columns checked, its rows staged
// for the history of the period, whose columns are `history`, and set apart those that cannot be
// merged whole. Nothing when the merge refuses the whole file.
struct ReturnedGradeFile {
    Table file;
    Table staged;          // the rows for the history, with when and by whom
    std::set<int> leftOut; // by their numbers in the file: a value that its column cannot hold whole,
                           // or a letter or text that cannot stand in the grade records
};
std::optional<ReturnedGradeFile> readReturnedGradeFile(const QString& path, Period period,
                                                       const Fields& history, const Table& records,
                                                       const QDateTime& now, const QString& initials);

// The values of a returned row that fits whole, each under its condition, into its student's grade
// record; `file` is the row's own, as `readReturnedGradeFile` opened it.
void mergeGradeRow(const Record& grades, const Record& returned, const Table& file, Period period);

// After a second-quimestre exam: the year's mean, and which exam the subject now calls for.
void classifyAfterSecondExam(const Record& grades);

// The proof layout of a returned class file.
QString gradeProofLayout(const Settings& settings, Period period);

} // namespace tavorin
