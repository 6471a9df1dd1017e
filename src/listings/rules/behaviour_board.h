#pragma once

#include "core/rules/period.h"
#include "listings/rules/board_builder.h"
#include "platform/services/workbook.h"

// The behaviour letter that each subject gave each student in a partial, as they are stored.
namespace tavorin {

BoardRequest behaviourBoard(const Run& run, const QString& curso, const QString& paral);

// For the layouts "comp06" to "comp18": `comp1` is the student's own letter of the partial.
Table behaviourBoardTable(const ClassBoard& board, Period period,
                          const std::function<QString(const QString& num_mat)>& ownLetter);

enum class BehaviourSheet { Partial, Quimestre }; // the chosen partial's letters, or its quimestre's three

Workbook behaviourBoardSheet(const Run& run, const ClassBoard& board, Period period, BehaviourSheet sheet);

} // namespace tavorin
