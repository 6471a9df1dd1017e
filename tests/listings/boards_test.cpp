#include "listings/board_school.h"

#include "core/rules/tables/grade_records.h"

#include <iostream>

namespace tavorin {
namespace {

using enum Quimestre;

class Boards : public BoardSchool {};

TEST_F(Boards, Explore)
{
    const auto quimestres = [](Grade first, Grade second, Grade definitive) -> FieldValues {
        return {{mates::nota1, first},
                {mates::nota2, second},
                {mates::pro_not, (first + second) / 2},
                {mates::pro_def, definitive}};
    };
    addGrades(ana, language,
              quimestres(7.5_grade, 8_grade, 7.75_grade)
                  + FieldValues{{mates::partial({First, 1}), 8.5_grade},
                                {mates::behaviour(Period{First, 1}), "A"}});
    addGrades(ana, maths, quimestres(8.25_grade, 9.1_grade, 8.67_grade));
    addGrades(ana, science, quimestres(9.1_grade, 6.55_grade, 7.82_grade));
    addGrades(ana, project, quimestres(9_grade, 10_grade, 9.5_grade));
    addGrades(eva, language,
              quimestres(6_grade, 7_grade, 6.5_grade) + FieldValues{{mates::partial({First, 1}), 6.5_grade}});
    addGrades(eva, science,
              quimestres(8_grade, 8_grade, 8_grade) + FieldValues{{mates::partial({First, 1}), 9.25_grade}});
    addGrades(luis, language, quimestres(5_grade, 5_grade, 5_grade));
    withSettings({{it::reti, 2}});
    user.expectForm("f_lis_rend_p", [&](Screen& screen) {
        const Printed printed = print(screen, "Imprimir", "juntapar06");
        std::cout << printed.text().toStdString() << "\n";
        screen.click("Enviar a Excel Promedio");
        const SavedWorkbook book = lastWorkbook("junta-parcial");
        for (int row = 1; row <= book.lastRow(); ++row)
            std::cout << book.row(row).join(" | ").toStdString() << "\n";
    });
    choose("LISTADOS", "Juntas de Curso Parciales");
    user.expectForm("f_lis_rend", [&](Screen& screen) {
        const Printed printed = print(screen, "Imprimir promedio definitivo", "juntaqui06");
        std::cout << printed.text().toStdString() << "\n";
        for (const QString button :
             {"Excel Detallado 8º a 3º (1)", "Excel Detallado 2º a 7º (1)", "Enviar a Excel Resumido",
              "Excel Detallado 2º a 7º (2)", "Excel Detallado 8º a 3º (2)"}) {
            screen.click(button);
            const SavedWorkbook book = lastWorkbook(button);
            for (int row = 1; row <= book.lastRow(); ++row)
                std::cout << book.row(row).join(" | ").toStdString() << "\n";
        }
    });
    choose("LISTADOS", "Resumen final");
}

} // namespace
} // namespace tavorin
