#pragma once

#include "core/rules/run.h"
#include "documents/rules/card_choice.h"
#include "platform/forms/form.h"

// What the two report-card screens have in common.
namespace tavorin {

Grid cardStudentList(View& students, const GridColumns& columns); // the withdrawn on grey

// A button after which the user is back in the list.
Button cardButton(const Grid& list, const QString& caption, Action action);

// The options of a quimestre's group, a line for each partial and one for the summary.
Item quimestreOptions(CardChoice& chosen, CardVariant lastVariant);
QString quimestreTitle(const CardChoice& chosen);

Box tutorBox(QString& pro_guia);
Item printerRow(Run& run, const Grid& list);

// Drops the records that are not to be printed. False, after saying so, when none is left.
bool keepForPrinting(Ui& ui, std::vector<Record>& records, const Condition& printed);

} // namespace tavorin
