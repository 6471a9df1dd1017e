/*
 * Follows behaviour letters from the stored records to the print and the two exports of the
 * behaviour listing. The constructor gives ANA a letter for each partial of one subject and a
 * separate letter on her student record. The test then selects one partial on the form, and the
 * partial's print and sheet have to show that partial's letter, while the other sheet shows the
 * whole quimestre.
 */
#include "core/rules/tables/grade_records.h"
#include "listings/board_school.h"

namespace tavorin {
namespace {

class BehaviourBoard : public BoardSchool {
protected:
    BehaviourBoard()
    {
        // The six letters run through the partials of both quimestres in order, so the second
        // quimestre has B, C and D. Just the first of ANA's grade records is filled.
        fill(run.open(tables::G_MATES).first(mates::num_mat == ana[estno::num_mat]),
             partialLetters("AAABCD"));
        ana.set(estno::behaviour(Period{Quimestre::Second, 2}), "B");
    }
};

TEST_F(BehaviourBoard, ShowsTheLettersOfTheChosenPartialAsTheyAreStored)
{
    user.expectForm("f_lis_comp", [&](Screen& screen) {
        screen.click("2do. Parcial#2");
        // C is the subject's letter for the second partial and B the one from the student record.
        // The sheet below carries the C alone.
        EXPECT_TRUE(print(screen, " Imprimir", "comp06")
                        .shows({"2do. Quimestre 2do.Parcial", "1 ANDRADE ANA C B", "2 BRAVO EVA"}));

        screen.click("Enviar a Excel Comportamiento");
        const SavedWorkbook partial = lastWorkbook("Enviar a Excel Comportamiento");
        EXPECT_EQ(partial["F3"], "2do. Quimestre 2do.Parcial");
        EXPECT_EQ(partial.row(4), (QStringList{"APELLIDOS/NOMBRES", "Lengua Y Literatura", "", "Matemática",
                                               "", "Ciencias Naturales", "", "Proyectos Escolares"}));
        EXPECT_EQ(partial.row(5).mid(1, 3), (QStringList{"Comport.", "", "Comport."}));
        EXPECT_EQ(partial.row(6), (QStringList{"ANDRADE ANA", "C"}));
        EXPECT_EQ(partial["A7"], "BRAVO EVA");
        EXPECT_TRUE(partial.merges().contains("B4:C4") && partial.cell("B4").wrapped);

        screen.click("Enviar a Excel 3 Parciales de Comp");
        const SavedWorkbook quimestre = lastWorkbook("Enviar a Excel 3 Parciales de Comp");
        EXPECT_EQ(quimestre["F3"] + u'|' + quimestre["A5"] + u'|' + quimestre.cell("A5").align,
                  "2do. Quimestre|Comportamiento|right");
        EXPECT_EQ(quimestre.row(5).mid(1, 3), (QStringList{"1.p", "2.p", "3.p"}));
        EXPECT_EQ(quimestre.row(6), (QStringList{"ANDRADE ANA", "B", "C", "D"}));
        EXPECT_EQ(quimestre["B4"], "LENGUA Y LITERATURA");
        EXPECT_TRUE(quimestre.merges().contains("B4:D4"));
        EXPECT_EQ(quimestre.width("B"), 3);
    });
    choose("LISTADOS", "Comportamiento por Materia");
}

} // namespace
} // namespace tavorin
