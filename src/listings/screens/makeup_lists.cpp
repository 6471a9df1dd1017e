/*
 * Prints the lists of students for the exams after the year: lis_suple works on the board of one
 * class, lis_gracia on a selection from the student table. In MakeUpLists the buttons pass a list
 * and a variant to print or toSheet; both get their board through one helper and differ in the
 * surplus rule they hand it. The controls and handlers of lis_gracia share two local strings,
 * which graceList turns into a fresh selection at each call.
 */
#include "listings/screens/makeup_lists.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/tables/students.h"
#include "core/screens/school_controls.h"
#include "core/screens/spreadsheets.h"
#include "listings/rules/makeup_lists.h"
#include "listings/screens/board_controls.h"
#include "platform/forms/batch.h"

namespace tavorin {
namespace {

class MakeUpLists {
public:
    explicit MakeUpLists(Run& run) : run_{run} {}

    void show()
    {
        using enum MakeUpList;
        Form form{run_.ui, "lis_suple", "Listados de Supletorios / Remedial / Gracia"};
        form.show(
            Column{label("Cuadros de Supletorios/Remedial/Gracia").title(),
                   boardClassChooser(chosen_, boardCourses("B1")),
                   Row{candidates("Quien se queda al supletorio", SupletorioCandidates, supletorio_),
                       candidates("Quien se queda al remedial", RemedialCandidates, remedial_),
                       candidates("Quien se queda a ex.Gracia", GraciaCandidates, gracia_), stretch},
                   Row{button("Con Notas de Supletorio", [this] { print(SupletorioMarks, Variant::Mean); }),
                       button("Con Notas de Remedial", [this] { print(RemedialMarks, Variant::Mean); }),
                       button("Con Notas de Gracia", [this] { print(GraciaMarks, Variant::Mean); }), stretch},
                   Row{layoutPicker(run_, subjects_, "suple"), stretch, closeButton()}});
    }

private:
    struct Block {
        int variant = 1; // 1 with a sign, 2 with the mean
        bool everyone = true;
    };

    static Variant variantOf(const Block& block)
    {
        return block.variant == 1 ? Variant::Sign : Variant::Mean;
    }

    Item candidates(const QString& title, MakeUpList list, Block& block)
    {
        // block is captured by reference so that the handlers read the sign or mean setting at the
        // press. It therefore has to be something that outlives this call, such as the member
        // supletorio_, and not a local of the caller.
        Items lines{Row{Choice{block.variant}.numbered({"con Signo", "con promedio"})},
                    Row{button("Imprimir", [this, list, &block] { print(list, variantOf(block)); })}};
        // The grace candidates get no sheet button, which is why the message in toSheet tells just
        // two lists apart.
        if (list != MakeUpList::GraciaCandidates)
            lines.push_back(Row{button("a Excel", [this, list, &block] { toSheet(list, block); }),
                                checkBox("Todos los Est.", block.everyone)});
        return Group{title, Column{lines}};
    }

    std::optional<ClassBoard> board(const Surplus& surplus)
    {
        return boardOrMessage(run_, makeUpBoard(run_, chosen_.cu_aux, chosen_.pa_aux), surplus);
    }

    void print(MakeUpList list, Variant variant)
    {
        const std::optional<ClassBoard> found = board(stopsThePrint(run_.ui));
        if (!found)
            return;
        // Keeps the number given to the layout picker within 6 to 18: a count of 4 gives 6, 12
        // stays 12 and 20 gives 18.
        subjects_ = std::clamp(found->count(), 6, 18);
        boardPrint(run_, "suple", *found, makeUpBoardTable(*found, list, variant),
                   {.context = chosen_.context(), .titulo = titleOf(list)})
            .print();
    }

    void toSheet(MakeUpList list, const Block& block)
    {
        // Declared outside the block so that the workbook survives it, while the waiting notice
        // ends with the block, before a message or the workbook comes up.
        std::optional<Workbook> book;
        {
            const Waiting waiting{run_.ui, "Un momento por favor, exportando a Excel...!"};
            const std::optional<ClassBoard> found = board(asksToGoOn(run_.ui));
            if (!found)
                return;
            book = makeUpSheet(run_, *found, list, variantOf(block), block.everyone);
        }
        if (!book)
            return run_.ui.inform(list == MakeUpList::SupletorioCandidates
                                      ? "No hay estudiantes para Supletorio"
                                      : "No hay estudiantes para Remedial");
        showWorkbook(run_, *book, "supletorios");
    }

    Run& run_;
    BoardClass chosen_;
    Block supletorio_;
    Block remedial_;
    Block gracia_;
    int subjects_ = 6;
};

} // namespace

void lis_suple(Run& run)
{
    MakeUpLists{run}.show();
}

Print graceList(Run& run, const QString& cu_aux, const QString& pa_aux)
{
    return Print{run, "gracia",
                 run.select(tables::G_ESTNO, graceChoice(run, cu_aux, pa_aux) && estno::gracia == true,
                            graceOrder(cu_aux, pa_aux))}
        .messageTimeout(5s);
}

void lis_gracia(Run& run)
{
    QString cu_aux = "  ";
    QString pa_aux = " ";
    const auto report = [&] { return graceList(run, cu_aux, pa_aux); };
    const auto print = [&] {
        // This selection leaves out the gracia flag, so that an unknown class and a class with
        // nobody entitled get different messages.
        if (run.select(tables::G_ESTNO, graceChoice(run, cu_aux, pa_aux)).empty())
            return run.ui.stop("No existe curso / paralelo");
        const Print list = report();
        if (list.data().rows.empty())
            return run.ui.stop(
                "No hay estudiantes para Examen de Gracia\nEjecutar Calculo Aprovechamiento final");
        list.print();
    };
    Form form{run.ui, "lis_gracia", "Listados de Examenes de Gracia"};
    const Button printing = button("Imprimir", print).primary();
    const Box course = box("Grado/Curso :", {cu_aux, estno::curso}).mask("!9").named("cu_aux");
    // Picker and box are bound to the same cu_aux, so choosing a course fills the box, and the
    // focus then moves to it.
    const Choice picked = Choice{cu_aux}.startsBlank().onChoose(course.focusing());
    form.show(Column{label("Cuadros de Estudiantes para Examen de Gracia").title(),
                     Row{coursePicker(picked, coursesBetween("B1", "D3")),
                         button("Todo el Plantel", printing.focusingAfter([&] { cu_aux = "  "; })), stretch},
                     Row{course, box("Paralelo :", {pa_aux, estno::paral}).mask("!").named("pa_aux"),
                         label("Vacio todo el Plantel").note(), stretch},
                     label("Ejecutar Calculo Aprovechamiento final").note(),
                     Row{printing, button("mod", [&] { report().design(); }), stretch, closeButton()}});
}

} // namespace tavorin
