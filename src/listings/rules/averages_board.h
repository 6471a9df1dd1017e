#pragma once

#include "core/rules/memory_files.h"
#include "core/rules/period.h"
#include "listings/rules/board_builder.h"
#include "platform/services/workbook.h"

// The averages of a class in a quimestre or a partial, subject by subject, with how many students
// fall in each performance band.
namespace tavorin {

// A quimestre, or one of its partials.
struct AveragesPeriod {
    Quimestre quimestre = Quimestre::First;
    int partial = 0; // none for the quimestre

    const GradeField& grade() const;
    QString title() const; // "1er. Quimestre 3er. Parcial"
};

BoardRequest averagesBoard(const QString& curso, const QString& paral);

// Every band whose limits hold the grade, both included.
std::vector<int> bandsOf(const PerformanceBands& bands, Grade grade);

// "ALTO RIESGO (4 - 6.99)"
QString bandLabel(const PerformanceBands::Band& band);

// The first subjects whose mean the sheet adds after them: three in the second and third grades,
// four from the fourth to the tenth, none in bachillerato.
int basicSubjects(const QString& curso);

Workbook averagesSheet(const Run& run, const ClassBoard& board, AveragesPeriod period,
                       const PerformanceBands& bands);

} // namespace tavorin
