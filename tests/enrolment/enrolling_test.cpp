/*
 * Drives the enrolment screens as a user would, by keyboard and mouse, and then checks the
 * records, counters, photographs and previews that result. A script is registered for each form,
 * question or message before the step that brings it up, so scripts nest in the order in which the
 * forms open: the code screen f_am_cre, the placement step f_am_cr1, then the sheet f_am_cr2. The
 * later tests make writes fail at each step and check that the parents base, which other students
 * share, keeps its bytes. For these the fixture turns whatever the user is told into an exception.
 */
#include "core/rules/tables/applicants.h"
#include "enrolment/screens/student_search.h"
#include "enrolment/screens/student_sheet.h"
#include "platform/base/files.h"
#include "platform/base/os_file.h"
#include "support/failures.h"
#include "support/printed.h"
#include "support/processes.h"
#include "support/school.h"
#include "support/tools.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavorin {
namespace {

using namespace estno;

struct Enrolling : testing::Test, School {
    Enrolling()
    {
        addArtwork();
        // The sheet's print button needs these layouts; one test removes a single file of them to
        // see the print refused.
        addLayouts(run, {"lib_mat*"});
    }

    void enrolment(const User::Script& script)
    {
        // The script comes before the menu choice, since choosing opens the form at once.
        user.expectForm("f_am_cre", script);
        choose("ACADEMICO", "Matriculas");
    }

    void expectBackWith(const QString& code)
    {
        // After a newcomer form closes, f_am_cre opens a second time, with the code concerned
        // already in its box.
        user.expectForm("f_am_cre", [code](Screen& screen) { EXPECT_EQ(screen.text("nm_aux"), code); });
    }

    Record addWaiting(const QString& surname, FieldValues values = {})
    {
        // The defaults go in front of the caller's values so that the later entry wins: a test
        // that passes vivecon 0 or matri S gets just that.
        values.insert(values.begin(), {{matri, "X"}, {vivecon, 1}});
        return addStudent(surname, "EVA", "B1A", values);
    }

    // Looks the student up anew at each call, which the fault tests need after the files were put
    // back. The record is empty when nobody has the code.
    Record stored(const QString& code) { return run.open(tables::G_ESTNO).first(num_mat == code); }

    void addPhoto(const QString& name)
    {
        QImage photo{130, 154, QImage::Format_RGB32};
        photo.fill(Qt::darkCyan);
        photo.save(path("fotos/" + name + ".JPG"), "JPG");
    }

    // A father whom other students share, as the parents base holds him, and what dbfread reads there.
    void addSharedFather()
    {
        // The nationality is held as ECUA while the students' records say ECUATORIANA. The tests
        // that compare this table byte for byte rely on a write-back that leaves the short form
        // alone.
        add(tables::G_PADRES, {{cedula, "1710034065"},
                               {personas::apellidos, "PAZ LEÓN LUIS"},
                               {personas::naciona, "ECUA"},
                               {personas::profesion, "CHOFER"},
                               {personas::telefono, "0991234567"},
                               {personas::nivel_e, "BACHILLERATO"},
                               {email, "luis.paz@correo.example"},
                               {personas::lug_tra, "AV. LOJA 4-12"}});
        // These five take the codes 2026-0001 to 2026-0005, so the next student gets 2026-0006.
        for (const QString surname : {"PAZ ROJAS", "PAZ VERA", "PAZ MORA", "PAZ LUNA", "PAZ SOTO"})
            addStudent(surname, "ANA", "B2A", {{ced_pad, "1710034065"}, {n_padre, "PAZ LEÓN LUIS"}});
    }

    // As compact JSON, which a failure shows plainly.
    QString parentsOnDisk() const
    {
        // dbfread is a reader independent of the program, so it sees what another program would
        // find on disk. The encoding must be named for the accents, as in LEÓN, to come out right.
        return QJsonDocument{python("import dbfread\n"
                                    "result = [dict(r) for r in dbfread.DBF(sys.argv[1], encoding='cp1252')]",
                                    {path("G_PADRES.dbf")})
                                 .toArray()}
            .toJson(QJsonDocument::Compact);
    }

    // Answers whether the enrolment was confirmed. Whatever the user is told of a write that failed is
    // thrown, as the fault harness expects of an operation cut short.
    bool enrolTold(const Record& student, const User::Script& sheet)
    {
        user.takesWhatComes = true;
        user.takesErrors = true;
        // Emptied at each attempt, or a message of an earlier trial would count against this one.
        user.prompts.clear();
        user.errors.clear();
        user.expectForm("f_am_cr2", sheet);
        const bool confirmed = confirmEnrolment(run, student, offerFolio(run, student));
        // Prompts count as errors too, so a true answer means that the user was told nothing at
        // all on the way.
        for (const Prompt& prompt : user.prompts)
            user.errors << prompt.text;
        if (!user.errors.isEmpty())
            throw Error{user.errors.join(u'\n')};
        return confirmed;
    }

    static Screen& tabTo(Screen& screen, const QString& control)
    {
        // The limit of 100 tabs ends the search for a control that the keyboard cannot reach; the
        // check after the loop then reports it by name.
        for (int step = 0; step < 100 && !screen.hasFocus(control); ++step)
            screen.type("\t");
        EXPECT_TRUE(screen.hasFocus(control)) << control.toStdString();
        return screen;
    }
};

TEST_F(Enrolling, ANewStudentIsTypedInPlacedAndEnrolledByKeyboardAlone)
{
    run.settings.set(it::ofCourse("D1")->fee, 300);
    run.settings.save(run.folder);
    add(tables::G_ESPEC,
        {{tavorin::espec::simbolo, "D1Q"}, {tavorin::espec::descrip, "QUÍMICA"}, {cod_ext, "001"}});
    add(tables::G_PADRES, {{cedula, "1710034065"}, {personas::apellidos, "MORA RUIZ ELSA"}});
    // The book stands at folio 12, which the printed sheet must show; afterwards the counter must
    // be at 13.
    FolioCounters{.fol1 = 12}.save(path());

    const auto sheet = [&](Screen& screen) {
        // The date is typed without separators, day first: 15 March 2011.
        tabTo(screen, "fec_nac").type("15032011\n");
        EXPECT_TRUE(screen.shows("15 años, 8 meses y 25 días"));
        tabTo(screen, "provinc").press(Qt::Key_F4).type("AZ\n");
        tabTo(screen, "1.Padres (ambos)").type(" ");
        tabTo(screen, "direcc1").type("Sucre\n12-40\n");
        // The father's number is not in the base, so his name has to be typed. The mother's is
        // there, and her number alone brings her name.
        tabTo(screen, "ced_pad").type("0926687856\n\nPAZ LEÓN LUIS\n");
        tabTo(screen, "ced_mad").type("1710034065\n");
        // The arrow moves the choice from the father to the next one, the mother, which is why the
        // representative is MORA RUIZ ELSA in the end.
        tabTo(screen, "Padre").press(Qt::Key_Right);
        // Preview and message are both registered before the final Enter, which triggers them.
        const Printed book = expectPreview(user, "lib_mat1");
        user.expectMessage("Ok matriculado: 2026-0001");
        tabTo(screen, "Matricular Imprimir").photograph();
        screen.type("\n");
        EXPECT_TRUE(
            book.shows({"12 2026-0001 09/12/2026 Primera Ordinaria", "Primer Curso de Bachillerato B QUÍMICA",
                        "PAZ MORA EVA", "Sucre 12-40", "PAZ LEÓN LUIS 0926687856", "MORA RUIZ ELSA"}));
    };
    // The whole way is nested here: new student, back to the code screen, placement, sheet.
    // Nothing in it uses the mouse.
    enrolment([&](Screen& first) {
        user.expectForm("f_alu_nuev", [](Screen& screen) {
            screen.type("paz mora\neva\n").press(Qt::Key_Right).type("\n\n");
        });
        user.expectForm("f_am_cre", [&](Screen& again) {
            user.expectForm("f_am_cr1", [&](Screen& step) {
                EXPECT_EQ(step.text("nivel"), "");
                tabTo(step.type("d1\n"), "paral").type("b\n");
                EXPECT_EQ(step.text("nivel"), "Primer Curso de Bachillerato");
                tabTo(step, "simbolo").type("D1Q\n");
                EXPECT_EQ(step.text("esp1"), "Q: QUÍMICA");
                step.photograph();
                user.expectForm("f_am_cr2", sheet);
                step.type("\n");
            });
            // The first Enter only looks the student up. The second starts the enrolment and comes
            // back when placement and sheet are done, with the state turned to SI and the focus
            // ready for the next code.
            EXPECT_TRUE(again.type("\n").shows("NO matriculado"));
            EXPECT_TRUE(again.type("\n").shows("SI matriculado"));
            EXPECT_TRUE(again.hasFocus("nm_aux"));
        });
        tabTo(first.press(Qt::Key_Down), "Alumno Nuevo").type("\n");
    });

    const Record student = stored("2026-0001");
    // direcc2 was not typed, yet holds the street given in direcc1.
    EXPECT_EQ((QStringList{student[matri].text(), student[sexo], student[cod_ext], student[mat_ord],
                           student[sta_col].text(), student[ini_cambio], student[provinc], student[represe],
                           student[direcc2]}),
              (QStringList{"S", "F", "001", "O", "A", "ADM", "AZUAY", "MORA RUIZ ELSA", "Sucre"}));
    EXPECT_EQ(student[val_pag], 300);
    EXPECT_EQ(FolioCounters::load(path()).fol1, 13);
    // The mother who was there before, and the father whom the enrolment added.
    EXPECT_EQ(run.open(tables::G_PADRES).count(), 2);
}

TEST_F(Enrolling, AClickRunsTheChecksOnceAndNeverEnrolsAfterARefusal)
{
    // The blank cod_ext serves as a trace: it is filled with 001 once the user agrees to go on,
    // and must still be blank after a refusal.
    const Record student = addWaiting("PAZ", {{mat_condic, "SI"}, {observa1, "Firmar acta"}, {cod_ext, ""}});
    enrolment([&](Screen& screen) {
        EXPECT_FALSE(screen.isEnabled("Matricular"));
        // Leaving the code box and clicking the button could each start the checks, but one
        // question is registered for the two together. After No the focus is back in the box and
        // the button stays disabled.
        user.expectQuestion("PAZ\nEVA\n\nFirmar acta", Answer::No);
        screen.press(Qt::Key_Backtab).click("Matricular");
        EXPECT_TRUE(screen.hasFocus("nm_aux"));
        EXPECT_FALSE(screen.isEnabled("Matricular"));
        EXPECT_EQ(student[cod_ext], "");

        user.expectQuestion("Firmar acta", Answer::Yes);
        user.expectForm("f_am_cr1", [](Screen& step) { step.fill("paral", "c").click("Salir"); });
        user.expectMessage("Matriculación cancelada");
        screen.press(Qt::Key_Backtab).click("Matricular");
    });
    // Cancelling in the placement step does not take back what was already written there: the
    // parallel C and cod_ext stay, but matri is still X, so the student is not enrolled.
    EXPECT_EQ((QStringList{student[matri].text(), student[cod_ext], student[paral]}),
              (QStringList{"X", "001", "C"}));
}

TEST_F(Enrolling, RefusesUnknownCodesDebtorsAndLockedUsers)
{
    // Enrolled and in debt at once: the question about the enrolment comes first, and even after
    // Yes the debt keeps both buttons disabled.
    addWaiting("DEBE", {{sta_col, "D"}, {matri, "S"}});
    addWaiting("PAZ", {{num_mat, "2025-0007"}});
    enrolment([&](Screen& screen) {
        user.expectQuestion("Ya esta Matriculado\nContinuar ?", Answer::Yes);
        EXPECT_TRUE(screen.type("\n").shows("Tiene Deuda en Colecturia"));
        EXPECT_FALSE(screen.isEnabled("Matricular") || screen.isEnabled("Anular matricula"));

        user.expectMessage("NO EXISTE \n2026-0044");
        // The box puts in the dash itself: 20260044 is looked up as 2026-0044.
        screen.type("20260044\n");
        // A year alone is enough to find the first code that begins with it. This student is not
        // enrolled, so there is nothing to annul.
        EXPECT_TRUE(screen.type("2025\n").shows("2025-0007"));
        EXPECT_FALSE(screen.isEnabled("Anular matricula"));

        // Part of a number finds a student to show, but is no code to enrol.
        user.expectMessage("No existe matrícula: 2025-00");
        EXPECT_TRUE(screen.press(Qt::Key_Backtab).type("202500\n").shows("2025-0007"));
        EXPECT_TRUE(screen.type("\n").hasFocus("nm_aux"));
        EXPECT_EQ(user.prompts.back().timeout, 2500ms);
    });

    logInAs(addAccount("SEC", "S"));
    // No form is registered: a locked user gets this message in place of the screen.
    user.expectMessage("Lo Siento, este proceso esta bloqueado\nllamar al Administrador");
    choose("ACADEMICO", "Matriculas");
}

TEST_F(Enrolling, AnnulsAStudentPickedFromTheSearchList)
{
    const Record student =
        addStudent("PÉREZ", "ANA", "B2A", {{folio, 4}, {fec_mat, run.today()}, {veces, 1}});
    addWaiting("ANDRADE");
    enrolment([&](Screen& screen) {
        user.expectForm("alu_lista", [](Screen& list) {
            // Ordered by surname, although PÉREZ was stored first.
            EXPECT_EQ(list.cells("Apellidos - Nombres"), (QStringList{"ANDRADE EVA", "PÉREZ ANA"}));
            EXPECT_NE(list.paper(0, "curso"), list.paper(1, "curso"));
            list.type("pérezx").click("buscar");
            // The search text is put in capitals and loses the x.
            EXPECT_EQ(list.text("ap_aux"), "PÉREZ");
            list.type("\n");
        });
        screen.press(Qt::Key_F2);
        user.expectQuestion("Ya esta Matriculado", Answer::Yes);
        user.expectQuestion("2026-0001\nPÉREZ ANA\nSeguro de Anular Matrícula ?", Answer::Yes);
        user.expectMessage("Matrícula Anulada");
        screen.type("\n").click("Anular matricula");
    });
    // Annulling returns the student to the waiting state X: parallel, folio and date are blanked,
    // while the course and the count in veces remain.
    EXPECT_EQ((QStringList{student[matri].text(), student[paral], student[curso]}),
              (QStringList{"X", "", "B2"}));
    EXPECT_TRUE(student.isBlank(folio) && student.isBlank(fec_mat) && student[veces] == 1);

    // Called directly, the list answers with the code of the student it stands on: "and" finds
    // ANDRADE, and "z" finds nobody, which gives an empty code.
    for (const auto& [typed, code] : {std::pair{"and\n", "2026-0002"}, {"z\n", ""}}) {
        user.expectForm("alu_lista", [keys = typed](Screen& list) { list.type(keys).click("Salir"); });
        EXPECT_EQ(alu_lista(run, {num_mat}), code);
    }
}

TEST_F(Enrolling, ThePlacementStepHoldsBackWhatIsWrong)
{
    add(tables::G_EXTEN, {{cod_ext, "002"}, {extensiones::nom_ext, "NORTE"}});
    const Record student = addWaiting("PAZ", {{curso, "D1"}, {estno::espec, "Q"}, {cod_ext, "002"}});
    // Kept for the last check: the step shows the student's campus NORTE, and must not change the
    // campus that the run itself works for.
    const QString campusOfRun = run.campus.nom_ext;
    const auto step = [&](Screen& screen) {
        EXPECT_EQ(screen.text("nom_ext"), "NORTE");
        // An unknown course holds the focus in its box. P8 is told of in the same way, and refused
        // a second time by the placement rules when the user tries to go on.
        user.expectMessage("Error en curso: X1");
        EXPECT_TRUE(screen.type("x1\n").hasFocus("curso"));
        user.expectMessage("Error en curso: P8");
        EXPECT_EQ(screen.type("p8\n").text("nivel"), "error");
        user.expectMessage("Error de curso");
        screen.click("Continuar");
        // The button changes the course to P7 but leaves the speciality Q of D1 behind, so the
        // placement is refused until the choice in simbolo clears it.
        user.expectMessage("Error de especialidad");
        screen.click("7mo. (P7)").click("Continuar").pick("simbolo", "P7");

        // A folio of 0 stops the step with a notice on the form. The choice of Vespertina is
        // already in the record by then, as V.
        screen.click("Vespertina").fill("Folio :", "0").click("Continuar");
        EXPECT_TRUE(screen.shows("Folio es Importante") && screen.hasFocus("folio"));
        EXPECT_EQ(student[mat_ord], "V");
        // Typing 31 removes the notice. The lower half cannot be chosen until two to a folio is
        // set by "en 2".
        EXPECT_FALSE(screen.type("31\n").shows("Folio es Importante") || screen.isEnabled("Abajo"));
        screen.click("en 2").click("Abajo").fill("fol1", "50").click("Grabar");

        user.expectForm("f_am_cr2", [&](Screen& sheet) {
            EXPECT_EQ(sheet.text("FOLIO:"), "31");
            // Escape and the button ask the same question: No keeps the sheet open, Yes leaves it.
            user.expectQuestion("Desea abandonar matricula ?", Answer::No);
            user.expectQuestion("Desea abandonar matricula ?", Answer::Yes);
            user.expectMessage("Matriculación cancelada");
            sheet.press(Qt::Key_Escape).click("Salir");
        });
        screen.click("Continuar");
    };
    enrolment([&](Screen& screen) {
        user.expectForm("f_am_cr1", step);
        screen.type("\n").click("Matricular");
    });
    // The folio 31 was shown on the sheet but not assigned. In the desktop's counters "en 2"
    // became fol4 = 2 and "Abajo" fol2 = 2, and fol1 is still the 50 that was saved.
    EXPECT_TRUE(student.isBlank(fec_mat) && student.isBlank(folio) && student.isBlank(estno::espec));
    EXPECT_EQ(FolioCounters::load(run.scratchFolder), (FolioCounters{.fol1 = 50, .fol2 = 2, .fol4 = 2}));
    EXPECT_EQ(run.campus.nom_ext, campusOfRun);
}

TEST_F(Enrolling, ARefusedPrintUsesUpNoFolio)
{
    const Record student = addWaiting("PAZ", {{vivecon, 0}});
    // This is the layout for the lower half without a photograph, so picking "Parte Inferior"
    // leads to the refusal for a missing file.
    files::remove(path("imp/lib_mat3.json"));
    user.expectForm("f_am_cr2", [&](Screen& sheet) {
        const auto refused = [&](const QString& message) {
            user.expectMessage(message);
            sheet.click("Matricular Imprimir");
            // The folio must still be 0 after each refusal; one assigned before the checks would
            // leave a gap in the book.
            EXPECT_EQ(student[folio], 0);
        };
        sheet.turnTo("Padres y Representante");
        refused("Vive Con ?");
        EXPECT_EQ(user.prompts.back().timeout, 1500ms);
        sheet.type(" ").turnTo("Padres y Representante").click("Parte Inferior");
        refused("No existe archivo de impresión: imp/lib_mat3");
        // Choosing the photograph moves the print to lib_mat4, whose layout exists, and the
        // refusal is now for the picture.
        sheet.click("Con Foto");
        refused("No existe fotografía\nPAZ");

        addPhoto("2026-0001");
        FolioCounters{.fol1 = 2}.save(path()); // Another desktop has taken the folio on show.
        expectPreview(user, "lib_mat4");
        sheet.click("Matricular Imprimir");
    });
    EXPECT_TRUE(confirmEnrolment(run, student, offerFolio(run, student)));
    // The offer was made when 1 was free. With 1 gone the student gets 2, and the counter goes on
    // to 3.
    EXPECT_EQ(student[folio], 2);
    EXPECT_EQ(FolioCounters::load(path()).fol1, 3);
}

TEST_F(Enrolling, TheFullEditWritesOnlyWhatIsTyped)
{
    // The base has another name for the father's number. As that number is not typed in this
    // session, no look-up may replace PAZ LUIS.
    add(tables::G_PADRES, {{cedula, "1710034065"}, {personas::apellidos, "NOMBRE VIEJO"}});
    const Record student =
        addWaiting("PAZ", {{ced_p, 1}, {ced_pad, "1710034065"}, {n_padre, "PAZ LUIS"}, {ced_m, 1}});
    user.expectForm("f_am_cr2", [&](Screen& sheet) {
        // Typed but not yet entered, so the edit is still open while the other program writes to
        // the same record.
        sheet.click("direcc1").type("Olmedo");
        ChildProcess feeProgram{[&] {
            // A second process changes two fields of this student. A sheet that wrote back its
            // whole copy of the record would undo both, so it has to write field by field.
            fill(DataFolder{path()}.open(tables::G_ESTNO).first(), {{val_des, 15}, {nom_rep, "EMPRESA"}});
        }};
        ASSERT_TRUE(feeProgram.succeeds());
        sheet.type("\n").turnTo("Padres y Representante").type("\n");
        EXPECT_FALSE(sheet.isEnabled("Matricular Imprimir"));
        // A wrong identity number is told of but not refused: the record holds it afterwards.
        user.expectMessage("Cedula erronea 1710034066");
        sheet.fill("ced_mad", "1710034066").click("Padre").click("Salir");
    });
    f_am_cr2(run, student);

    // Opened through a new DataFolder, to see what is on disk and not what the run holds in
    // memory.
    const Record after = DataFolder{path()}.open(tables::G_ESTNO).first();
    EXPECT_EQ((QStringList{after[direcc1], after[nom_rep], after[n_padre], after[ced_mad]}),
              (QStringList{"Olmedo", "EMPRESA", "PAZ LUIS", "1710034066"}));
    EXPECT_EQ(after[val_des], 15);
    EXPECT_TRUE(after.isBlank(fec_mat));
}

TEST_F(Enrolling, AnotherDocumentIsTakenInCapitalsUntestedAndStillLookedUp)
{
    add(tables::G_PADRES,
        {{cedula, "PAS-77A"}, {personas::apellidos, "PAZ LUIS"}, {personas::profesion, "CHOFER"}});
    const Record student = addWaiting("PAZ", {{ced_p, 1}});
    user.expectForm("f_am_cr2", [&](Screen& sheet) {
        // The arrow and the space choose the other kind of document, and the focus then moves on
        // to the number.
        tabTo(sheet.turnTo("Padres y Representante"), "ced_p").press(Qt::Key_Right).type(" ");
        EXPECT_TRUE(sheet.hasFocus("ced_pad"));
        // Entered in capitals, so it matches PAS-77A in the base. No message is registered, as
        // such a document has no check digit to test.
        sheet.type("pas-77a\n");
        EXPECT_EQ(sheet.text("n_padre"), "PAZ LUIS");

        // Back to an identity card, only digits are taken, and a wrong one is told of.
        user.expectMessage("Cedula erronea 1710034066");
        sheet.click("ced_pad").type("\t").press(Qt::Key_Left).type(" ");
        EXPECT_TRUE(sheet.hasFocus("ced_pad"));
        // The letter is dropped, which leaves 1710034066. Nobody in the base has that number, so
        // the profession CHOFER from the earlier look-up stays.
        sheet.type("17a10034066\n");
    });
    f_am_cr2(run, student);
    EXPECT_EQ((QStringList{student[ced_pad], student[pro_pad]}), (QStringList{"1710034066", "CHOFER"}));
    EXPECT_EQ(student[ced_p], 1);
}

TEST_F(Enrolling, EachBookSheetTakesHalfOfOnePage)
{
    const Record student =
        addStudent("PAZ MORA", "EVA LUCÍA", "B2A",
                   {{folio, 41}, {veces, 1}, {mat_ord, "E"}, {fec_nac, QDate{2013, 3, 15}}});
    addPhoto("2026-0001");
    // Both flags in all four combinations, each with a layout of its own and each held to a single
    // page.
    for (const BookSheetKind kind : {BookSheetKind{}, {false, true}, {true, false}, {true, true}}) {
        const Printed book = expectPreview(user, kind.layout());
        bookSheet(run, student, kind).preview();
        EXPECT_EQ(book.pages(), 1);
        // The wording is worked out from the record: veces 1 reads as Segunda and mat_ord E as
        // Extraordinaria.
        EXPECT_TRUE(
            book.shows({"41 2026-0001", "Segunda Extraordinaria", "13 años, 8 meses", "REPRESENTANTE"}));
    }
}

TEST_F(Enrolling, AnApplicantIsTakenOverByKeyboardWithHisPhoto)
{
    add(tables::G_INSCRIP, {{inscrip::num_ins, 3}, {apellid, "ZAPATA"}});
    add(tables::G_INSCRIP, {{inscrip::num_ins, 12},
                            {apellid, "PAZ"},
                            {nombres, "EVA"},
                            {curso, "P2"},
                            {nivel_m, "BACHILLERATO"}});
    // An applicant's picture is named after his number. Taking him over has to rename it to the
    // student's code.
    addPhoto("12");
    const auto takeOver = [&](const QString& code, bool photoRefused) {
        enrolment([&](Screen& screen) {
            // The letters "pa" pass over ZAPATA and find PAZ, whom the Enter keys then take.
            user.expectForm("f_alu_ins", [](Screen& list) { list.type("pa\n\n\n"); });
            user.expectForm("f_alu_nuev", [&](Screen& form) {
                EXPECT_TRUE(form.shows("12.JPG"));
                if (photoRefused)
                    user.expectMessage("Ya existe fotos/" + code + ".JPG");
                form.type("\n\n\n\n");
            });
            expectBackWith(code);
            tabTo(screen.press(Qt::Key_Down), "Alumno Inscrito").type("\n");
        });
    };
    takeOver("2026-0001", false);
    const Record student = stored("2026-0001");
    EXPECT_EQ((QStringList{student[apellid], student[sexo], student[curso], student[nivel_m],
                           student[naciona], student[matri].text()}),
              (QStringList{"PAZ", "F", "P2", "BACHILLERATO", "", ""}));
    // The list has one entry: 12.JPG was moved and not copied.
    EXPECT_EQ(files::namesIn(path("fotos")), QStringList{"2026-0001.JPG"});

    addPhoto("12");
    // The name differs only in the case of its ending, yet it must count as taken. The student is
    // stored all the same, the other picture keeps its content, and 12.JPG stays where it was.
    files::write(path("fotos/2026-0002.jpg"), "de otro");
    takeOver("2026-0002", true);
    EXPECT_EQ(files::read(path("fotos/2026-0002.JPG")), "de otro");
    EXPECT_TRUE(run.folder.has("fotos/12.JPG"));
}

TEST_F(Enrolling, APrimaryStudentKeepsHisCodeOnlyWhenItIsFree)
{
    // The setting holds a path relative to the school folder, written with backslashes; the
    // message repeats it as it stands.
    run.settings.set(it::pri, "..\\primaria\\g_estno.dbf");
    enrolment([&](Screen& screen) {
        user.expectMessage("No existe archivo\n..\\primaria\\g_estno.dbf");
        screen.click("Alumno Primaria");
    });

    files::makeFolder(path("../primaria"));
    DataFolder primary{path("../primaria")};
    fill(primary.openOrCreate(tables::G_ESTNO).append(), {{num_mat, "2020-0123"},
                                                          {apellid, "PAZ"},
                                                          {curso, "P7"},
                                                          {paral, "A"},
                                                          {matri, "S"},
                                                          {folio, 9},
                                                          {n_madre, "ELSA"}});
    const auto take = [&](const User::Script& script, const QString& code) {
        enrolment([&](Screen& screen) {
            user.expectForm("f_alu_pri", [](Screen& list) { list.click("Seleccionar Alumno"); });
            user.expectForm("f_alu_pri1", script);
            expectBackWith(code);
            screen.click("Alumno Primaria");
        });
    };
    // Leaving without storing still brings the code screen back with the old code in its box, but
    // no such student exists.
    take([](Screen& form) { form.click("NO grabar y Salir"); }, "2020-0123");
    EXPECT_FALSE(stored("2020-0123"));

    take([](Screen& form) { form.fill("Nombres", "eva").click("Conservar Código Antiguo"); }, "2020-0123");
    const Record student = stored("2020-0123");
    // From P7 he moves up to B1. What belonged to the old enrolment, the parallel, the state and
    // the folio, is not carried over, while the mother's name is.
    EXPECT_EQ((QStringList{student[nombres], student[curso], student[paral], student[matri].text(),
                           student[n_madre]}),
              (QStringList{"EVA", "B1", "", "", "ELSA"}));
    EXPECT_EQ(student[folio], 0);

    const auto takeAgain = [&](Screen& form) {
        // The old code is taken by now, so keeping it is refused and the form stays open for the
        // other button. The new code is 2026-0001, as 2020-0123 belongs to another year.
        user.expectMessage("Ya existe el código: 2020-0123");
        form.click("Conservar Código Antiguo").click("Grabar Código Nuevo");
    };
    take(takeAgain, "2026-0001");
    EXPECT_EQ(run.open(tables::G_ESTNO).count(), 2);
}

// The medium refuses the new student, and the screen shows no other: Enter then finds nobody to enrol.
TEST_F(Enrolling, AStudentThatCannotBeStoredLeavesTheCodeBoxBlank)
{
    addStudent("PAZ", "EVA");
    const QByteArray students = files::read(path("G_ESTNO.dbf"));
    run.settings.set(it::pri, "..\\primaria\\g_estno.dbf");
    files::makeFolder(path("../primaria"));
    DataFolder{path("../primaria")}.openOrCreate(tables::G_ESTNO).append([](const Record& r) {
        fill(r, {{num_mat, "2020-0123"}, {apellid, "VERA"}, {curso, "P7"}});
    });
    const auto refused = [&](const QString& button) {
        return [this, button](Screen& form) {
            // The watch throws at the first step on disk and lasts until this script ends, so the
            // screens that follow work with a normal disk again.
            const files::StepWatch readOnly{[](const QString&) { throw os::ReadOnly{}; }};
            user.expectMessage("No se pudo grabar el estudiante\nNo se pudo escribir " + path("G_ESTNO.dbf")
                               + ": la unidad es de solo lectura.");
            form.type("rojas\n").click(button);
        };
    };
    const std::vector<std::pair<QString, User::Script>> ways{
        {"Alumno Nuevo", [&](Screen&) { user.expectForm("f_alu_nuev", refused("Grabar y Salir")); }},
        {"Alumno Primaria",
         [&](Screen&) {
             user.expectForm("f_alu_pri", [](Screen& list) { list.click("Seleccionar Alumno"); });
             user.expectForm("f_alu_pri1", refused("Grabar Código Nuevo"));
         }},
        {"Alumno Primaria", [&](Screen&) {
             user.expectForm("f_alu_pri", [](Screen& list) { list.click("Seleccionar Alumno"); });
             user.expectForm("f_alu_pri1", refused("Conservar Código Antiguo"));
         }}};
    for (const auto& [button, way] : ways) {
        enrolment([&](Screen& screen) {
            way(screen);
            user.expectForm("f_am_cre", [&](Screen& again) {
                // The empty box may still show the dash of its mask, so that and the spaces are
                // taken off before the comparison.
                EXPECT_EQ(again.text("nm_aux").remove(u'-').trimmed(), "");
                user.expectMessage("NO EXISTE");
                again.type("\n");
            });
            screen.click(button);
        });
    }
    // Compared once, after all three ways: none of the refusals may have changed a byte.
    EXPECT_EQ(files::read(path("G_ESTNO.dbf")), students);
}

// The father's number finds him in the parents base, and the disk refuses one write of the sheet: the
// look-up's copy of his name, say. The user goes on to "Matricular Imprimir", which must not write
// the blank that the record holds over the name of a father whom five other students share.
TEST_F(Enrolling, ARefusedWriteOfTheSheetNeverReachesTheParentsBase)
{
    addSharedFather();
    const QString code = addWaiting("PAZ", {{ced_p, 1}, {fec_mat, run.today()}})[num_mat];
    const FolderFiles saved{path()};
    const QByteArray parents = saved.bytes("G_PADRES.dbf");
    const QString parentsRead = parentsOnDisk();
    // Makes sure that the father can be read by name; otherwise comparing two empty answers would
    // prove nothing.
    ASSERT_TRUE(parentsRead.contains("\"APELLIDOS\":\"PAZ LEÓN LUIS\"")) << parentsRead.toStdString();

    bool confirmed = false;
    bool refusedAtTheButton = false;
    const auto sheet = [&](Screen& screen) {
        screen.turnTo("Padres y Representante").fill("ced_pad", "1710034065").click("Padre");
        // Marks where the prompts of the button begin, to tell a refusal met there from one met
        // while the fields were being filled.
        const auto told = user.prompts.size();
        screen.click("Matricular Imprimir");
        const QString refusal = "No se pudieron grabar en G_ESTNO.dbf los datos del estudiante";
        if (user.prompts.size() > told && user.prompts[told].text.startsWith(refusal))
            refusedAtTheButton = true;
    };
    for (const StepCutter cut : {fillDiskAtEachStep, failEachStep}) {
        SCOPED_TRACE(cut == failEachStep ? "a failing step" : "a full disk");
        cut({[&] {
                 saved.restore();
                 // enrolTold throws when the user is told of a failure, so the flag would
                 // otherwise keep the value of the trial before.
                 confirmed = false;
             },
             [&] { confirmed = enrolTold(stored(code), sheet); },
             [&](bool completed) {
                 // This holds for the completed trial too, because the sheet then has exactly what
                 // the look-up took from the base.
                 EXPECT_EQ(files::read(path("G_PADRES.dbf")), parents);
                 EXPECT_EQ(parentsOnDisk(), parentsRead);
                 EXPECT_EQ(confirmed, completed);
                 const Record student = stored(code);
                 if (completed)
                     EXPECT_EQ((QStringList{student[n_padre], student[represe], student[tel_rep]}),
                               (QStringList{"PAZ LEÓN LUIS", "PAZ LEÓN LUIS", "0991234567"}));
             }});
    }
    // Without at least one trial that reached the button with a write still refused, the test
    // would pass and not touch the case it is for.
    EXPECT_TRUE(refusedAtTheButton) << "no refused write of the sheet was left for the button";
}

// A student whose way in was refused at some step is not there to enrol, or is there whole: either way
// his enrolment leaves the father whom he shares with five others as the base holds him.
TEST_F(Enrolling, ARefusedNewStudentNeverReachesTheParentsBase)
{
    addSharedFather();
    // The applicant brings the same particulars of the father as the base has, so a complete
    // enrolment has nothing to change there.
    add(tables::G_INSCRIP, {{inscrip::num_ins, 12},
                            {apellid, "PAZ"},
                            {nombres, "EVA"},
                            {curso, "B1"},
                            {ced_pad, "1710034065"},
                            {n_padre, "PAZ LEÓN LUIS"},
                            {nac_pad, "ECUATORIANA"},
                            {pro_pad, "CHOFER"},
                            {telefo_p, "0991234567"},
                            {nivel_p, "BACHILLERATO"},
                            {ema_p, "luis.paz@correo.example"},
                            {lug_t_p, "AV. LOJA 4-12"}});
    const FolderFiles saved{path()};
    const QByteArray parents = saved.bytes("G_PADRES.dbf");
    const auto takeOver = [&] {
        user.takesWhatComes = true;
        user.takesErrors = true;
        user.prompts.clear();
        user.expectForm("f_am_cre", [&](Screen& screen) {
            user.expectForm("f_alu_ins", [](Screen& list) { list.click("Matricular Alumno"); });
            user.expectForm("f_alu_nuev", [](Screen& form) { form.click("Grabar y Salir"); });
            screen.click("Alumno Inscrito");
        });
        choose("ACADEMICO", "Matriculas");
        // The first message is enough to count the attempt as cut short, and is thrown for the
        // harness to see.
        if (!user.prompts.empty())
            throw Error{user.prompts.front().text};
    };
    fillDiskAtEachStep({[&] { saved.restore(); }, takeOver,
                        [&](bool completed) {
                            const Record newcomer = stored("2026-0006");
                            // The newcomer must be there exactly when no trouble was told: a
                            // stored student with a message, or a missing one without, both fail.
                            ASSERT_EQ(static_cast<bool>(newcomer), completed);
                            if (newcomer) {
                                // Brought to the waiting state, with vivecon filled, since the
                                // print button refuses a sheet that lacks it.
                                fill(newcomer, {{matri, "X"}, {vivecon, 1}});
                                EXPECT_TRUE(enrolTold(newcomer, [](Screen& screen) {
                                    screen.turnTo("Padres y Representante").click("Matricular Imprimir");
                                }));
                            }
                            EXPECT_EQ(files::read(path("G_PADRES.dbf")), parents);
                        }});
}

// What the user clears on purpose, and confirms by enrolling, is cleared for every student of that
// father; what he types replaces what the base held.
TEST_F(Enrolling, AFieldClearedOnTheSheetIsClearedInTheParentsBase)
{
    addSharedFather();
    const Record student = addWaiting("PAZ", {{ced_p, 1}});
    EXPECT_TRUE(enrolTold(student, [](Screen& screen) {
        // The number comes first, because its look-up fills the father's fields; entered last, it
        // would put back the profession just cleared and the address just replaced.
        screen.turnTo("Padres y Representante")
            .fill("ced_pad", "1710034065")
            .fill("pro_pad", "")
            .fill("lug_t_p", "Av. Quito 1-20")
            .click("Matricular Imprimir");
    }));
    const QJsonObject father = QJsonDocument::fromJson(parentsOnDisk().toUtf8()).array().at(0).toObject();
    // The cleared profession reaches the base as a blank and the new address replaces the old,
    // while the name and telephone, which were not touched, stay.
    EXPECT_EQ((QStringList{father["APELLIDOS"].toString(), father["PROFESION"].toString(),
                           father["LUG_TRA"].toString(), father["TELEFONO"].toString()}),
              (QStringList{"PAZ LEÓN LUIS", "", "Av. Quito 1-20", "0991234567"}));
}

} // namespace
} // namespace tavorin
