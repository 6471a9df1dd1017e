/*
 * Drives the subject grades listing through its screen with a scripted user, then checks the
 * choice of print layout on its own. The fixture gives two parallels a teacher each and one
 * subject's grades, and the big test prints, switches parallel, changes a setting and exports, in
 * that order, on one open form. Later steps therefore depend on the parallel, period and settings
 * left by earlier ones.
 */
#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/staff.h"
#include "listings/board_school.h"
#include "listings/rules/subject_grades.h"

namespace tavorin {
namespace {

using enum Quimestre;

class SubjectGrades : public BoardSchool {
protected:
    SubjectGrades()
    {
        assign(addTeacher("ROSA PAZ"), maths, "A");
        assign(addTeacher("JUAN LARA"), maths, "B");
        const Record other = addStudent("DUQUE", "DE OTRA SEDE", "B1A", {{estno::cod_ext, "002"}});
        addGrades(other, maths, partialsAndExam(First, {9_grade, 9_grade, 9_grade, 9_grade}));
        // ANA's exam grade of zero counts as not entered: the exported row shows an empty cell for
        // it, not 0.
        fill(run.open(tables::G_MATES)
                 .first(mates::num_mat == ana[estno::num_mat] && mates::cod_mat == "B1 02"),
             partialsAndExam(First, {6.5_grade, 7.1_grade, 6.9_grade, 0_grade}));
        addGrades(addStudent("ESPINOZA", "TEO", "B1B"), maths, {});
        addGrades(luis, maths, {});
    }
};

TEST_F(SubjectGrades, PrintsTheSubjectsSheetAndItsYearForEveryCampusAndTheWithdrawn)
{
    addLayouts(run, {"nota11", "nota11c", "nota1e"});
    // The script is registered first and runs when the menu choice at the end of the test opens
    // the form, so nothing in it happens before that.
    user.expectForm("lis_nota_mat", [&](Screen& screen) {
        EXPECT_FALSE(screen.isEnabled("Imprimir") || screen.isEnabled("Enviar a Excel"));
        EXPECT_EQ(screen.text("nom_mat"), "escojer materia");
        screen.click("8vo. (B1)").pick("Codigo materia:", "B1 02");
        EXPECT_EQ(screen.text("nom_mat") + u'|' + screen.text("doc_aux"), "MATEMÁTICA|Docente: ROSA PAZ");

        const Printed sheet = print(screen, "Imprimir", "nota11");
        EXPECT_TRUE(
            sheet.shows({"MATEMÁTICA", "ROSA PAZ", "ANDRADE ANA", "CUEVA LUIS", "DUQUE DE OTRA SEDE"}));
        EXPECT_FALSE(sheet.has("ESPINOZA"));

        // The teacher is the one of the parallel at the time of the print. Entering the list again
        // takes its first subject.
        screen.fill("Paralelo:", "B");
        EXPECT_EQ(screen.text("Codigo materia:"), "B1 01");
        screen.pick("Codigo materia:", "B1 02");
        EXPECT_TRUE(print(screen, "Imprimir", "nota11").shows({"JUAN LARA", "ESPINOZA TEO"}));
        screen.fill("Paralelo:", "A").pick("Codigo materia:", "B1 02");

        // With this setting at NO the partial's layout gains a "c" (nota11 becomes nota11c), while
        // the exam layout nota1e stays the same.
        run.settings.set(it::comp, "NO");
        run.settings.save(run.folder);
        EXPECT_TRUE(print(screen, "Imprimir", "nota11c").has("ANDRADE ANA"));
        EXPECT_TRUE(print(screen.click("Exámen"), "Imprimir", "nota1e").has("ANDRADE ANA"));

        screen.click("Enviar a Excel");
        const SavedWorkbook year = lastWorkbook("lis_nota_mat");
        EXPECT_EQ(year["B2"] + u'|' + year["B4"] + u'|' + year["B5"] + u'|' + year["G5"],
                  "Año Lectivo: 2026-2027|MATEMÁTICA|PRIMER QUIMESTRE|SEGUNDO QUIMESTRE");
        EXPECT_EQ(year.row(6), (QStringList{"", "P1", "P2", "P3", "Exam.", "Prom.", "P1", "P2", "P3", "Exam.",
                                            "Prom.", "Final"}));
        // ANA's exam is missing, and so her sheet leaves it and her first quimestre's cell empty.
        EXPECT_EQ(year.row(7), (QStringList{"ANDRADE ANA", "6.5", "7.1", "6.9", "", "8.25", "", "", "", "",
                                            "9.1", "8.67"}));
        // ESPINOZA is missing because the screen was put back on parallel A before the export.
        EXPECT_EQ(year.column("A", 7), (QStringList{"ANDRADE ANA", "CUEVA LUIS", "DUQUE DE OTRA SEDE"}));
        EXPECT_EQ(year.cell("B7").format, "##.00");
        EXPECT_TRUE(year.merges().contains("A4:A6") && year.merges().contains("B4:L4"));
    });
    choose("LISTADOS", "Imprimir Notas x Materia");
}

TEST(GradeSheetLayout, TheExamsHaveOneSheetWhateverTheCriteria)
{
    Settings settings;
    settings.set(it::comp, "SI");
    // The first digit is the quimestre and the second the partial, so the second partial of the
    // second quimestre gives nota22.
    EXPECT_EQ(gradeSheetLayout({Second, 2}, settings), "nota22");
    EXPECT_EQ(gradeSheetLayout(Period::exam(First), settings), "nota1e");
    settings.set(it::comp, "NO");
    EXPECT_EQ(gradeSheetLayout({First, 3}, settings), "nota13c");
    EXPECT_EQ(gradeSheetLayout(Period::exam(Second), settings), "nota2e");
}

} // namespace
} // namespace tavorin
