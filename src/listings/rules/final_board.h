#pragma once

#include "listings/rules/board_builder.h"
#include "platform/services/workbook.h"

// The board of the whole year, which the class council signs: for each subject that counts for
// promotion, the quimestres, the year mean, the exams after it and the definitive grade.
namespace tavorin {

BoardRequest finalBoard(const QString& curso, const QString& paral);

// The subjects of the board's list that enter the averages: the divisor of every average.
int quantitativeCount(const ClassBoard& board);

enum class FinalSheet {
    Detailed,        // "Excel Detallado 8º a 3º (1)"
    DetailedPrimary, // "Excel Detallado 2º a 7º (1)"
    Summary,         // "Enviar a Excel Resumido"
    FinalPrimary,    // "Excel Detallado 2º a 7º (2)"
    Final,           // "Excel Detallado 8º a 3º (2)"
};

// Up to the seventh grade only a recuperación mark sets the student's averages by his definitive
// grades; from the eighth on a supletorio or remedial mark does too.
bool isPrimarySheet(FinalSheet sheet);

struct FinalAverages {
    Grade firstQuimestre;
    Grade secondQuimestre;
    Grade final;
};

// Only when every quantitative subject of the list has a definitive grade. A student who sat an
// exam after the year is averaged on his definitive grades, the others on their quimestres.
std::optional<FinalAverages> finalAverages(const BoardStudent& student, int quantitative, bool madeUp);
bool madeUpAnExam(const BoardStudent& student, bool recuperacionOnly);

QString averageInWords(Grade average); // "OCHO COMA CERO OCHO"

// For the layouts "juntaqui06" to "juntaqui18", which the quimestre board prints as well.
Table finalBoardTable(const ClassBoard& board);

// `compor` is the student's year behaviour letter, by his code.
Workbook finalBoardSheet(const Run& run, const ClassBoard& board, FinalSheet sheet,
                         const std::function<QString(const QString& num_mat)>& compor);

} // namespace tavorin
