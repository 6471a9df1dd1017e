/*
 * Drives the student browser and the screens around it: quick edit, class edit, mail addresses,
 * withdrawals and disabilities. Four fixed students differ in sex, class, campus, folio, date and
 * enrolment, so that each filter and order gives a recognisable list. A case opens a screen
 * through the menu, compares the listed digits after each click, and afterwards reads the
 * students' and grade records to see what was stored. Filter, order and current row carry over
 * from click to click, so steps within a script can't be rearranged freely.
 */
#include "support/printed.h"
#include "support/school.h"

namespace tavorin {
namespace {

using namespace estno;
using L = QStringList;

struct Browser : testing::Test, School {
    Browser()
    {
        // The student members below are initialised before this body runs, so the four exist by
        // now. A case that needs the lock or the order by sex changes the setting itself.
        addArtwork();
        add(tables::G_EXTEN, {{cod_ext, "002"}, {extensiones::nom_ext, "NORTE"}});
        run.settings.set(it::bloqueo, "NO");
        run.settings.set(it::sexo, "NO");
    }

    void browse(User::Script script)
    {
        user.expectForm("f_e_ver", std::move(script));
        choose("ESTUDIANTES", "Ver Estudiantes");
    }

    // The last digit of each listed code.
    static QString listed(const Screen& screen)
    {
        // Digits are joined in row order, so one string checks filter and order together. It needs
        // non-empty codes, since back() must not be called on an empty string, and fewer than ten
        // students to stay unambiguous.
        QString digits;
        for (const QString& code : screen.cells("num_mat"))
            digits += code.back();
        return digits;
    }

    // Declaration order gives the codes: ZURITA is 2026-0001, MORA 0002, MORALES 0003 and ANDRADE
    // 0004. Moving a member would change the expected digits.
    Record zurita =
        addStudent("ZURITA LEÓN", "ANA", "B1A", {{sexo, "F"}, {folio, 30}, {fec_mat, QDate{2026, 8, 2}}});
    Record mora =
        addStudent("MORA VEGA", "PEDRO", "B1B", {{sexo, "M"}, {folio, 4}, {fec_mat, QDate{2026, 8, 9}}});
    Record morales =
        addStudent("MORALES", "EVA", "B1A",
                   {{sexo, "F"}, {matri, "X"}, {cod_ext, "002"}, {folio, 0}, {fec_mat, QDate{}}});
    Record andrade =
        addStudent("ANDRADE", "LUIS", "D1AA", {{sexo, ""}, {folio, 100}, {fec_mat, QDate{2026, 8, 1}}});
};

TEST_F(Browser, TheLastFilterChosenHoldsUnderEveryOrder)
{
    browse([&](Screen& screen) {
        // A vector, because each step builds on the one before and some controls occur twice. A
        // new order keeps the filter: Si Mat. under Fecha gives 412, then Num_mat gives 124. A new
        // filter replaces the old one: Femenino brings back 3, who is not enrolled. Reset restores
        // code order and keeps the filter, Reset#2 drops both. A missing date sorts first, and
        // Otros finds the student with no sex entered.
        for (const auto& [control, rows] : std::vector<std::pair<QString, QString>>{{"Curso", "3124"},
                                                                                    {"Apellidos", "4231"},
                                                                                    {"Folio", "3214"},
                                                                                    {"Fecha", "3412"},
                                                                                    {"Si Mat.", "412"},
                                                                                    {"Num_mat", "124"},
                                                                                    {"Femenino", "13"},
                                                                                    {"Apellidos", "31"},
                                                                                    {"Reset", "13"},
                                                                                    {"No Mat.", "3"},
                                                                                    {"Otros", "4"},
                                                                                    {"Todos", "1234"},
                                                                                    {"Masculino", "2"},
                                                                                    {"Reset#2", "1234"}})
            EXPECT_EQ(listed(screen.click(control)), rows) << control.toStdString();

        EXPECT_EQ(listed(screen.pick("Extensión:", "002")), "3");
        EXPECT_EQ(screen.text("nom_ext"), "NORTE");
    });
}

TEST_F(Browser, AClassCombinesWithTheFilterAndAnEmptyOneClearsEverything)
{
    browse([&](Screen& screen) {
        EXPECT_EQ(listed(screen.click("Filtrar")), "31");
        // A space means every parallel of the course, so MORA of B1 B joins the two of B1 A, in
        // order of surname.
        EXPECT_EQ(listed(screen.fill("pa_aux", " ").click("Filtrar")), "231");
        run.settings.set(it::sexo, "SI");
        // The setting is read at the click, not when the form opens: women now come before men,
        // each by name. Si Mat. then removes 3 and keeps the class.
        EXPECT_EQ(listed(screen.click("Filtrar")), "312");
        EXPECT_EQ(listed(screen.click("Si Mat.")), "12");

        addLayouts(run, {"alumnos"});
        const Printed list = expectPreview(user, "alumnos");
        screen.click("Imprimir");
        EXPECT_TRUE(list.shows({"ZURITA", "MORA VEGA", "Total de estudiantes: 2"}));

        user.expectMessage("No existe curso / paralelo: P3 C");
        // A class that does not exist clears the enrolment filter too, not just the class.
        EXPECT_EQ(listed(screen.fill("cu_aux", "p3").type("c\n\n")), "1234");
    });
}

TEST_F(Browser, ASearchSettlesForTheLongestBeginning)
{
    browse([&](Screen& screen) {
        screen.click("buscar:").type("moralx\n\n");
        // No surname begins with MORALX, so the text is cut back until MORAL finds MORALES.
        EXPECT_EQ(screen.text("buscar:"), "MORAL");
        EXPECT_EQ(screen.cell(screen.currentRow(), "num_mat"), "2026-0003");

        // Sorted by first name the list runs ANA, EVA, LUIS, PEDRO, which puts the match for P in
        // row 3.
        EXPECT_EQ(listed(screen.fill("buscar:", "p").click("nombre")), "1342");
        EXPECT_EQ(screen.currentRow(), 3);

        EXPECT_EQ(screen.fill("buscar:", "xyz").click("apellido").currentRow(), -1);
        EXPECT_EQ(screen.text("buscar:"), "XYZ");
        // The failed search left no current row, so neither button may open a form or ask a
        // question.
        screen.click("Editar").click("Elimina");
    });
}

TEST_F(Browser, OnlyAStudentWhoIsNotEnrolledIsDeleted)
{
    browse([&](Screen& screen) {
        user.expectQuestion("Seguro de Eliminar Alumno ?2026-0001ZURITA LEÓN", Answer::Yes);
        // The refusal comes after the Yes, and before the record is stamped: fec_cambio is still
        // blank at the end.
        user.expectMessage("Primero debe anular matricula");
        screen.click("Elimina");
        user.expectQuestion("2026-0003", Answer::No);
        screen.clickCell(2, "curso").click("Elimina");
        EXPECT_EQ(listed(screen), "1234");
        user.expectQuestion("2026-0003", Answer::Yes);
        EXPECT_EQ(listed(screen.click("Elimina")), "124");
    });
    EXPECT_TRUE(zurita.isBlank(fec_cambio));
    // Deleting stamps the record first, and the handle can still read the deleted row.
    EXPECT_EQ(morales[ini_cambio], "ADM");
}

TEST_F(Browser, TheQuickEditFollowsTheListButNotOutOfItsFilter)
{
    browse([&](Screen& screen) {
        screen.click("Femenino").click("Apellidos").click("Editar").click("Editar");
        EXPECT_EQ(morales[fec_cambio], run.now());
        // Editar returns the list to code order, 13 instead of the 31 of Apellidos, but stays on
        // MORALES, whose record is stamped and edited next.
        EXPECT_EQ(listed(screen), "13");

        Screen edit = user.modeless("f_e_mod");
        edit.fill("Sexo :", "m").type("2\n77\n");
        // Typing m takes her out of the Femenino filter, yet the folio that follows still goes to
        // her and not to ZURITA, the one left in the list.
        EXPECT_EQ(morales[sexo], "M");
        EXPECT_EQ(morales[folio], 77);
        EXPECT_EQ(zurita[folio], 30);

        screen.clickCell(0, "curso");
        edit.fill("Nombres :", "ana maría");
        EXPECT_EQ(screen.cell(0, "Apellidos - Nombres"), "ZURITA LEÓN ANA MARÍA");
    });
    // The modeless edit form must not outlive the browser it follows.
    EXPECT_FALSE(user.hasModeless("f_e_mod"));
}

TEST_F(Browser, AStudentCodeChangesOnlyToAFreeOneAndOnlyBeforeHeHasGrades)
{
    const Record subject = addSubject("B1 01", "LENGUA");
    addGrades(mora, subject);
    addGrades(morales, subject);
    morales.markDeleted();

    browse([&](Screen& screen) {
        screen.click("Editar");
        Screen edit = user.modeless("f_e_mod");
        for (const auto& [code, refusal] : {std::pair{"2026-12", "forma 9999-9999"},
                                            {"../x-0001", "forma 9999-9999"},
                                            {"2026-0004", "ya pertenece"},
                                            {"2026-0003", "ya pertenece"}}) {
            // The first two codes break the pattern, 2026-0004 is ANDRADE's, and 2026-0003 still
            // counts as taken although MORALES is deleted. After each refusal the field shows the
            // old code again.
            user.expectMessage(refusal);
            EXPECT_EQ(edit.fill("Num_mat :", code).text("Num_mat :"), "2026-0001");
        }
        edit.fill("Num_mat :", "2026-0009");
        // ZURITA has no grades, so the change is accepted and she moves to the end. Row 0 is now
        // MORA, whose grade record blocks his change.
        EXPECT_EQ(listed(screen), "249");

        screen.clickCell(0, "curso");
        user.expectMessage("registros de notas");
        edit.fill("Num_mat :", "2026-0008");
    });
    EXPECT_EQ(zurita[num_mat], "2026-0009");
    EXPECT_EQ(mora[num_mat], "2026-0002");
}

TEST_F(Browser, TheClassEditCarriesTheParallelIntoHisGradeRecords)
{
    for (const auto& [symbol, name, campus] : {std::tuple{"D1A", "CIENCIAS", "001"},
                                               {"D2A", "CIENCIAS", "001"},
                                               {"D2C", "CONTABILIDAD", "001"},
                                               {"D2T", "TURISMO", "002"}})
        add(tables::G_ESPEC, {{espec::simbolo, symbol}, {espec::descrip, name}, {cod_ext, campus}});
    const Record subject = addSubject("D1A01", "FÍSICA");
    const Record his = addGrades(andrade, subject);
    const Record hers = addGrades(zurita, subject);
    run.context.doc_aux = "LUNA RIOS PEDRO";

    browse([&](Screen& screen) {
        user.expectForm("f_e_edit", [&](Screen& edit) {
            EXPECT_TRUE(edit.shows("\"A\" A: CIENCIAS"));
            EXPECT_FALSE(edit.isChecked("1ro. (D1)"));
            edit.click("2do. (D2)").click("K").click("Especialidades");
            // The list offers the specialties of the chosen course D2 at campus 001: D1A belongs
            // to another course, D2T to campus 002.
            EXPECT_EQ(edit.openList(), (L{"D2A", "D2C"}));
            EXPECT_EQ(edit.pick("D2C").text("Especialidad"), "C: CONTABILIDAD");

            user.expectQuestion("Seguro de cambiar ?", Answer::No);
            edit.type("\n");
            EXPECT_EQ(his[paral] + andrade[paral], "AA");
            user.expectQuestion("Seguro de cambiar ?", Answer::Yes);
            EXPECT_FALSE(edit.type("\n").isOpen());
        });
        screen.clickCell(3, "curso").click("Curso Especialidad Paralelo");
        EXPECT_EQ(andrade[curso] + andrade[estno::espec] + andrade[paral], "D2CK");
        // The class boxes follow the edit.
        EXPECT_EQ(screen.text("Curso :") + screen.text("Paral :"), "D2K");

        user.expectForm("f_e_edit", [&](Screen& edit) {
            user.expectQuestion("Seguro de cambiar ?", Answer::Yes);
            edit.fill("Grado/Curso", "b3").click("Borrar Especialidad").click("Grabar");
        });
        screen.click("Curso Especialidad Paralelo");
    });
    EXPECT_EQ(andrade[curso] + andrade[estno::espec], "B3");
    // The grade record took the new parallel K but keeps course D1 through both edits; ZURITA's
    // record for the same subject keeps A.
    EXPECT_EQ(his[curso] + his[paral] + hers[paral], "D1KA");
    // The browser hands the class it left back to the run, keeping the teacher.
    EXPECT_EQ(run.context.pa_aux + run.context.doc_aux, "KLUNA RIOS PEDRO");
    // Unlike the quick edit, a class edit leaves no change stamp.
    EXPECT_TRUE(andrade.isBlank(fec_cambio));
}

TEST_F(Browser, ColumnsOpenForTypingAlsoUnderTheLock)
{
    const Record grades = addGrades(zurita, addSubject("B1 01", "LENGUA"));
    run.settings.set(it::bloqueo, "SI");
    run.configuration.supportCode = "SOP";
    logInAs(addAccount("SOP", "S"));

    browse([&](Screen& screen) {
        EXPECT_FALSE(screen.isEnabled("Editar"));
        EXPECT_FALSE(screen.isEnabled("Edita Todo"));
        // For this account the button opens the columns for typing instead of the class form. The
        // last Tab moves down a row, as does Enter, so the sexes go to MORA and MORALES and the
        // 123 to ANDRADE.
        screen.click("Curso Especialidad Paralelo").type("d1\tc\tf\t");
        screen.click("Sexo").type("f\nm\n");
        screen.click("Cédula").type("123\t");
    });
    // The final A is the grade record's parallel: typing F into the grid does not carry it over as
    // the class form does.
    EXPECT_EQ(zurita[curso] + zurita[estno::espec] + zurita[paral] + grades[paral], "D1CFA");
    EXPECT_EQ(mora[sexo] + morales[sexo] + andrade[cedula], "FM123");
}

TEST_F(Browser, TheFullSheetOpensOnTheStampedStudent)
{
    browse([&](Screen& screen) {
        user.expectForm("f_am_cr2",
                        [](Screen& sheet) { sheet.fill("Celular", "0990000001").click("Salir"); });
        screen.click("Apellidos").click("Edita Todo");
        // ANDRADE was row 0 by surname; back in code order the same student is row 3.
        EXPECT_EQ(screen.currentRow(), 3);
    });
    EXPECT_EQ(andrade[tel_est], "0990000001");
    EXPECT_EQ(andrade[ini_cambio], "ADM");
}

TEST_F(Browser, MailAddressesAreTypedDownAClassOfEnrolledStudents)
{
    user.expectForm("f_e_email", [&](Screen& screen) {
        EXPECT_EQ(listed(screen), "1234");
        EXPECT_EQ(listed(screen.fill("pa_aux", " ").click("Filtrar")), "21");
        // Enter moves down from MORA to ZURITA, as MORALES is not enrolled and not listed. The
        // second address has no Enter after it and is stored by moving on to the next control.
        screen.clickCell(0, "eMail").type("pedro@correo.example\nana@correo.example");
        EXPECT_EQ(listed(screen.pick("Extensión:", "001").click("Reset")), "124");
        EXPECT_EQ(listed(screen.click("Reset#2")), "1234");
    });
    choose("ESTUDIANTES", "Modifica email");
    EXPECT_EQ(mora[ema_e], "pedro@correo.example");
    EXPECT_EQ(zurita[ema_e], "ana@correo.example");
}

TEST_F(Browser, AStudentIsWithdrawnByKeyboardAndHisGradeRecordsFollowOnEveryWayOut)
{
    const Record subject = addSubject("B1 01", "LENGUA");
    const Record his = addGrades(mora, subject);
    const Record hers = addGrades(zurita, subject);

    user.expectForm("f_retirado", [&](Screen& screen) {
        EXPECT_EQ(listed(screen), "124");
        user.expectForm("f_retirado_edit", [&](Screen& edit) {
            EXPECT_FALSE(edit.has("Fecha:"));
            edit.press(Qt::Key_Down).press(Qt::Key_Down).type("\n\nCambio de ciudad\n");
            edit.photograph();
            EXPECT_FALSE(edit.type("\n").isOpen());
        });
        screen.press(Qt::Key_Down).type("\t\n");
        // Student and own grade record both hold C, ZURITA's record adds nothing, and the S shows
        // that a withdrawn student stays enrolled.
        EXPECT_EQ(mora[reti].text() + his[reti].text() + hers[reti].text() + mora[matri].text(), "CCS");
        EXPECT_EQ(mora[fec_ret], QDate(2026, 12, 9));
        EXPECT_EQ(screen.cell(1, "Observa"), "Cambio de ciudad");

        // Set to another day so that the next edit can show that changing the kind of withdrawal
        // keeps an existing date.
        mora.set(fec_ret, {2026, 11, 1});
        user.expectForm("f_retirado_edit", [&](Screen& edit) {
            EXPECT_TRUE(edit.isChecked("C= Redirado con carpeta"));
            edit.click("V=Retirado, pase a Vespertina").press(Qt::Key_Escape);
        });
        screen.click("Retirar Estudiante");
        // Closing with Escape carries the choice into the grade record just as Enter did; Salir
        // does the same below, where returning to normal attendance also clears date and remark.
        EXPECT_EQ(his[reti].text(), "V");
        EXPECT_EQ(mora[fec_ret], QDate(2026, 11, 1));

        user.expectForm("f_retirado_edit",
                        [](Screen& edit) { edit.click("[ ] = Asiste Normalmente").click("Salir"); });
        screen.click("Retirar Estudiante");
    });
    choose("ESTUDIANTES", "Retirados");
    EXPECT_EQ(mora[reti].text() + mora[observa] + his[reti].text(), "");
    EXPECT_TRUE(mora.isBlank(fec_ret));
}

TEST_F(Browser, TheWithdrawnPrintWhetherEnrolledOrNot)
{
    fill(morales, {{reti, "P"},
                   {fec_ret, QDate{2026, 10, 5}},
                   {observa, "La familia se traslada a otra provincia por trabajo del padre"}});
    andrade.set(reti, Withdrawal::Withdrawn);

    user.expectForm("f_retirado", [&](Screen& screen) {
        EXPECT_EQ(screen.fill("num_aux", "20260004").currentRow(), 2);
        // 2026-0003 is not enrolled and so not listed; the entry is cut back to 2026-000, the
        // longest beginning that matches. A 9 matches nothing from its first character and leaves
        // an exclamation mark.
        EXPECT_EQ(screen.fill("num_aux", "20260003").text("num_aux"), "2026-000");
        EXPECT_EQ(screen.fill("num_aux", "9").text("num_aux"), "!");
        EXPECT_EQ(listed(screen.fill("pa_aux", " ").click("Filtrar")), "12");

        user.expectMessage("No existe archivo de impresión");
        // Imprimir switches to the withdrawn, enrolled or not, before it looks for the layout, so
        // the list stays at 34 when printing fails. After a successful print it shows the four
        // students again.
        EXPECT_EQ(listed(screen.click("Imprimir")), "34");

        addLayouts(run, {"retirados"});
        const Printed list = expectPreview(user, "retirados");
        EXPECT_EQ(listed(screen.click("Imprimir")), "1234");
        EXPECT_TRUE(
            list.shows({"MORALES EVA B1 A P 05/10/2026", "ANDRADE LUIS D1A A S", "Total de retirados: 2"}));
        // The search goes back to enrolled students in order of surname, which leaves MORALES out.
        EXPECT_EQ(listed(screen.fill("Apellido:", "z").click("buscar#2")), "421");
    });
    choose("ESTUDIANTES", "Retirados");
}

TEST_F(Browser, DisabilitiesAreKeptAndPrintedForTheEnrolled)
{
    addLayouts(run, {"discapac"});
    fill(morales, {{capacidad, "Visual"}, {n_carne, "77"}});
    zurita.set(capacidad, "No");

    user.expectForm("discapac_edit", [&](Screen& screen) {
        EXPECT_EQ(listed(screen), "421");
        screen.type("17.4521\t ").pick("Auditiva").type("\t45\t").press(Qt::Key_Delete).type("KICHWA\t");
        EXPECT_EQ(listed(screen.click("Ext+Curso+Paral")), "124");
        // Campus 002 has MORALES alone, who is not enrolled, so nothing is listed. The next button
        // replaces the campus filter, and for the same reason her card 77 does not appear beside
        // ANDRADE's 45.
        EXPECT_EQ(listed(screen.pick("Filtrar Ext", "002")), "");
        EXPECT_EQ(listed(screen.click("con Carné")), "4");

        const Printed list = expectPreview(user, "discapac");
        // What counts is that capacidad holds something: ZURITA's No is printed, while MORA, who
        // has no entry, is left out.
        EXPECT_EQ(listed(screen.click("Imprimir")), "14");
        EXPECT_TRUE(list.shows({"ZURITA", "No", "ANDRADE", "Auditiva 45 17.4521 KICHWA"}));
    });
    choose("ESTUDIANTES", "Capacidades Diferentes");
}

} // namespace
} // namespace tavorin
