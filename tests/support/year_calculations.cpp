#include "support/year_calculations.h"

#include "support/screen.h"

namespace tavorin {
namespace {

// A calculation's button, its question answered Yes, and the notice that ends it.
void calculate(School& school, const QString& bar, const QString& form, const QString& button,
               const QString& notice)
{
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
    for (const QString quimestre : {"1", "2"})
        for (const QString period : {"1er. Parcial", "2do. Parcial", "3er. Parcial", "Examen"})
            calculate(school, "Calculo Promedios Notas", "cal_prom", period + '#' + quimestre,
                      "Ok!  Calculado Promedio");
    calculate(school, "Calculo Promedios Notas", "cal_prom", " Calcular Promedio Definitivo", "Ok!");
    school.user.expectForm("cal_comp", [&](Screen& screen) {
        for (const QString button :
             {"1er 2do 3er Parcial", "1er 2do 3er Parcial#2", "Calcular Promedio 1er. Quimestre",
              "Calcular Promedio 2do. Quimestre", "Calcular Promedio General"}) {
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
    const QString done = "Ok!  Calculado Aprobado/Reprobado en segundos=";
    calculate(school, "Calculo Aprobados 8 Grado a 3 Curso", "cal_ap", " Calcular 8vo Grado a 3er Curso",
              done);
    calculate(school, "Calculo Aprovechamiento Final", "cal_aprov", "Calcular 8vo Grado a 3er Curso", done);
}

} // namespace tavorin
