#pragma once

#include "listings/rules/board_builder.h"
#include "platform/services/workbook.h"

// Who goes to the exams after the year, and what they obtained there.
namespace tavorin {

enum class MakeUpList {
    SupletorioCandidates,
    RemedialCandidates,
    GraciaCandidates,
    SupletorioMarks,
    RemedialMarks,
    GraciaMarks,
};

QString titleOf(MakeUpList list); // "para Supletorios", "Notas de Remedial"

// A candidate list shows a sign ("Su", "Re", "G") or the year mean.
enum class Variant { Sign, Mean };

BoardRequest makeUpBoard(const Run& run, const QString& curso, const QString& paral);

struct MakeUpValue {
    QString text;           // "*", "Re", " 6.99" or blank
    bool candidate = false; // a sign or a mean was written, not a "*"
};

MakeUpValue makeUpValue(const Record& grade, MakeUpList list, Variant variant = Variant::Sign);

// For the layouts "suple06" to "suple18".
Table makeUpBoardTable(const ClassBoard& board, MakeUpList list, Variant variant);

// Of the supletorio and remedial candidates. Without `everyone`, only the candidates; none of them
// gives no workbook.
std::optional<Workbook> makeUpSheet(const Run& run, const ClassBoard& board, MakeUpList list, Variant variant,
                                    bool everyone);

// The students entitled to the grace exam: a blank course is the whole school; a blank parallel, the
// whole course.
Condition graceChoice(const Run& run, const QString& curso, const QString& paral);
Order graceOrder(const QString& curso, const QString& paral);

} // namespace tavorin
