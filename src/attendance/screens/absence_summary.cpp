/*
 * Shows the form for the class summary of absences and sends the result to a printed layout or a
 * workbook. Both outputs go through one build step, which computes the summary for the class and
 * period chosen at that moment and reports why there is nothing to output. The printed form also
 * needs a layout for the number of subjects found, whereas the workbook does not. The lambdas
 * share the local choices that the controls edit, and the chosen context returns to the run when
 * the form closes.
 */
#include "attendance/screens/absence_summary.h"

#include "attendance/rules/class_summary.h"
#include "attendance/screens/class_reports.h"
#include "core/rules/class_lists.h"
#include "core/rules/tables/all.h"
#include "core/screens/documents.h"
#include "core/screens/period_choice.h"
#include "core/screens/spreadsheets.h"
#include "platform/forms/batch.h"
#include "platform/forms/form.h"

namespace tavorin {

void f_lis_fal(Run& run)
{
    Context chosen = run.context;
    chosen.cu_aux = "B1";
    chosen.pa_aux = "A";
    // Twenty-five blanks match the width of the tutor box, which replaces them once it is entered.
    QString pro_guia(25, u' ');
    Period period = Period::exam(Quimestre::First); // the whole quimestre
    int materias = summaryLayouts.first;

    // An empty result means the user has already been told the reason, so callers just return.
    // Registers without a column only cause a warning and the summary goes on; a missing class or
    // an empty list ends it.
    const auto build = [&]() -> std::optional<ClassSummary> {
        std::optional<ClassSummary> summary = classSummary(run, chosen.cu_aux, chosen.pa_aux, period);
        if (!summary) {
            run.ui.stop(noSuchClass(chosen.cu_aux, chosen.pa_aux));
            return {};
        }
        run.printLine(QString::number(summary->subjects.size()) + " materias");
        if (!summary->unplaced.isEmpty())
            run.ui.warn("Estos registros no tienen columna entre las materias del curso:\n"
                        + summary->unplaced.join('\n'));
        if (summary->rows.recordCount() == 0) {
            run.ui.stop("No hay estudiantes que listar en " + chosen.cu_aux + " " + chosen.pa_aux);
            return {};
        }
        return summary;
    };
    // A null summary gives a board with headings but no specialty or subject names, which is what
    // the layout designer uses.
    const auto board = [&](const ClassSummary* summary) {
        Board sheet{.context = chosen, .pro_guia = pro_guia, .trime = summaryTitle(period)};
        if (summary) {
            sheet.esp_aux = summary->esp_aux;
            for (const Record& subject : summary->subjects)
                sheet.subjects << subject[mater::nom_mat];
        }
        return sheet;
    };
    const auto printSummary = [&] {
        const std::optional<ClassSummary> summary = build();
        if (!summary)
            return;
        // There is one layout per number of subjects, so a count outside the range must be refused
        // before summaryLayout is asked for it.
        const int subjects = static_cast<int>(summary->subjects.size());
        if (subjects < summaryLayouts.first || subjects > summaryLayouts.second)
            return run.ui.stop("No hay formato de impresión para " + QString::number(subjects) + " materias");
        board(&*summary)
            .print(run, summaryLayout(subjects), View{summary->rows})
            .messageTimeout(std::chrono::seconds{5})
            .print();
    };
    // Design needs no class data: an empty table with the summary's fields stands in for the rows,
    // and the layout is picked by the "# Materias" choice. Printing ignores that choice and counts
    // the actual subjects.
    const auto design = [&] {
        board(nullptr).print(run, summaryLayout(materias), View{Table::inMemory(summaryFields())}).design();
    };
    const auto toSheet = [&] {
        // The book is declared outside the block so that the waiting notice is gone before the
        // workbook is shown. If the build fails the book stays empty and nothing opens.
        std::optional<Workbook> book;
        {
            const Waiting waiting{run.ui, "Un momento por favor, exportando a Excel...!"};
            if (const std::optional<ClassSummary> summary = build())
                book = summaryWorkbook(run, *summary, summaryTitle(period));
        }
        if (book)
            showWorkbook(run, *book, "faltas");
    };

    const Choice count{materias};
    Items counts;
    // Both ends of the range are offered. Labels are padded to two digits, so 7 reads "07" while
    // the stored value remains the number 7.
    for (int subjects = summaryLayouts.first; subjects <= summaryLayouts.second; ++subjects)
        counts.push_back(count.option(QString{"%1"}.arg(subjects, 2, 10, QChar{'0'}), subjects));

    // Created ahead of the form because the course buttons need this very box to move the focus to
    // it.
    const Box courseBox = box("Grado/Curso :", {chosen.cu_aux, estno::curso}).mask("!9").named("cu_aux");
    Form form{run.ui, "f_lis_fal", "Faltas"};
    form.onClose([&] { run.context = chosen; });
    form.show(Column{
        label("Cuadros de Resumen de Faltas").title(), allCourseButtons(chosen.cu_aux, courseBox),
        Row{courseBox, box("Paralelo :", {chosen.pa_aux, estno::paral}).mask("!").named("pa_aux"), stretch},
        Row{periodButtons(period, {.quimestreFirst =
                                       [](Quimestre quimestre) {
                                           return periodOrdinal(numberOf(quimestre)) + " QUIMESTRE";
                                       },
                                   .year = "1ro y 2do Quimestre",
                                   .yearFrame = "Año"}),
            stretch},
        Row{tutorBox(run, chosen, pro_guia), stretch}, Row{Group{"# Materias", Items{Row{counts}}}, stretch},
        Row{Group{"Tamaño de papel", "Letter (carta)  279x216 mm", "A4  297x210 mm",
                  "Oficio (folio)  330x216 mm", "Legal  356x216 mm"},
            Column{label("Tamaño Papel A4 297x210").note(), label("Tamaño Papel Oficio 320x216").note()},
            stretch},
        Row{button("Imprimir", printSummary).primary(), button("Modificar", design),
            button("Enviar a Excel", toSheet), stretch, closeButton()}});
}

} // namespace tavorin
