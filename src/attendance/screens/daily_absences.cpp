/*
 * Covers daily absences from entry through review to totalling. Entry passes through the shared
 * day launcher, to which this code adds the choice of a subject; the rows of the day are stored
 * first and then opened in a grid. Review starts from a list of students and opens the rows of the
 * current one, where counts can still be corrected and printed. Totalling is a separate batch, so
 * edits to daily rows reach the quimestre counters only when it is run.
 */
#include "attendance/screens/daily_absences.h"

#include "attendance/rules/absence_records.h"
#include "attendance/screens/day_launcher.h"
#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/all.h"
#include "core/screens/documents.h"
#include "grades/entry/rules/grade_class.h"
#include "platform/forms/batch.h"

namespace tavorin {

namespace {

constexpr auto caption = "Faltas Injustificadas / Justificadas";
constexpr auto noSubjectYet = "escojer materia";

// Both grids that edit daily counts use this column, so the same check applies whether a day is
// being entered or a student reviewed. The field is captured by value because the check runs long
// after this call.
GridColumn dailyCount(const QString& heading, const IntField& field)
{
    return column(heading, field)
        .editable()
        .blankZero()
        .width(6)
        .accepts(
            [field](const Record& row, const Value& typed) { return acceptsDailyCount(row, field, typed); });
}

// The teacher of the subject and parallel by the first assignment in stored order, of any campus.
QString assignedTeacher(Run& run, const QString& cod_mat, const QString& paral)
{
    // The caller takes an empty name to mean that no teacher is assigned.
    return run.open(tables::G_PRO_MAT)
        .first(pro_mat::cod_mat == cod_mat && pro_mat::paral == paral)[pro_mat::nom_pro];
}

// Only selects rows and never creates them, so enterAbsenceDay must have run for the same day
// beforehand. The heading comes from the day passed in, not from the run's context.
void falta_dia1(Run& run, const Day& day)
{
    View rows = absenceDayRows(run, day);
    const Grid counts =
        grid(rows, {column("Num_Mat", faltas::num_mat), column("Apellidos", faltas::apellid).width(24),
                    column("Nombres", faltas::nombres).width(24), dailyCount("Injust.", faltas::inj),
                    dailyCount("Justif.", faltas::jus)})
            .visibleRows(18);
    const Period period = day.period;
    Form form{run.ui, "falta_dia1", "Faltas Injustificadas / Justificadas"};
    form.show(Column{Row{readOut("", niv_(run.settings, day.curso).trimmed() + " paralelo " + day.paral, 50)
                             .named("curso"),
                         stretch},
                     Row{readOut("", day.nom_mat, 40).named("nom_mat"),
                         readOut("", dateText(day.date), 10).named("fech"),
                         readOut("", quimestreCaption(period.quimestre), 14).named("quimestre"),
                         readOut("", periodCaption(period), 12).named("parcial"), stretch},
                     counts.focus(faltas::inj), Row{stretch, closeButton()}});
}

void falta_dia_ver1(Run& run, const Record& student)
{
    // The rows are not limited to a class, campus or quimestre: they are all those under the
    // student's number, ordered by partial and then by subject.
    View rows = run.select(tables::G_FALTAS, faltas::num_mat == student[estno::num_mat],
                           {faltas::parcial, faltas::cod_mat});
    const Grid list =
        grid(rows, {column("Cod_mat", faltas::cod_mat), column("Materia", faltas::nom_mat).width(30),
                    column("Parcial", faltas::parcial), column("Fecha", faltas::fecha),
                    dailyCount("Injus", faltas::inj), dailyCount("Justi", faltas::jus)})
            .visibleRows(16);
    const auto report = [&] {
        // Entering a day creates a row for each listed student, mostly to stay at zero. The report
        // drops those: 0 and 0 is left out, while 0 unjustified and 1 justified is printed. The
        // grid above still shows them.
        return StudentDocument::of(run, run.context).print(run, "faltas", rows).where([](const Record& row) {
            return row[faltas::inj] + row[faltas::jus] > 0;
        });
    };
    Form form{run.ui, "falta_dia_ver1", caption};
    form.show(Column{
        Row{readOut("", student[estno::apellid], 30).named("apellid"),
            readOut("", student[estno::nombres], 30).named("nombres"), stretch},
        readOut("", nivel_(run.settings, student).trimmed() + " " + student[estno::paral], 50).named("curso"),
        list.focus(faltas::inj), Row{printButtons(report), stretch, closeButton()}});
}

} // namespace

void falta_dia(Run& run)
{
    // These locals are the state that the lambdas below share by reference. `subjects` feeds the
    // drop-down, and `catalogue` keeps the matching records so that a picked code can be turned
    // into its name.
    QString cm_aux = "B1 01";
    QString nom_mat = noSubjectYet;
    QString teacher;
    bool picked = false;
    std::vector<ListRow> subjects;
    std::vector<Record> catalogue;

    const auto listSubjects = [&](const Context& chosen) {
        const Record first = firstOfClass(run, chosen.cu_aux, chosen.pa_aux);
        if (!first)
            return run.ui.stop(noSuchClass(chosen.cu_aux, chosen.pa_aux) + "\nEXT:" + run.campus.cod_ext);
        // The subjects depend on the specialty as well as the course, and the specialty is read
        // from the first student found in the class.
        catalogue = subjectsOfClass(run, chosen.cu_aux, first[estno::espec]);
        subjects.clear();
        for (const Record& subject : catalogue)
            subjects.push_back({subject[mater::cod_mat], {subject[mater::cod_mat], subject[mater::nom_mat]}});
        if (!catalogue.empty())
            cm_aux = catalogue.front()[mater::cod_mat];
    };
    // Sets everything that depends on the subject in one step: code, name, the flag that enables
    // "Ingresar", and the teacher for the chosen parallel. A code absent from the catalogue gives
    // an empty name.
    const auto pick = [&](Context& chosen, const ListRow& row) {
        cm_aux = row.value.text();
        const auto found =
            std::ranges::find(catalogue, cm_aux, [](const Record& s) { return s[mater::cod_mat]; });
        nom_mat = found != catalogue.end() ? (*found)[mater::nom_mat] : QString{};
        picked = true;
        const QString name = assignedTeacher(run, cm_aux, chosen.pa_aux);
        teacher = name.isEmpty() ? QString{} : "Docente: " + name;
        // The teacher goes into the launcher's copy of the context, so it reaches the run when the
        // launcher hands that copy back. Three dots mark a subject without a teacher.
        chosen.doc_aux = name.isEmpty() ? "..." : name;
    };
    // A subject belongs to its class: another course or parallel must choose again.
    const auto forget = [&] {
        picked = false;
        nom_mat = noSubjectYet;
        teacher.clear();
    };
    // The launcher calls this once with its own context while it builds the form, so the callbacks
    // hold a reference to that context and see later changes of class. The two read-outs take
    // functions rather than values so that they can follow a pick or a reset.
    const auto between = [&](Context& chosen) {
        return Item{Row{dropDown("Materia:", {cm_aux, mates::cod_mat}, [&] { return subjects; })
                            .visibleRows(15)
                            .width(9)
                            .onEnter([&] { listSubjects(chosen); })
                            .dropsOnEntry([&] { return !subjects.empty(); })
                            .onPick([&](const ListRow& row) { pick(chosen, row); }),
                        readOut(
                            "", [&] { return nom_mat; }, 36)
                            .named("nom_mat"),
                        readOut(
                            "", [&] { return teacher; }, 40)
                            .named("docente"),
                        stretch}};
    };
    // The day is taken by copy because the launcher knows only class, date and period; the subject
    // is filled in here. The rows must be stored before the grid opens, since the grid selects
    // what is already there.
    const auto enter = [&](Day day) {
        day.cod_mat = cm_aux;
        day.nom_mat = nom_mat;
        enterAbsenceDay(run.open(tables::G_FALTAS), absenceStudents(run, day.curso, day.paral), day);
        falta_dia1(run, day);
    };
    DayLauncher{run,
                {.name = "falta_dia",
                 .caption = "INGRESO DE FALTAS DIARIAS",
                 .between = between,
                 .ready = [&] { return picked; },
                 .classChanged = forget,
                 .enter = enter}}
        .show();
}

void falta_dia_ver(Run& run)
{
    Context chosen = run.context;
    chosen.cu_aux = "B1";
    chosen.pa_aux = "A";
    // Starts with the enrolled students of all classes by surname. The boxes for course and
    // parallel have no effect on the list until "Filtrar" is pressed.
    View students = run.select(tables::G_ESTNO, enrolled(), {estno::apellid});
    const Grid list = grid(students, {column("Num_mat", estno::num_mat), column("Apellidos", estno::apellid),
                                      column("Nombres", estno::nombres), column("Curso", estno::curso),
                                      column("Espec", estno::espec), column("Paral", estno::paral)})
                          .visibleRows(16);
    Form form{run.ui, "falta_dia_ver", caption};
    form.onClose([&] { run.context = chosen; });
    form.show(Column{
        list,
        Row{box("Grado/Curso:", {chosen.cu_aux, estno::curso}).mask("!9").named("cu_aux"),
            box("Paralelo:", {chosen.pa_aux, estno::paral}).mask("!").named("pa_aux"),
            button("Filtrar", list.focusingAfter([&] {
                // Condition and order are changed on the view that the grid already shows, so the
                // grid needs no rebuilding. The focus then goes to the list.
                students.setCondition(enrolled() && inClass(chosen.cu_aux, chosen.pa_aux));
                students.setOrder(byName());
            })),
            stretch},
        Row{stretch, button("Ver Faltas", [&] { falta_dia_ver1(run, students.current()); }).needsRow(list),
            closeButton()}});
}

void cal_falta(Run& run)
{
    Form form{run.ui, "cal_falta", "Calcular Faltas"};
    const auto total = [&](Quimestre quimestre) {
        // Filled inside the batch and read after runBatch has returned, so the list of records
        // that did not fit appears once, at the end, rather than interrupting the run.
        QStringList unfit;
        const BatchEnd end =
            runBatch(run.ui, {.question = "Seguro de Calcular Faltas diarias ?",
                              .work =
                                  [&](Progress& progress) {
                                      progress.announce("espere...");
                                      unfit = totalAbsences(run.folder, quimestre, progress);
                                  },
                              .notice = [](Decimal) { return QString{"Ok!  Calculado Faltas"}; },
                              .noticeTimeout = std::chrono::seconds{15},
                              .stoppable = true});
        if (!unfit.isEmpty())
            run.ui.stop("Las faltas sumadas no caben en estos registros, que quedan como estaban:\n"
                        + unfit.join('\n'));
        // The form closes only after a completed run; any other end leaves it open so that the
        // user can start again.
        if (end == BatchEnd::Done)
            form.close();
    };
    form.show(
        Column{label("Calcular Faltas").title(), label("solo cuando existe ingreso de faltas diarias").note(),
               label("este proceso acumula las faltas diarias por parcial y elimina faltas existentes desde "
                     "otros ingresos")
                   .note(),
               Row{button("Calcular Faltas 1er. Quimestre", [&] { total(Quimestre::First); }),
                   button("Calcular Faltas 2do. Quimestre", [&] { total(Quimestre::Second); }), stretch,
                   closeButton()}});
}

} // namespace tavorin
