/*
 * Takes a sample school through its yearly calculations in two ways. The first two public
 * functions work the menu and the forms, and queue the expected question and notice before each
 * click that brings them. The last one calls the calculation rules directly on a Run, with no form
 * in between, and so also covers batches that the other two do not start.
 */
#include "support/year_calculations.h"

#include "support/screen.h"

#include "core/rules/course.h"
#include "documents/rules/earlier_averages.h"
#include "documents/rules/graduation.h"
#include "grades/calculations/rules/approval.h"
#include "grades/calculations/rules/averages.h"
#include "grades/calculations/rules/behaviour.h"
#include "grades/calculations/rules/composites.h"
#include "grades/calculations/rules/final_averages.h"
#include "grades/calculations/rules/supplementary.h"

namespace tavorin {
namespace {

// A calculation's button, its question answered Yes, and the notice that ends it.
void calculate(School& school, const QString& bar, const QString& form, const QString& button,
               const QString& notice)
{
    // The script refers to this function's own parameters, so the form has to come while choose()
    // below is still running. One call opens the form anew for one button.
    school.user.expectForm(form, [&](Screen& screen) {
        school.user.expectQuestion("Seguro de Calcular", Answer::Yes);
        school.user.expectMessage(notice);
        screen.click(button);
    });
    school.choose("ACADEMICO", bar);
}

} // namespace

void calculateTheYear(School& school)
{
    calculate(school, "Calculo Componentes Materia", "cal_subg", "Calcular 1er Quim. Total", "Ok!");
    calculate(school, "Calculo Componentes Materia", "cal_subg", "Calcular 2do Quim. Total", "Ok!");
    // Eight runs in all. Both quimestres use the same captions on the form, so the suffix tells
    // them apart: "Examen#2" is the second button called "Examen".
    for (const QString quimestre : {"1", "2"})
        for (const QString period : {"1er. Parcial", "2do. Parcial", "3er. Parcial", "Examen"})
            calculate(school, "Calculo Promedios Notas", "cal_prom", period + '#' + quimestre,
                      "Ok!  Calculado Promedio");
    calculate(school, "Calculo Promedios Notas", "cal_prom", " Calcular Promedio Definitivo", "Ok!");
    // Here a single opening of the form serves all five buttons, which is why calculate() is not
    // used.
    school.user.expectForm("cal_comp", [&](Screen& screen) {
        for (const QString button :
             {"1er 2do 3er Parcial", "1er 2do 3er Parcial#2", "Calcular Promedio 1er. Quimestre",
              "Calcular Promedio 2do. Quimestre", "Calcular Promedio General"}) {
            // The empty text matches whatever the question says.
            school.user.expectQuestion("", Answer::Yes);
            school.user.expectMessage("Ok!  Calculado Comportamiento");
            screen.click(button);
        }
    });
    school.choose("ACADEMICO", "Calculo Comportamiento");
    calculate(school, "Calculo para Supletorios", "cal_supl", "Calcular 8vo Grado a 3er Curso",
              "Ok!  Calculado Supletorios");
}

void approveTheYear(School& school)
{
    // The notice goes on with the seconds taken; stopping at the equals sign lets that figure
    // vary.
    const QString done = "Ok!  Calculado Aprobado/Reprobado en segundos=";
    calculate(school, "Calculo Aprobados 8 Grado a 3 Curso", "cal_ap", " Calcular 8vo Grado a 3er Curso",
              done);
    calculate(school, "Calculo Aprovechamiento Final", "cal_aprov", "Calcular 8vo Grado a 3er Curso", done);
}

void calculateTheYearAtOnce(Run& run)
{
    Progress progress;
    const Calculation calculation{run.folder, progress};
    // The results of both quimestres are worked out before the definitive grades and the year's
    // behaviour. Within one quimestre the composites of every course come first, then the
    // behaviour of the partials, then that of the quimestre.
    for (const Quimestre quimestre : quimestres) {
        for (const QString& course : allCourses())
            calculateComposites(calculation, quimestre, course);
        calculatePartialBehaviour(calculation, quimestre);
        calculateQuimestreBehaviour(calculation, quimestre);
        for (const Period period : partialsOf(quimestre))
            calculateInitialPartialBehaviour(calculation, period, true);
        calculateInitialQuimestreBehaviour(calculation, quimestre);
    }
    calculateDefinitiveGrades(calculation);
    calculateYearBehaviour(calculation);
    calculateInitialYearBehaviour(calculation);
    classifySecondary(calculation);
    approveSecondary(calculation);
    approvePrimary(calculation);
    calculateSecondaryFinalAverages(calculation);
    const View students = run.select(tables::G_ESTNO, estno::matri == Enrolment::Enrolled);
    // Both ends are included: six grades here, 2 to 7, and five years below, each converted from
    // its own field into the matching one on ten points.
    for (int grade = 2; grade <= 7; ++grade)
        convertToTenPoints(students, estno::pri(grade), estno::pri_1(grade));
    for (int year = 1; year <= 5; ++year)
        convertToTenPoints(students, estno::nota(year), estno::nota_1(year));
    // Selected once the conversions are done; the shares are worked out before the graduation
    // grades.
    const View graduates = run.select(tables::G_ESTNO, graduating());
    calculateShares(graduates);
    calculateGraduationGrades(graduates);
}

} // namespace tavorin
