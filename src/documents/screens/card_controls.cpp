/*
 * Builds the controls with which report cards are chosen and printed: the student grid, buttons
 * that give the focus back to it, the matrix of card options and the printer row. Callbacks hold
 * the run by reference, so it has to outlive the form.
 */
#include "documents/screens/card_controls.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/staff.h"
#include "core/screens/printing.h"
#include "platform/forms/look.h"

namespace tavorin {

Grid cardStudentList(View& students, const GridColumns& columns)
{
    const auto shade = [attends = attending()](const Record& student) {
        return attends(student) ? QColor{} : colours::setApart;
    };
    return grid(students, columns).rowShade(shade).visibleRows(12);
}

Button cardButton(const Grid& list, const QString& caption, Action action)
{
    return button(caption, list.focusingAfter(std::move(action)));
}

Item quimestreOptions(CardChoice& chosen, CardVariant lastVariant)
{
    const Choice choice{chosen.donde};
    std::vector<Items> lines{{"1er.Parcial"}, {"2do.Parcial"}, {"3er.Parcial"}, {"Resumen Quimestre"}};
    for (const CardChoice& card : cardsOf(chosen.group, lastVariant)) {
        // Partials count from 1 and lines from 0, so a card of partial 2 goes to lines[1];
        // summaries go to the last line.
        Items& line = card.isSummary() ? lines.back() : lines[card.period().partial - 1];
        // The caption is the variant's number as a letter: 0 shows as A, 2 as C.
        line.push_back(choice.option(QChar{u'A' + static_cast<int>(card.variant())}, card.donde));
    }
    return Matrix{lines};
}

QString quimestreTitle(const CardChoice& chosen)
{
    return quimestreCaption(chosen.quimestre());
}

Box tutorBox(QString& pro_guia)
{
    return box("Tutor:", {pro_guia, profesor::nombres}).named("pro_guia");
}

Item printerRow(Run& run, const Grid& list)
{
    const auto name = [&run] { return printerName(run); };
    return Row{readOut("Impresora:", name, 24),
               cardButton(list, "Seleccionar Impresora Predeterminada", [&run] { choosePrinter(run); })};
}

bool keepForPrinting(Ui& ui, std::vector<Record>& records, const Condition& printed)
{
    // Works on the caller's own vector, which stays reduced afterwards, and empty when this
    // returns false.
    std::erase_if(records, !printed);
    if (records.empty())
        ui.stop("No hay libretas para imprimir: los estudiantes están retirados, sin marca o en otro curso");
    return !records.empty();
}

} // namespace tavorin
