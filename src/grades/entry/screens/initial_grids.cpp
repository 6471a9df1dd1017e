/*
 * Opens the grids of the initial levels, where a grade is a code of the qualitative scale instead
 * of a number: one for each partial, one for each quimestre's exam and one for the final report.
 * nota_i sets up the common launcher, whose open callback makes an InitialGrids for the chosen
 * class and passes it the period. Each kind of period fills an InitialForm with its columns and
 * buttons, and show lays them all out in the same way. The class keeps references to the
 * launcher's ClassGrades and records, so it is used only while that call lasts.
 */
#include "grades/entry/screens/initial_grids.h"

#include "core/rules/institution.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/grade_records.h"
#include "core/screens/period_choice.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"
#include "grades/entry/rules/grade_class.h"
#include "grades/entry/rules/initial_levels.h"
#include "grades/entry/screens/grade_launcher.h"
#include "platform/forms/batch.h"

namespace tavorin {

namespace {

using namespace inicial;
using enum Quimestre;

QString quimestreName(Quimestre quimestre)
{
    return "Notas " + quimestreCaption(quimestre);
}

// What the nine forms of the initial levels have in common.
struct InitialForm {
    // Doubles as the form's identifier, such as nota_i11 for the first partial of the first
    // quimestre.
    QString name;
    QString title;
    QString heading; // none on the final report
    // The sheet that the print buttons use, which is not the form's name: nota_i11 prints with
    // nota11p, nota_i1e with nota1ep.
    QString layout;
    GridColumns columns;     // after the student's code
    Items buttons;           // before "Salir"
    std::optional<Item> top; // in place of the subject and the class
    bool hint = false;       // the line on the behaviour letters, while its column has the focus
};

class InitialGrids {
public:
    // The codes that the grid takes are those of the settings as the launcher has just read them.
    // The sheets name the subject's own teacher, or nobody, and not the one of an earlier choice.
    explicit InitialGrids(ClassGrades& chosen)
        : run_{chosen.run}, chosen_{chosen}, records_{chosen.records}, accepted_{
                                                                           InitialScale::of(run_.settings)}
    {
        // The launcher of these levels looks up no teacher and leaves doc_aux as it found it, so
        // it is filled in here, before a grid can print.
        chosen.doc_aux = teacherOf(run_, chosen.cm_aux, chosen.pa_aux);
    }

    // The final report and the exam are singled out first; what remains is a partial, whose number
    // then goes into the form's name and fields.
    void open(Period period)
    {
        if (period.isYear())
            finalReport();
        else if (period.isExam())
            examGrid(period.quimestre);
        else
            partialGrid(period);
    }

private:
    void partialGrid(Period period)
    {
        const QString partial = periodOrdinal(period.partial) + " Parcial";
        // The ordinal loses its final point before " P.", so the first partial is headed "1er P."
        // in the first quimestre. In the second the heading is "Nota" for each of the three.
        const QString header =
            period.quimestre == First ? periodOrdinal(period.partial).chopped(1) + " P." : "Nota";
        show({.name = QString{"nota_i%1%2"}.arg(numberOf(period.quimestre)).arg(period.partial),
              .title = "Notas " + partial,
              .heading = quimestreName(period.quimestre) + "  " + partial,
              .layout = QString{"nota%1%2p"}.arg(numberOf(period.quimestre)).arg(period.partial),
              .columns = {column("Apellidos", apellid), column("Nombres", nombres),
                          codeColumn(header, code(period)),
                          behaviourColumn("Comp", behaviour(period), &hinted_)},
              .hint = true});
    }

    void examGrid(Quimestre quimestre)
    {
        // The exam is a period like the partials, so the same code function yields its field.
        const Period exam = Period::exam(quimestre);
        GridColumns columns{column("Apellidos", apellid), column("Nombres", nombres)};
        // The partial codes and the result are plain columns, for reading beside the exam; only
        // codeColumn makes its cells editable.
        for (const Period period : partialsOf(quimestre))
            columns.push_back(column(periodOrdinal(period.partial).chopped(1) + " P.", code(period)));
        columns.push_back(codeColumn("Exa.", code(exam)));
        columns.push_back(column("Pro.", result(quimestre)));

        const QString question =
            "Seguro de Calcular Promedio\n" + periodOrdinal(numberOf(quimestre)) + " Quimestre ?";
        // The scale is built from the settings at each press, and the work refers to it by
        // reference, which holds because it is a local of this callback and runBatch is called
        // within it. The callback itself stays with the button, so it takes the quimestre and the
        // question by value.
        const auto calculate = [this, quimestre, question] {
            const InitialScale scale = InitialScale::of(run_.settings);
            runBatch(run_.ui, {.question = question,
                               .work =
                                   [&](Progress& progress) {
                                       calculateQuimestreResults(records_, scale, quimestre, progress);
                                   },
                               .stoppable = true});
        };
        show({.name = QString{"nota_i%1e"}.arg(numberOf(quimestre)),
              .title = quimestreName(quimestre),
              .heading = quimestreName(quimestre) + "  Examen",
              .layout = QString{"nota%1ep"}.arg(numberOf(quimestre)),
              .columns = std::move(columns),
              .buttons = {button("Calcular Promedio", calculate)}});
    }

    // The three final marks can be typed by hand as well as calculated, and the results of both
    // quimestres stand beside them for reference. No code is checked here, because these columns
    // do not go through codeColumn.
    void finalReport()
    {
        const auto mark = [](const QString& heading, const TextField& field) {
            return column(heading, field).editable();
        };
        const auto calculate = [this] {
            runBatch(run_.ui, {.question = "Seguro de Calcular Promedio\nFinal ?",
                               .work = [&](Progress& progress) { calculateFinalMarks(records_, progress); },
                               .stoppable = true});
        };
        show({.name = "nota_informe",
              .title = "Notas para Informe",
              .layout = "nota_inf",
              .columns = {fullNameColumn("Apellidos"), mark("Iniciada", iniciada),
                          mark("En Proceso", proceso), mark("Adquirida", adquirida),
                          column("1er. Quim.", result(First)), column("2do Quim.", result(Second))},
              .buttons = {button("Calcular Promedio", calculate)},
              .top = classHeading(chosen_)});
    }

    // Checked whenever the cell is left, by a key, a click, a button or Esc alike.
    GridColumn codeColumn(const QString& heading, const TextField& field)
    {
        // The callback keeps a reference to the field, not a copy, so the field passed in must
        // outlive the form.
        return column(heading, field)
            .editable()
            .width(5)
            .onLeaveWithValue(
                [this, &field](const Record& record) { keepAcceptedCode(record, field, accepted_); });
    }

    // The scale in force for the run, which only the settings form changes.
    Item scalePanel() const
    {
        // One line for each level of the settings, with its code and then its name, so the user
        // can see which codes exist while typing.
        std::vector<Items> lines;
        for (const auto& level : it::initialLevels)
            lines.push_back(
                {readOut("", run_.settings[level.code], 3), readOut("", run_.settings[level.name], 24)});
        return Group{"Escala cualitativa", Matrix{lines}};
    }

    void show(InitialForm design)
    {
        // The records may stand on another row after the launcher's checks, so the list is put
        // back on its first one before the grid is built over it.
        records_.goToRow(0);
        // The student's code is put in front here, which is why the designs leave it out of their
        // own columns.
        const Grid list =
            grid(records_, GridColumns{column("Num_mat", num_mat)} + design.columns).visibleRows(16);

        // The behaviour column works this flag through its address. It is cleared before the form
        // opens so that the line on the letters does not appear until that column asks for it.
        hinted_ = false;
        Form form{run_.ui, design.name, design.title};
        // The argument of value_or is evaluated even when the design brings its own top, so
        // classLine runs for the final report as well and must cope with an empty list.
        const Item top = design.top.value_or(
            Column{Row{readOut("", chosen_.cm_aux, 8).named("cm_aux"),
                       readOut("", chosen_.subject[mater::nom_mat], 34).named("nom_mat"), stretch},
                   Row{readOut("", classLine(), 50).named("titulo"), stretch}});
        // The label needs both flags: hint says whether the form has a behaviour column at all,
        // hinted_ whether to show the line at this moment.
        form.show(Column{
            top, design.heading.isEmpty() ? Item{""} : label(design.heading).heading(),
            Row{list, Column{scalePanel(), stretch, brandPicture(run_)}},
            label(behaviourLegend).note().shownIf([this, hint = design.hint] { return hint && hinted_; }),
            Row{Row{sheetButtons(chosen_, design.layout, list), design.buttons, closeButton()}, stretch}});
    }

    // The course of the class's first student, and the parallel of the listed records.
    QString classLine() const
    {
        // With no records listed there is no first row to ask, and the parallel typed in the
        // launcher is used.
        const QString parallel = records_.at(0) ? records_.at(0)[paral] : chosen_.pa_aux;
        return niv_(run_.settings, chosen_.student[estno::curso]).trimmed() + " paralelo " + parallel;
    }

    Run& run_;
    ClassGrades& chosen_;
    View& records_;
    // Built once in the constructor and constant from then on, so a code is judged by the same
    // scale for as long as the grid is open.
    const InitialScale accepted_; // the codes that the open grid takes
    bool hinted_ = false;
};

} // namespace

void nota_i(Run& run)
{
    // Besides the partials and exams this choice offers the year, under "Informe Final", and that
    // is the period that leads to the final report.
    const auto moments = [](Period& chosen) {
        return Row{periodButtons(chosen, {.across = true, .year = "Informe Final"}), stretch};
    };
    // The records come from G_INICIAL instead of the default G_MATES, so the grids must name
    // fields of the inicial schema. P1 is the course at arrival, and its subject code starts to
    // match.
    gradeLauncher(
        run,
        {.name = "nota_i",
         .caption = "Notas Parciales",
         .courses = {"I1", "I2", "P1"},
         .cu_aux = "P1",
         .cm_aux = "P1 01",
         .records = tables::G_INICIAL,
         .courseCaptions = {{"I1", "Inicial 1 (I1)"}, {"I2", "Inicial 2 (I2)"}, {"P1", "1er. Grado (P1)"}},
         .courseCaption = "Grado:",
         .buttonToCourseBox = true,
         .anyCampus = true,
         .unflaggedInitials = true,
         .teacher = false,
         .picture = "kelvaro3.jpg",
         .periods = moments,
         .open = [](ClassGrades& chosen, Period period) { InitialGrids{chosen}.open(period); }});
}

} // namespace tavorin
