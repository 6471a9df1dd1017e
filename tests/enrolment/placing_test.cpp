/*
 * Drives the enrolment screens through a simulated user and checks both what they list and what
 * they leave in the student table. The fixture opens a form from the menu together with a script,
 * which clicks, types and reads the list while the form is up. Prompts are announced to the user
 * object ahead of the action that raises them, so the expect calls follow the order of the
 * dialogs. The tests then read the table itself in stored order, which tells a value that was
 * saved from one that was merely shown. Two tests call the dealing and the folio numbering
 * directly, without a screen.
 */
#include "enrolment/rules/dealing.h"
#include "enrolment/rules/folios.h"
#include "support/printed.h"
#include "support/processes.h"
#include "support/school.h"

namespace tavorin {
namespace {

using namespace estno;

struct Placing : testing::Test, School {
    Placing()
    {
        addArtwork();
        // A second campus beside 001, to which students added without a cod_ext belong. The
        // screens offer it by its name, NORTE, and store its code, 002.
        add(tables::G_EXTEN, {{cod_ext, "002"}, {extensiones::nom_ext, "NORTE"}});
    }

    void open(const QString& pad, const QString& bar, const QString& form, const User::Script& script)
    {
        // The script is handed over before the menu is used, because choose opens the form and the
        // script has to be waiting for it.
        user.expectForm(form, script);
        choose(pad, bar);
    }

    void automatic(const User::Script& script)
    {
        open("ACADEMICO", "Matriculas Automaticas", "matri_auto", script);
    }
    void groups(const User::Script& script) { open("ACADEMICO", "Agrupar Estudiantes", "grupos", script); }
    void transfer(const User::Script& script) { open("ACADEMICO", "Pase de Extensión", "ext_pase", script); }
    void dealing(const User::Script& script)
    {
        open("UTILITARIOS", "Sorteo PARALELOS", "f_sorteo_p", script);
    }
    void folios(const User::Script& script) { open("UTILITARIOS", "Enumeración Folio", "alu_folio", script); }

    Record addPromoted(const QString& surname, const QString& placement, FieldValues values = {})
    {
        // The defaults go in front, so a value from the caller comes later and wins: MORA with
        // matri N is stored as N, not X. The empty fec_mat lets a test see whether enrolling set
        // the date.
        values.insert(values.begin(), {{matri, "X"}, {mat_auto, "SI"}, {sexo, "F"}, {fec_mat, QDate{}}});
        return addStudent(surname, "EVA", placement, values);
    }

    // Of every student, in stored order.
    QString stored(const AnyField& field)
    {
        // There is no filter and no order, so the n-th value belongs to the student added n-th. An
        // empty value keeps its place between the commas: ",SI," is three students with the second
        // one filled.
        QStringList values;
        for (const Record& student : run.select(tables::G_ESTNO))
            values << student.value(field).text();
        return values.join(u',');
    }

    static QString surnames(const Screen& screen, const QString& column = "Apellidos - Nombres")
    {
        QStringList firstWords;
        for (const QString& name : screen.cells(column))
            firstWords << name.section(u' ', 0, 0);
        return firstWords.join(u' ');
    }
};

TEST_F(Placing, TheAutomaticRunEnrolsThePromotedAndLeavesTheEnrolledAlone)
{
    // PAZ carries what the run has to settle: a mat_ord of E that becomes O and an empty date,
    // while her folio of 0 has to stay 0.
    const Record debtor =
        addPromoted("PAZ", "D1AA", {{paral, ""}, {sta_col, "D"}, {mat_ord, "E"}, {folio, 0}});
    const Record early =
        addPromoted("RUIZ", "B2A", {{matri, "S"}, {mat_ord, "P"}, {fec_mat, QDate{2026, 8, 3}}});
    addPromoted("MORA", "B1A", {{matri, "N"}, {mat_auto, "NO"}});
    automatic([&](Screen& screen) {
        EXPECT_EQ(screen.text("Fecha de Matricula"), "09/12/2026");
        // After No the list still shows the two who are not enrolled. After Yes it turns to the
        // enrolled, RUIZ and PAZ, and MORA is passed over for her mat_auto of NO.
        user.expectQuestion("Seguro de Procesar a todos los estudiantes ?", Answer::No);
        screen.fill("Fecha de Matricula", "01092026").click(" Matricular Mat_Auto=SI");
        EXPECT_EQ(surnames(screen, "Apellid"), "MORA PAZ");

        user.expectQuestion("Seguro de Procesar a todos los estudiantes ?", Answer::Yes);
        EXPECT_EQ(surnames(screen.click(" Matricular Mat_Auto=SI"), "Apellid"), "RUIZ PAZ");
    });
    EXPECT_EQ(stored(matri), "S,S,N");
    EXPECT_EQ(debtor[mat_ord] + debtor[ini_cambio] + debtor.value(folio).text(), "OADM0");
    EXPECT_EQ(debtor[fec_mat], QDate(2026, 9, 1));
    // RUIZ was enrolled before the run, so her P and her date of 3 August stay, and the sum being
    // P alone shows that ini_cambio is still empty.
    EXPECT_EQ(early[mat_ord] + early[ini_cambio], "P");
    EXPECT_EQ(early[fec_mat], QDate(2026, 8, 3));
    EXPECT_TRUE(user.notices.contains("Procesando: 2026-0001"));
}

TEST_F(Placing, OneStudentIsEnrolledOnceHisPlacementHolds)
{
    // The specialty is keyed by grade and letter together: D1 on the form and a typed q find D1Q.
    add(tables::G_ESPEC, {{tavorin::espec::simbolo, "D1Q"}, {tavorin::espec::descrip, "QUÍMICA"}});
    addPromoted("ARCE", "B2A");
    const Record student = addPromoted("PAZ", "B3A", {{curso, "D1"}, {paral, ""}});
    addPromoted("RUIZ", "B2A");
    const auto place = [&](Screen& one) {
        const auto expectRefusal = [&](const QString& message) {
            user.expectMessage(message);
            one.click(" Matricular");
        };
        expectRefusal("Error de paralelo");
        user.expectMessage("Error en curso: I1");
        // I1 and B4 both bring the message, but after the first the cursor is still in curso,
        // while after the second, typed with a tab, it has moved on.
        EXPECT_TRUE(one.fill("curso", "i1").hasFocus("curso"));
        user.expectMessage("Error en curso: B4");
        EXPECT_FALSE(one.type("b4\t").hasFocus("curso"));
        one.click("1ro. (D1)").fill("Paralelo :", "c");
        // A blank specialty and an unknown one such as Z are refused with different texts, so both
        // are tried.
        expectRefusal("Error de especilidad");
        EXPECT_EQ(one.fill("espec", "z").text("esp1"), "error !!!");
        expectRefusal("Error de especialidad");
        EXPECT_EQ(one.fill("espec", "q").text("esp1"), "QUÍMICA");
        user.expectMessage("Matricula procesada");
        one.click("Vespertina").pick("Extensión:", "NORTE").click(" Matricular");
        EXPECT_FALSE(one.isOpen());
    };
    automatic([&](Screen& screen) {
        // Leaving with Salir enrols nobody but keeps the typed parallel: ARCE, the first in the
        // list, ends with matri X and paral D.
        user.expectForm("matri_auto1", [](Screen& one) { one.fill("paral", "d").click("Salir"); });
        screen.click(" Matricular").press(Qt::Key_Down);
        user.expectForm("matri_auto1", place);
        // The button's caption follows the current row. The down key has moved from ARCE to PAZ,
        // hence 2026-0002; once PAZ is enrolled and gone from the list, it names RUIZ, 2026-0003.
        screen.click("Matricular: 2026-0002");
        EXPECT_EQ(surnames(screen, "Apellid"), "ARCE RUIZ");
        EXPECT_TRUE(screen.has("Matricular: 2026-0003"));
    });
    EXPECT_EQ(stored(matri) + u' ' + stored(paral), "X,S,X D,C,A");
    EXPECT_EQ(student[mat_ord] + student[cod_ext] + student[ini_cambio], "V002ADM");
    EXPECT_EQ(student[fec_mat], run.today());
}

TEST_F(Placing, TheAutomaticListReturnsToThoseWhoAreNotEnrolled)
{
    addPromoted("RUIZ", "B1A");
    addPromoted("ARCE", "B2B");
    addPromoted("PAZ", "B2A");
    addStudent("MORA", "EVA", "B3A");
    automatic([&](Screen& screen) {
        EXPECT_EQ(surnames(screen.click("SI Matriculados"), "Apellid"), "MORA");
        // Sorting by class also drops the enrolled MORA again and lists the others as B1A, B2A,
        // B2B.
        EXPECT_EQ(surnames(screen.click("Curso+Paral"), "Apellid"), "RUIZ PAZ ARCE");
        EXPECT_FALSE(screen.isEnabled("matricular"));
        EXPECT_EQ(surnames(screen.fill("año :", "b2").click("Filtrar"), "Apellid"), "ARCE PAZ");
        // Rows count from 0. The search looks through the whole list by surname, ARCE PAZ RUIZ,
        // and settles for RUIZ at row 2, whom the B2 filter had hidden.
        EXPECT_EQ(screen.fill("buscar Apellido:", "rux").click("busca").currentRow(), 2);
        // MORA is in B3 but enrolled, so for this list the grade has nobody: it is reported as
        // missing and the filter is dropped.
        user.expectMessage("No existe curso / paralelo: B3 ");
        EXPECT_EQ(surnames(screen.fill("año :", "b3").click("Filtrar"), "Apellid"), "ARCE PAZ RUIZ");
        EXPECT_TRUE(screen.click("NO Matriculados").isEnabled("matricular"));
    });

    logInAs(addAccount("SEC", "S"));
    // With bloqueo at SI this account gets a message where the form would open, so no form is
    // announced.
    run.settings.set(it::bloqueo, "SI");
    user.expectMessage("este proceso esta bloqueado");
    choose("ACADEMICO", "Matriculas Automaticas");
}

TEST_F(Placing, AConditionIsTypedIntoTheList)
{
    addStudent("RUIZ", "EVA", "B2A");
    const Record student = addPromoted("ARCE", "B2B");
    addStudent("PAZ", "EVA", "B1A");
    open("ESTUDIANTES", "Matricula Condicional", "condicional", [&](Screen& screen) {
        // The list opens in stored order, so row 1 is ARCE. Enter leads from the condition to the
        // remark beside it, and si is stored in capitals.
        screen.clickCell(1, "Num_Mat").type("si\nFirmar el acta de compromiso\n");
        EXPECT_EQ(surnames(screen.click("Curso")), "PAZ RUIZ ARCE");
        // A blank pa_aux takes the whole grade, here B2 with its parallels A and B.
        EXPECT_EQ(surnames(screen.fill("pa_aux", " ").click("Filtrar")), "RUIZ ARCE");
        user.expectMessage("No existe curso / paralelo: B2 Z");
        // An unknown class leaves this list empty, unlike the automatic list, which goes back to
        // showing everyone not enrolled.
        EXPECT_EQ(screen.fill("pa_aux", "z").click("Filtrar").rows(), 0);
        EXPECT_EQ(surnames(screen.click("Quitar filtro")), "RUIZ ARCE PAZ");
        // The search first puts the list in surname order, ARCE PAZ RUIZ, so PAZ is at row 1; in
        // stored order she would be at row 2.
        EXPECT_EQ(screen.fill("ap_aux", "p").type("\n").currentRow(), 1);
        screen.click("Salir");
    });
    EXPECT_EQ(stored(mat_condic), ",SI,");
    EXPECT_EQ(student[observa1], "Firmar el acta de compromiso");
}

TEST_F(Placing, GroupsAreTypedOnlyAfterAskingAndPrintedAsListed)
{
    addLayouts(run, {"alumnos"});
    // With this setting F comes before M, which puts RUIZ of B1B ahead of ARCE of B1A.
    run.settings.set(it::sexo, "SI");
    addStudent("ARCE", "LUIS", "B1A", {{sexo, "M"}});
    addPromoted("RUIZ", "B1B");
    addStudent("PAZ", "EVA", "B2A");
    groups([&](Screen& screen) {
        // Until Modif. Grupo is clicked the cells take no entry; a Z that got through would show
        // in the stored groups at the end.
        screen.clickCell(0, "GRUPO").type("z\n");
        EXPECT_EQ(surnames(screen.fill("pa_aux", " ").click("Filtrar")), "RUIZ ARCE");
        // RUIZ in the first row gets B, Enter moves down and ARCE gets C, which is stored although
        // no Enter follows it.
        screen.click("Modif. Grupo").type("b\nc");
        const Printed list = expectPrint(user, "alumnos");
        screen.click(" Imprimir");
        EXPECT_TRUE(list.shows({"RUIZ EVA", "ARCE LUIS"}));
        EXPECT_FALSE(list.has("PAZ"));
        user.expectForm("modi_repo");
        screen.click("mod");
    });
    EXPECT_EQ(stored(grupo), "C,B,");
}

TEST_F(Placing, TheGroupListKeepsItsCampusUntilItIsLiftedOrAClassIsEmpty)
{
    addStudent("PEREZ", "EVA", "B1A");
    addStudent("PERALTA", "EVA", "B2A", {{cod_ext, "002"}});
    addStudent("ARCE", "EVA", "B3A", {{cod_ext, "002"}});
    groups([&](Screen& screen) {
        EXPECT_EQ(surnames(screen.pick("Extensión:", "NORTE")), "PERALTA ARCE");
        // Letters are dropped from the end until a surname of the chosen campus fits. PERE would
        // fit PEREZ, but she is in 001, so the search goes on to PER and finds PERALTA.
        EXPECT_EQ(surnames(screen.fill("ap_aux", "peret").click("busca")), "ARCE PERALTA");
        EXPECT_EQ(screen.text("ap_aux"), "PER");
        EXPECT_EQ(surnames(screen.click("Reset")), "PERALTA ARCE");
        // The first Reset restores the order and keeps the campus; the second button of that
        // caption lifts the campus too.
        EXPECT_EQ(surnames(screen.click("Reset#2")), "PEREZ PERALTA ARCE");
        user.expectMessage("No existe curso / paralelo: B1 A");
        // NORTE has nobody in B1 A, so the class is listed without regard to campus, while the box
        // goes on showing NORTE.
        EXPECT_EQ(surnames(screen.pick("Extensión:", "NORTE").click("Filtrar")), "PEREZ");
        EXPECT_TRUE(screen.shows("NORTE"));
    });
}

TEST_F(Placing, ATransferRemembersTheCampusThatWasLeft)
{
    addPromoted("RUIZ", "B1A");
    addStudent("ARCE", "EVA");
    const auto pick = [&](Screen& screen, const QString& campus, Answer answer) {
        user.expectQuestion("Seguro de cambiar de extensión?", answer);
        // After either answer the cursor is back in nm_aux, which lets the script type the next
        // number without clicking the box.
        EXPECT_TRUE(screen.pick("cod_ext_pase", campus).hasFocus("nm_aux"));
    };
    transfer([&](Screen& screen) {
        EXPECT_EQ(screen.text("nm_aux"), "2026-0002");
        pick(screen, "002", Answer::No);

        user.expectMessage("No existe matrícula: 2026-0009");
        EXPECT_TRUE(screen.type("20260009\n").hasFocus("nm_aux"));
        EXPECT_EQ(screen.text("Apellidos:"), "");
        // Part of a number is enough: 2026 leads to 2026-0001, RUIZ.
        EXPECT_EQ(screen.type("2026\n").text("Apellidos:"), "RUIZ");

        user.expectForm("alu_lista", [](Screen& list) { list.type("ru\n\n"); });
        EXPECT_EQ(screen.click("nm_aux").press(Qt::Key_F2).text("nm_aux"), "2026-0001");
        pick(screen, "002", Answer::Yes);
        // Choosing the campus the student is already in must not count as leaving it: cod_ext_p
        // stays 001 and does not become 002.
        pick(screen, "002", Answer::Yes);
        EXPECT_EQ(screen.text("Extensión Anterior:") + screen.text("nom_ext_au1"), "001NORTE");
        screen.click("Salir");
    });
    EXPECT_EQ(stored(cod_ext) + u' ' + stored(cod_ext_p), "002,001 001,");
}

TEST_F(Placing, TheLettersAreDealtInTurnOverTheClassThatTheBoxesShow)
{
    for (const QString who : {"M VERA", "F RUIZ", "M ARCE", "F MORA", "M PAZ", "F LUNA", "M DIAZ"})
        addStudent(who.mid(2), "ALEX", "B1Z", {{sexo, who.left(1)}, {veces, who == u"F LUNA" ? 1 : 0}});
    // These three must keep their Z. Each fails one term of the filter: another curso, another
    // cod_ext, and a matri that is not S.
    addStudent("OTRO", "CURSO", "D1AZ");
    addStudent("OTRA", "SEDE", "B1Z", {{cod_ext, "002"}});
    addPromoted("SIN", "B1Z");
    const auto dealTwice = [&](Screen& deal) {
        // No leaves the totals at zero. Yes gives 004 and 003 both times, so a second deal counts
        // afresh instead of reaching 008 and 006.
        for (const Answer answer : {Answer::No, Answer::Yes, Answer::Yes}) {
            EXPECT_EQ(deal.text("Curso"), "B1");
            user.expectQuestion("Seguro de Ordenar los paralelos ?", answer);
            deal.click("Iniciar Sorteo");
            EXPECT_EQ(deal.text("total_A") + deal.text("total_C"),
                      answer == Answer::Yes ? "004003" : "000000");
        }
    };
    dealing([&](Screen& screen) {
        EXPECT_EQ(screen.text("Filtrado por"), "cod_ext='001' .and. curso='B1' .and. matri='S'");
        EXPECT_EQ(surnames(screen.click("Ordenar y Filtrar"), "Apellid"),
                  "LUNA MORA RUIZ ARCE DIAZ PAZ VERA");
        user.expectMessage("al menos un paralelo");
        screen.click("Sortear").click("Repetidor").click("Sexo");
        EXPECT_EQ(screen.text("Ordenado por"), "sexo+str(veces,1)");
        // A changed order switches Sortear off until the list is built again, so letters are not
        // dealt by an order that the list does not show yet.
        EXPECT_FALSE(screen.isEnabled("Sortear"));
        // Equal keys keep their stored order: RUIZ and MORA, then LUNA with her veces of 1, then
        // the four M as they were added.
        EXPECT_EQ(surnames(screen.click("Ordenar y Filtrar"), "Apellid"),
                  "RUIZ MORA LUNA VERA ARCE PAZ DIAZ");
        user.expectForm("f_sorteo_pa", dealTwice);
        // B is ticked and unticked, which leaves A and C. They are dealt from A on although C was
        // ticked first, so seven rows get four A and three C.
        screen.click("C").click("B").click("A").click("B").click("Sortear");
        EXPECT_EQ(screen.cells("paral").join(""), "ACACACA");
        EXPECT_TRUE(screen.isEnabled("Sortear"));
        screen.click("Salir");
    });
    EXPECT_EQ(stored(paral), "C,A,A,C,C,A,A,Z,Z,Z");
}

TEST_F(Placing, AllTwentyLettersAreTickedByKeyboardAndFitTheScreen)
{
    addStudent("RUIZ", "EVA", "B1Z");
    dealing([&](Screen& screen) {
        // One tab reaches the first box, then each blank ticks a box and the tab after it moves
        // on. Twenty rounds end on the button that the Enter below presses.
        screen.click("Ordenar y Filtrar").type("\t" + QString{" \t"}.repeated(20)).photograph();
        user.expectForm("f_sorteo_pa", [&](Screen& deal) {
            user.expectQuestion("Seguro de Ordenar los paralelos ?", Answer::Yes);
            deal.type("\n");
            EXPECT_EQ(deal.text("total_A") + deal.text("total_T"), "001000");
        });
        screen.type("\n");
    });
}

TEST_F(Placing, ADealtListStaysAsBuiltAndOverwritesWhatAnotherDesktopWrote)
{
    for (const QString surname : {"RUIZ", "ARCE", "PAZ"})
        addStudent(surname, "EVA", "B1A");
    View list = run.select(tables::G_ESTNO, paral == "A", {paral, apellid});
    // The filter is on the very field that dealing writes. Frozen, the list keeps ARCE, PAZ and
    // RUIZ even after another process sets ARCE to X, so both rounds deal A, B, A to the same
    // rows.
    freeze(list);
    ChildProcess other{[&] { DataFolder{path()}.open(tables::G_ESTNO).record(2).set(paral, "X"); }};
    ASSERT_TRUE(other.succeeds());

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(dealParallels(list, {"A", "B"}), (ParallelCounts{{"A", 2}, {"B", 1}}));
        EXPECT_EQ(stored(paral), "A,A,B");
    }
}

TEST_F(Placing, NothingCanBeDealtAfterAListWasRefused)
{
    addStudent("RUIZ", "EVA");
    addStudent("ARCE", "EVA", "D1AB");
    struct Case {
        QString box, typed, message;
        int rowsLeft;
    };
    // The first four are refused with the one B1 student still listed. In the last the filter is
    // valid but finds nobody, so it is dropped and both students appear. The order sexo+veces
    // fails because it adds a number to text; the screen itself writes str(veces,1).
    for (const Case& bad : {Case{"Grado:", " ", "debe existir orden y filtro", 1},
                            Case{"Ordenado por", " ", "debe existir orden y filtro", 1},
                            Case{"Ordenado por", "sexo+veces", "El orden no es válido", 1},
                            Case{"Filtrado por", "cursos='B1'", "El filtro no es válido", 1},
                            Case{"Especialidad:", "q",
                                 "No existe filtro : sexo+apellid+nombres   cod_ext='001' .and. curso='B1' "
                                 ".and. espec='Q' .and. matri='S'",
                                 2}}) {
        dealing([&](Screen& screen) {
            // Sortear has to be on first, or finding it off after the refusal would prove nothing.
            EXPECT_TRUE(screen.click("Ordenar y Filtrar").isEnabled("Sortear"));
            user.expectMessage(bad.message);
            screen.fill(bad.box, bad.typed).click("Ordenar y Filtrar");
            EXPECT_FALSE(screen.isEnabled("Sortear")) << bad.message.toStdString();
            EXPECT_EQ(screen.rows(), bad.rowsLeft);
        });
    }
}

TEST_F(Placing, FoliosAreRenumberedInTheOrderThatTheListHadOrNotAtAll)
{
    struct Case {
        int first, perFolio;
        QString folios;
    };
    const std::array before{7, 0, 3, 0, 9};
    for (std::size_t count = 0; count < before.size(); ++count)
        addStudent("PAZ", "EVA");
    const View students = run.select(tables::G_ESTNO, {}, {folio});
    // By old folio the records come as 2, 4, 3, 1, 5. From 12 with two to a folio they get 12, 12,
    // 13, 13, 14, which reads 13,12,13,12,14 in stored order. From 9996 the fifth would need
    // 10000, so nothing is written.
    for (const Case& one : {Case{1, 1, "4,1,3,2,5"}, Case{12, 2, "13,12,13,12,14"},
                            Case{9997, 2, "9998,9997,9998,9997,9999"}, Case{9996, 1, "7,0,3,0,9"}}) {
        // Every case starts from the same folios, since the view is sorted by the field that the
        // case before has overwritten.
        for (int number = 0; const int old : before)
            students.table().record(++number).set(folio, old);
        EXPECT_EQ(renumberFolios(students, one.first, one.perFolio), one.first != 9996);
        EXPECT_EQ(stored(folio), one.folios);
    }
}

TEST_F(Placing, TheFolioScreenNumbersWhatItListsAndNamesOnlyACampusInForce)
{
    addStudent("RUIZ", "EVA", "P2A", {{folio, 0}});
    addStudent("PAZ", "EVA", "B1A", {{folio, 0}, {cod_ext, "002"}});
    addStudent("ARCE", "EVA", "D1AB", {{folio, 5}});
    addPromoted("MORA", "B1A", {{folio, 0}});
    const auto number = [&](Screen& screen, const QString& first, Answer answer = Answer::Yes) {
        user.expectQuestion("Seguro de numerar nuevamente ?", answer);
        // Three students from 9999 on would need 10001, so the message follows the question even
        // though the answer was Yes.
        if (first == u"9999")
            user.expectMessage("El folio no puede pasar de 9999");
        screen.fill("Iniciar en:", first).click("Iniciar");
    };
    folios([&](Screen& screen) {
        EXPECT_EQ(surnames(screen), "RUIZ PAZ ARCE");
        EXPECT_EQ(screen.text("Extensión:") + screen.text("no_aux"), "todos los alumnos");
        number(screen, "9999");
        number(screen, "1", Answer::No);
        EXPECT_EQ(surnames(screen.click("Apellidos")), "ARCE RUIZ");
        EXPECT_EQ(screen.text("Extensión:"), "001");
        EXPECT_EQ(surnames(screen.click("Secundaria").pick("Extensión:", "NORTE")), "PAZ");
        EXPECT_EQ(surnames(screen.click("Reset")), "ARCE PAZ");
        // ARCE has folio 5 and is left out, so PAZ gets 40 and RUIZ 41. Numbered, they no longer
        // have folio 0 and the list empties itself.
        number(screen.click("Solo folio 0"), "40");
        EXPECT_EQ(screen.rows(), 0);
        EXPECT_EQ(stored(folio), "41,40,5,0");
        number(screen.click("Todos").click("Dos en folio"), "12");
        screen.click("Salir");
    });
    // By surname ARCE and PAZ share folio 12 and RUIZ gets 13; MORA is not enrolled and keeps her
    // 0.
    EXPECT_EQ(stored(folio), "13,12,12,0");
    EXPECT_EQ(run.folios.fol1, 1);
}

} // namespace
} // namespace tavorin
