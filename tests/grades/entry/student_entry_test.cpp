/*
 * Enters the grades of one student across subjects, with a row for each subject instead of each
 * student. The fixture gives Ana four subjects that differ in how they are graded; open finds her
 * in the picker, chooses a period and passes the grid to the script. Cells are stored as they are
 * left, so onDisk can check partial averages while the grid is open, whereas the first test reads
 * the quimestre grades after it closes.
 */
#include "core/rules/accounts.h"
#include "core/rules/tables/grade_records.h"
#include "platform/forms/look.h"
#include "support/gradebook.h"

namespace tavorin {
namespace {

using enum Quimestre;
using testing::ElementsAre;

// Inside open, the parameter of the same name hides this constant and holds a button's caption
// instead.
constexpr Period period{First, 1};

const GradeField& component(int number)
{
    return mates::component(period, number);
}

class StudentEntry : public Gradebook {
protected:
    StudentEntry()
    {
        addStudent("ABAD", "OTRO", "B2A");
        ana = addStudent("CANO PAZ", "ANA", "B1A");
        const auto subject = [&](const QString& code, const QString& name, const FieldValues& values = {}) {
            // Returns the student's grade record for the subject, not the subject's own, so maths,
            // language and science are rows of G_MATES.
            return addGrades(ana, addSubject(code, name, values));
        };
        maths = subject("B1 01", "MATEMATICA");
        // With three components this subject averages over 3, and two of its cells are closed in
        // the grid.
        language = subject("B1 02", "LENGUA", {{mater::n_subp, 3}});
        // Marked as a group: the grid lists B1 03A1 but not B1 03, hence three rows for four
        // subjects.
        subject("B1 03", "CIENCIAS", {{mater::subg, "S"}});
        science = subject("B1 03A1", "BIOLOGIA");
    }

    // The picker stands on the first student by course; Ana is found by her surname.
    void open(const QString& period, const QString& form, const User::Script& script)
    {
        user.expectForm("nota_al", [&](Screen& picker) {
            picker.fill("Apellido:", "cano").click("busca").click(period);
            user.expectForm(form, script);
            picker.click("Ingresar Notas");
        });
        choose("ACADEMICO", "Notas 2º Grado a 3º Bachiller", "Notas por Alumno");
    }

    Record onDisk(const Record& record) const
    {
        // A fresh DataFolder reads what reached the file, not what the test's own tables may hold;
        // the record is found again by its number.
        DataFolder desktop{path()};
        return desktop.open(tables::G_MATES).record(record.number());
    }

    Record ana;
    Record maths;
    Record language;
    Record science;
};

TEST_F(StudentEntry, EachSubjectTakesItsOwnComponentsAndTheQuimestreGradeFollowsOnClosing)
{
    // Marks left in components 3 and 4, which this subject does not use: stepping onto its row
    // must clear them.
    fill(language, components(period, {Grade{}, Grade{}, 6_grade, 5_grade, Grade{}}));
    for (const Record& record : {maths, language})
        fill(record, partialsAndExam(First, {Grade{}, 8.41_grade, 6.95_grade, 7.77_grade}));
    science.set(mates::partial(period), 8.4_grade); // typed as an average

    open("Parcial 1", "nota_al1", [&](Screen& grid) {
        EXPECT_TRUE(grid.shows("2026-0002") && grid.shows("CANO PAZ ANA"));
        EXPECT_TRUE(grid.shows("Octavo Grado de Educación General Básica paralelo A"));
        EXPECT_THAT(grid.cells("Cod_mat"), ElementsAre("B1 01", "B1 02", "B1 03A1"));
        grid.clickCell(0, "Tareas").type("8\t7,5\t9.25\t6\t10\t");
        // (8 + 7.5 + 9.25 + 6 + 10) / 5 = 8.15; a comma and a point both serve as the decimal
        // mark.
        EXPECT_EQ(onDisk(maths)[mates::partial(period)], 8.15_grade);

        EXPECT_NE(grid.paper(1, "Lecc."), colours::grey);
        grid.clickCell(1, "Tareas");
        EXPECT_EQ(held(onDisk(language), {component(3), component(4)}), "0 0");
        EXPECT_EQ(grid.paper(0, "Lecc."), colours::grey) << "the columns follow the current row";
        grid.type("8\t7,5\t9.26\t");
        EXPECT_EQ(grid.currentColumn(), "Comp.") << "Act. Grup. and Lecc. are closed on this row";
        // (8 + 7.5 + 9.26) / 3 = 8.2533, cut to 8.25.
        EXPECT_EQ(onDisk(language)[mates::partial(period)], 8.25_grade);

        // Tabbing through empty components must not recalculate the average, or the 8.4 typed
        // directly would be lost.
        grid.clickCell(2, "Tareas").type("\t\t\t\t\t");
        EXPECT_EQ(onDisk(science)[mates::partial(period)], 8.4_grade);
        grid.clickCell(2, "Comp.").type("f\t");
        EXPECT_EQ(onDisk(science)[mates::behaviour(period)], "");
        grid.clickCell(2, "Falta Injus.").type("40").press(Qt::Key_Escape);
    });
    // Maths: (8.15 + 8.41 + 6.95) / 3 is cut to 7.83; 6.26 + 1.55 = 7.81. Language: 7.87 gives
    // 6.29 + 1.55 = 7.84.
    EXPECT_EQ(held(onDisk(maths), {mates::nota1, mates::behaviour(period)}), "7.81 _");
    EXPECT_EQ(onDisk(language)[mates::nota1], 7.84_grade);
    EXPECT_EQ(onDisk(science)[mates::unjustified(period)], 40);
}

TEST_F(StudentEntry, TheExamGridCapsTheExamAsItIsEntered)
{
    fill(maths, partialsAndExam(Second, {8.25_grade, 7.1_grade, 9_grade, 12_grade}));
    fill(language, partialsAndExam(Second, {7_grade, 7_grade, 7_grade, Grade{}}));

    open("Exámen#2", "nota_al8", [&](Screen& grid) {
        EXPECT_THAT(grid.headings(),
                    ElementsAre("Cod_Mat", "Asignatura", "Par.1", "Par.2", "Par.3", "Exam.", "Prom. Quim."));
        grid.clickCell(0, "Exam.");
        // Entering the cell is enough to blank the stored 12; nothing has been typed yet.
        EXPECT_EQ(onDisk(maths)[mates::nota2ex], Grade{});
        grid.type("8.55\n6,95\n");
        EXPECT_EQ(grid.ink(1, "Asignatura"), colours::red);
    });
    // 8.11 x 0.8 cut to 6.48, plus 8.55 x 0.2 = 1.71, gives 8.19; for language 5.60 + 1.39 = 6.99.
    EXPECT_EQ(onDisk(maths)[mates::nota2], 8.19_grade);
    EXPECT_EQ(onDisk(language)[mates::nota2], 6.99_grade);
}

TEST_F(StudentEntry, EachButtonOpensItsOwnPeriod)
{
    const QStringList options{"Parcial 1", "Parcial 2", "Parcial 3", "Exámen"};
    const QStringList periods{"1er. Parcial", "2do. Parcial", "3er. Parcial", "Examen"};
    for (int button = 1; button <= 8; ++button) {
        const QString quimestre = button <= 4 ? "1er." : "2do.";
        // Button 6, for example, is "Parcial 2#2", opens nota_al6 and is captioned with the second
        // quimestre and second partial.
        open(options[(button - 1) % 4] + (button > 4 ? "#2" : ""), "nota_al" + QString::number(button),
             [&](Screen& grid) {
                 EXPECT_EQ(grid.caption(), "Notas " + quimestre + " Quimestre  " + periods[(button - 1) % 4]);
                 EXPECT_EQ(grid.rows(), 3);
             });
    }
}

TEST_F(StudentEntry, TheStudentsClassMustBeOpenToTheUser)
{
    const Record secretary = addAccount("AB", "S");
    // The secretary is given paralelo B alone, while Ana is in A.
    add(tables::G_SECRE1,
        {{secre1::inicial, "AB"}, {secre1::cod_ext, "001"}, {secre1::curso, "B1"}, {secre1::paral, "B"}});
    logInAs(secretary);
    // Not enrolled: the filter by course leaves this student out, but the list by extension
    // includes her.
    addStudent("ZAMBRANO", "NO MATRICULADO", "B1A", {{estno::matri, ""}});
    user.expectForm("nota_al", [&](Screen& picker) {
        picker.fill("Apellido:", "cano").click("busca");
        // Only a message is expected here: the grid must not open for a class the user may not
        // enter.
        user.expectMessage("Lo siento, No tiene acceso a este paralelo B1A");
        picker.click("Ingresar Notas");

        user.expectMessage("No existe curso / paralelo: B3 A");
        picker.fill("Curso :", "b3").click("Filtrar");
        EXPECT_EQ(picker.currentRow(), -1);
        // With no current student the grid still opens, empty.
        user.expectForm("nota_al1", [](Screen& grid) {
            EXPECT_EQ(grid.rows(), 0);
            EXPECT_EQ(grid.text("num_mat"), "");
        });
        picker.click("Ingresar Notas");

        picker.fill("Curso :", "B1").click("Filtrar");
        EXPECT_THAT(picker.cells("Num_Mat"), ElementsAre("2026-0002"));
        picker.pick("Extensión:", "001");
        EXPECT_THAT(picker.cells("Num_Mat"), ElementsAre("2026-0001", "2026-0002", "2026-0003"));
    });
    choose("ACADEMICO", "Notas 2º Grado a 3º Bachiller", "Notas por Alumno");
}

} // namespace
} // namespace tavorin
