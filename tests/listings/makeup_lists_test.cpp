/*
 * Checks who belongs on the supletorio, remedial and grace lists, and what each cell says. The
 * first test feeds single grade records to makeUpValue, for every list and in both variants, sign
 * and mean. The others go through the screens, where the same rules decide the rows of a print and
 * of an exported sheet.
 */
#include "core/rules/tables/grade_records.h"
#include "listings/board_school.h"
#include "listings/rules/makeup_lists.h"

namespace tavorin {
namespace {

using enum MakeUpList;

class MakeUpLists : public BoardSchool {
protected:
    // Joins the two parts of the answer in one string to compare: the text of the cell, and a "+"
    // if the grade makes its student a candidate. "Re+" is thus a remedial sign that counts, and
    // "*" a mark that does not.
    QString value(MakeUpList list, const FieldValues& values, Variant variant = Variant::Sign)
    {
        const Record grade = Table::inMemory(mates::fields()).append([&](const Record& record) {
            // Cleared before the values are filled in, so a case that sets suple_n itself keeps
            // its own.
            record.set(mates::suple_n, {});
            fill(record, values);
        });
        const MakeUpValue found = makeUpValue(grade, list, variant);
        return found.text + (found.candidate ? "+" : "");
    }
};

TEST_F(MakeUpLists, EachListHasItsOwnRuleForAGrade)
{
    using namespace mates;
    // A quimestre grade of 0 counts as missing: all three candidate lists answer "*" whatever the
    // other grade is, even with "G" in gracia_n.
    const FieldValues zero{{nota1, 0_grade}, {nota2, 9_grade}, {gracia_n, "G"}};
    // A mean of exactly 5.00 is still "Su" for the supletorio, whereas 4 and 5.99 average 4.995
    // and become "Re". The same 5.00 is a remedial case only until a supletorio of 7 is recorded.
    const FieldValues ten{{nota1, 5_grade}, {nota2, 5_grade}};
    // The mean is 6.995, shown as 6.99: it is cut, not rounded, so it does not turn into a passing
    // 7.00.
    const FieldValues justUnder{{nota1, 6.99_grade}, {nota2, 7_grade}};
    const FieldValues fourteen{{nota1, 7_grade}, {nota2, 7_grade}};
    const struct {
        MakeUpList list;
        FieldValues values;
        // Expected text in the two variants. They differ for candidates alone; recorded marks and
        // "*" read the same in both.
        QString sign;
        QString mean;
    } cases[]{
        {SupletorioCandidates, zero, "*", "*"},
        {RemedialCandidates, zero, "*", "*"},
        {GraciaCandidates, zero, "*", "*"},
        {SupletorioCandidates, {{nota1, 4_grade}, {nota2, 5.99_grade}}, "Re+", " 4.99+"},
        {SupletorioCandidates, ten, "Su+", " 5.00+"},
        {RemedialCandidates, ten, "Re+", " 5.00+"},
        {RemedialCandidates, ten + FieldValues{{suple, 7_grade}}, "", ""},
        {SupletorioCandidates, justUnder, "Su+", " 6.99+"},
        {SupletorioCandidates, fourteen, "", ""},
        {RemedialCandidates, fourteen, "", ""},
        {GraciaCandidates, fourteen + FieldValues{{gracia_n, "G"}}, "G+", " 7.00+"},
        {SupletorioMarks, {{suple_n, "R"}}, "", ""},
        {SupletorioMarks, {{suple_n, "S"}}, "*", "*"},
        {SupletorioMarks, {{suple_n, "S"}, {suple, 8_grade}}, " 8.00", " 8.00"},
        {RemedialMarks, {{suple_n, "-"}}, "*", "*"},
        {RemedialMarks, {{suple_n, "S"}, {suple, 7_grade}}, "", ""},
        {RemedialMarks, {{suple_n, "R"}, {remedial, 6.5_grade}}, " 6.50", " 6.50"},
        {GraciaMarks, {{suple_n, "R"}}, "", ""},
        {GraciaMarks, {{gracia, 7_grade}}, " 7.00", " 7.00"},
    };
    for (const auto& [list, values, sign, mean] : cases) {
        SCOPED_TRACE(titleOf(list).toStdString() + " " + sign.toStdString());
        EXPECT_EQ(value(list, values), sign);
        EXPECT_EQ(value(list, values, Variant::Mean), mean);
    }
}

TEST_F(MakeUpLists, TheSupletorioCandidatesGoToPaperAndToASheet)
{
    // Gives ANA a mean of 4.995 in this subject, cut to 4.99 and so just under the 5 that
    // separates remedial from supletorio.
    fill(run.open(tables::G_MATES).first(mates::num_mat == ana[estno::num_mat] && mates::cod_mat == "B1 02"),
         {{mates::nota1, 4_grade}, {mates::nota2, 5.99_grade}});
    user.expectForm("lis_suple", [&](Screen& screen) {
        // EVA's 6.50 goes to the supletorio; ANA's mean of 4.99 to the remedial.
        EXPECT_TRUE(print(screen, "Imprimir", "suple06")
                        .shows({"Cuadro para Supletorios", "1 ANDRADE ANA Re", "2 BRAVO EVA Su *"}));

        screen.click("con promedio").click("a Excel");
        const SavedWorkbook sheet = lastWorkbook("lis_suple a Excel");
        EXPECT_EQ(sheet["F3"] + u'|' + sheet["B4"] + u'|' + sheet["E4"],
                  "para Supletorios|Lengua Y Literatura|Proyectos Escolares");
        // From here the sheet holds means in place of signs: 4.99 where the print had "Re". The
        // remedial mean and the missing grade are red, the supletorio mean of 6.50 is not.
        EXPECT_EQ(sheet.row(7), (QStringList{"ANDRADE ANA", "", " 4.99"}));
        EXPECT_EQ(sheet.row(8), (QStringList{"BRAVO EVA", " 6.50", "", "", "*"}));
        EXPECT_EQ(sheet.cell("C7").kind + sheet.cell("C7").colour + u'|' + sheet.cell("B8").colour + u'|'
                      + sheet.cell("E8").colour,
                  "textFF0000||FF0000");
        EXPECT_EQ(sheet["A10"] + u'|' + sheet["A11"], "* Falta Nota|");

        // EVA passed her supletorio and lacks a quimestre of her project: only a "*" is left to her.
        screen.click("Todos los Est.#2").click("a Excel#2");
        const SavedWorkbook remedial = lastWorkbook("lis_suple remedial");
        // EVA has no row at all. A "*" is not a candidate's mark, so it appears only beside
        // another grade that is, as in the supletorio sheet above.
        EXPECT_EQ(remedial.column("A", 7), (QStringList{"ANDRADE ANA", "", "* Falta Nota", "Re Remedial"}));
        EXPECT_EQ(remedial.row(7), (QStringList{"ANDRADE ANA", "", "Re"}));

        EXPECT_TRUE(print(screen, "Con Notas de Supletorio", "suple06")
                        .shows({"Cuadro Notas de Supletorios", "2 BRAVO EVA 8.00"}));
    });
    choose("LISTADOS", "Supletorios / Remedial / Gracia");
}

TEST_F(MakeUpLists, TheGraceListTakesAClassACourseOrTheWholeSchool)
{
    eva.set(estno::gracia, true);
    // She is in another course, B2, so the whole school counts two and the class B1 A only EVA.
    addStudent("ZAMBRANO", "PIA", "B2A", {{estno::gracia, true}});
    addLayouts(run, {"gracia"});
    user.expectForm("lis_gracia", [&](Screen& screen) {
        EXPECT_TRUE(
            print(screen, "Imprimir", "gracia").shows({"BRAVO EVA", "ZAMBRANO PIA", "Total general: 2"}));
        screen.click("8vo. (B1)").fill("Paralelo :", "A");
        const Printed ofClass = print(screen, "Imprimir", "gracia");
        EXPECT_TRUE(ofClass.has("BRAVO EVA") && !ofClass.has("ZAMBRANO"));
        // Changed while the form is open: the next print must read the students afresh and find
        // nobody left.
        eva.set(estno::gracia, false);
        user.expectMessage(
            "No hay estudiantes para Examen de Gracia\nEjecutar Calculo Aprovechamiento final");
        screen.click("Imprimir");
        // Parallel B has no students either, but a class that does not exist is reported as such,
        // ahead of the message about an empty list.
        user.expectMessage("No existe curso / paralelo");
        screen.fill("Paralelo :", "B").click("Imprimir");
    });
    choose("LISTADOS", "Listas de Examen Gracia");
}

} // namespace
} // namespace tavorin
