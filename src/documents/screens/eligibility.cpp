/*
 * Lists the last-course students of a chosen parallel and prints those who may sit the written
 * exams of graduation. The first window asks for the parallel and has a copy of the table made
 * from it; the second window shows and prints that copy. The chosen filter and form are local
 * variables that the controls write and the print action reads when its button is pressed. The
 * filter sits on the view just for the length of one print, and the grid has the unfiltered copy
 * again afterwards.
 */
#include "documents/rules/eligibility.h"
#include "core/rules/tables/students.h"
#include "core/screens/printing.h"
#include "documents/screens/graduation.h"
#include "platform/forms/form.h"

namespace tavorin {

using namespace estno;

namespace {

constexpr auto caption = "Apto para presentarce en Escritos de Grado";

Item theRule()
{
    return Column{label("Quienes son Aptos ?").heading(), label("Notas de: (8vo, 9no, 10mo, 1er, 2do) > 0"),
                  label("Aprobado en 3ro. bachillerato")};
}

void sexto_aptos1(Run& run, const Table& copy)
{
    View students{copy, {}, {apellid, nombres}};
    int filter = 0;
    int form = 0;
    QDate fec_aux = run.today();
    const auto report = [&] {
        return Print{run, form == 0 ? "sexto_ap_e" : "sexto_ap_e1", students}.messageTimeout(10s);
    };
    // The order matters: the filter goes on before removeWithoutProject gets the view, and comes
    // off only after print() returns, since the report is made from the same view.
    const auto print = [&] {
        students.setFilter(mayBeEligible(static_cast<Eligibility>(filter), fec_aux));
        removeWithoutProject(students);
        report().print();
        students.setFilter({});
    };
    const Box date =
        box("", {fec_aux, DateField{"fec_aux"}}).named("fec_aux").shownIf([&] { return filter == 2; });
    const Choice filters = Choice{filter}.onChoose([&, toDate = date.focusing()] {
        if (filter == 2)
            toDate();
    });
    const Choice forms{form};

    Form window{run.ui, "sexto_aptos1", caption, {.closeBox = false}};
    // The class across the whole window, and what chooses the print beneath it.
    window.show(Column{
        grid(students, {column("num_mat", num_mat), column("apellidos", apellid), column("nombres", nombres),
                        column("C/E/P", 4,
                               [](const Record& student) {
                                   // leftJustified(1) turns an empty specialty into one space, so
                                   // the parallel stays in the fourth place: "D3", no specialty
                                   // and "A" give "D3 A".
                                   return student[curso] + student[espec].leftJustified(1) + student[paral];
                               }),
                        column("8vo", nota(1)), column("9no", nota(2)), column("10mo", nota(3)),
                        column("1ro", nota(4)), column("2do", nota(5)), column("In/Pr", nota6).blankZero(),
                        column("ap_re", ap_re), column("fec_gra", fec_gra), column("p_gra", pro_gra)})
            .compact(),
        Row{Column{theRule(), label("AP_RE").heading(), label("A=Aprobado R=Reprobado I=Retirado").note(),
                   label("N=falta-nota C=falta-comportamiento").note()},
            Column{filters.option("Todos", 0), filters.option("Sin fecha", 1),
                   Row{filters.option("Solo con fecha :", 2), date}, stretch},
            Column{Row{forms.option("Forma 1", 0), forms.option("Forma 2", 1)},
                   Row{button("Imprimir Aptos", print).primary(), button("mod", [&] { report().design(); })},
                   stretch},
            stretch, Column{stretch, closeButton()}}});
}

} // namespace

Print eligibleSample(Run& run, const QString& layout)
{
    return Print{run, layout, View{eligibilityCopy(run, "A"), {}, {apellid, nombres}}};
}

void sexto_aptos(Run& run)
{
    QString cu_aux = "D3";
    QString pa_aux = "A";
    const auto process = [&] {
        run.printLine("espere ...");
        // The copy is a temporary bound to a reference: it lives until sexto_aptos1 returns, which
        // covers the whole life of the second window.
        sexto_aptos1(run, eligibilityCopy(run, pa_aux));
    };
    Form form{run.ui, "sexto_aptos", caption};
    form.show(Column{theRule(), box("Curso:", {cu_aux, curso}).readOnly(), box("Paralelo:", {pa_aux, paral}),
                     Row{button("Procesar", process).primary(), stretch, closeButton()}});
}

} // namespace tavorin
