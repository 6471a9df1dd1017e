/*
 * Types marks and letters into the class grids the way a teacher would and checks what reaches the
 * file. The fixture makes one subject with three students; open goes through the menu and the
 * launcher to a grid, and the script given to it does the typing. Checks on stored values mostly
 * go through onDisk, which opens the folder afresh, so they see what was written and not what the
 * grid holds. Settings and prepared records must be in place before the grid opens. The tests
 * cover the storing of each cell, the limits on marks, the derived grades, a medium that refuses
 * writes and the printed sheets.
 */
#include "core/rules/tables/grade_records.h"
#include "platform/base/files.h"
#include "platform/base/os_file.h"
#include "platform/forms/look.h"
#include "support/gradebook.h"
#include "support/printed.h"

namespace tavorin {
namespace {

using enum Quimestre;
using testing::ElementsAre;

constexpr auto gradesMenu = "Notas 2º Grado a 3º Bachiller";

class ClassEntry : public Gradebook {
protected:
    // The students are created in surname order, so in most tests row 0 is ALBA, row 1 BRAVO and
    // row 2 CANO, both in the grid and in onDisk.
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
        // Two forms are nested here: the launcher's script runs while choose is under way, and it
        // queues the grid's script just before Continuar opens the grid.
        user.expectForm(launcher, [&](Screen& screen) {
            screen.click("8vo. (B1)").pick("Codigo materia:", "B1 01").click(period);
            user.expectForm(form, script);
            screen.click("Continuar");
        });
        choose("ACADEMICO", gradesMenu, bar);
    }

    void save(const FieldValues& settings)
    {
        for (const auto& [setting, value] : settings)
            run.settings.setValue(setting, value);
        run.settings.save(run.folder);
    }

    // Reaches a record through the running desktop's own folder. at(0) needs a match, so the
    // student must already have grades in that subject.
    Record record(const QString& apellid, const QString& cod_mat = "B1 01")
    {
        return run.select(tables::G_MATES, mates::apellid == apellid && mates::cod_mat == cod_mat).at(0);
    }

    // As another desktop would read the file.
    Record onDisk(int row) const
    {
        // Rows are numbered by surname over the whole table, so a student whom the grid hides
        // still takes a number here.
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
        EXPECT_EQ(grid.currentColumn(), "Tareas") << "the grid is ready for the first mark";
        // Comma and point both serve as decimal sign. 40.75 / 5 = 8.15 is on disk as soon as the
        // last component is left, with the cursor still in the same row.
        grid.type("8\t7,5\t9.25\t6\t10\t");
        EXPECT_EQ(onDisk(0)[mates::partial(period)], 8.15_grade);
        EXPECT_EQ(grid.cell(0, "Prom."), "8.15");

        // Typing over replaces, a minus sign is refused, and the mark above the maximum goes.
        grid.clickCell(1, "Tareas").type("12").type("\t");
        EXPECT_EQ(onDisk(1)[component(1)], Grade{});
        grid.clickCell(1, "Tareas").type("-9").press(Qt::Key_Down);
        // The minus alone is dropped, so -9 is stored as 9. The 10.50 in the next cell went when
        // the cursor passed through it, and the partial stays 0 because not all five components
        // are there.
        EXPECT_EQ(held(onDisk(1), {component(1), component(2), mates::partial(period)}), "9 0 0");
        EXPECT_EQ(grid.cell(1, "Act. Indiv."), "");

        // Only passing through keeps an average that came without components.
        grid.type("\t\t\t\t\t");
        EXPECT_EQ(onDisk(2)[mates::partial(period)], 8.4_grade);

        // 34.95 / 5 = 6.99 is just under seven, which turns the student's name red.
        grid.clickCell(1, "Tareas").type("7\t7\t7\t7\t6,95\t");
        EXPECT_EQ(onDisk(1)[mates::partial(period)], 6.99_grade);
        EXPECT_EQ(grid.ink(1, "Apellidos / Nombres"), colours::red);
        EXPECT_NE(grid.ink(0, "Evalua"), grid.ink(1, "Evalua"));

        // The open cell is stored on every way out.
        grid.clickCell(2, "Com porta.").type("b").press(Qt::Key_Escape);
    });
    EXPECT_EQ(onDisk(2)[mates::behaviour(period)], "B");
}

// A medium that takes no writes is told once for the grid, with the table and why; every later cell
// that cannot be stored shows what is stored, and the file stays as it was.
TEST_F(ClassEntry, AMediumThatTakesNoWritesIsToldOnceAndEachCellShowsWhatIsStored)
{
    const Period period{First, 1};
    // One stored mark shows that a failed cell goes back to the file's value and not simply to
    // blank: 8 is typed over it and 6.50 returns.
    record("BRAVO LUNA").set(mates::component(period, 2), 6.5_grade);
    const struct {
        const char* medium;
        std::function<void()> refuse;
        QString cause;
    } media[]{
        {"read-only", [] { throw os::ReadOnly{}; }, "la unidad es de solo lectura"},
        {"full", [] { throw os::DiskFull{}; }, "no queda espacio en el disco"},
    };
    for (const auto& [medium, refuse, cause] : media) {
        SCOPED_TRACE(medium);
        const QByteArray before = files::read(path("G_MATES.dbf"));
        open("1er. Parcial", "nota11", [&](Screen& grid) {
            // The watch throws at a step that touches G_MATES.dbf. It ends with the script, so the
            // comparison of the file's bytes afterwards runs without it.
            const files::StepWatch refused{[&](const QString& file) {
                if (file.endsWith("G_MATES.dbf"))
                    refuse();
            }};
            // Queued once although several cells fail, since the grid may give this notice a
            // single time.
            user.expectMessage("No se pueden guardar los cambios en G_MATES.dbf: " + cause + ".");
            grid.type("8\t7,5\t9.25\t6\t10\t");
            grid.clickCell(1, "Tareas").type("9\t8\t").press(Qt::Key_Down);
            for (const QString column : {"Tareas", "Act. Indiv.", "Lecc.", "Evalua", "Prom."})
                EXPECT_EQ(grid.cell(0, column), "") << column.toStdString();
            EXPECT_EQ(grid.cell(1, "Tareas"), "");
            EXPECT_EQ(grid.cell(1, "Act. Indiv."), "6.50");
            EXPECT_TRUE(grid.isOpen());
        });
        EXPECT_EQ(files::read(path("G_MATES.dbf")), before);
    }
}

TEST_F(ClassEntry, ThreeComponentsCloseTwoColumnsAndTheButtonsCalculateLettersAndQuimestreGrades)
{
    const Period period{First, 1};
    // The number of components is set on the subject and on each of its grade records.
    maths.set(mater::n_subp, 3);
    for (const Record& grades : run.select(tables::G_MATES))
        fill(grades, FieldValues{{mates::n_subp, 3}}
                         + partialsAndExam(First, {Grade{}, 8.41_grade, 6.95_grade, 7.77_grade}));
    // Each character goes to one criterion and a space becomes an empty one, so "A B" leaves the
    // second criterion without a letter.
    const auto criteria = [&](const QString& letters, const QString& letter = {}) {
        FieldValues values{{mates::behaviour(period), letter}};
        for (int number = 1; number <= 3; ++number)
            values.emplace_back(mates::criterion(period, number), letters.mid(number - 1, 1).trimmed());
        return values;
    };
    // ALBA starts with marks in components 3 and 4, the two columns that are closed here. They
    // have to be zero once her row is stored.
    fill(record("ALBA ROSA"),
         criteria("ABB") + components(period, {Grade{}, Grade{}, 6_grade, 5_grade, Grade{}}));
    fill(record("BRAVO LUNA"), criteria("AAB") + FieldValues{{mates::nota1ex, Grade{}}});
    fill(record("CANO PAZ"), criteria("A B", "C"));

    open("1er. Parcial", "nota11", [&](Screen& grid) {
        EXPECT_EQ(grid.paper(1, "Act. Grup."), colours::grey);
        EXPECT_EQ(grid.paper(1, "Lecc."), colours::grey);
        // The three marks land in components 1, 2 and 5, because the tab key skips the grey
        // columns. 22.00 / 3 is cut to 7.33.
        grid.clickCell(0, "Tareas").type("7	7,5	7.5	");
        EXPECT_EQ(grid.currentColumn(), "Respeto");
        EXPECT_EQ(held(onDisk(0),
                       {mates::component(period, 3), mates::component(period, 4), mates::partial(period)}),
                  "0 0 7.33");

        user.expectQuestion("Seguro de Calcular Comportamiento ?", Answer::Yes);
        grid.click("Calcular");
        // ABB gives B and AAB gives A. CANO's criteria are incomplete, so the C stored before is
        // cleared.
        EXPECT_THAT(grid.cells("Com porta."), ElementsAre("B", "A", ""));
        EXPECT_EQ(grid.currentRow(), 0);
        grid.click("Calcular y Salir");
        EXPECT_FALSE(grid.isOpen());
    });
    // (7.33 + 8.41 + 6.95) / 3 is cut to 7.56, its 80 % to 6.04 and the exam's 20 % to 1.55, which
    // add up to 7.59. Cutting just the total would give 7.60. BRAVO has neither a first partial
    // nor an exam, so that grade stays 0.
    EXPECT_EQ(onDisk(0)[mates::nota1], 7.59_grade);
    EXPECT_EQ(onDisk(1)[mates::nota1], Grade{});
}

TEST_F(ClassEntry, SettingsDecideTheColumnsAndTheSheet)
{
    addLayouts(run, {"nota2*"});
    // Turning comp off removes the three criteria columns and disables Calcular, but the letter
    // itself can still be typed. falta adds the two absence columns. The sheet changes as well, to
    // the layout ending in c.
    save({{it::comp, "NO"}, {it::falta, "SI"}});
    open("3er. Parcial#2", "nota23", [&](Screen& grid) {
        EXPECT_THAT(grid.headings(),
                    ElementsAre("Apellidos / Nombres", "Tareas", "Act. Indiv.", "Act. Grup.", "Lecc.",
                                "Evalua", "Prom.", "Com porta.", "Falta Injus", "Falta Just"));
        EXPECT_FALSE(grid.isEnabled("Calcular"));
        grid.clickCell(0, "Falta Injus").type("25\n");
        EXPECT_EQ(onDisk(0)[mates::unjustified({Second, 3})], 25);

        // Another teacher's name goes on the sheet alone.
        grid.fill("Docente :", "MORA LUZ");
        const Printed sheet = expectPrint(user, "nota23c");
        grid.click("Imprimir");
        EXPECT_TRUE(
            sheet.shows({"MATEMATICA", "MORA LUZ", "ALBA ROSA ANA", "25", "BRAVO LUNA ANA", "CANO PAZ ANA"}));
    });
}

TEST_F(ClassEntry, TheExamGridCapsTheExamAndGradesTheQuimestreOnLeavingIt)
{
    // Each student stands for a case: ALBA lacks the exam, BRAVO holds one above ten, and CANO
    // lacks the second partial.
    fill(record("ALBA ROSA"), partialsAndExam(Second, {8.25_grade, 7.1_grade, 9_grade, Grade{}}));
    fill(record("BRAVO LUNA"), partialsAndExam(Second, {7_grade, 7_grade, 7_grade, 12_grade}));
    fill(record("CANO PAZ"), partialsAndExam(Second, {7_grade, Grade{}, 7_grade, Grade{}}));
    addLayouts(run, {"nota2e"});

    open("Examen#2", "nota_e2", [&](Screen& grid) {
        EXPECT_THAT(grid.headings(), ElementsAre("Num_mat", "Apellidos", "Nombres", "Par.1", "Par.2", "Par.3",
                                                 "Exam.", "Prom. Quim."));
        EXPECT_FALSE(grid.shows("Nota fuera de rango"));
        // Leaving ALBA's cell grades her quimestre: 8.11 gives 6.48, and 1.71 for the exam makes
        // 8.19. The cursor then lands on BRAVO's 12, which is blanked with a warning that lasts
        // until a valid mark is entered.
        grid.clickCell(0, "Exam.").type("8,55").press(Qt::Key_Down);
        EXPECT_TRUE(grid.shows("Nota fuera de rango, puntaje máximo 10"));
        EXPECT_EQ(grid.cell(1, "Exam."), "");
        grid.type("6.95").press(Qt::Key_Down);
        EXPECT_FALSE(grid.shows("Nota fuera de rango"));
        grid.type("9\n");

        const Printed sheet = expectPrint(user, "nota2e");
        grid.click("Imprimir");
        EXPECT_TRUE(sheet.shows({"ALBA ROSA", "8.25", "7.10", "9.00", "8.55", "8.19"}));
        user.expectForm("modi_repo",
                        [](Screen& designer) { EXPECT_TRUE(designer.caption().contains("nota2e")); });
        grid.click("mod");
    });
    EXPECT_EQ(held(onDisk(0), {mates::nota2ex, mates::nota2}), "8.55 8.19");
    EXPECT_EQ(held(onDisk(1), {mates::nota2ex, mates::nota2}), "6.95 6.99");
    // CANO's exam is stored, but with a partial missing the quimestre grade stays 0.
    EXPECT_EQ(held(onDisk(2), {mates::nota2ex, mates::nota2}), "9 0");
}

TEST_F(ClassEntry, TheAveragesAloneGradeTheQuimestreWhenTheExamIsLeft)
{
    fill(record("BRAVO LUNA"), {{mates::criterion({First, 1}, 1), "C"}});
    // With reti set, ABAD is hidden in the grid but still comes first on disk, so grid row 0 is
    // onDisk(1).
    addGrades(addStudent("ABAD", "RETIRADO", "B1A", {{estno::reti, "S"}}), maths);
    save({{it::reti, 1}, {it::sexo, "SI"}});

    open(
        "2do. Quimestre", "nota_p2",
        [&](Screen& grid) {
            EXPECT_EQ(grid.rows(), 3);
            // Four marks are followed by four letters, the last one being the quimestre's own. The
            // x is not accepted and leaves its cell empty. The partials average 8.16, which gives
            // 6.52, and 1.20 for the exam makes 7.72.
            grid.clickCell(0, "nota21").type("8\t7,5\t9\t6\t").type("a\tb\tx\te\t");
            grid.clickCell(1, "nota21").type("7\t6,5\t7\t6.9\t");
            EXPECT_EQ(grid.ink(1, "Apellidos"), colours::red);
            EXPECT_NE(grid.ink(0, "Apellidos"), colours::red);
            // The 12 is refused, and without that partial an 8 in the exam brings no quimestre
            // grade.
            grid.clickCell(2, "nota21").type("12\t8\t8\t8\t");
            // Escape stores the 9, but the grade stays at 6.84 because the exam cell was not left
            // again. Grading anew would have given 6.12 + 1.38 = 7.50.
            grid.clickCell(1, "nota22").type("9").press(Qt::Key_Escape);
        },
        "Solo Notas Promedio", "nota_prom");
    const auto partial = [](int number) { return mates::partial({Second, number}); };
    const auto letter = [](int number) { return mates::behaviour(Period{Second, number}); };
    EXPECT_EQ(onDisk(0)[mates::apellid], "ABAD");
    EXPECT_EQ(held(onDisk(1), {partial(1), mates::nota2ex, mates::nota2, letter(1), letter(2), letter(3),
                               mates::behaviour(Second)}),
              "8 6 7.72 A B _ E");
    EXPECT_EQ(held(onDisk(2), {partial(2), mates::nota2, mates::criterion({First, 1}, 1)}), "9 6.84 C");
    EXPECT_EQ(held(onDisk(3), {partial(1), mates::nota2}), "0 0");
}

TEST_F(ClassEntry, EachPeriodOpensItsOwnGridAndPrintsItsOwnSheet)
{
    addLayouts(run, {"nota*"});
    // first tells which of the equal captions to click, 1 or 2 for the quimestre. layoutEnd
    // applies to the partials' sheets alone: the exam prints nota1e or nota2e whatever comp says.
    const auto each = [&](const QString& quimestre, int first, const QString& layoutEnd) {
        const QStringList options{"1er. Parcial", "2do. Parcial", "3er. Parcial", "Examen"};
        for (int partial = 1; partial <= 4; ++partial) {
            const bool exam = partial == 4;
            const QString name = exam ? "nota_e" + quimestre : "nota" + quimestre + QString::number(partial);
            const QString layout = exam ? "nota" + quimestre + 'e' : name + layoutEnd;
            open(options[partial - 1] + '#' + QString::number(first), name, [&](Screen& grid) {
                EXPECT_TRUE(grid.caption().contains(quimestre == "1" ? "1er. Quimestre" : "2do. Quimestre"));
                const Printed sheet = expectPrint(user, layout);
                grid.click("Imprimir");
                EXPECT_TRUE(sheet.shows({"MATEMATICA", "ALBA ROSA ANA", "CANO PAZ ANA"}))
                    << layout.toStdString();
                EXPECT_FALSE(sheet.has("...")) << "no teacher is named";
            });
        }
    };
    each("1", 1, "");
    each("2", 2, "");
    save({{it::comp, "NO"}});
    each("1", 1, "c");
    each("2", 2, "c");
    for (const QString quimestre : {"1", "2"})
        open(
            quimestre + (quimestre == "1" ? "er. Quimestre" : "do. Quimestre"), "nota_p" + quimestre,
            [](Screen& grid) { EXPECT_EQ(grid.rows(), 3); }, "Solo Notas Promedio", "nota_prom");
}

} // namespace
} // namespace tavorin
