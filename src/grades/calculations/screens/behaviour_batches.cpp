/*
 * Shows two screens that work out behaviour from the marks entered by subject: one takes the three
 * partials of a quimestre in a single step, the other takes one partial at a time. Both build
 * their quimestre and year buttons with the same helpers, which receive the rule to run as a
 * function. A press goes through CalculationForm::calculate, which asks, runs the rule as a batch
 * and then shows the notice. The buttons hold the form by reference, so it must live as long as
 * they do.
 */
#include "grades/calculations/screens/behaviour_batches.h"

#include "grades/calculations/rules/behaviour.h"
#include "grades/calculations/screens/calculation_form.h"

namespace tavorin {

namespace {

constexpr auto caption = "Calcular Comportamiento";
constexpr auto subtitle = "Calculo de Comportamiento en base al ingreso por Materia";
constexpr auto formula = "Comp = (Materia1 + Materia2 + Materia3 + ...) / n";
constexpr auto tutorWarning = "Esto anula el ingreso de comportamiento por parte del Tutor";
constexpr auto partialsQuestion = "Seguro de Calcular Comportamiento\n";
constexpr auto notice = "Calculado Comportamiento";

using QuimestreWork = void (*)(const Calculation&, Quimestre);

// A frame for each quimestre, with the buttons of its partials and that of its own letter.
Item quimestreGroups(CalculationForm& form, const std::function<Item(Quimestre)>& partialButtons,
                     QuimestreWork work)
{
    Items groups;
    for (const Quimestre quimestre : quimestres) {
        // The rule and the quimestre are copied because this function returns before a button can
        // be pressed. Unlike the partials and the year, this step turns stoppable off, so Esc does
        // not end it halfway. The caption loses its dot in the question: "1er. Quimestre" is asked
        // as "1er Quimestre".
        const auto calculate = [&form, work, quimestre] {
            form.calculate({.question = "Comportamiento del " + quimestreCaption(quimestre).remove(u'.')
                                        + "\nIgual al del 3er. Parcial, continuar ?",
                            .work = [&](const Calculation& calculation) { work(calculation, quimestre); },
                            .notice = notice,
                            .stoppable = false});
        };
        groups.push_back(Group{quimestreCaption(quimestre), partialButtons(quimestre),
                               button("Calcular Promedio " + quimestreCaption(quimestre), calculate)});
    }
    return Row{groups};
}

Item yearButton(CalculationForm& form, const CalculationWork& work)
{
    const auto calculate = [&form, work] {
        form.calculate(
            {.question = "Seguro de Calcular Comportamiento ?\nGeneral", .work = work, .notice = notice});
    };
    return Row{button("Calcular Promedio General", calculate), stretch};
}

Item scaleAndExample()
{
    QStringList subjects;
    // Nine A and one B make ten lines, so the first five and the last five fill two columns
    // without overlapping. They give 9 x 10 + 9 = 99, and 99 / 10 = 9.9 stays in the B band
    // because nothing is rounded.
    for (int number = 1; number <= 9; ++number)
        subjects << QString{"A : Materia %1"}.arg(number);
    subjects << "B : Materia 10";
    return Row{
        Group{"Promedio sin aproximaciones ni redondeos",
              " A = 10\n B = 9 hasta 9.99\n C = 8 hasta 8.99\n D = 7 hasta 7.99\n E = 6 hasta 6.99"},
        Group{"Ejemplo:", Row{subjects.first(5).join(u'\n'), "  ", subjects.last(5).join(u'\n'), stretch},
              "99 / 10 = 9.9 => B"}};
}

} // namespace

void cal_comp(Run& run)
{
    CalculationForm form{run, "cal_comp", caption};
    const auto partialsButton = [&](Quimestre quimestre) -> Item {
        return button("1er 2do 3er Parcial", [&form, quimestre] {
            form.calculate({.question = partialsQuestion + quimestreCaption(quimestre) + " ?",
                            .work =
                                [&](const Calculation& calculation) {
                                    calculatePartialBehaviour(calculation, quimestre);
                                },
                            .notice = notice});
        });
    };
    form.show(caption, subtitle,
              {formula, quimestreGroups(form, partialsButton, calculateQuimestreBehaviour),
               yearButton(form, calculateYearBehaviour), scaleAndExample(), label(tutorWarning).note(),
               label("Comportamiento de Quimestre = 3er Parcial").note(),
               label("Respeta Comportamiento fijado por la junta").note()});
}

void cal_comp_i(Run& run)
{
    // The check box and the partial buttons share this variable, and its value is read when a
    // partial is calculated. The quimestre and year rules do not receive it.
    bool onlyEntered = true;
    CalculationForm form{run, "cal_comp_i", caption};
    // A partial that runs to its end closes the screen; one that is stopped leaves it open, as do
    // the quimestre and year buttons.
    const auto calculate = [&](Period period) {
        form.calculate({.question = partialsQuestion + periodQuestion(period),
                        .work =
                            [&](const Calculation& calculation) {
                                calculateInitialPartialBehaviour(calculation, period, onlyEntered);
                            },
                        .notice = notice,
                        .closes = true});
    };
    const auto partialButtons = [&](Quimestre quimestre) -> Item {
        Items buttons;
        for (const Period period : partialsOf(quimestre))
            buttons.push_back(button(periodCaption(period), [&calculate, period] { calculate(period); }));
        return Row{buttons};
    };
    form.show("Calcular Comportamiento Inicial y 1er. Grado", subtitle,
              {formula, checkBox("Solo tome en cuenta las materias ingresadas", onlyEntered),
               quimestreGroups(form, partialButtons, calculateInitialQuimestreBehaviour),
               yearButton(form, calculateInitialYearBehaviour), label(tutorWarning).note()});
}

} // namespace tavorin
