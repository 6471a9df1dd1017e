/*
 * Plays several desktops on one folder of tables and checks what the disk holds when one is
 * killed, when two type at once, or when a file changes under an open grid. The fixture fills one
 * class; enterAt runs a second user from menu to grid inside a forked child, and onDisk reads the
 * result back through a DataFolder of its own. Pause, resume and kill fix the order of events
 * between processes.
 */
#include "core/rules/tables/grade_records.h"
#include "grades/entry/screens/class_grids.h"
#include "support/gradebook.h"
#include "support/processes.h"

namespace tavorin {
namespace {

using enum Quimestre;

// Desktops that enter one class at the same time, each in a process of its own.
class SharedEntry : public Gradebook {
protected:
    SharedEntry()
    {
        const Record maths = addSubject("B1 01", "MATEMATICA");
        // Padding to two digits makes the order by surname the order of number: without it "ALUMNO
        // 10" would sort before "ALUMNO 2", and the row numbers used below would point at other
        // students.
        for (int number = 1; number <= 30; ++number)
            addGrades(addStudent("ALUMNO " + QString::number(number).rightJustified(2, u'0'), "ANA"), maths);
    }

    // Another desktop's user, from the launcher to the grid of that period.
    void enterAt(const QString& period, const QString& form, const User::Script& script)
    {
        User other;
        // The word struct is required: testing::Test has a member function Run, which hides the
        // type of that name inside a fixture.
        struct Run desktop {
            other, path()
        };
        desktop.restoreSettings();
        desktop.campus = run.campus;
        desktop.account = run.account;
        other.expectForm("nota", [&](Screen& launcher) {
            launcher.click("8vo. (B1)").pick("Codigo materia:", "B1 01").click(period);
            other.expectForm(form, script);
            launcher.click("Continuar");
        });
        nota(desktop);
    }

    View onDisk() const
    {
        DataFolder desktop{path()};
        return desktop.select(tables::G_MATES, {}, {mates::apellid});
    }
};

TEST_F(SharedEntry, AProcessKilledInMidClassLosesOnlyTheOpenCell)
{
    ChildProcess secretary{[&] {
        enterAt("1er. Parcial", "nota11", [&](Screen& grid) {
            // The last 9 has no Tab after it, so its cell is still open when the process stops.
            grid.clickCell(0, "Tareas").type("8\t9\t7\t10\t6\t").clickCell(1, "Tareas").type("7\t8,5\t9");
            ChildProcess::pause();
        });
    }};
    ASSERT_TRUE(secretary.waitUntilPaused());
    secretary.kill();

    const View grades = onDisk();
    const Period period{First, 1};
    // (8 + 9 + 7 + 10 + 6) / 5 = 8: the average was stored along with the components, before the
    // kill.
    EXPECT_EQ(held(grades.at(0), {mates::component(period, 5), mates::partial(period)}), "6 8");
    EXPECT_EQ(held(grades.at(1),
                   {mates::component(period, 1), mates::component(period, 2), mates::component(period, 3)}),
              "7 8.5 0");
}

TEST_F(SharedEntry, TwoDesktopsEnteringDifferentPartialsOfOneClassLoseNothing)
{
    const auto enterAll = [&](const QString& period, const QString& form, const QString& marks) {
        enterAt(period, form, [&](Screen& grid) {
            // Both desktops stop here with the class already on screen, so each types over rows it
            // read before the other wrote.
            ChildProcess::pause();
            grid.clickCell(0, "Tareas");
            // Five Tabs store the marks and four more pass the remaining cells, the last one
            // landing on the next student's first cell.
            for (int row = 0; row < 30; ++row)
                grid.type(marks);
        });
    };
    ChildProcess first{[&] { enterAll("1er. Parcial", "nota11", "8\t8\t8\t8\t8\t\t\t\t\t"); }};
    ChildProcess second{[&] { enterAll("2do. Parcial", "nota12", "9\t9\t9\t9\t9\t\t\t\t\t"); }};
    ASSERT_TRUE(first.waitUntilPaused() && second.waitUntilPaused());
    first.resume();
    second.resume();
    ASSERT_TRUE(first.succeeds());
    ASSERT_TRUE(second.succeeds());

    // A desktop that wrote back a whole row as it first read it would wipe the other's partial.
    for (const Record& record : onDisk())
        EXPECT_EQ(held(record, {mates::partial({First, 1}), mates::component({First, 1}, 5),
                                mates::partial({First, 2}), mates::component({First, 2}, 1)}),
                  "8 8 9 9")
            << record[mates::apellid].toStdString();
}

TEST_F(SharedEntry, TheQuimestreGradeTakesThePartialsThatAnotherDesktopEnteredMeanwhile)
{
    for (const Record& record : run.select(tables::G_MATES))
        fill(record, partialsAndExam(First, {7.33_grade, Grade{}, 6.95_grade, 7.77_grade}));
    user.expectForm("nota", [&](Screen& launcher) {
        launcher.click("8vo. (B1)").pick("Codigo materia:", "B1 01");
        user.expectForm("nota11", [&](Screen& grid) {
            // Forked while a grid is open, this child must keep to the tables and open no window.
            ChildProcess teacherFile{[&] {
                DataFolder desktop{path()};
                for (const Record& record : desktop.select(tables::G_MATES))
                    record.set(mates::partial({First, 2}), 8.41_grade);
            }};
            ASSERT_TRUE(teacherFile.succeeds());
            grid.click("Calcular y Salir");
        });
        launcher.click("Continuar");
    });
    choose("ACADEMICO", "Notas 2º Grado a 3º Bachiller", "Notas Parciales / Exámen");
    // (7.33 + 8.41 + 6.95) / 3 is cut to 7.56; 7.56 x 0.8 cut to 6.04 and 7.77 x 0.2 cut to 1.55
    // give 7.59.
    for (const Record& record : onDisk())
        EXPECT_EQ(record[mates::nota1], 7.59_grade) << record[mates::apellid].toStdString();
}

} // namespace
} // namespace tavorin
