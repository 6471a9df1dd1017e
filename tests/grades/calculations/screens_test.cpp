/*
 * Runs the calculating screens of the ACADEMICO menu as a user would, answering their questions,
 * and compares the records they leave behind. The fixture wraps the steps: open queues a script
 * and picks the menu entry, press queues the answer and the notice before clicking, and runOnce
 * also checks that the screen closed. The long test needs its batches in order, from components
 * through averages, behaviour and supplementary marks to the results, because later batches work
 * on what earlier ones stored. The shorter tests cover a single course and the ways of declining a
 * calculation.
 */
#include "support/gradebook.h"

namespace tavorin {
namespace {

using enum Quimestre;

constexpr auto notClassified = "Aun no se a ejecutado proceso de calculo al Supletorio!!!";
// The text ends at the equals sign, so the tests do not depend on how long a calculation takes.
constexpr auto resultsDone = "Ok!  Calculado Aprobado/Reprobado en segundos=";
constexpr auto behaviourDone = "Ok!  Calculado Comportamiento";

// Every component of a partial holds that partial's mark; the fourth mark is the exam.
FieldValues entered(Quimestre quimestre, const std::array<Grade, 4>& marks)
{
    FieldValues values{{mates::exam(quimestre), marks.back()}};
    for (const Period period : partialsOf(quimestre)) {
        // Partials are numbered from 1, so partial 1 takes marks[0], and marks[3] is left for the
        // exam.
        const Grade mark = marks[period.partial - 1];
        values = values + components(period, {mark, mark, mark, mark, mark});
    }
    return values;
}

// The same mark in every component and exam makes the averages equal to it, so a test has to work
// out just its exceptions. Six letters cover the three partials of both quimestres.
FieldValues steadily(Grade mark, const QString& letter)
{
    return entered(First, {mark, mark, mark, mark}) + entered(Second, {mark, mark, mark, mark})
           + partialLetters(letter.repeated(6));
}

class CalculationScreens : public Gradebook {
protected:
    void open(const QString& bar, const QString& form, const User::Script& script)
    {
        // The script has to be queued before choose, because picking the entry opens the form that
        // plays it.
        user.expectForm(form, script);
        choose("ACADEMICO", bar);
    }

    void press(Screen& screen, const QString& button, const QString& question, const QString& answer)
    {
        user.expectQuestion(question, Answer::Yes);
        user.expectMessage(answer);
        screen.click(button);
    }

    // For the buttons that close their screen.
    void runOnce(const QString& bar, const QString& form, const QString& button, const QString& question,
                 const QString& notice)
    {
        open(bar, form, [&](Screen& screen) {
            press(screen, button, question, notice);
            EXPECT_FALSE(screen.isOpen());
        });
    }

    void calculateComposites()
    {
        open("Calculo Componentes Materia", "cal_subg", [&](Screen& screen) {
            EXPECT_TRUE(screen.isChecked("Todos"));
            screen.click("9no. (B2)");
            EXPECT_EQ(screen.text("Grado/Curso :"), "B2");
            EXPECT_TRUE(screen.hasFocus("Grado/Curso :"));
            screen.click("Todos");
            press(screen, "Calcular 1er Quim. Total",
                  "Seguro de Calcular Grupos\n1er. Quimestre\npara todos los Parciales ?",
                  "Ok!  Calculado SubGrupos en segundos=");
            press(screen, "Calcular 2do Quim. Total", "2do. Quimestre", "Ok!");
            EXPECT_FALSE(screen.press(Qt::Key_Escape).isOpen());
        });
    }

    void calculateAverages()
    {
        // row[0] is the digit 1 or 2, so "Examen#2" is the exam button of the second quimestre.
        // Each of these eight buttons closes the screen, which is why the menu is chosen anew
        // every time. The button for the definitive average leaves it open.
        for (const QString row : {"1er. Quimestre", "2do. Quimestre"})
            for (const QString period : {"1er. Parcial", "2do. Parcial", "3er. Parcial", "Examen"})
                runOnce("Calculo Promedios Notas", "cal_prom", period + u'#' + row[0],
                        "Seguro de Calcular Promedio\n" + row + "  " + period + " ?",
                        "Ok!  Calculado Promedio");
        open("Calculo Promedios Notas", "cal_prom", [&](Screen& screen) {
            press(screen, " Calcular Promedio Definitivo", "Promedio Definitivo por Materia ?", resultsDone);
            EXPECT_TRUE(screen.isOpen());
        });
    }

    // Shared by both behaviour screens. The two quimestres go first because the year's letter is
    // drawn from theirs.
    void pressQuimestresAndYear(Screen& screen)
    {
        press(screen, "Calcular Promedio 1er. Quimestre",
              "Comportamiento del 1er Quimestre\nIgual al del 3er. Parcial, continuar ?", behaviourDone);
        press(screen, "Calcular Promedio 2do. Quimestre", "Comportamiento del 2do Quimestre", behaviourDone);
        press(screen, "Calcular Promedio General", "Seguro de Calcular Comportamiento ?\nGeneral",
              behaviourDone);
    }

    void calculateBehaviour()
    {
        open("Calculo Comportamiento", "cal_comp", [&](Screen& screen) {
            press(screen, "1er 2do 3er Parcial", "Comportamiento\n1er. Quimestre ?", behaviourDone);
            press(screen, "1er 2do 3er Parcial#2", "Comportamiento\n2do. Quimestre ?", behaviourDone);
            pressQuimestresAndYear(screen);
        });
        const QString initial = "Calculo Comport. Inicial / 1.Grado";
        runOnce(initial, "cal_comp_i", "3er. Parcial", "1er. Quimestre  3er. Parcial ?", behaviourDone);
        runOnce(initial, "cal_comp_i", "3er. Parcial#2", "2do. Quimestre  3er. Parcial ?", behaviourDone);
        open(initial, "cal_comp_i", [&](Screen& screen) { pressQuimestresAndYear(screen); });
    }

    // Has to run before calculateResults. The four buttons ask their question as usual, get a Yes,
    // and then answer that the supplementary calculation has not been made.
    void seeTheResultsRefused()
    {
        open("Calculo Aprobados 8 Grado a 3 Curso", "cal_ap", [&](Screen& screen) {
            press(screen, " Calcular 8vo Grado a 3er Curso", "Aprobado-Reprobado ?", notClassified);
            press(screen, "Calcular", "Aprobado-Reprobado para¨=B1", notClassified);
        });
        open("Calculo Aprovechamiento Final", "cal_aprov", [&](Screen& screen) {
            press(screen, "Calcular", "Aprovechamiento final ?", notClassified);
            press(screen, "Calcular 8vo Grado a 3er Curso", "Aprovechamiento final ?", notClassified);
        });
    }

    void calculateResults()
    {
        const QString supplementary = "Calculo para Supletorios";
        // The supplementary batches come first because the results screens refuse to work without
        // them.
        runOnce(supplementary, "cal_supl", "Calcular 8vo Grado a 3er Curso",
                "Seguro de Calcular Supletorios ?", "Ok!  Calculado Supletorios en segundos=");
        runOnce(supplementary, "cal_supl", "Calcular SubGrupos", "Supletorios SubGrupos ?",
                "Ok!  Calculado Supletorios para SubGrupos");
        EXPECT_TRUE(mainWindow().shows("2026-0001"));
        runOnce("Calculo Aprobados 2 a 7 Grado", "cal_ap_2a7", " Calcular desde 2do a 7mo Grado",
                "Aprobado-Reprobado ?", resultsDone);
        runOnce("Calculo Aprobados 8 Grado a 3 Curso", "cal_ap", " Calcular 8vo Grado a 3er Curso",
                "Aprobado-Reprobado ?", resultsDone);
        runOnce("Calculo Aprovechamiento Final", "cal_aprov", "Calcular 8vo Grado a 3er Curso",
                "Aprovechamiento final ?", resultsDone);
    }
};

TEST_F(CalculationScreens, ASchoolGoesThroughEveryBatchInMenuOrder)
{
    using namespace estno;
    const Record ana = student();
    // The second list replaces the marks of the first quimestre. (7 + 8 + 8) / 3 is cut to 7.66,
    // whose 80 % is cut to 6.12; with 1.80 for the exam that is 7.92, and (7.92 + 9.00) / 2 =
    // 8.46.
    const Record maths =
        grades(ana, "B1 01", steadily(9_grade, "A") + entered(First, {7_grade, 8_grade, 8_grade, 9_grade}));
    // Subject 08 has no marks of its own: its components at 10 and 6 give it 8.00. ANA then
    // averages (7.92 + 8.00) / 2 = 7.96 and (9.00 + 8.00) / 2 = 8.50, in which the components do
    // not count again.
    grades(ana, "B1 08", {{mates::subg, "S"}});
    grades(ana, "B1 08A1", steadily(10_grade, "B"));
    const Record weakComponent = grades(ana, "B1 08A2", steadily(6_grade, "E"));
    const Record luis = student();
    // A supplementary mark of 6.99 falls short, so the subject gets a G beside its S and a final
    // grade of 0. With 6.00 and 4.00 LUIS averages 5.00.
    const Record lost =
        grades(luis, "B1 01", steadily(6_grade, "C") + FieldValues{{mates::suple, 6.99_grade}});
    grades(luis, "B1 02", steadily(4_grade, "C") + FieldValues{{mates::remedial, 9}});
    const Record eva = student("P4A");
    // 6.00 and 8.50 average 7.25, and EVA passes with one subject below seven.
    grades(eva, "P4 01", steadily(6_grade, "A"));
    grades(eva, "P4 02", steadily(8.5_grade, "A"));
    const Record ivo = student("I1A");
    // Letters for the two third partials are enough, since the quimestre takes its letter from
    // there. A and C then meet at B for the year.
    addInitialGrades(ivo, addSubject("I1 01", "EXPRESION"),
                     {{behaviour({First, 3}), "A"}, {behaviour({Second, 3}), "C"}});
    const Fields results{ap_re, aprov1q, aprov2q, aprov_q, aprov, gracia, compor};

    calculateComposites();
    calculateAverages();
    calculateBehaviour();
    seeTheResultsRefused();
    // The refused batches left the results alone. The B is there because behaviour had already
    // been calculated.
    EXPECT_EQ(held(ana, results), "- 0 0 0 0 false B");
    calculateResults();

    const Fields year{mates::nota1, mates::nota2, mates::suple_n, mates::gracia_n, mates::pro_def};
    EXPECT_EQ(held(maths, year), "7.92 9 _ _ 8.46");
    EXPECT_EQ(held(weakComponent, year), "6 6 S _ 7");
    EXPECT_EQ(held(lost, year), "6 6 S G 0");
    EXPECT_EQ(held(ana, results), "A 7.96 8.5 8.23 8.23 false B");
    EXPECT_EQ(held(luis, results), "R 5 5 5 0 true C");
    EXPECT_EQ(held(eva, results), "A 7.25 7.25 7.25 7.25 false A");
    EXPECT_EQ(held(ivo, {comp1, comp2, compor}), "A C B");
}

TEST_F(CalculationScreens, OneCourseIsCalculatedWhileAnotherAwaitsItsClassification)
{
    const Record ninth = student("B2A", {{estno::comp1, "A"}, {estno::comp2, "A"}});
    grades(ninth, "B2 01", {{mates::nota1, 7}, {mates::nota2, 8}});
    const Record eighth = grades(student(), "B1 01");

    open("Calculo para Supletorios", "cal_supl", [&](Screen& screen) {
        EXPECT_FALSE(screen.isChecked("8vo. (B1)"));
        // Escape leaves this screen open, unlike the components screen. A course typed as b2 is
        // read as B2, as the question shows.
        EXPECT_TRUE(screen.press(Qt::Key_Escape).isOpen());
        press(screen.fill("Grado/Curso :", "b2"), "Calcular", "Supletorios para:B2", "Ok!");
    });
    // B2 goes through while the B1 subject still has "-" in suple_n, so a course is not held up by
    // another one's missing classification.
    open("Calculo Aprobados 8 Grado a 3 Curso", "cal_ap",
         [&](Screen& screen) { press(screen.click("9no. (B2)"), "Calcular", "para¨=B2", resultsDone); });
    EXPECT_EQ(ninth[estno::ap_re].text(), "A");
    EXPECT_EQ(eighth[mates::suple_n].text(), "-");

    eighth.markDeleted();
    // This student is the third one created, hence 2026-0003, and has no grades. With cerrado set
    // to SI the run names that code and still finishes, giving the ninth-year student (7 + 8) / 2
    // = 7.50.
    student("B2A");
    run.settings.set(it::cerrado, "SI");
    open("Calculo Aprovechamiento Final", "cal_aprov", [&](Screen& screen) {
        user.expectQuestion("Aprovechamiento final ?", Answer::Yes);
        user.expectMessage("Error en: 2026-0003");
        user.expectMessage(resultsDone);
        screen.click("Calcular");
    });
    EXPECT_EQ(ninth[estno::aprov], 7.5_grade);
}

TEST_F(CalculationScreens, NoAndEscapeLeaveTheScreenOpenWithoutANotice)
{
    const Record subject = grades(student(), "B1 01", steadily(8_grade, "A"));

    open("Calculo Promedios Notas", "cal_prom", [&](Screen& screen) {
        user.expectQuestion("1er. Parcial ?", Answer::No);
        screen.click("1er. Parcial");
        // From here the question is left with Escape in spite of the queued Yes. Neither attempt
        // may calculate: the components hold 8.00, so a run would have moved the partial away from
        // 0.
        user.pressesEscape = true;
        user.expectQuestion("1er. Parcial ?", Answer::Yes);
        EXPECT_TRUE(screen.click("1er. Parcial").isOpen());
    });

    EXPECT_EQ(subject[mates::partial({First, 1})], 0_grade);
}

} // namespace
} // namespace tavorin
