/*
 * Shows the screens that take grades from composites through averages, supletorios and approval to
 * the final averages. Each one turns its buttons into a CalculationStep and leaves the asking,
 * running and reporting to CalculationForm. Later screens build on the results of earlier ones,
 * and the approval of the upper courses and the final averages refuse to start while records still
 * await classification. The course lives in form.chosen and is read when a button is pressed, not
 * when the screen is built.
 */
#include "grades/calculations/screens/grade_batches.h"

#include "core/rules/tables/grade_records.h"
#include "grades/calculations/rules/approval.h"
#include "grades/calculations/rules/averages.h"
#include "grades/calculations/rules/composites.h"
#include "grades/calculations/rules/final_averages.h"
#include "grades/calculations/rules/supplementary.h"
#include "grades/calculations/screens/calculation_form.h"

namespace tavorin {

namespace {

constexpr auto resultsNotice = "Calculado Aprobado/Reprobado";
constexpr auto approvalCaption = "Calcular Aprobado / Reprobado";
constexpr auto approvalQuestion = "Seguro de Calcular Aprobado-Reprobado ?";
constexpr auto compositesFirst = "1. Calcular Materia SubGrupo";

// The last argument decides what must be classified first: nullopt checks nothing, a condition on
// the course checks only that course, and an empty Condition checks the records of every course. A
// step made here closes its screen once it completes.
CalculationStep resultsStep(const QString& question, CalculationWork work,
                            std::optional<Condition> mustBeClassified)
{
    return {.question = question,
            .work = std::move(work),
            .notice = resultsNotice,
            .timed = true,
            .closes = true,
            .mustBeClassified = std::move(mustBeClassified)};
}

Item periodButtons(CalculationForm& form, Quimestre quimestre)
{
    // The period and the rule are copied into the button, since both are gone by the time it is
    // pressed. Only the form is held by reference.
    const auto periodButton = [&](Period period, CalculationWork work) -> Item {
        return button(periodCaption(period), [&form, period, work] {
            form.calculate({.question = "Seguro de Calcular Promedio\n" + periodQuestion(period),
                            .work = work,
                            .notice = "Calculado Promedio",
                            .closes = true});
        });
    };
    Items buttons;
    for (const Period period : partialsOf(quimestre))
        buttons.push_back(periodButton(period, [period](const Calculation& calculation) {
            calculatePartialAverages(calculation, period);
        }));
    // The exam button borrows the exam period for its caption and question, but its rule works on
    // the whole quimestre and so receives only that.
    buttons.push_back(periodButton(Period::exam(quimestre), [quimestre](const Calculation& calculation) {
        calculateQuimestreGrades(calculation, quimestre);
    }));
    return Group{quimestreCaption(quimestre), Row{buttons}};
}

} // namespace

void cal_subg(Run& run)
{
    CalculationForm form{run, "cal_subg", "Calcular SubGrupos"};
    // Starts with all courses, whatever course the run was on. As the form hands chosen back on
    // closing, the run is left with a blank course too unless one is picked here.
    form.chosen.cu_aux.clear();
    const auto calculate = [&](Quimestre quimestre) {
        form.calculate({.question = "Seguro de Calcular Grupos\n" + quimestreCaption(quimestre)
                                    + "\npara todos los Parciales ?",
                        .work =
                            [&](const Calculation& calculation) {
                                calculateComposites(calculation, quimestre, form.chosen.cu_aux);
                            },
                        .notice = "Calculado SubGrupos",
                        .timed = true});
    };
    // By the formula shown, a COMPUTACION of 8 and a VALORES of 9 give PROYECTOS (8 + 9) / 2 =
    // 8.5.
    form.show("Sumar los Componentes de Materias", "Calculo para las materias que tienen Componentes",
              {courseChoice(form.chosen.cu_aux, "P2", true),
               Row{button("Calcular 1er Quim. Total", [&] { calculate(Quimestre::First); }),
                   button("Calcular 2do Quim. Total", [&] { calculate(Quimestre::Second); }), stretch},
               Group{"", "B1 08 PROYECTOS ESCOLARES", "B1 08A1 COMPUTACION", "B1 08A2 VALORES",
                     "PROYECTOS=(COMPUTACION+VALORES)/2"},
               label("Este proceso tomara algunos minutos\n"
                     "Si desea Abandonarlo presionar ESCAPE\n"
                     "Si está ejecutando en RED hágalo en el SERVER")
                   .note()});
}

void cal_prom(Run& run)
{
    CalculationForm form{run, "cal_prom", "Calcular Promedios"};
    // This step does not close the screen, whereas the partial and exam buttons do, so a
    // definitive grade can be followed by another calculation.
    const auto calculateDefinitive = [&] {
        form.calculate({.question = "Seguro de Calcular Promedio Definitivo por Materia ?",
                        .work = calculateDefinitiveGrades,
                        .notice = resultsNotice,
                        .timed = true});
    };
    form.show("Calcular Promedios", "Calculo de Evaluaciones al Parcial",
              {"1er. Parcial = (Tareas + Act.I + Act.G + Lecc + Eval) / 5",
               periodButtons(form, Quimestre::First), periodButtons(form, Quimestre::Second),
               Row{button(" Calcular Promedio Definitivo", calculateDefinitive), stretch},
               label("No se realizarán aproximaciones (ni redondeos) de ninguna índole en el registro de "
                     "calificaciones, es decir un 7,65 se registrará como 7,65.")
                   .note()
                   .wrapped(70),
               label("Oficio Circular 000067VGE-2012").note()});
}

void cal_supl(Run& run)
{
    CalculationForm form{run, "cal_supl", "Calcular Supletorios", {.escape = false}};
    // Replaces the run's course with the first one offered here. The form hands it back on
    // closing, so the run ends up on B1 or on whatever was picked.
    form.chosen.cu_aux = "B1";
    // Shared by the one-course and all-courses buttons, so that they differ only in their question
    // and rule.
    const auto classify = [&](const QString& question, CalculationWork work) {
        form.calculate({.question = question,
                        .work = std::move(work),
                        .notice = "Calculado Supletorios",
                        .timed = true,
                        .closes = true});
    };
    const auto oneCourse = [&] {
        classify("Seguro de Calcular Supletorios para:" + form.chosen.cu_aux,
                 [&](const Calculation& calculation) { classifyCourse(calculation, form.chosen.cu_aux); });
    };
    const auto allCourses = [&] { classify("Seguro de Calcular Supletorios ?", classifySecondary); };
    // The rule finishes its whole pass before the first code is printed, because the loop runs
    // over the list that it returns.
    const auto passComponents = [&](const Calculation& calculation) {
        for (const QString& num_mat : passComponentsOfPassedComposites(calculation))
            run.printLine(num_mat);
    };
    // Run this after one of the other two buttons: it looks for components that already call for a
    // supletorio, which is what the classification decides.
    const auto components = [&] {
        form.calculate({.question = "Seguro de Calcular Supletorios SubGrupos ?",
                        .work = passComponents,
                        .notice = "Calculado Supletorios para SubGrupos",
                        .closes = true});
    };
    // By these rules, quimestres of 6 and 7 average 6.5 and lead to the supletorio, 4 and 5
    // average 4.5 and lead to the remedial, and exactly 7 passes. The last argument replaces the
    // usual mark at the foot of the screen.
    form.show(
        "Calcular Notas para SUPLETORIOS", {},
        {Group{"Se tomara en cuenta lo siguiente promedio de los 2 quimestres",
               "Promedio = (1Qui. + 2Qui) / 2", "1. Promedio => 7 Aprobado",
               "2. Promedio => 5 hasta 6.99 Supletorio", "3. Promedio < 5 Remedial"},
         courseChoice(form.chosen.cu_aux, "B1"),
         Row{button("Calcular", oneCourse), button("Calcular 8vo Grado a 3er Curso", allCourses),
             button("Calcular SubGrupos", components), stretch},
         label("Los exámenes supletorios, remediales y de gracia, se aplicarán a los estudiantes a partir "
               "del 8vo año de Educación General Básica")
             .note()
             .wrapped(80),
         label("Art. 214.1 Decreto 366 del 27 junio del 2014").note()},
        "CALCULO OBLIGATORIO PARA SABER QUIEN VA AL SUPLETORIO");
}

void cal_ap_2a7(Run& run)
{
    CalculationForm form{run, "cal_ap_2a7", approvalCaption};
    // Nothing has to be classified here, because the supletorio only applies from 8vo on.
    const auto approve = [&] { form.calculate(resultsStep(approvalQuestion, approvePrimary, std::nullopt)); };
    form.show("Calcular Aprobado / Reprobado y Aprovechamiento", {},
              {earlierCalculations({compositesFirst, "2. Calcular Comportamiento"}),
               "APROVADO == Nota final > 6.99",
               Row{button(" Calcular desde 2do a 7mo Grado", approve), stretch}});
}

void cal_ap(Run& run)
{
    CalculationForm form{run, "cal_ap", approvalCaption};
    form.chosen.cu_aux = "B1";
    // The question, the check and the rule all use the course chosen at the moment of the press.
    // Only that course has to be classified, so others still waiting do not hold it back.
    const auto oneCourse = [&] {
        form.calculate(resultsStep(
            "Seguro de Calcular Aprobado-Reprobado para¨=" + form.chosen.cu_aux,
            [&](const Calculation& calculation) { approveCourse(calculation, form.chosen.cu_aux); },
            mates::curso == form.chosen.cu_aux));
    };
    const auto allCourses = [&] {
        // The empty Condition is not the same as nullopt: it makes the check cover all records, so
        // one unclassified record in any course refuses the whole step.
        form.calculate(resultsStep(approvalQuestion, approveSecondary, Condition{}));
    };
    form.show(
        approvalCaption, {},
        {earlierCalculations({compositesFirst, "2. Calcular Supletorios"}),
         courseChoice(form.chosen.cu_aux, "B1"),
         Row{button("Calcular", oneCourse), button(" Calcular 8vo Grado a 3er Curso", allCourses), stretch}});
}

void cal_aprov(Run& run)
{
    CalculationForm form{run, "cal_aprov", "Calcular Aprovechamiento"};
    // Both buttons pass the empty Condition, so even the averages of a single course wait until
    // every course is classified. cal_ap is narrower and checks only the chosen one.
    const auto calculate = [&](CalculationWork work) {
        form.calculate(
            resultsStep("Seguro de Calcular Aprovechamiento final ?", std::move(work), Condition{}));
    };
    const auto oneCourse = [&] {
        calculate([&](const Calculation& calculation) {
            calculateCourseFinalAverages(calculation, form.chosen.cu_aux);
        });
    };
    const auto allCourses = [&] { calculate(calculateSecondaryFinalAverages); };
    form.show(
        "Calcular Aprovechamiento final", {},
        {earlierCalculations({compositesFirst, "2. Calcular Supletorios (desde 8vo grado)",
                              "3. Calcular Aprobado/Reprobado"}),
         courseChoice(form.chosen.cu_aux, "B1"),
         Row{button("Calcular", oneCourse), button("Calcular 8vo Grado a 3er Curso", allCourses), stretch}});
}

} // namespace tavorin
