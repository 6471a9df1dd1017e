/*
 * Lets the user pick a class and a period and then type the behaviour letters of its students. The
 * launcher holds the choice, writes it to the run's context and hands it to BehaviourGrids, which
 * loads the class list once and opens either the grid of one partial or that of the whole
 * quimestre. Both grids add their own columns to the same identity columns and end in `show`,
 * which adds the heading, the legends and the print buttons.
 */
#include "grades/entry/screens/student_behaviour.h"

#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/students.h"
#include "core/screens/document_viewer.h"
#include "core/screens/documents.h"
#include "core/screens/period_choice.h"
#include "core/screens/school_controls.h"
#include "grades/entry/rules/marks.h"
#include "grades/entry/rules/student_behaviour.h"
#include "grades/entry/screens/mark_grid.h"

namespace tavorin {

namespace {

using namespace estno;
using enum Quimestre;

// The label beside the button names this page in its text, so the two have to change together.
constexpr int regulationPage = 57;

// The callbacks of the grids capture `this` and work on `students_`, so the object must last as
// long as the form that it opens. The launcher uses a temporary, which lives until `open` returns.
class BehaviourGrids {
public:
    BehaviourGrids(Run& run, const QString& cu_aux, const QString& pa_aux)
        : run_{run}, students_{classList(run, cu_aux, pa_aux)},
          classLine_{niv_(run.settings, cu_aux).trimmed() + "  paralelo " + pa_aux}
    {}

    // The fourth option of a quimestre is the quimestre as a whole.
    void open(Period period)
    {
        if (period.isExam())
            quimestreGrid(period.quimestre);
        else
            partialGrid(period);
    }

private:
    // Only the partial that the launcher chose takes letters.
    void partialGrid(Period chosen)
    {
        const Quimestre quimestre = chosen.quimestre;
        GridColumns columns = identity();
        for (const Period period : partialsOf(quimestre)) {
            const TextField& letter = behaviour(period);
            // A partial other than the chosen one gets a plain column without callbacks. The
            // chosen one has its stored letter checked on entry too, and leaving it goes through
            // leavePartialLetter, which is given the period and not just the field.
            columns.push_back(
                period != chosen
                    ? column(periodOrdinal(period.partial), letter).under("Parcial")
                    : letterColumn(periodOrdinal(period.partial), letter)
                          .under("Parcial")
                          .tinted()
                          .onEnter([&letter](const Record& student) { keepBehaviourLetter(student, letter); })
                          .onLeaveWithValue(
                              [chosen](const Record& student) { leavePartialLetter(student, chosen); }));
        }
        columns.push_back(column("Prom.", behaviour(quimestre)));
        // Only shown here; the flag can be changed in the quimestre's grid.
        columns.push_back(flagColumn("Fijado", behaviourFixed(quimestre), "T", "F").editable(false));

        const QString layout = QString{"comp%1_%2"}.arg(numberOf(quimestre)).arg(chosen.partial);
        // The last "1" is added after arg() because Qt would read "%11" as place marker 11. The
        // form has one name for all partials of a quimestre, while the layout differs: number 1
        // and partial 2 give form "comp11" and layout "comp1_2".
        show(QString{"comp%1"}.arg(numberOf(quimestre)) + "1", quimestre, columns, layout,
             {label(behaviourLegend).note()},
             {button("Ver Reglamento LOEI", [this] { verReglamento(run_, regulationPage); }),
              label("Pag. 57 CAPÍTULO VI. DE LA EVALUACIÓN DEL COMPORTAMIENTO").note()});
    }

    // The quimestre's letter, by hand or from the third partial, and whether it was fixed.
    void quimestreGrid(Quimestre quimestre)
    {
        // Both legends stand until the user moves from the cell in which the grid opened.
        enum class Focus { Opening, None, Letter, Flag };
        // Shared by the callbacks and the legends, which outlive the local variable's scope in
        // their own copies. Entering the first cell turns Opening into None, and both legends
        // stay. Entering a flag cell after that gives Flag, which hides the letters' legend;
        // entering a letter cell gives Letter, which hides the flag's.
        auto focus = std::make_shared<Focus>(Focus::Opening);
        const auto into = [focus](Focus where) {
            return [focus, where](const Record&) { *focus = *focus == Focus::Opening ? Focus::None : where; };
        };
        const TextField& letter = behaviour(quimestre);

        GridColumns columns = identity();
        for (const Period period : partialsOf(quimestre))
            columns.push_back(column(QString{"Par.%1"}.arg(period.partial), behaviour(period)));
        columns.push_back(letterColumn("Comp", letter)
                              .onEnter([into, &letter](const Record& student) {
                                  keepBehaviourLetter(student, letter);
                                  into(Focus::Letter)(student);
                              })
                              .onLeaveWithValue([&letter](const Record& student) {
                                  keepBehaviourLetter(student, letter);
                              }));
        columns.push_back(
            flagColumn(quimestre == First ? "Fijado" : "Fijar", behaviourFixed(quimestre), "T", "F")
                .onEnter(into(Focus::Flag)));

        const auto calculate = [this, quimestre] {
            if (run_.ui.ask("Seguro de Calcular Comportamiento ?"))
                calculateQuimestreLetters(students_, quimestre);
            // Runs after a refusal as well: the letters are then left alone, but the list still
            // goes to its first row.
            students_.goToRow(0);
        };
        const QString layout = QString{"comp%1"}.arg(numberOf(quimestre));
        show("comp_q" + QString::number(numberOf(quimestre)), quimestre, columns, layout,
             {label(behaviourLegend).note().shownIf([focus] { return *focus != Focus::Flag; }),
              label("FIJAR F=Falso T=verdadero").note().shownIf([focus] { return *focus != Focus::Letter; })},
             {button("Calcular Promedio Comportamiento", calculate)});
    }

    GridColumns identity() const
    {
        return {column("Num_mat", num_mat), column("Apellidos", apellid), column("Nombres", nombres)};
    }

    void show(const QString& name, Quimestre quimestre, const GridColumns& columns, const QString& layout,
              const Items& legends, const Items& further)
    {
        const Grid list = grid(students_, columns).visibleRows(18);
        // "mod" opens the layout that "Imprimir" prints.
        const auto report = [this, layout] {
            // Built at each press from the same view that the grid edits. The sheet has no subject
            // or teacher to name, so the class line is the only heading it is given.
            return ClassSheet{.titulo = classLine_}.print(run_, layout, students_);
        };
        Form form{run_.ui, name, "Comportamiento " + quimestreCaption(quimestre)};
        form.show(Column{readOut("", classLine_, 50).named("titulo"), Column{legends}, list,
                         Row{Row{further}, stretch,
                             button("Imprimir",
                                    [report, list] {
                                        report().print();
                                        list.focus();
                                    }),
                             button("mod",
                                    [report, list] {
                                        report().design();
                                        list.focus();
                                    }),
                             closeButton()}});
    }

    Run& run_;
    View students_;
    QString classLine_;
};

} // namespace

void comp(Run& run)
{
    Context chosen = run.context;
    // The launcher starts from this class whatever the context held; the other fields of the
    // context are carried over.
    chosen.cu_aux = "B1";
    chosen.pa_aux = "A";
    Period period = allPartials[0];
    const auto carryOn = [&] {
        // Reads `chosen` and `period` as they stand at each press, so one launcher can open grid
        // after grid. The context is set before the grid opens, so that code which reads it there
        // finds the chosen class.
        run.context = chosen;
        run.restoreSettings();
        BehaviourGrids{run, chosen.cu_aux, chosen.pa_aux}.open(period);
    };
    Form form{run.ui, "comp", "Comportamiento Parciales"};
    // The class shown in the launcher becomes the context even if "Continuar" was never pressed;
    // with nothing picked, that is B1 and A.
    form.onClose([&] { run.context = chosen; });
    form.show(Column{Row{box("Grado/Curso:", {chosen.cu_aux, curso}).named("cu_aux"),
                         box("Paralelo:", {chosen.pa_aux, paral}).named("pa_aux"), stretch},
                     Row{periodButtons(period, {.fourth = "Quimestre"})},
                     Row{stretch, button("Continuar", carryOn).primary(), closeButton()}});
}

} // namespace tavorin
