/*
 * Checks the board that shows only grades at or below, or at or above, a limit. The first test
 * goes through the screen, printing again after each change of period, direction or limit, with
 * earlier choices still in force. The second asks LimitChoice directly which title and which grade
 * field belong to an option.
 */
#include "core/rules/tables/grade_records.h"
#include "listings/board_school.h"
#include "listings/rules/limit_board.h"

namespace tavorin {
namespace {

class LimitBoard : public BoardSchool {};

TEST_F(LimitBoard, ShowsOnlyTheGradesThatPassTheTestUnderEachSubjectOfTheList)
{
    user.expectForm("f_lis_mayor", [&](Screen& screen) {
        screen.click("1er. Quimestre");
        // At or below 7: ANA's 7.50, 8.25 and 9.10 stay out; EVA's missing MATEMÁTICA leaves its group empty,
        // and her project's missing quimestre grade, a 0, shows.
        EXPECT_TRUE(print(screen, "Imprimir", "menor06")
                        .shows({"Notas menores o iguales a 7.00", "1er. Quimestre", "1 ANDRADE ANA",
                                "2 BRAVO EVA 6.00 0.00"}));
        EXPECT_TRUE(mainWindow().shows("algo raro B1 02  2026-0002"));

        // The limit itself counts: ANA's 8.25 is shown, while her 7.50 now drops out.
        screen.click(">= mayor").fill("Menor o Mayor a:", "8.25");
        EXPECT_TRUE(print(screen, "Imprimir", "menor06")
                        .shows({"Notas mayores o iguales a 8.25", "1 ANDRADE ANA 8.25 9.10 9.00"}));
        // Direction and limit carry over from the step before, so 8.67 and 9.50 are again grades
        // of 8.25 or more.
        screen.click("Promedio Final");
        EXPECT_TRUE(
            print(screen, "Imprimir", "menor06").shows({"Promedio Final", "1 ANDRADE ANA 8.67 9.50"}));
    });
    choose("LISTADOS", "Cuadro con Notas <= a ó >= a");
}

TEST(LimitChoice, EachOptionTestsItsOwnGrade)
{
    const std::pair<int, const char*> options[]{{1, "1er. Quimestre 1er.Parcial"},
                                                {3, "1er. Quimestre 3er.Parcial"},
                                                {4, "1er. Quimestre"},
                                                {5, "2do. Quimestre 1er.Parcial"},
                                                {7, "2do. Quimestre 3er.Parcial"},
                                                {8, "2do. Quimestre"},
                                                {9, "Promedio Final"}};
    // Matched to the options by position, so the two arrays must keep the same length and order.
    // Options 4 and 8 are whole quimestres, which is why the second one's partials start at 5.
    const char* const grades[]{"nota11", "nota13", "nota1", "nota21", "nota23", "nota2", "pro_def"};
    for (std::size_t at = 0; at < std::size(options); ++at) {
        const LimitChoice choice{.option = options[at].first};
        EXPECT_EQ(choice.title(), options[at].second);
        EXPECT_EQ(choice.grade().title(), grades[at]);
    }
    // By default a grade passes up to and including 7, and an empty Grade passes as well;
    // direction 2 turns the test round, so 6.99 fails.
    EXPECT_TRUE(LimitChoice{}.passes(7_grade) && LimitChoice{}.passes(Grade{}));
    EXPECT_FALSE(LimitChoice{.direction = 2}.passes(6.99_grade));
}

} // namespace
} // namespace tavorin
