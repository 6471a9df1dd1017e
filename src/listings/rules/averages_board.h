#pragma once

#include "core/rules/memory_files.h"
#include "core/rules/period.h"
#include "listings/rules/board_builder.h"
#include "platform/services/workbook.h"

// The averages of a class in a quimestre or a partial, subject by subject, with how many students
// fall in each performance band.
namespace tavorin {

// The averages are of a partial, or of a whole quimestre as `Period::exam`: the grade that they average and
// the title of the sheet, "1er. Quimestre 3er. Parcial" or "1er. Quimestre".
const GradeField& averagedGrade(Period period);
QString averagesTitle(Period period);

BoardRequest averagesBoard(const QString& curso, const QString& paral);

// Every band whose limits hold the grade, both included.
std::vector<int> bandsOf(const PerformanceBands& bands, Grade grade);

// "ALTO RIESGO (4 - 6.99)"
QString bandLabel(const PerformanceBands::Band& band);

// The first subjects whose mean the sheet adds after them: three in the second and third grades,
// four from the fourth to the tenth, none in bachillerato.
int basicSubjects(const QString& curso);

Workbook averagesSheet(const Run& run, const ClassBoard& board, Period period, const PerformanceBands& bands);

} // namespace tavorin
