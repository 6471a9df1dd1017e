/*
 * Describes the printed attendance documents and registers them by name: a student's absences by
 * day, a class's late arrivals, and a class summary for each number of subjects. The registry
 * holds functions that build a layout, together with the table or rows it prints from. Columns
 * refer to fields by name inside text expressions, so the names built here must match those in the
 * tables. The class summary also has a sample, which runs the real calculation for the first
 * class.
 */
#include "attendance/layouts.h"

#include "attendance/rules/class_summary.h"
#include "core/layouts/templates.h"
#include "core/rules/class_lists.h"
#include "core/rules/tables/all.h"
#include "core/screens/documents.h"

namespace tavorin {

namespace {

using namespace paper;

// A student's daily absences that count, by period and subject.
Layout dailyAbsences()
{
    // Only the cells go blank at zero; the totals are not told to.
    return List{
        .title = "Faltas por día",
        .above = facts({{"Estudiante", "{est.apellid} {est.nombres}", 3},
                        {"Código", "{est.num_mat}", 1},
                        {"Curso", "{niv_(est.curso)}  {est.paral}", 3}}),
        .columns = {rowNumber(),
                    {"Parcial", number("parcial"), 5},
                    {"Código", faltas::cod_mat},
                    {"Asignatura", faltas::nom_mat, 30},
                    {"Fecha", faltas::fecha},
                    TableColumn{"Injust.", number("inj").blankWhenZero(), 6}.total(number("sum(inj)")),
                    TableColumn{"Justif.", number("jus").blankWhenZero(), 6}.total(number("sum(jus)"))},
        .counted = "Total de días"};
}

// The late arrivals of a class by partial. The summary names the specialty and the tutor, which the
// class report leaves blank.
Layout lateArrivals()
{
    Columns quimestres;
    for (const Quimestre quimestre : {Quimestre::First, Quimestre::Second}) {
        Columns partials;
        for (const Period period : partialsOf(quimestre)) {
            // The name comes from the field itself, so the cell and its total both read the column
            // that belongs to this period.
            const QString field = estno::lateArrivals(period).title();
            partials.push_back(
                TableColumn{periodOrdinal(period.partial), number(field).blankWhenZero(), 5}.total(
                    number("sum(" + field + ")")));
        }
        quimestres.push_back(spanning(quimestreCaption(quimestre), partials));
    }
    return List{.title = "Atrasos",
                .above = Block{classFacts({{"Especialidad", "{esp_aux}", 2}}),
                               facts({{"Docente / Tutor", "{pro_guia}", 1}})},
                .columns = Columns{rowNumber(), {"Código", estno::num_mat}, studentName(40)} + quimestres,
                .counted = "Total de estudiantes"};
}

// The absences of a class in one period, for so many subjects.
Layout classAbsences(int subjects)
{
    // Qualified because tavorin has a Board of its own, which prints, while this one describes a
    // layout.
    return paper::Board{
        .title = "Cuadro de Resumen de Faltas",
        .subtitle = "{trime}",
        .above = classFacts({{"Especialidad", "{esp_aux}", 2}, {"Tutor", "{pro_guia}", 2}}),
        .subjects = subjects,
        .columns =
            [](int group) {
                // Group 11 reads ho11, fin11 and fju11, and its unjustified count turns red when
                // "fin11 > ho11". These names must agree with the field families in the class
                // summary.
                const QString n = QString::number(group);
                return Columns{
                    {"Máx.", number("ho" + n, 1).blankWhenZero(), 3.5},
                    {"Inj.", number("fin" + n).blankWhenZero().redWhen("fin" + n + " > ho" + n), 3},
                    {"Jus.", number("fju" + n).blankWhenZero(), 3}};
            },
        .counted = "Total de estudiantes"};
}

// The summary of the first class's first quimestre, as its screen prints it.
Print classSummarySample(Run& run, const QString& layout)
{
    using namespace estno;
    // Sorting by course and parallel first makes the current record one of the first class.
    const Record first =
        View{run.open(tables::G_ESTNO), enrolled(), {curso, paral, apellid, nombres}}.current();
    // An exam period stands here for the whole quimestre: the summary answers it with the
    // quimestre's totals.
    const Period period = Period::exam(Quimestre::First);
    tavorin::Board board = tavorin::Board::of(run, {first[curso], first[paral], {}});
    // Set before the summary is tried, because the board printed without records shows this
    // subtitle too.
    board.trime = summaryTitle(period);
    const std::optional<ClassSummary> summary = classSummary(run, first[curso], first[paral], period);
    // A class without grade records still prints, from an empty table that has the columns the
    // layout names.
    if (!summary)
        return board.print(run, layout, View{Table::inMemory(summaryFields(), "resumen_faltas")});
    board.esp_aux = summary->esp_aux;
    for (const Record& subject : summary->subjects)
        board.subjects << subject[mater::nom_mat];
    // The class's own columns, in a table that has those of every layout.
    const Table rows = Table::inMemory(summaryFields(), "resumen_faltas");
    // A class of 8 subjects brings groups 11 to 18. A layout for 18 subjects also reads groups 19
    // to 28, which only the wider table has.
    rows.appendFrom(summary->rows);
    return board.print(run, layout, View{rows});
}

} // namespace

void addAttendanceLayouts(Layouts& layouts)
{
    layouts["faltas"] = {dailyAbsences, {Family::StudentDocument, tables::G_FALTAS}};
    layouts["atrasos"] = {lateArrivals, {Family::StudentDocument, tables::G_ESTNO}};
    // Both ends are included, giving faltapar06 to faltapar18. Each function captures its number
    // by value, since it is called after the loop variable has gone.
    for (int subjects = summaryLayouts.first; subjects <= summaryLayouts.second; ++subjects)
        layouts[summaryLayout(subjects)] = {
            [subjects] { return classAbsences(subjects); },
            {.family = Family::Board, .rows = summaryRows, .sample = classSummarySample}};
}

} // namespace tavorin
