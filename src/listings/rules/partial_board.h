#pragma once

#include "core/rules/period.h"
#include "listings/rules/board_builder.h"
#include "platform/services/workbook.h"

// The board of one partial: each subject's partial average and behaviour letter.
namespace tavorin {

QString partialBoardTitle(Period period); // "1er. Quimestre 2do.Parcial"

enum class PartialSheet { Averages, Detailed, Evaluation };

BoardRequest partialBoard(const Run& run, const QString& curso, const QString& paral,
                          PartialSheet sheet = PartialSheet::Averages);

// For the layouts "juntapar06" to "juntapar18": `mat` and `sum_tot` add up the quantitative subjects.
Table partialBoardTable(const ClassBoard& board, Period period);

Workbook partialBoardSheet(const Run& run, const ClassBoard& board, Period period, PartialSheet sheet);

} // namespace tavorin
