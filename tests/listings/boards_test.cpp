/*
 * Compares the class boards, printed and exported, with grades worked out by hand, and checks the
 * calculation of final averages on its own. Most tests open a listing form through openBoard,
 * press its buttons and read the resulting print or workbook cell by cell; others call buildBoard
 * directly and need no form. Cell addresses follow from the layout: one name column, then a fixed
 * number of columns for each subject, then the averages. The last test needs no school at all and
 * runs without the fixture.
 */
#include "core/rules/procedures.h"
#include "core/rules/tables/grade_records.h"
#include "listings/board_school.h"
#include "listings/rules/final_board.h"

namespace tavorin {
namespace {

class Boards : public BoardSchool {
protected:
    // The script has to be registered before the menu entry is chosen, since choosing it opens the
    // form.
    void openBoard(const QString& bar, const QString& form, const User::Script& script)
    {
        user.expectForm(form, script);
        choose("LISTADOS", bar);
    }

    SavedWorkbook exported(Screen& screen, const QString& button)
    {
        // The count proves that this click opened exactly one workbook. Without it, a button that
        // did nothing would hand back the workbook of the click before, and the checks would run
        // on the wrong sheet.
        const qsizetype before = user.opened.size();
        screen.click(button);
        EXPECT_EQ(user.opened.size(), before + 1) << button.toStdString();
        return lastWorkbook(button);
    }
};

TEST_F(Boards, ThePartialBoardPutsEachGradeUnderItsOwnSubject)
{
    openBoard("Juntas de Curso Parciales", "f_lis_rend_p", [&](Screen& screen) {
        const Printed board = print(screen, "Imprimir", "juntapar06");
        // ANA's 0 counts in her mean: (8.50 + 6.75 + 0) / 3; the project counts in neither.
        EXPECT_TRUE(board.shows({"1er. Quimestre 1er.Parcial", "1 ANDRADE ANA 8.50 A 6.75 B 9.00 A 5.08",
                                 "2 BRAVO EVA 6.50 9.25 10.00 7.87", "Total de estudiantes: 2"}));
        EXPECT_FALSE(board.has("CUEVA"));

        const SavedWorkbook averages = exported(screen, "Enviar a Excel Promedio");
        EXPECT_EQ(averages["A3"], "Octavo Grado de Educación General Básica  Paralelo: A");
        EXPECT_EQ(averages["F2"] + u'|' + averages["F3"],
                  "Año Lectivo: 2026-2027|1er. Quimestre 1er.Parcial");
        EXPECT_EQ(averages.row(4), (QStringList{"APELLIDOS/NOMBRES", "LENGUA Y LITERATURA", "", "MATEMÁTICA",
                                                "", "CIENCIAS NATURALES", "", "(*) PROYECTOS ESCOLARES"}));
        EXPECT_EQ(averages.row(7), (QStringList{"ANDRADE ANA", "8.5", "A", "6.75", "B", "0", "", "9", "A"}));
        // The two empty cells after 6.5 and its empty letter keep EVA's 9.25 under CIENCIAS
        // NATURALES. Without them her grades would slide one subject to the left.
        EXPECT_EQ(averages.row(8), (QStringList{"BRAVO EVA", "6.5", "", "", "", "9.25", "", "10"}));
        EXPECT_EQ(averages["A9"], "(*) Asignatura no tomada en cuenta en el promedio final");
        EXPECT_EQ(averages.cell("B7").format + averages.cell("F7").format, "##.00##.##");
        // 6.75 and 0 are below 7 and come out red; 8.5 keeps the default colour. EVA's missing
        // grade in D8 is a cell without kind or colour, so it cannot be taken for a 0.
        EXPECT_EQ(averages.cell("B7").colour + u'|' + averages.cell("D7").colour + u'|'
                      + averages.cell("F7").colour,
                  "|FF0000|FF0000");
        EXPECT_EQ(averages.cell("D8").kind + averages.cell("D8").colour, "");
        EXPECT_TRUE(averages.merges().contains("B4:C4") && averages.cell("B4").wrapped);

        const SavedWorkbook detailed = exported(screen, "Enviar a Excel Detallado");
        EXPECT_EQ(detailed["G2"] + u'|' + detailed["G3"],
                  "Año Lectivo: 2026-2027|1er. Quimestre 1er.Parcial");
        EXPECT_EQ(detailed.row(6).mid(1, 7),
                  (QStringList{"Tareas", "Ac.In.", "Ac.Gr.", "Lecci.", "Evalu.", "Nota", "Comp"}));
        // A subject takes seven columns here and its Nota is the sixth, so the first one stands in
        // G and the second, seven columns further, in N.
        EXPECT_TRUE(detailed.cell("G7").bold && detailed["G7"] == "8.5" && detailed["N7"] == "6.75");

        const SavedWorkbook evaluation = exported(screen, "Evaluación y Promedio");
        EXPECT_EQ(evaluation.row(6).mid(1, 2), (QStringList{"Evalua", "Nota"}));
        EXPECT_EQ(evaluation["C7"] + u'|' + evaluation["A9"] + u'|' + evaluation["A10"].left(3), "8.5||(*)");
    });
}

TEST_F(Boards, TheWithdrawnComeOnlyWhenTheSettingsAskForThem)
{
    // With 1 in the settings LUIS is listed third, and his single grade of 5.00 is also his
    // average.
    withSettings({{it::reti, 1}});
    openBoard("Juntas de Curso Parciales", "f_lis_rend_p", [&](Screen& screen) {
        EXPECT_TRUE(print(screen, "Imprimir", "juntapar06").has("3 CUEVA LUIS 5.00 5.00"));
    });

    // The only student of B1 C has withdrawn. Once the setting is back at 2 the class has nobody
    // to list, and the forms report it as one that does not exist.
    const Record other = addStudent("DÍAZ", "JUAN", "B1C", {{estno::reti, "S"}});
    addGrades(other, language, yearOf(9_grade, 9_grade, 9_grade));
    withSettings({{it::reti, 2}});
    openBoard("Resumen final", "f_lis_rend", [&](Screen& screen) {
        user.expectMessage("No existe curso / paralelo: B1 C");
        screen.fill("Paralelo :", "C").click("Imprimir promedio definitivo");
        // The message is announced again because the export checks the class separately from the
        // print.
        user.expectMessage("No existe curso / paralelo: B1 C");
        screen.click("Enviar a Excel Resumido");
    });
}

TEST_F(Boards, ARecordWithoutItsPlaceStopsThePrintAndAsksInTheExports)
{
    // The subject has to exist while the grade record is made and is deleted afterwards. That
    // leaves EVA with a record whose subject has no column on the board.
    addGrades(eva, addSubject("B1 09", "SIN CATÁLOGO", {{mater::cuan, "N"}}), {});
    run.open(tables::G_MATER).first(mater::cod_mat == "B1 09").markDeleted();
    openBoard("Juntas de Curso Parciales", "f_lis_rend_p", [&](Screen& screen) {
        user.expectMessage("Error en: 2026-0002\nBRAVO EVA\nexede en materias\n\nPasos para corregir error:\n"
                           "1. Ir al Manú ACADEMICO / Ver g_mates.dbf\n2. Filtrar en numero de matricula\n"
                           "3. Eluminar materia sobrante");
        screen.click("Imprimir");

        const QString question = "Error en: 2026-0002\nBRAVO\nEVA\nexede en materias\n\nContinuar ?";
        // No stops the export before a workbook is opened. The list can be checked for emptiness
        // because nothing was exported earlier in this test.
        user.expectQuestion(question, Answer::No);
        screen.click("Enviar a Excel Promedio");
        EXPECT_TRUE(user.opened.isEmpty());
        user.expectQuestion(question, Answer::Yes);
        // After Yes the row is the same as without the stray record, which is left out and does
        // not shift the other grades.
        EXPECT_EQ(exported(screen, "Enviar a Excel Promedio").row(8),
                  (QStringList{"BRAVO EVA", "6.5", "", "", "", "9.25", "", "10"}));
    });
}

TEST_F(Boards, TheFinalBoardAveragesAStudentWhoseEverySubjectHasItsGrade)
{
    run.open(tables::G_ESTNO).first(estno::num_mat == ana[estno::num_mat]).set(estno::compor, "A");
    eva.set(estno::compor, "B");
    openBoard("Resumen final", "f_lis_rend", [&](Screen& screen) {
        // ANA's final average is (7.75 + 8.67 + 7.82) / 3 = 8.08, without the project's 9.50. The
        // print gives EVA one too, (7 + 8) / 2 = 7.50, although she lacks a subject; the sheets
        // below leave hers out.
        EXPECT_TRUE(
            print(screen, "Imprimir promedio definitivo", "juntaqui06")
                .shows({"Nota Definitiva",
                        "1 ANDRADE ANA 7.50 8.00 7.75 8.25 9.10 8.67 9.10 6.55 7.82 9.00 10.00 9.50 8.08",
                        "2 BRAVO EVA 6.00 7.00 7.00 8.00 8.00 8.00 7.50"}));

        const SavedWorkbook detailed = exported(screen, "Excel Detallado 8º a 3º (1)");
        EXPECT_EQ(detailed["F3"], "NOTAS FINALES");
        EXPECT_EQ(detailed.row(5).mid(1, 7),
                  (QStringList{"Qui1", "Qui2", "PROM", "RECU", "SUPL", "REME", "FINAL"}));
        EXPECT_EQ(detailed.row(6).mid(0, 8),
                  (QStringList{"ANDRADE ANA", "7.5", "8", "7.75", "0", "0", "0", "7.75"}));
        const QString project = club_(run.settings, 9_grade);
        // W and AC are the first and last columns of the fourth group. The project is qualitative,
        // so its grades appear as the text that club_ gives for them and not as numbers.
        EXPECT_EQ(detailed["W6"] + detailed["AC6"], project + club_(run.settings, 9.5_grade));
        // Four groups of seven, an empty column, then the averages.
        EXPECT_EQ(detailed["AD4"] + detailed["AD5"] + u'|' + detailed["AE4"] + u'|'
                      + detailed.row(5).mid(30).join(u' '),
                  "|PROMEDIOS|1.Qui. 2.Qui. Final Comp.");
        // The quimestre averages are (7.5 + 8.25 + 9.1) / 3 = 8.28 and (8 + 9.1 + 6.55) / 3 =
        // 7.88, both cut to two decimals.
        EXPECT_EQ(detailed.row(6).mid(30), (QStringList{"8.28", "7.88", "8.08", "A"}));
        // The mean of 6.5 fails, and the supletorio of 8 makes the final grade 7, not 8.
        EXPECT_EQ(detailed.row(7).mid(1, 7), (QStringList{"6", "7", "6.5", "0", "8", "0", "7"}));
        // The row ends at 22 cells, the name and three groups of seven: the project has no year
        // grades for EVA, and no averages follow.
        EXPECT_EQ(detailed.row(7).size(), 22) << "no average without MATEMÁTICA";
        EXPECT_EQ(detailed.cell("D7").colour + u'|' + detailed.cell("D6").colour, "FF0000|");
        EXPECT_TRUE(detailed.cell("H6").bold && detailed.cell("H5").bold);
        EXPECT_EQ(detailed.cell("E6").format + detailed.cell("D6").format, "##.####.00");

        const SavedWorkbook summary = exported(screen, "Enviar a Excel Resumido");
        EXPECT_EQ(summary.row(4).mid(1),
                  (QStringList{"LENGUA Y LITERATURA", "MATEMÁTICA", "CIENCIAS NATURALES",
                               "PROYECTOS ESCOLARES", "PROMEDIO FINAL DE PROMOCIÓN"}));
        EXPECT_EQ(summary.row(6),
                  (QStringList{"ANDRADE ANA", "7.75", "8.67", "7.82", club_(run.settings, 9.5_grade), "8.08",
                               "OCHO COMA CERO OCHO", "A"}));
        EXPECT_EQ(summary.cell("G6").align + summary.cell("F6").align, "leftcenter");
        // The row stops after the 8: a missing subject means no average, no words and no behaviour
        // letter.
        EXPECT_EQ(summary.row(7), (QStringList{"BRAVO EVA", "7", "", "8"}));

        const SavedWorkbook final = exported(screen, "Excel Detallado 8º a 3º (2)");
        EXPECT_EQ(final["F3"] + u'|' + final["B5"], "CUADRO DE CALIFICACION FINAL|Comp.");
        // A subject has four columns here. The total 24.24 adds the definitive grades 7.75, 8.67
        // and 7.82, and divided by three gives 8.08; the project stands after them as a single
        // text.
        EXPECT_EQ(final.row(6),
                  (QStringList{"ANDRADE ANA", "A", "7.5", "8", "0", "7.75", "8.25", "9.1", "0", "8.67", "9.1",
                               "6.55", "0", "7.82", "24.24", "8.08", cuali(run.settings, 8.08_grade),
                               club_(run.settings, 9.5_grade), "APROBADO"}));
        EXPECT_EQ(final.row(5).mid(14),
                  (QStringList{"TOTAL", "PROM.", "CUAL.", "PROYECTOS ESCOLARES", "OBSERVACION"}));
        EXPECT_EQ(final.row(7).mid(0, 2), (QStringList{"BRAVO EVA", "B"}));
        EXPECT_EQ(final.cell("E6").format + final.cell("F6").format, "####.00");
        EXPECT_EQ(final["C13"] + u'|' + final["V13"] + u'|' + final["V14"],
                  "Mgs. Inés Ejemplo Peña|Lic. Raúl Modelo Ríos|SECRETARIO(A)");

        const SavedWorkbook primary = exported(screen, "Excel Detallado 2º a 7º (2)");
        EXPECT_EQ(primary.row(5).mid(1, 4), (QStringList{"Comp.", "Qui1", "Qui2", "PROM"}));
        EXPECT_EQ(primary["T13"] + u'|' + primary["C14"], "Lic. Raúl Modelo Ríos|RECTOR(A)");
        EXPECT_EQ(primary.width("C"), 5);
        // The sheets for the lower grades have RECU as their one exam column, so a subject takes
        // five columns where the upper grades need seven.
        EXPECT_EQ(exported(screen, "Excel Detallado 2º a 7º (1)").row(5).mid(1, 5),
                  (QStringList{"Qui1", "Qui2", "PROM", "RECU", "FINAL"}));
    });
}

TEST_F(Boards, PastEighteenSubjectsOnlyThePrintHasNoLayout)
{
    // The fixture already has subjects 01 to 04, so these sixteen bring the class to twenty. The
    // padding keeps the codes at two digits, such as B1 05.
    for (int number = 5; number <= 20; ++number)
        addSubject("B1 " + QString::number(number).rightJustified(2, u'0'), "OPTATIVA");
    openBoard("Resumen final", "f_lis_rend", [&](Screen& screen) {
        user.expectMessage("No existe archivo de impresión: imp/juntaqui20.json\n\nEnviar a Excel");
        screen.click("Imprimir promedio definitivo");
        const SavedWorkbook summary = exported(screen, "Enviar a Excel Resumido");
        // The name column and twenty subjects fill A to U, which puts the average in V.
        EXPECT_EQ(summary["U4"] + u'|' + summary["V4"], "OPTATIVA|PROMEDIO FINAL DE PROMOCIÓN");
        EXPECT_EQ(summary["V6"], "") << "ANA lacks sixteen of her subjects";
    });
}

TEST_F(Boards, AnExamAfterTheYearAveragesTheDefinitiveGrades)
{
    // Three quantitative subjects with a recuperación of 8.00 in the third: its definitive grade 8.55.
    const ClassBoard board =
        buildBoard(run, finalBoard("B1", "A"), [](const Record&, const Record&) { return true; });
    // LUIS has withdrawn, which leaves ANA and EVA. The check is an ASSERT because front() on an
    // empty list would be undefined.
    ASSERT_EQ(board.students.size(), 2);
    BoardStudent student = board.students.front();
    EXPECT_EQ(quantitativeCount(board), 3);
    // Puts the averages into one string so that a single comparison covers them; none stands for a
    // student without a result. The 3 is the number of quantitative subjects.
    const auto averages = [&](bool madeUp) {
        const std::optional<FinalAverages> found = finalAverages(student, 3, madeUp);
        return found ? QString{"%1 %2 %3"}.arg(found->firstQuimestre.decimal().toString(2),
                                               found->secondQuimestre.decimal().toString(2),
                                               found->final.decimal().toString(2))
                     : QString{"none"};
    };
    EXPECT_EQ(averages(false), "8.28 7.88 8.08");
    // The 8 replaces the lower quimestre of 6.55, so the definitive grade set below is (9.1 + 8) /
    // 2 = 8.55.
    student.grades[2].set(mates::recupera, 8_grade);
    student.grades[2].set(mates::pro_def, 8.55_grade);
    EXPECT_TRUE(madeUpAnExam(student, true));
    // Only the final average moves: (7.75 + 8.67 + 8.55) / 3 = 8.32. The quimestre averages still
    // come from the grades of the year.
    EXPECT_EQ(averages(true), "8.28 7.88 8.32");
    EXPECT_EQ(averageInWords(8.32_grade), "OCHO COMA TREINTA Y DOS");

    // The recuperación is cleared first, so that the supletorio on the next line is the one exam
    // left to find.
    student.grades[2].set(mates::recupera, Grade{});
    student.grades[3].set(mates::suple, 7_grade); // the qualitative subject's
    EXPECT_TRUE(madeUpAnExam(student, false));
    EXPECT_FALSE(madeUpAnExam(student, true)) << "up to the seventh grade only a recuperación counts";
    // One quantitative subject without a definitive grade is enough to leave the student without
    // averages.
    student.grades[2].set(mates::pro_def, Grade{});
    EXPECT_EQ(averages(true), "none");
    EXPECT_EQ(finalAverages(board.students.front(), 0, false), std::nullopt) << "no quantitative subject";
}

// A long subject name reaches the board whole, not cut at 25 letters, and its heading, which reads
// upwards, wraps or shrinks it to its column: every word stands between the class's facts and the
// headings under it, within the width of the subject's columns.
TEST_F(Boards, ALongSubjectNameIsPrintedWholeInItsColumn)
{
    // The name has 30 letters, five more than the old limit would let through.
    science.set(mater::nom_mat, "EDUCACIÓN CULTURAL Y ARTÍSTICA");
    const ClassBoard board =
        buildBoard(run, finalBoard("B1", "A"), [](const Record&, const Record&) { return true; });
    const Table table = boardTable(board, {});
    ASSERT_GT(table.recordCount(), 0);
    EXPECT_EQ(table.first().value(TextField{"ma13", 40}).text(), "EDUCACIÓN CULTURAL Y ARTÍSTICA");

    openBoard("Juntas de Curso Parciales", "f_lis_rend_p", [&](Screen& screen) {
        const Printed printed = print(screen, "Imprimir", "juntapar06");
        const std::vector<QRectF> subheadings = printed.placesOf("Nota");
        // The column width is measured as the distance between the first two Nota headings, so
        // fewer than two would leave nothing to measure.
        ASSERT_GE(subheadings.size(), 2U);
        const double column = subheadings[1].left() - subheadings[0].left();
        const double top = printed.placesOf("Paralelo:").at(0).bottom();
        QRectF name;
        for (const QString word : {"EDUCACIÓN", "CULTURAL", "ARTÍSTICA"}) {
            const std::vector<QRectF> places = printed.placesOf(word);
            // A word that was cut or split would not be found whole. The ASSERT also protects the
            // access to the first place below.
            ASSERT_EQ(places.size(), 1U) << word.toStdString();
            EXPECT_GT(places[0].height(), places[0].width()) << "reads upwards";
            // The rectangle starts out null, and uniting a null QRectF with another gives the
            // other, so it grows to enclose just the three words.
            name |= places[0];
        }
        EXPECT_GT(name.top(), top);
        EXPECT_LT(name.bottom(), subheadings[0].top());
        // The words together have to be narrower than one subject's share of the page, even when
        // the name wraps onto several lines.
        EXPECT_LT(name.width(), column);
    });
}

// A class of two subjects has two groups on every sheet, and what follows the groups follows the
// second one: the empty groups that fill the print's six columns are not on the sheets.
TEST_F(Boards, TheSheetsOfAClassOfTwoSubjectsEndAtItsSecondSubject)
{
    constexpr Period first{Quimestre::First, 1};
    constexpr Period second{Quimestre::Second, 2};
    const Record rosa = addStudent("DÍAZ", "ROSA", "B2A", {{estno::compor, "B"}});
    addGrades(rosa, addSubject("B2 01", "LENGUA"),
              yearOf(8_grade, 9_grade, 8.5_grade,
                     {{mates::partial(first), 8_grade},
                      {mates::behaviour(first), "A"},
                      {mates::behaviour(second), "A"}}));
    // The letters of the two partials differ, B and C, so a sheet that read the wrong partial
    // would show it.
    addGrades(rosa, addSubject("B2 02", "MATEMÁTICA"),
              yearOf(7_grade, 7.5_grade, 7.25_grade,
                     {{mates::partial(first), 6.5_grade},
                      {mates::behaviour(first), "B"},
                      {mates::behaviour(second), "C"}}));
    using L = QStringList;
    // The forms work on B1 A unless told otherwise, so this has to run before the first export of
    // each form.
    const auto ofB2 = [&](Screen& screen) { screen.fill("Grado/Curso :", "B2").fill("Paralelo :", "A"); };

    openBoard("Resumen final", "f_lis_rend", [&](Screen& screen) {
        ofB2(screen);
        // The quimestre averages 7.50 and 8.25, and their mean 7.87.
        const SavedWorkbook summary = exported(screen, "Enviar a Excel Resumido");
        EXPECT_EQ(summary.row(4),
                  (L{"APELLIDOS/NOMBRES", "LENGUA", "MATEMÁTICA", "PROMEDIO FINAL DE PROMOCIÓN"}));
        EXPECT_EQ(summary.row(5), (L{"", "PROM", "PROM", "NUMERO", "LETRAS", "Comp."}));
        EXPECT_EQ(summary.row(6), (L{"DÍAZ ROSA", "8.5", "7.25", "7.87", "SIETE COMA OCHENTA Y SIETE", "B"}));
        EXPECT_EQ(summary.cell("D6").format + u'|' + summary.cell("E6").align, "##.00|left");

        const SavedWorkbook detailed = exported(screen, "Excel Detallado 8º a 3º (1)");
        const L group{"Qui1", "Qui2", "PROM", "RECU", "SUPL", "REME", "FINAL"};
        // Two groups of seven end in column O. P stays empty and PROMEDIOS starts in Q, the same
        // gap of one column as on the sheet of four subjects.
        EXPECT_EQ(detailed.row(4), (L{"APELLIDOS/NOMBRES", "LENGUA", "", "", "", "", "", "", "MATEMÁTICA", "",
                                      "", "", "", "", "", "", "PROMEDIOS"}));
        EXPECT_EQ(detailed.row(5), (L{""} + group + group + L{"", "1.Qui.", "2.Qui.", "Final", "Comp."}));
        EXPECT_EQ(detailed.row(6),
                  (L{"DÍAZ ROSA", "8", "9", "8.5", "0",    "0", "0",   "8.5",  "7",    "7.5",
                     "7.25",      "0", "0", "0",   "7.25", "",  "7.5", "8.25", "7.87", "B"}));
        EXPECT_EQ(detailed["P4"] + detailed["P5"] + detailed["P6"], "");

        const SavedWorkbook final = exported(screen, "Excel Detallado 8º a 3º (2)");
        // Here no empty column separates the last group from TOTAL. The heading for the projects
        // stays although this class has none, and its cell in the row below is empty.
        EXPECT_EQ(final.row(5), (L{"", "Comp.", "Qui1", "Qui2", "SUPL", "PROM", "Qui1", "Qui2", "SUPL",
                                   "PROM", "TOTAL", "PROM.", "CUAL.", "PROYECTOS ESCOLARES", "OBSERVACION"}));
        // The total is 8.5 + 7.25 = 15.75, and half of it, 7.875, is cut to 7.87.
        EXPECT_EQ(final.row(6), (L{"DÍAZ ROSA", "B", "8", "9", "0", "8.5", "7", "7.5", "0", "7.25", "15.75",
                                   "7.87", cuali(run.settings, 7.87_grade), "", "APROBADO"}));
    });

    openBoard("Juntas de Curso Parciales", "f_lis_rend_p", [&](Screen& screen) {
        ofB2(screen);
        const SavedWorkbook averages = exported(screen, "Enviar a Excel Promedio");
        EXPECT_EQ(averages.row(4), (L{"APELLIDOS/NOMBRES", "LENGUA", "", "MATEMÁTICA"}));
        EXPECT_EQ(averages.row(6), (L{"", "Nota", "Comp", "Nota", "Comp"}));
        EXPECT_EQ(averages.row(7), (L{"DÍAZ ROSA", "8", "A", "6.5", "B"}));
        // The exact list of merged cells proves that no heading was merged for the groups that the
        // print fills up with.
        EXPECT_EQ(averages.merges(), (L{"B4:C4", "D4:E4"}));
        EXPECT_EQ(exported(screen, "Enviar a Excel Detallado").row(6).size(), 15) << "two groups of seven";
    });

    openBoard("Juntas de Curso Quimestre", "f_lis_rend_q", [&](Screen& screen) {
        ofB2(screen);
        EXPECT_EQ(exported(screen, "Enviar a Excel Resumido").row(6),
                  (L{"", "Parc.", "80%", "Exa.", "20%", "Quim.", "Parc.", "80%", "Exa.", "20%", "Quim."}));
    });

    openBoard("Comportamiento por Materia", "f_lis_comp", [&](Screen& screen) {
        ofB2(screen);
        screen.click("2do. Parcial#2");
        const SavedWorkbook letters = exported(screen, "Enviar a Excel Comportamiento");
        EXPECT_EQ(letters.row(5), (L{"", "Comport.", "", "Comport."}));
        // The letter stands in the first column of its merged pair, so an empty cell separates A
        // from C.
        EXPECT_EQ(letters.row(6), (L{"DÍAZ ROSA", "A", "", "C"}));
        EXPECT_EQ(letters.merges(), (L{"B4:C4", "D4:E4"}));
    });
}

TEST(FinalAverageInWords, AWholeNumberSaysItsZero)
{
    // The decimals are read as two digits: 8.05 needs its CERO, or it would sound like 8.5. The
    // comparison is exact, including the two spaces that a whole number has before COMA.
    for (const auto& [average, words] : {std::pair{8.08_grade, "OCHO COMA CERO OCHO"},
                                         {8.05_grade, "OCHO COMA CERO CINCO"},
                                         {8_grade, "OCHO  COMA CERO"},
                                         {10_grade, "DIEZ  COMA CERO"}})
        EXPECT_EQ(averageInWords(average), words);
}

} // namespace
} // namespace tavorin
