/*
 * Handles late arrivals: daily marking, the batch that totals them by quimestre, and two printed
 * reports. Marking uses the shared day launcher without a subject, stores the rows of the day and
 * opens them in a grid of check boxes. The reports read the totals kept on the student records
 * rather than the daily rows, so new marks show up in them only after the totals have been
 * calculated. Each screen edits its own copy of the context and gives it back on closing.
 */
#include "attendance/screens/late_arrivals.h"

#include "attendance/screens/class_reports.h"
#include "attendance/screens/day_launcher.h"
#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/institution.h"
#include "core/rules/procedures.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/all.h"
#include "core/screens/documents.h"
#include "core/screens/school_controls.h"
#include "platform/forms/batch.h"

namespace tavorin {

namespace {

// The rows must already exist, because this only selects those stored for the day and class.
void atraso1(Run& run, const Day& day)
{
    View rows = lateDayRows(run, day);
    const Grid marks =
        grid(rows, {column("Num_Mat", atrasos::num_mat), column("Apellidos", atrasos::apellid).width(24),
                    column("Nombres", atrasos::nombres).width(24),
                    column("Atraso", atrasos::atraso).checkBox(1, 0)})
            .visibleRows(18);
    const Period period = day.period;
    Form form{run.ui, "atraso1", "Atrasos"};
    form.show(
        Column{Row{readOut("", niv_(run.settings, day.curso).trimmed() + "  " + day.paral, 50).named("curso"),
                   readOut("", dateText(day.date), 10).named("fech"), stretch},
               Row{readOut("", quimestreCaption(period.quimestre), 14).named("quimestre"),
                   readOut("", periodCaption(period), 12).named("parcial"), stretch},
               marks.focus(atrasos::atraso), Row{stretch, closeButton()}});
}

// Unlike the absence totals, this batch collects no list of records that did not fit, and the form
// stays open however it ends, ready for the other quimestre.
void totalOf(Run& run, Quimestre quimestre)
{
    runBatch(run.ui, {.question = "Seguro de Calcular Atrasos ?",
                      .work =
                          [&](Progress& progress) {
                              progress.announce("espere...");
                              totalLateArrivals(run.folder, quimestre, progress);
                          },
                      .notice = [](Decimal) { return QString{"Ok!  Calculado Atrasos"}; },
                      .noticeTimeout = std::chrono::seconds{15},
                      .stoppable = true});
}

// The course box comes from the caller because the course buttons must focus the same box that is
// shown here.
Item classBoxes(Context& chosen, const Box& courseBox)
{
    return Row{courseBox, box("Paralelo :", {chosen.pa_aux, estno::paral}).mask("!").named("pa_aux"),
               stretch};
}

// The fields of a student that the summary of late arrivals keeps.
Fields lateSummaryFields()
{
    // The partial totals are appended in the order of allPartials after the identifying fields.
    // The printed copy and the empty table used for design both take their structure from here, so
    // they cannot drift apart.
    Fields fields{estno::cod_ext, estno::num_mat, estno::apellid, estno::nombres,
                  estno::curso,   estno::espec,   estno::paral};
    for (const Period period : allPartials)
        fields.push_back(estno::lateArrivals(period));
    return fields;
}

} // namespace

void atraso(Run& run)
{
    // The launcher leaves the Day's subject fields empty, and nothing on this path reads them.
    // Rows are entered before the grid is opened, since the grid shows only what is stored.
    const auto enter = [&](const Day& day) {
        enterLateDay(run.open(tables::G_ATRASO), lateStudents(run, day.curso, day.paral), day);
        atraso1(run, day);
    };
    DayLauncher{run, {.name = "atraso", .caption = "INGRESO DE ATRASOS DIARIOS", .enter = enter}}.show();
}

void atraso_lista(Run& run)
{
    Context chosen = run.context;
    chosen.cu_aux = "B1";
    chosen.pa_aux = "A";
    // The students are selected anew each time the report is requested, so it follows the class in
    // the boxes and any totals calculated meanwhile from the buttons below.
    const auto report = [&] {
        const View students =
            run.select(tables::G_ESTNO, enrolled() && inClass(chosen.cu_aux, chosen.pa_aux), byName());
        return StudentDocument{.context = chosen}.print(run, "atrasos", students);
    };
    const Box courseBox = box("Grado/Curso:", {chosen.cu_aux, estno::curso}).mask("!9").named("cu_aux");
    const Box parallel = box("Paralelo:", {chosen.pa_aux, estno::paral}).mask("!").named("pa_aux");
    Form form{run.ui, "atraso_lista", "IMPRIMIR ATRASOS"};
    form.onClose([&] { run.context = chosen; });
    form.show(Column{coursePicker(Choice{chosen.cu_aux}.startsBlank().onChoose(parallel.focusing()),
                                  coursesBetween("P2", "D3")),
                     Row{courseBox, parallel, stretch}, Row{previewButtons(report), stretch},
                     Row{button("Calcular Atrasos 1er. Quimestre", [&] { totalOf(run, Quimestre::First); }),
                         button("Calcular Atrasos 2do. Quimestre", [&] { totalOf(run, Quimestre::Second); }),
                         stretch, closeButton()}});
}

void f_lis_atraso(Run& run)
{
    Context chosen = run.context;
    chosen.cu_aux = "B1";
    chosen.pa_aux = "A";
    QString pro_guia(25, u' ');
    // An empty result means the user has been told that the class does not exist, and the caller
    // must then print nothing.
    const auto report = [&]() -> std::optional<Print> {
        const Table students = run.open(tables::G_ESTNO);
        const Condition ofClass = inCampus(run) && inClass(chosen.cu_aux, chosen.pa_aux);
        // Tests the class before the `listed` filter is applied, so the message appears only when
        // the campus has no student at all in that course and parallel.
        if (!students.first(ofClass)) {
            run.ui.stop(noSuchClass(chosen.cu_aux, chosen.pa_aux));
            return {};
        }
        // The report works on a copy in memory that holds just the summary fields, filtered once
        // here and ordered by name only when printed.
        const Table copy = Table::inMemory(lateSummaryFields(), "atrasos");
        copy.appendFrom(students, ofClass && listed(run.settings));
        const Record first = copy.record(1);
        QString esp_aux;
        // The class can exist and still leave the copy empty once `listed` has filtered it; the
        // specialty then stays blank.
        if (first) {
            const Record specialty =
                run.open(tables::G_ESPEC)
                    .first(espec::simbolo == specialtySymbol(first[estno::curso], first[estno::espec]));
            // If the specialty table has no entry for the symbol, the student's own specialty code
            // is printed instead of a description.
            esp_aux = specialty ? specialty[espec::descrip] : first[estno::espec];
        }
        return StudentDocument{.context = chosen, .pro_guia = pro_guia, .esp_aux = esp_aux}
            .print(run, "atrasos", View{copy, {}, byName()})
            .messageTimeout(std::chrono::seconds{5});
    };
    const Box courseBox = box("Grado/Curso :", {chosen.cu_aux, estno::curso}).mask("!9").named("cu_aux");
    Form form{run.ui, "f_lis_atraso", "Atrasos"};
    form.onClose([&] { run.context = chosen; });
    form.show(Column{label("Cuadro de Resumen de Atrasos").title(),
                     allCourseButtons(chosen.cu_aux, courseBox), classBoxes(chosen, courseBox),
                     Row{tutorBox(run, chosen, pro_guia), stretch},
                     Row{button("Imprimir",
                                [&] {
                                    if (const std::optional<Print> print = report())
                                        print->print();
                                }),
                         button("mod",
                                [&] {
                                    // Opens the layout on an empty table with the same fields, so
                                    // it can be edited without choosing an existing class. The
                                    // specialty is not looked up here.
                                    StudentDocument{.context = chosen, .pro_guia = pro_guia}
                                        .print(run, "atrasos", Table::inMemory(lateSummaryFields()), {})
                                        .design();
                                }),
                         stretch, closeButton()}});
}

} // namespace tavorin
