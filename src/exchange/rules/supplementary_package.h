#pragma once

#include "exchange/rules/grade_package.h"

// The supletorio and remedial packages: the class's students with their quimestre grades and year mean,
// for the teacher to fill in the exam's mark and the definitive grade. They travel on a drive only.
namespace tavorin {

enum class ExamKind { Supletorio, Remedial };

namespace suple_tmp {
inline constexpr IntField Marca{"marca", 1};
Fields headerFields(); // Marca, then the assignment, with the group letter after the parallel
} // namespace suple_tmp

QString supplementaryFolder(ExamKind kind);  // "G_Suple", "G_Remed"
QString supplementaryProgram(ExamKind kind); // "sorvane.exe", "quilmar.exe"
const GradeField& examMark(ExamKind kind);   // suple, remedial

// The columns of the class file: 16 for the supletorio, and the remedial mark besides.
Fields supplementaryFileFields(ExamKind kind);

// A class is named by its parallel, or by its group letter where it has none.
std::optional<QString> supplementaryFileName(const Record& header);

// Every assignment of the header that passes the specialty test gets its class file in `staged`.
void writeSupplementaryFiles(Run& run, const Table& header, ExamKind kind, Sexes sexes, const QString& staged,
                             const Tell& tell);

// A returned class file, opened as the merge reads it; nothing when the merge refuses it whole.
std::optional<Table> openReturnedSupplementaryFile(const QString& path, ExamKind kind);

// What a returned row brings: its mark and its definitive grade where the mark is above 0, nothing
// where it is 0, and nothing either, its row left out, where one of them is no grade of the school.
struct ReturnedExam {
    Grade mark;
    Grade definitive;
    bool leftOut = false;
};
ReturnedExam readReturnedExam(const Record& returned, ExamKind kind, Grade highest);

// A row whose mark is above 0 brings it and its definitive grade; a mark or a grade beyond the highest
// mark of the school is left out and counted.
Skipped mergeSupplementaryPackage(Run& run, const ReturnedPackage& package, const Table& header,
                                  ExamKind kind, const Tell& tell);

// Of the proof report: those who sat the exam of the kind.
Condition satTheExam(ExamKind kind);

} // namespace tavorin
