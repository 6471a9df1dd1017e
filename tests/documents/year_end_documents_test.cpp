/*
 * Checks what a pupil's year comes to on paper: the rows and verdicts returned by promotionResults
 * and gradeSheetResults, then the certificates, grade sheets, class lists and workbook produced
 * from the certificado screen. Pupils, subjects and grades are stored first, and both the result
 * functions and the screen work from them through the shared run. Tests that need the screen hand
 * open() a script that clicks through it. Messages, questions and forms are announced to user
 * before the click that raises them, so the order of those lines matters.
 */
#include "documents/rules/year_end_documents.h"

#include "documents/certificate_school.h"
#include "support/saved_workbook.h"

namespace tavorin {
namespace {

using namespace estno;
using enum Quimestre;

class YearEndDocuments : public CertificateSchool {
protected:
    // The form has to be announced before the menu choice that brings it up, because the script is
    // run against the screen from there.
    void open(const User::Script& script)
    {
        user.expectForm("certificado", script);
        choose("LISTADOS", "MINISTERIO", "Promoción / Hoja / Registro");
    }

    // Stores a definitive grade directly, so these tests need no calculation on the screen first.
    // The absences all go in as unjustified ones of the second quimestre. Each call also adds the
    // subject itself, hence one call per cod_mat.
    void subject(const Record& student, const QString& cod_mat, Grade definitive,
                 const FieldValues& ofSubject = {}, int absences = 0)
    {
        addGrades(student, addSubject(cod_mat, "MATERIA " + cod_mat.right(2), ofSubject),
                  {{mates::pro_def, definitive}, {mates::unjustified(Second), absences}});
    }

    // Packs the results into one string, so a single comparison covers the content, number and
    // order of the rows. An empty field reads as _, which is how a subject without grades becomes
    // "B1 04 _ _ _". Every name must exist in the row's table, since the lookup is dereferenced at
    // once.
    static QString rows(const SubjectResults& results, const QStringList& fields)
    {
        QStringList lines;
        for (const Record row : results.rows) {
            Fields wanted;
            for (const QString& name : fields)
                wanted.push_back(*row.table().field(name));
            lines << held(row, wanted);
        }
        return lines.join(u'|');
    }
};

TEST_F(YearEndDocuments, TheLastSubjectThatGoesWrongDecidesThePromotion)
{
    const Record ana = student();
    // Sits exactly on the passing side: 7 is enough and 18 absences do no harm. The orden value 09
    // moves it behind B1 04, although its code is the lowest.
    subject(ana, "B1 01", 7_grade, {{mater::orden, "09"}}, 18);
    subject(ana, "B1 02", 6.99_grade);
    // The 9 would pass, but 20 absences are more than the 19.4 in h_falta, so the row reports
    // absences instead of a result.
    subject(ana, "B1 03", 9_grade, {{mater::h_falta, 19.4_dec}}, 20);
    addSubject("B1 04", "SIN NOTAS");
    // A grade of 2 that must not matter: the code with the A1 ending appears in none of the
    // expected rows.
    subject(ana, "B1 01A1", 2_grade);

    const SubjectResults promotion = promotionResults(run, ana, Printing::Single);
    EXPECT_EQ(rows(promotion, {"cod_mat", "ap_re", "promo", "curso2"}),
              "B1 02 REPROBADO NO _|B1 03 faltas -f Problemas en faltas|B1 04 _ _ _|"
              "B1 01 PROMOVIDO SI Noveno Grado de Educación General Básica");
    // Two subjects go wrong, B1 02 by its grade and B1 03 by absences. B1 03 comes later, so its
    // reason becomes the verdict; neither the blank B1 04 nor the passed B1 01 after it changes
    // that. The grade sheet gives its own wording for the same data.
    EXPECT_EQ(promotion.verdict(), "PROBLEMAS EN FALTAS");
    EXPECT_EQ(gradeSheetResults(run, ana, Printing::Single).verdict(), "NO ES PROMOVIDO.");
}

TEST_F(YearEndDocuments, EachDocumentTakesItsOwnSubjectsAndOnlyTheGradeSheetFailsAPrimaryPupil)
{
    const Record ana = student("P5A");
    // The cuan value S sets this subject apart: its 9.5 comes back in proy_aux, and it goes to the
    // end of the list in all but the single promotion.
    subject(ana, "P5 01", 9.5_grade, {{mater::cuan, "S"}});
    subject(ana, "P5 02", 6.5_grade);
    // With promocion NO the subject is left out of both promotions and of the single grade sheet;
    // only the continuous grade sheet lists it.
    subject(ana, "P5 03", 8_grade, {{mater::promocion, "NO"}});
    const QStringList fields{"cod_mat", "promo"};

    EXPECT_EQ(rows(promotionResults(run, ana, Printing::Single), fields), "P5 01 SI|P5 02 SI");
    EXPECT_EQ(promotionResults(run, ana, Printing::Single).proy_aux, 9.5_grade);
    EXPECT_EQ(rows(promotionResults(run, ana, Printing::Continuous), fields), "P5 02 SI|P5 01 SI");
    // The same 6.5 that reads SI in the promotion reads NO here, so the two documents cannot share
    // one pass rule for primary courses.
    EXPECT_EQ(rows(gradeSheetResults(run, ana, Printing::Single), fields), "P5 02 NO|P5 01 SI");
    EXPECT_EQ(rows(gradeSheetResults(run, ana, Printing::Continuous), fields), "P5 02 NO|P5 03 SI|P5 01 SI");
}

TEST_F(YearEndDocuments, EveryCourseLeadsToTheNext)
{
    // Only the beginning of each text is compared, as the full name may go on, for instance
    // "Noveno Grado de Educación General Básica". DD has no next course and gives Error.
    for (const auto& [course, next] : {std::pair{"I1", "Nivel Inicial 2"},
                                       {"I2", "Primer Grado"},
                                       {"P0", "Primer Grado"},
                                       {"P7", "Octavo Grado"},
                                       {"B3", "Primer Curso"},
                                       {"D3", "Graduado"},
                                       {"DD", "Error"}})
        EXPECT_TRUE(promotedTo(run.settings, course).startsWith(next)) << course;
}

TEST_F(YearEndDocuments, AHandWorkedClassGoesFromItsGradesToItsCertificates)
{
    const Record language = addSubject("B1 01", "LENGUA", {{mater::area, "LETRAS"}});
    const Record maths = addSubject("B1 02", "MATEMÁTICA", {{mater::area, "CIENCIAS"}});
    // The two tens must not reach the general average: with them it would be 26.05 / 3 = 8.68
    // instead of 8.02.
    const Record projects = addSubject("B1 03", "HUERTO", {{mater::cuan, "S"}});
    const auto year = [&](const Record& student, const Record& subject, Grade first, Grade second,
                          Grade suple = {}) {
        addGrades(student, subject, {{mates::nota1, first}, {mates::nota2, second}, {mates::suple, suple}});
    };
    const Record ana = addStudent("ANDRADE", "ANA");
    // The mean is 9.055 and 9.05 is expected, so averages are cut to two decimals, not rounded up.
    year(ana, language, 9_grade, 9.11_grade);
    // The mean of 6.25 fails, and the 8 in suple then passes the subject with 7.00, not with 8.
    // The general average follows as (9.05 + 7.00) / 2 = 8.025, cut to 8.02.
    year(ana, maths, 6_grade, 6.5_grade, 8_grade);
    year(ana, projects, 10_grade, 10_grade);
    // Here the supplementary 4 does not rescue the 5.50, which provides the pupil who is not
    // promoted.
    year(addStudent("BRAVO", "EVA"), maths, 5_grade, 6_grade, 4_grade);
    year(addStudent("CUEVA", "LUIS", "B1A", {{sexo, "M"}}), language, 8.2_grade, 8.2_grade);

    open([&](Screen& screen) {
        EXPECT_FALSE(screen.isEnabled("continuo"));
        user.expectQuestion("Seguro de Calcular", Answer::Yes);
        screen.click("Filtrar Paral").click("Calcular Notas");

        EXPECT_TRUE(print(screen, "Imprimir#2", "hoj_cal")
                        .shows({"ANDRADE ANA", "LENGUA 9.00 9.11 9.05 9.05 PROMOVIDO",
                                "MATEMÁTICA 6.00 6.50 6.25 8.00 7.00 PROMOVIDO", "Promedio general 8.02"}));
        const Printed certificate = print(screen, "Imprimir", "cer_promoc");
        EXPECT_TRUE(certificate.shows({"la estudiante ANDRADE ANA", "LENGUA 9,05 NUEVE COMA CERO CINCO",
                                       "MATEMÁTICA 7,00 SIETE", "8,02 OCHO COMA CERO DOS", "EX EXCELENTE",
                                       "es promovida al Noveno Grado"}));
        EXPECT_FALSE(certificate.has("HUERTO"));

        // The certificate of a failed pupil is refused with a message, while the grade sheet only
        // asks. Answering No prints nothing, and Yes goes on to the printed sheet.
        user.expectMessage("No aprobado\nBRAVO");
        screen.clickCell(1, "CEP").click("Imprimir");
        user.expectQuestion("No aprobado\nDesea continuar ?", Answer::No);
        screen.click("Imprimir#2");
        user.expectQuestion("No aprobado", Answer::Yes);
        EXPECT_TRUE(
            print(screen, "Imprimir#2", "hoj_cal").shows({"5,50 4,00 0,00 REPROBADO", "NO ES PROMOVIDO."}));

        EXPECT_TRUE(print(screen, "continuo", "cer_promoc")
                        .shows({"el estudiante CUEVA LUIS", "8,20 OCHO COMA VEINTE", "es promovido al"}));
        // The continuous run leaves no row selected, so a row has to be clicked before the next
        // single print.
        EXPECT_EQ(screen.currentRow(), -1);
        // The absences are written straight to the table with no new calculation, yet the next
        // certificate reports them.
        run.open(tables::G_MATES).first(apellid == "ANDRADE").set(mates::unjustified(First), 19);
        EXPECT_TRUE(print(screen.clickCell(0, "CEP"), "Imprimir", "cer_promoc")
                        .has("resultado: PROBLEMAS EN FALTAS."));
        EXPECT_FALSE(screen.click("Básica 2").isEnabled("continuo"));
        EXPECT_TRUE(screen.click("Bachiller 2").isEnabled("continuo"));

        // Announced twice because the one continuous run raises the same message two times.
        user.expectMessage("No existe archivo de impresión: imp/hoj_cal1");
        user.expectMessage("No existe archivo de impresión: imp/hoj_cal1");
        screen.clickCell(1, "CEP").click("Modelo 2").click("continuo#2");
        user.expectForm("modi_repo");
        screen.click("mod");
    });
}

TEST_F(YearEndDocuments, TheSelectionNarrowsTheListUntilSomethingReplacesIt)
{
    // Each pupil from A to D stands for one way of passing and must be found under one option
    // only. B also has suple SI like C, but remed NO keeps B under Supletorio; E has suple SI too,
    // but failed.
    addStudent("A", "", "B1A", {{ap_re, "A"}});
    addStudent("B", "", "B1A", {{ap_re, "A"}, {suple, "SI"}, {remed, "NO"}});
    addStudent("C", "", "B1A", {{ap_re, "A"}, {suple, "SI"}, {remed, "SI"}});
    addStudent("D", "", "B1A", {{ap_re, "A"}, {remed, "SI"}, {graci, "SI"}});
    addStudent("E", "", "B1A", {{ap_re, "R"}, {suple, "SI"}});
    addStudent("F", "", "B2A", {{estno::faltas, "SI"}, {cod_ext, "002"}});
    addStudent("G", "", "B2A", {{estno::faltas, "SI"}, {reti, "S"}});

    open([&](Screen& screen) {
        const auto listed = [&] { return screen.cells("Apellidos / Nombres").join("").remove(u' '); };
        for (const auto& [option, names] :
             {std::pair{"Aprobados", "A"}, {"Supletorio", "B"}, {"Remedial", "C"}, {"Gracia", "D"}}) {
            screen.click(option);
            EXPECT_EQ(listed(), names);
        }
        EXPECT_TRUE(screen.click("Filtrar Paral").isChecked("Todos"));
        // Four of the five pupils in B1A passed, which is the total the printed list must state.
        EXPECT_TRUE(
            print(screen.click("Solo Aprobados"), " Imprim", "reg_ren1").has("Total de estudiantes: 4"));
        screen.click("Solo Aprobados").click("Reset");
        // Reset does not bring E back: the list still holds the passed pupils.
        EXPECT_EQ(listed(), "ABCD");

        // Printing this list replaces the selection on screen as well. F shows up although from
        // another class and campus, while G, with the same faltas mark, is kept out by reti S.
        print(screen.click("Todos"), "Imprimir#4", "perdido_f1");
        EXPECT_EQ(listed(), "F");
    });
}

TEST_F(YearEndDocuments, TheWorkbookLeavesARowBetweenClassesAndNoAnnualGradeOfZero)
{
    addStudent("ANDRADE", "ANA", "D3ZA",
               {{cedula, "0102030400"},
                {aprov1q, 7.5_grade},
                {aprov2q, 7.75_grade},
                {aprov_q, 7.62_grade},
                {recup, "NO"},
                {suple, "SI"},
                {aprov, 8_grade}});
    // Has no grades at all, to show how an empty year is written.
    addStudent("BRAVO", "EVA", "D3ZB");
    open([&](Screen& screen) { screen.click("Enviar a Excel Rendimiento Anual"); });

    const SavedWorkbook sheet{user.opened.value(0)};
    EXPECT_EQ(sheet["A3"], "Año Lectivo: 2026-2027");
    EXPECT_EQ(sheet.row(5).join(u'|'), "EsPa|||1.Q.|2.Q.|Quim|pera|torio|dial|cia|Anual");
    // Only SI is carried over: suple fills its column, while the NO in recup leaves a blank.
    EXPECT_EQ(sheet.row(6).join(u'|'), "D3ZA|0102030400|ANDRADE ANA|7.5|7.75|7.62||SI|||8");
    // Row 7 stays free because the class changes from D3ZA to D3ZB. The quimestre columns show 0,
    // but the row ends there, with no annual grade.
    EXPECT_EQ(sheet.row(8).join(u'|'), "D3ZB||BRAVO EVA|0|0|0");
    EXPECT_EQ(sheet.cell("D6").format, "0.00");
    EXPECT_NE(sheet.cell("D8").format, "0.00");
}

TEST_F(YearEndDocuments, EveryLayoutHoldsEighteenSubjectsAndTheLongestNamesOnOnePage)
{
    const FieldValues passed{{ap_re, "A"},          {aprov1q, 8.44_grade}, {aprov2q, 8.65_grade},
                             {aprov_q, 8.54_grade}, {aprov, 8.54_grade},   {comp1, "A"},
                             {comp2, "B"},          {compor, "B"},         {suple, "SI"},
                             {cedula, "0102030400"}};
    const Record student =
        addStudent(longestSurnames, longestNames, "D3ZA", passed + FieldValues{{estno::faltas, "SI"}});
    // Adds 39 more pupils, making a class of 40, so the class lists must fit on one page too. Only
    // the first pupil has faltas SI, hence "Estudiantes: 1" below.
    for (int i = 1; i < 40; ++i)
        addStudent("ZAMBRANO LOOR", "JUAN CARLOS", "D3ZA", passed);
    const QStringList names{"LENGUA Y LITERATURA", "MATEMÁTICA", "PROBLEMAS DEL MUNDO CONTEMPORÁNEO ACTUAL"};
    const QStringList areas{"CIENCIAS NATURALES", "EDUCACIÓN CULTURAL Y ARTÍSTICA",
                            "MÓDULO INTERDISCIPLINAR DE EMPRENDEDORES"};
    // Runs from 10 to 27, which gives eighteen subjects with two-digit endings. Marks climb from
    // 6.44 + 1.00 = 7.44 to 9.14, and f_tot from 4 to 21, so three subjects exceed 18, the number
    // expected as "Asignaturas: 3".
    for (int i = 10; i < 28; ++i) {
        const Grade mark = Grade::fromHundredths(644 + 10 * i);
        const Record subject = addSubject("D3Z" + QString::number(i), names[i % 3],
                                          {{mater::area, areas[i % 3]}, {mater::cuan, i == 27 ? "S" : "N"}});
        addGrades(student, subject,
                  {{mates::nota1, mark},
                   {mates::nota2, mark},
                   {mates::pro_not, mark},
                   {mates::pro_def, mark},
                   {mates::justified(First), 2},
                   {mates::unjustified(First), 3},
                   {mates::f_tot, i - 6},
                   {mates::behaviour(First), "A"},
                   {mates::behaviour(Second), "B"},
                   {mates::comp0, "B"}});
    }
    // Each entry holds the option to choose, the button that prints, the layout expected and a
    // text that shows the layout was filled with its own data. The #2, #3 and #4 endings tell
    // apart controls with the same caption.
    const std::vector<std::array<const char*, 4>> documents{
        {"Básica 1", "Imprimir", "cer_promoc", "7,44 SIETE COMA CUARENTA Y CUATRO"},
        {"Básica 2", "Imprimir", "cer_promoc1", "PROMOVIDO"},
        {"Bachiller 1", "Imprimir", "cer_promoc2", "último curso del Bachillerato"},
        {"Bachiller 2", "Imprimir", "cer_promoc3", "CONTABILIDAD"},
        {"Modelo 1", "Imprimir#2", "hoj_cal", "7,44 7,44 7,44 7,44"},
        {"Modelo 2", "Imprimir#2", "hoj_cal1", "180 18,0 2 3"},
        {"Modelo 3", "Imprimir#2", "hoj_cal2", "A B B"},
        {"1. (1Q. 2Q. Prom.)", " Imprim", "reg_ren1", "8,44 8,65 8,54"},
        {"2. (1Q. 2Q. Prom. Suple)", " Imprim", "reg_ren2", "8,54 SI 8,54"},
        {"3. (Prom. Comp. Aprov.)", " Imprim", "reg_ren3", "8,54 B 8,54"},
        {"4. (Aprov. Equivale)", " Imprim", "reg_ren4", "8,54 Alcanza"},
        {"5. (Aprov. Num. y Let.)", " Imprim", "reg_ren5", "OCHO COMA CINCUENTA Y CUATRO"},
        {"6. (Aprov. Comport.)", " Imprim", "reg_ren6", "8,54 A B B"},
        {"Modelo 1#2", "Imprimir#3", "cer_comp1", "B ("},
        {"Modelo 2#2", "Imprimir#3", "cer_comp2", "Primer quimestre A"},
        {"con Materias", "Imprimir#4", "perdido_f2", "Asignaturas: 3"},
        {"Nomina", "Imprimir#4", "perdido_f1", "Estudiantes: 1"}};

    open([&](Screen& screen) {
        screen.fill("Curso:", "D3").click("Filtrar Paral");
        for (const auto& [option, button, layout, text] : documents) {
            // The option is clicked first because it decides which layout the button prints.
            const Printed printed = print(screen.click(option), button, layout);
            EXPECT_TRUE(printed.shows({"VILLAVICENCIO", text})) << layout;
            EXPECT_EQ(printed.pages(), 1) << layout;
        }
    });
}

} // namespace
} // namespace tavorin
