/*
 * Shows and edits the counts of unjustified and justified absences, either for a class in one
 * partial or for one student over the year. falta_p asks for the class and the period and opens
 * classGrid; falta_est lists students and opens falta_estud for the selected one. Both grids work
 * on rows of G_MATES. The two entries keep the class in a copy of run.context and write it back
 * when their form closes, but classGrid reads run.context itself, so the copy has to be stored
 * before it is called.
 */
#include "attendance/screens/partial_absences.h"

#include "attendance/rules/absence_records.h"
#include "attendance/screens/absence_columns.h"
#include "core/rules/class_lists.h"
#include "core/rules/tables/all.h"
#include "core/screens/period_choice.h"
#include "core/screens/school_controls.h"
#include "platform/forms/form.h"

namespace tavorin {

namespace {

constexpr auto caption = "Faltas Injustificadas / Justificadas";

// The records of a class for one partial: only that partial's two cells take the cursor, and
// leaving one of them sums its quimestre's total of the same kind again.
void classGrid(Run& run, Period chosen)
{
    View records =
        run.select(tables::G_MATES, classAbsenceRecords(run, run.context.cu_aux, run.context.pa_aux),
                   classAbsenceOrder(run.settings));
    // A class without records gives a row that tests false, so the heading is then built from
    // empty texts instead of reading fields of a row that does not exist.
    const Record first = records.at(0);
    const QString heading = classHeading(run.settings, first ? first[mates::curso] : QString{},
                                         first ? first[mates::paral] : QString{});
    const Quimestre quimestre = chosen.quimestre;

    GridColumns columns{fullNameColumn("Apellidos / Nombres"), column("Cod_mat", mates::cod_mat),
                        column("Asignatura", mates::nom_mat).width(28)};
    // Both partials and totals are those of the chosen quimestre alone; the other quimestre does
    // not appear in this grid.
    for (const Period period : partialsOf(quimestre)) {
        const QString band = "Parcial " + QString::number(period.partial);
        for (const auto& [title, kind] :
             {std::pair{"Inju", AbsenceKind::Unjustified}, std::pair{"Just", AbsenceKind::Justified}}) {
            // Only the chosen period gets an absenceColumn, which is the kind that can be typed
            // in. With partial 2 chosen, the two cells under "Parcial 2" are tinted and open,
            // while those of the other partials show the same sort of counter as plain columns,
            // blank where it is zero.
            const GridColumn cell = period == chosen
                                        ? absenceColumn(title, period, kind).tinted()
                                        : column(title, absenceCounter(period, kind)).blankZero().width(5);
            columns.push_back(cell.under(band));
        }
    }
    columns.push_back(
        totalColumn("Injust", absenceTotal(quimestre, AbsenceKind::Unjustified)).under("Acumulado"));
    columns.push_back(
        totalColumn("Justif", absenceTotal(quimestre, AbsenceKind::Justified)).under("Acumulado"));
    // The restriction to editable cells has to match the columns above: the cursor finds just the
    // two cells of the chosen partial.
    const Grid counts = grid(records, columns).editableCellsOnly().visibleRows(18);

    const bool firstQuimestre = quimestre == Quimestre::First;
    Form form{run.ui, firstQuimestre ? "fal_1p" : "fal_2p", caption};
    // The cursor starts on the unjustified counter of the chosen partial, which is one of the two
    // open cells.
    const IntField& open = absenceCounter(chosen, AbsenceKind::Unjustified);
    form.show(Column{Row{label("Faltas Insjustificadas / Justificadas").title(), stretch,
                         label(quimestreCaption(quimestre)).heading()},
                     readOut("", heading, 60).named("curso"), counts.focus(open),
                     Row{button("Inicio", counts.focusingAfter([&records] { records.goToRow(0); })),
                         button("Final", counts.focusingAfter([&records] {
                             // Goes to the sixth row from the end: with 40 records that is row 34,
                             // counting from 0. With fewer than six the subtraction is negative,
                             // and the maximum keeps the target at row 0.
                             records.goToRow(std::max(0, records.size() - 6));
                         })),
                         stretch, closeButton()}});
}

// One student's subjects, all of them, with every partial open.
void falta_estud(Run& run, const Record& student)
{
    // The rows are found by the student's num_mat alone, so the class held in run.context has no
    // influence here.
    View records = run.select(tables::G_MATES, studentRecords(student[estno::num_mat]), {mates::cod_mat});
    GridColumns columns{column("Cod_mat", mates::cod_mat), column("Asignatura", mates::nom_mat).width(24)};
    // The columns come out quimestre by quimestre, partials first and then the two totals, in step
    // with the two headings that the form puts above the grid.
    for (const Quimestre quimestre : quimestres) {
        for (const Period period : partialsOf(quimestre)) {
            const QString band = "Parcial " + QString::number(period.partial);
            columns.push_back(absenceColumn("Inj", period, AbsenceKind::Unjustified).under(band));
            columns.push_back(absenceColumn("Jus", period, AbsenceKind::Justified).under(band));
        }
        columns.push_back(
            totalColumn("Injust", absenceTotal(quimestre, AbsenceKind::Unjustified)).under("Acumulado"));
        columns.push_back(
            totalColumn("Justif", absenceTotal(quimestre, AbsenceKind::Justified)).under("Acumulado"));
    }
    // Builds the function that computes a year's total for one kind from the two quimestre totals
    // of the row: 3 and 2 show as 5. The kind is captured by value because the inner function is
    // called after yearTotal has returned.
    const auto yearTotal = [](AbsenceKind kind) {
        return [kind](const Record& record) {
            return Value{record[absenceTotal(Quimestre::First, kind)]
                         + record[absenceTotal(Quimestre::Second, kind)]};
        };
    };
    // This column and the next name the same field, f_tot, but each passes its own function, so
    // the figures shown are the computed sums for their kind.
    columns.push_back(column("INJ", mates::f_tot, yearTotal(AbsenceKind::Unjustified)).blankZero());
    columns.push_back(column("JUS", mates::f_tot, yearTotal(AbsenceKind::Justified)).blankZero());
    columns.push_back(column("Max.", mates::h_falta));
    const Grid counts = grid(records, columns).editableCellsOnly().compact().visibleRows(16);

    Form form{run.ui, "falta_estud", caption};
    form.show(Column{readOut("", student[estno::apellid], 30).named("apellid"),
                     Row{label(quimestreCaption(Quimestre::First)).heading(), stretch,
                         label(quimestreCaption(Quimestre::Second)).heading(), stretch},
                     counts.focus(), Row{stretch, closeButton()}});
}

} // namespace

void falta_p(Run& run)
{
    // The form edits this copy, which starts from the current context but with class B1 A whatever
    // was chosen before. The lambdas below hold it by reference, so it has to outlive the form, as
    // its declaration before the form ensures.
    Context chosen = run.context;
    chosen.cu_aux = "B1";
    chosen.pa_aux = "A";
    Period donde;
    Form form{run.ui, "falta_p", caption, {.closeBox = false}};
    // Runs on closing even if Continuar was never pressed, so the class typed last stays in
    // run.context for whatever is opened next.
    form.onClose([&] { run.context = chosen; });
    form.show(Column{label("Faltas Injust / Just  PARCIALES").title(),
                     Row{box("Curso:", {chosen.cu_aux, estno::curso}).mask("!9").named("cu_aux"),
                         box("Paralelo:", {chosen.pa_aux, estno::paral}).mask("!").named("pa_aux"), stretch},
                     Row{periodButtons(donde, {.fourth = ""}), stretch},
                     Row{stretch,
                         button("Continuar",
                                [&] {
                                    // classGrid takes the class from run.context and only the
                                    // period as an argument. Without this assignment it would
                                    // select the class that was current before the form opened.
                                    run.context = chosen;
                                    classGrid(run, donde);
                                })
                             .primary(),
                         closeButton()}});
}

void falta_est(Run& run)
{
    Context chosen = run.context;
    chosen.cu_aux = "B1";
    chosen.pa_aux = "A";
    // The campus starts as the first row of G_EXTEN, or as an empty code when that table has no
    // rows.
    const Record campus = run.open(tables::G_EXTEN).first();
    QString ex_aux = campus ? campus[extensiones::cod_ext] : QString{};
    View students = run.select(tables::G_ESTNO, {}, {estno::num_mat});
    // Narrows the list to the class in the boxes, and to the selected campus too if asked. The
    // values are captured by reference, so they are read as they stand at the moment of the call.
    const auto listClass = [&](bool inCampus) {
        Condition where = inClass(chosen.cu_aux, chosen.pa_aux);
        if (inCampus)
            where = where && estno::cod_ext == ex_aux;
        students.setCondition(where);
        students.setOrder(byName());
    };
    // Brings back the condition and order with which the list was opened. It leaves the boxes and
    // the campus as they are, so a later Filtrar uses them again.
    const auto reset = [&] {
        students.setCondition({});
        students.setOrder({estno::num_mat});
    };

    const Grid list = grid(students, {column("Ext", estno::cod_ext), column("Num_Mat", estno::num_mat),
                                      fullNameColumn("Apellidos - Nombres"), column("curso", estno::curso),
                                      column("espec", estno::espec), column("paral", estno::paral)})
                          .visibleRows(16);
    // Picking a campus filters at once by campus and class together, whereas Filtrar below uses
    // the class alone and drops the campus condition.
    const DropDown campuses =
        campusList(run, "Extensión:", {ex_aux, extensiones::cod_ext}).onPick([&](const ListRow&) {
            listClass(true);
        });
    Form form{run.ui, "falta_est", "Modificar Faltas Injustificadas / Justificadas"};
    form.onClose([&] { run.context = chosen; });
    form.show(Column{
        list,
        Row{box("Curso :", {chosen.cu_aux, estno::curso}).mask("!9").named("cu_aux"),
            box("Paral :", {chosen.pa_aux, estno::paral}).mask("!").named("pa_aux"),
            button("Filtrar",
                   [&] {
                       // The filter has to be applied before the test for an empty list. After the
                       // message the condition is still in force, and Reset brings the students
                       // back.
                       listClass(false);
                       if (students.empty())
                           run.ui.stop(noSuchClass(chosen.cu_aux, chosen.pa_aux));
                   }),
            button("Reset", reset), stretch},
        Row{withCampusName(run, campuses), button("Reset", reset), stretch},
        Row{stretch, button("Modificar Faltas", [&] { falta_estud(run, students.current()); }).needsRow(list),
            closeButton(" Salir")}});
}

} // namespace tavorin
