#include "core/rules/tables/grade_records.h"
#include "platform/forms/look.h"
#include "support/gradebook.h"

namespace tavorin {
namespace {

using enum Quimestre;
using testing::ElementsAre;

constexpr auto gradesMenu = "Notas 2º Grado a 3º Bachiller";

class ClassEntry : public Gradebook {
protected:
    ClassEntry()
    {
        maths = addSubject("B1 01", "MATEMATICA");
        for (const auto* apellid : {"ALBA ROSA", "BRAVO LUNA", "CANO PAZ"})
            addGrades(addStudent(apellid, "ANA", "B1A"), maths);
    }

    // From the menu to the grid of that period, for the first subject of 8vo. A.
    void open(const QString& period, const QString& form, const User::Script& script,
              const QString& bar = "Notas Parciales / Exámen", const QString& launcher = "nota")
    {
        user.expectForm(launcher, [&](Screen& screen) {
            screen.click("8vo. (B1)").pick("Codigo materia:", "B1 01").click(period);
            user.expectForm(form, script);
            screen.click("Continuar");
        });
        choose("ACADEMICO", gradesMenu, bar);
    }

    // As another desktop would read the file.
    Record onDisk(int row) const
    {
        DataFolder desktop{path()};
        return desktop.select(tables::G_MATES, {}, {mates::apellid}).at(row);
    }

    Record maths;
};

TEST_F(ClassEntry, APartialTakesMarksAsFastAsTheyAreTypedAndStoresEachOnLeavingItsCell)
{
    const Period period{First, 1};
    const auto component = [&](int number) { return mates::component(period, number); };
    const Record bravo = run.select(tables::G_MATES, mates::apellid == "BRAVO LUNA").at(0);
    bravo.set(component(2), 10.5_grade); // from a teacher's file
    const Record cano = run.select(tables::G_MATES, mates::apellid == "CANO PAZ").at(0);
    cano.set(mates::partial(period), 8.4_grade); // typed as an average

    open("1er. Parcial", "nota11", [&](Screen& grid) {
        EXPECT_EQ(grid.caption(), "Notas 1er. Quimestre  1er. Parcial");
        EXPECT_THAT(grid.headings(),
                    ElementsAre("Apellidos / Nombres", "Tareas", "Act. Indiv.", "Act. Grup.", "Lecc.",
                                "Evalua", "Prom.", "Respeto", "Respons", "Puntual", "Com porta."));
        grid.clickCell(0, "Tareas").type("8\t7,5\t9.25\t6\t10\t");
        EXPECT_EQ(onDisk(0)[mates::partial(period)], 8.15_grade);
        EXPECT_EQ(grid.cell(0, "Prom."), "8.15");

        // Typing over replaces, a minus sign is refused, and the mark above the maximum goes.
        grid.clickCell(1, "Tareas").type("12").type("\t");
        EXPECT_EQ(onDisk(1)[component(1)], Grade{});
        grid.clickCell(1, "Tareas").type("-9").press(Qt::Key_Down);
        EXPECT_EQ(held(onDisk(1), {component(1), component(2), mates::partial(period)}), "9 0 0");
        EXPECT_EQ(grid.cell(1, "Act. Indiv."), "");

        // Only passing through keeps an average that came without components.
        grid.type("\t\t\t\t\t");
        EXPECT_EQ(onDisk(2)[mates::partial(period)], 8.4_grade);

        grid.clickCell(1, "Tareas").type("7\t7\t7\t7\t6,95\t");
        EXPECT_EQ(onDisk(1)[mates::partial(period)], 6.99_grade);
        EXPECT_EQ(grid.ink(1, "Apellidos / Nombres"), colours::red);
        EXPECT_NE(grid.ink(0, "Evalua"), grid.ink(1, "Evalua"));

        // The open cell is stored on every way out.
        grid.clickCell(2, "Com porta.").type("b").press(Qt::Key_Escape);
    });
    EXPECT_EQ(onDisk(2)[mates::behaviour(period)], "B");
}

} // namespace
} // namespace tavorin
