#include "core/layouts/shipped.h"
#include "core/rules/grading.h"
#include "documents/rules/report_cards.h"
#include "platform/base/files.h"
#include "platform/reports/layout_file.h"
#include "support/gradebook.h"
#include "support/mail_server.h"
#include "support/printed.h"

namespace tavorin {
namespace {

using enum Quimestre;

constexpr auto nothingToPrint = "No hay libretas para imprimir";

class CardScreens : public Gradebook {
protected:
    CardScreens()
    {
        addArtwork();
        run.settings.set(it::rector, "Mgs. Elena Ficticia");
        run.settings.save(run.folder);
        addTeacher("Lic. Tomás Ejemplo",
                   {{estno::curso, "B1"}, {estno::paral, "A"}, {estno::cod_ext, "001"}});
    }

    void open(const User::Script& script)
    {
        user.expectForm("f_libreta", script);
        choose("LISTADOS", "Libreta 2º grado a 3º curso");
    }

    void openInitial(const User::Script& script)
    {
        user.expectForm("f_libreta_i", script);
        choose("LISTADOS", "Libreta Inicial - 1º grado");
    }

    Printed print(Screen& screen, const QString& button, const QString& layout)
    {
        const Printed cards = expectPrint(user, layout);
        screen.click(button);
        return cards;
    }

    void refuse(Screen& screen, const QString& button, const QString& message)
    {
        user.expectMessage(message);
        screen.click(button);
    }

    void leaveOutWithdrawn()
    {
        run.settings.set(it::reti, 2);
        run.settings.save(run.folder);
    }

    void savePrinterIn(const QStringList& layouts)
    {
        for (const QString& name : layouts)
            saveLayout(path(layoutFile(name)), {.page = {.printer = "Rectorado"}});
    }

    Layout stored(const QString& name) const { return loadLayout(path(layoutFile(name))); }

    void reset(Screen& screen, const QString& button)
    {
        user.expectQuestion("Resetear a Impresora Predeterminada", Answer::Yes);
        user.expectPrinter(path("print.pdf"));
        screen.click(button);
    }
};

// A class whose first quimestre was worked out by hand.
class ReportCards : public CardScreens {
protected:
    ReportCards()
    {
        addLayouts(run, {"libreta11a", "libreta1a", "libreta1d", "libreta2a", "libretab", "libreta_fina"});
        addSubject("B1 01", "LENGUA");
        addSubject("B1 02", "INGLÉS", {{mater::subg, "S"}});
        addSubject("B1 02A1", "GRAMÁTICA");
        addSubject("B1 03", "PROYECTOS", {{mater::cuan, "S"}});
        const FieldValues absences{{mates::justified(allPartials[0]), 2},
                                   {mates::unjustified(allPartials[2]), 1}};

        grades(luis, "B1 01", partialsAndExam(First, {5_grade, 6_grade, 6_grade, 4_grade}));
        grades(ana, "B1 03", quimestre({8.5_grade, 10_grade, 10_grade, 10_grade}, 9.6_grade));
        language = grades(ana, "B1 01",
                          quimestre({7_grade, 8_grade, 8_grade, 9_grade}, 7.92_grade)
                              + components(allPartials[0], {6_grade, 8_grade, 7_grade, 6.5_grade, 7.5_grade})
                              + FieldValues{{mates::justified(allPartials[1]), 3}});
        for (const char* code : {"B1 02", "B1 02A1"})
            grades(ana, code, quimestre({8.2_grade, 8.2_grade, 8.2_grade, 10_grade}, 8.55_grade) + absences);
        incomplete =
            grades(eva, "B1 01", partialsAndExam(First, {9_grade, 0_grade, 9_grade, 9_grade}) + absences);
    }

    static FieldValues quimestre(const std::array<Grade, 4>& marks, Grade result)
    {
        return partialsAndExam(First, marks) + FieldValues{{mates::nota1, result}};
    }

    void openClass(const User::Script& script)
    {
        open([&](Screen& screen) { script(screen.click("Filtrar")); });
    }

    const Record luis = addStudent("BRAVO", "LUIS");
    const Record ana =
        addStudent("ANDRADE", "ANA", "B1A", {{estno::comp1, "B"}, {estno::email, "madre@familia.example"}});
    const Record eva = addStudent("CANO", "EVA", "B1A", {{estno::reti, "S"}});
    Record language;
    Record incomplete;
};

TEST_F(ReportCards, EachStudentGetsHisOwnGradesAndOnlyTheSummaryWritesAny)
{
    add(tables::G_ESPEC, {{espec::simbolo, "B1"}, {espec::descrip, "BÁSICA SUPERIOR"}});
    open([&](Screen& screen) {
        EXPECT_FALSE(screen.isEnabled("todos") || screen.isEnabled("PDF") || screen.isEnabled("todo"));
        screen.click("Filtrar");
        EXPECT_EQ(screen.cells("Marca"), (QStringList{"x", "x", "x"}));

        const Printed partial = print(screen, " 1x1", "libreta11a");
        EXPECT_EQ(partial.pages(), 1);
        EXPECT_TRUE(partial.shows({"primer parcial", "ANDRADE ANA", "Octavo Grado", "BÁSICA SUPERIOR",
                                   "Lic. Tomás Ejemplo", "LENGUA 6.00 8.00 7.00 6.50 7.50 7.00 AAR",
                                   "PROYECTOS MB MUY BUENA", "Promedio general 7.60 AAR 2 0"}));
        EXPECT_TRUE(language[mates::partialsMean(First)].missing());

        const Printed summary = print(screen.click("A#4"), "todos", "libreta1a");
        EXPECT_EQ(summary.pages(), 3);
        EXPECT_FALSE(summary.has("BÁSICA SUPERIOR"));
        EXPECT_TRUE(summary.page(1).shows({"ANDRADE ANA", "LENGUA 7.00 8.00 8.00 7.66 9.00 7.92 AAR 3",
                                           "INGLÉS 8.20 8.20 8.20 8.20 10.00 8.55 AAR 2 1", "GRAMÁTICA",
                                           "PROYECTOS MB EX EX EX EX EX EXCELENTE",
                                           "Promedio general 7.60 8.10 8.10 7.93 9.50 8.23 AAR 5 1",
                                           "Comportamiento: B (satisfactorio)"}));
        EXPECT_TRUE(summary.page(2).shows({"BRAVO LUIS", "LENGUA 5.00 6.00 6.00 5.66 4.00"}));
    });
    EXPECT_EQ(language[mates::partialsMean(First)], 7.66_grade);
    EXPECT_EQ(
        held(incomplete, {mates::partialsMean(First), mates::justified(First), mates::unjustified(First)}),
        "0 2 1");
}

TEST_F(ReportCards, TicksGovernOnlyTheClassPrintOfAQuimestre)
{
    leaveOutWithdrawn();
    openClass([&](Screen& screen) {
        screen.clickCell(0, "Marca").click("A#4");
        const Printed ticked = print(screen, "todos", "libreta1a");
        EXPECT_EQ(ticked.pages(), 1);
        EXPECT_TRUE(ticked.has("BRAVO LUIS"));
        EXPECT_EQ(language[mates::partialsMean(First)], 7.66_grade);
        EXPECT_EQ(incomplete[mates::justified(First)], 2);

        EXPECT_TRUE(print(screen, " 1x1", "libreta1a").has("ANDRADE ANA"));
        EXPECT_EQ(print(screen.click("Remedial"), "todo", "libretab").pages(), 2);
        refuse(screen.clickCell(1, "Marca"), "todos", nothingToPrint);
        refuse(screen.click("B#2"), " 1x1", "No existe archivo de impresión: imp/libreta12b");
        user.expectForm("modi_repo");
        screen.click("mod");
    });
}

TEST_F(ReportCards, TheFinalCardAsksWhileTheCurrentStudentHasNoAveragesAndHidesNoLostSubject)
{
    fill(luis, {{estno::aprov1q, 5}, {estno::ap_re, "R"}});
    year(luis, "B1 02", 9_grade, 8_grade, {{mates::pro_def, 8.5_grade}});
    openClass([&](Screen& screen) {
        user.expectQuestion("continuar ?\n\nACADÉMICO\nCALCULO APROBADOS", Answer::No);
        screen.click("todo#2").clickCell(1, "Num_mat");
        EXPECT_TRUE(print(screen, "1x1#2", "libreta_fina")
                        .shows({"INGLÉS 9.00 8.00 8.50 8.50 AAR", "Promedio general 4.50 4.00 4.25 0 0",
                                "REPROBADO"}));
    });
}

TEST_F(ReportCards, TheAveragesOfTheQuimestresAndTheYearAreThoseTheSchoolRecords)
{
    addSubject("B1 04", "HISTORIA");
    const Record raul = addStudent("ARIAS", "RAÚL");
    year(raul, "B1 01", 7.01_grade, 7_grade, {{mates::pro_def, 7_grade}});
    year(raul, "B1 02", 7.03_grade, 7_grade, {{mates::pro_def, 7.01_grade}});
    year(raul, "B1 04", 0_grade, 7_grade);
    openClass([&](Screen& screen) {
        screen.clickCell(1, "Num_mat");
        // (7.01 + 7.03 + 0) / 3 and 21 / 3; the year is (4.68 + 7.00) / 2, not the mean 5.83 of the
        // subjects' annual grades; a subject without final grade leaves the final average blank.
        EXPECT_TRUE(print(screen.click("A#4"), " 1x1", "libreta1a").shows({"Promedio general 4.68 PAR"}));
        user.expectQuestion("Aun no ha calculado promedios continuar ?", Answer::Yes);
        EXPECT_TRUE(print(screen, "1x1#2", "libreta_fina").shows({"Promedio general 4.68 7.00 5.84 0 0"}));
    });
}

TEST_F(ReportCards, AnotherCampusIsPrintedUnderItsOwnNameAndAnEmptyClassListsItsCourse)
{
    add(tables::G_EXTEN, {{estno::cod_ext, "002"}, {extensiones::nom_ext, "NORTE"}});
    add(tables::G_ESPEC, {{espec::simbolo, "D1A"}, {espec::descrip, "CIENCIAS"}});
    grades(addStudent("MORA", "IVO", "D1AB", {{estno::cod_ext, "002"}}), "D1A01");
    const QString campusOfRun = run.campus.nom_ext;
    open([&](Screen& screen) {
        screen.pick("Exten.:", "002");
        EXPECT_EQ(screen.caption(), "Libretas: NORTE");
        refuse(screen.fill("Grado/ Curso:", "b1").fill("Paralelo:", "z"), "Filtrar",
               "No existe curso / paralelo: B1 Z");
        EXPECT_EQ(screen.cells("Marca"), (QStringList{"", "", ""}));
        refuse(screen.clickCell(1, "Num_mat"), " 1x1", "No existe curso / paralelo: B1 A");

        screen.fill("Grado/ Curso:", "D1").fill("Paralelo:", "B").click("Filtrar").fill("Tutor:", "Dra. Paz");
        EXPECT_TRUE(
            print(screen, "todos", "libreta11a").shows({"NORTE", "MORA IVO", "CIENCIAS", "Dra. Paz"}));
    });
    EXPECT_EQ(run.campus.nom_ext, campusOfRun);
    // The class, not the campus, stays chosen for the screens opened next.
    EXPECT_EQ(run.context.cu_aux, "D1");
    EXPECT_EQ(run.context.pa_aux, "B");
}

TEST_F(ReportCards, CardsPerPageAndThePrinterResetPassOverSomeVariants)
{
    savePrinterIn({"libreta13b", "libreta13c", "libreta21a", "libreta_finc"});
    files::write(path(layoutFile("libreta12a")), "not a layout");
    open([&](Screen& screen) {
        user.expectQuestion("2 Libretas por página\nGrabar ?", Answer::Yes);
        user.expectMessage("libreta12a");
        screen.click("2").click("grabar");
        files::remove(path(layoutFile("libreta12a")));
        reset(screen, "reset");
        reset(screen, "reset#4");

        // A chooser that is cancelled leaves the printer and the layouts of the second quimestre.
        const QString chosen = run.printer;
        user.expectQuestion("Resetear a Impresora Predeterminada", Answer::Yes);
        user.expectPrinter(std::nullopt);
        screen.click("reset#2");
        EXPECT_EQ(run.printer, chosen);
    });
    EXPECT_FALSE(stored("libreta_fina").groups.front().newPage);
    EXPECT_TRUE(stored("libreta1d").groups.front().newPage);
    for (const auto& [layout, printer] : {std::pair{"libreta13b", ""},
                                          {"libreta13c", "Rectorado"},
                                          {"libreta21a", "Rectorado"},
                                          {"libreta_finc", ""}})
        EXPECT_EQ(stored(layout).page.printer, printer) << layout;
    open([](Screen& screen) { EXPECT_TRUE(screen.isChecked("2")); });
}

TEST_F(ReportCards, APdfReplacesTheStudentsLastOneOrIsNotAnnounced)
{
    const Record stray = addStudent("DÍAZ", "IVO", "B1A", {{estno::num_mat, "../../mal"}});
    grades(stray, "B1 01");
    const QString file = path("PDF/2026-0002.pdf");
    openClass([&](Screen& screen) {
        refuse(screen, "PDF", "Creado el archivo: PDF/2026-0002.pdf");
        EXPECT_TRUE(Printed::fromFile(file).shows({"primer parcial", "ANDRADE ANA"}));
        refuse(screen.click("A#8"), "PDF#2", "Creado el archivo");
        EXPECT_TRUE(Printed::fromFile(file).has("Segundo quimestre"));

        files::write(path(layoutFile("libreta11a")), "not a layout");
        refuse(screen, "PDF", "Error en el archivo de impresión");
        refuse(screen.clickCell(3, "Num_mat"), "PDF#2", "no sirve como nombre de archivo");
        run.settings.set(it::reti, 2);
        refuse(screen.clickCell(2, "Num_mat"), "PDF#2", nothingToPrint);
    });
    EXPECT_EQ(files::namesIn(path("PDF")), QStringList{"2026-0002.pdf"});
}

TEST_F(ReportCards, AMailedCardReachesTheRepresentativeWithItsPdf)
{
    const MailServer server;
    server.serve(run.configuration);
    run.account.nombre = "Ana <b> & Cía.";
    const auto agree = [&] {
        user.expectQuestion("Seguro de enviar Libreta de Notas por eMail?", Answer::Yes);
    };
    openClass([&](Screen& screen) {
        run.account.email.clear();
        refuse(screen.click("A#4"), "eMail", "dirección de email del remitente no existe !!!");
        run.account.email = "secretaria@correo.example";
        user.expectQuestion("Seguro de enviar", Answer::No);
        screen.click("eMail");
        EXPECT_TRUE(language[mates::partialsMean(First)].missing());

        run.account.passw = "equivocada";
        agree();
        user.expectMessage("Ustde a cambiado nombre de cuenta o clave");
        refuse(screen, "eMail", "LineaNo: ");
        run.account.passw = MailServer::password;
        agree();
        refuse(screen, "eMail", "El mensaje se envió con éxito");

        // The card that is already in the folder must not go in place of one that failed.
        files::write(path(layoutFile("libreta21a")), "not a layout");
        agree();
        refuse(screen, "eMail#2", "Error en el archivo de impresión");
        refuse(screen.clickCell(1, "Num_mat"), "eMail", "dirección de email de destino no existe !!!");
    });

    const std::vector<ReceivedMail> mails = server.received();
    ASSERT_EQ(mails.size(), 1u);
    const ReceivedMail& mail = mails.front();
    EXPECT_EQ(mail.recipients, QStringList{"madre@familia.example"});
    EXPECT_EQ(mail.subject, "TAVORIN Libreta de Notas 09/12/2026 10:30:00");
    EXPECT_TRUE(mail.html);
    EXPECT_THAT(mail.body,
                Mentions("Enviado por: Ana &lt;b&gt; &amp; Cía. <br /> <br />TAVORIN Informativo de "
                         "Notas 1er. Quimestre <br /> <br /><a href="));
    EXPECT_TRUE(Printed::fromFile(mail.attachments["2026-0002.pdf"])
                    .shows({"ANDRADE ANA", "LENGUA 7.00 8.00 8.00 7.66 9.00 7.92"}));
    EXPECT_TRUE(cardMail(run, ana, Second).body.endsWith("Informativo de Notas 2do. Quimestre"));
}

TEST_F(CardScreens, InitialCardsFollowTheBoxesAndTheStudentUnderTheCursor)
{
    addLayouts(run, {"libreta11I", "libreta_I1"});
    leaveOutWithdrawn();
    addTeacher("Lic. Rosa Modelo", {{estno::curso, "I2"}, {estno::paral, "A"}, {estno::cod_ext, "002"}});
    addStudent("ZAPATA", "LEO", "P1B");
    const Record subject = addSubject("I2 01", "CONVIVENCIA");
    addInitialGrades(addStudent("BRAVO", "LUIS", "I2A"), subject,
                     {{inicial::code(allPartials[0]), "EP"}, {inicial::behaviour(allPartials[0]), "B"}});
    addInitialGrades(addStudent("ABAD", "ANA", "I2A"), subject, {{inicial::adquirida, "X"}});
    addInitialGrades(addStudent("CANO", "EVA", "I2A", {{estno::reti, "S"}}), subject);
    savePrinterIn({"libreta1I", "libreta1Ib", "libreta2I"});

    openInitial([&](Screen& screen) {
        EXPECT_EQ(screen.text("titulo"), "Primer Grado de Educación General Básica  Paralelo B");
        refuse(screen, "todos", "No existe curso / paralelo: P1 A");
        refuse(screen.click("Inicial 2 (I2)"), "1x1", nothingToPrint);
        EXPECT_EQ(print(screen.click("Forma B"), "todos#3", "libreta_I1").pages(), 2);

        screen.click("Filtrar").press(Qt::Key_Down);
        const Printed card = print(screen, "1x1", "libreta11I");
        EXPECT_EQ(card.pages(), 1);
        EXPECT_TRUE(card.shows(
            {"BRAVO LUIS", "Nivel Inicial 2 Paralelo A", "Lic. Rosa Modelo", "CONVIVENCIA EP EN PROCESO B"}));

        refuse(screen.click("Inicial 1 (I1)"), "Filtrar", "No existe curso / paralelo: I1 A");
        EXPECT_EQ(screen.cells("Apellid"), (QStringList{"ABAD", "BRAVO", "CANO"}));
        EXPECT_EQ(screen.text("Tutor:"), "");
        reset(screen, "set print");
    });
    EXPECT_EQ(run.context.cu_aux, "I1"); // stays chosen for the screens opened next
    EXPECT_EQ(run.context.pa_aux, "A");
    EXPECT_EQ(stored("libreta1I").page.printer, "");
    EXPECT_EQ(stored("libreta1Ib").page.printer, "Rectorado");
    EXPECT_EQ(stored("libreta2I").page.printer, "Rectorado");
}

// Classes of two students, with as many subjects as a variant takes and names as long as the tables hold.
class FullCards : public CardScreens {
protected:
    FullCards()
    {
        addLayouts(run, {"libreta*"});
        run.settings.set(it::nombre, "UNIDAD EDUCATIVA FISCOMISIONAL DE MUESTRA");
        run.settings.set(it::nombre1, "NUESTRA SEÑORA DE LOS ARRAYANES");
        run.settings.save(run.folder);
        add(tables::G_ESPEC,
            {{espec::simbolo, "D1A"}, {espec::descrip, "TÉCNICO EN CONTABILIDAD Y ADMINISTRACIÓN"}});
    }

    void addClass(const QString& placement, int subjects)
    {
        const QString course = placement.left(2);
        addTeacher("Mgs. María del Carmen Valdivieso Ejemplo",
                   {{estno::curso, course}, {estno::paral, "A"}, {estno::cod_ext, "001"}});
        FieldValues results{{estno::aprov_q, 8},  {estno::ap_re, "A"},
                            {estno::comp1, "B"},  {estno::comp2, "D"},
                            {estno::compor, "C"}, {estno::represe, "MONTESDEOCA BUSTAMANTE ROSA DEL CISNE"}};
        for (const Period period : allPartials)
            results =
                results + FieldValues{{estno::behaviour(period), "C"}, {estno::lateArrivals(period), 2}};
        const std::array students{addStudent("VILLAVICENCIO MONTESDEOCA LEÓN",
                                             "MARÍA DE LOS ÁNGELES GUADALUPE", placement, results),
                                  addStudent("ZÚÑIGA PAZ", "IVÁN", placement, results)};
        const QStringList names{"LENGUA Y LITERATURA",
                                "MATEMÁTICA",
                                "EDUCACIÓN CULTURAL Y ARTÍSTICA",
                                "MÚSICA",
                                "DESARROLLO HUMANO INTEGRAL Y CONVIVENCIA",
                                "EMPRENDIMIENTO Y GESTIÓN"};
        for (int number = 0; number < subjects; ++number) {
            const Record subject = addSubject(
                placement.chopped(1).leftJustified(3) + QString::number(10 + number), names[number % 6],
                {{mater::subg, number == 2   ? "S"
                               : number == 3 ? "P1"
                                             : "N"},
                 {mater::cuan, number == 4 ? "S" : "N"}});
            for (const Record& student : students)
                course == u"P1" ? addCodes(student, subject) : addMarks(student, subject, number == 1);
        }
    }

    void addMarks(const Record& student, const Record& subject, bool failed)
    {
        const Record record = addGrades(student, subject, partialLetters("ABABAB"));
        const auto mark = [&] {
            return Grade::fromHundredths((failed ? 450 : 750) + 25 * (draws_++ * 7 % 11));
        };
        for (const Period period : allPartials) {
            fill(record, components(period, {mark(), mark(), mark(), mark(), mark()}));
            fill(record, {{mates::partial(period), partialAverage(record, period)},
                          {mates::justified(period), draws_ % 3},
                          {mates::unjustified(period), draws_ % 7 / 5}});
        }
        for (const Quimestre quimestre : quimestres) {
            record.set(mates::exam(quimestre), mark());
            fill(record, {{mates::quimestreGrade(quimestre), quimestreGrade(record, quimestre)},
                          {mates::behaviour(quimestre), "B"}});
        }
        const Grade year = yearGradesOf(record).mean();
        fill(record, {{mates::pro_not, year},
                      {mates::suple, failed ? 8.5_grade : Grade{}},
                      {mates::pro_def, failed ? passMark : year}});
    }

    void addCodes(const Record& student, const Record& subject)
    {
        const auto code = [&] { return QStringList{"AD", "EP", "AD", "AD", "IN", "EP", "AD"}[draws_++ % 7]; };
        const Record record = addInitialGrades(student, subject,
                                               {{inicial::result(First), code()},
                                                {inicial::result(Second), code()},
                                                {draws_ % 3 ? inicial::adquirida : inicial::proceso, "X"}});
        for (const Period period : partialsAndExams)
            record.set(inicial::code(period), code());
        for (const Period period : allPartials)
            record.set(inicial::behaviour(period), "A");
    }

    // Goes through the eight lines of the two quimestre groups, in that variant.
    void printQuimestres(Screen& screen, const QString& variant, const QString& suffix, int pages)
    {
        const QStringList periods{"11", "12", "13", "1", "21", "22", "23", "2"};
        for (int line = 0; line < periods.size(); ++line)
            expectPages(screen.click(variant + u'#' + QString::number(line + 1)),
                        line < 4 ? "todos" : "todos#2", "libreta" + periods[line] + suffix, pages);
    }

    void expectPages(Screen& screen, const QString& button, const QString& layout, int pages)
    {
        const Printed cards = print(screen, button, layout);
        EXPECT_EQ(cards.pages(), pages) << qPrintable(layout);
        EXPECT_TRUE(cards.shows({"MONTESDEOCA LEÓN MARÍA DE LOS ÁNGELES GUADALUPE", "ZÚÑIGA PAZ IVÁN"}));
    }

private:
    int draws_ = 0;
};

TEST_F(FullCards, TwoFitOnASheetInEveryVariantThatOffersIt)
{
    addClass("P4A", 10);
    addClass("B2A", 14);
    addClass("D1AA", 18);
    open([&](Screen& screen) {
        const auto putOnASheet = [&](const QString& cards) {
            user.expectQuestion("Grabar ?", Answer::Yes);
            screen.click(cards).click("grabar");
        };
        putOnASheet("2");
        for (const auto& [course, variant] : {std::pair{"P4", QString{"A"}}, {"B2", "B"}, {"D1", "C"}}) {
            screen.fill("Grado/ Curso:", course).click("Filtrar");
            printQuimestres(screen, variant, variant.toLower(), 1);
            expectPages(screen.click("Resumen " + variant), "todo#2", "libreta_fin" + variant.toLower(), 1);
        }
        user.expectForm("certif_ver", [](Screen& check) {
            EXPECT_EQ(check.rows(), 18);
            EXPECT_TRUE(check.shows("ZÚÑIGA PAZ"));
        });
        screen.clickCell(1, "Num_mat").click("Ver todas las notas");
        expectPages(screen, "todo", "libretaa", 1);
        expectPages(screen.click("Remedial"), "todo", "libretab", 1);
        expectPages(screen.click("Gracia"), "todo", "libretac", 1);
        expectPages(screen, "Imprimir Reverso de Libreta", "libreta_rev", 1);
        expectPages(screen.click("D"), "todos", "libreta1d", 2);
        expectPages(screen.click("D#2"), "todos#2", "libreta2d", 2);

        putOnASheet("1");
        expectPages(screen.click("C#8"), "todos#2", "libreta2c", 2);
        expectPages(screen.click("A#5"), "todos#2", "libreta21a", 2);
        expectPages(screen, "Imprimir Reverso de Libreta", "libreta_rev", 2);
    });
}

TEST_F(FullCards, EveryInitialCardTakesOneSheet)
{
    addClass("P1A", 18);
    openInitial([&](Screen& screen) {
        screen.click("Filtrar");
        for (const auto& [form, ofQuimestre, ofYear] : {std::tuple{QString{"A"}, "I", "libreta_I"},
                                                        {"B", "Ib", "libreta_I1"},
                                                        {"C", "Ic", "libreta_I2"}}) {
            printQuimestres(screen, form, ofQuimestre, 2);
            expectPages(screen.click("Forma " + form), "todos#3", ofYear, 2);
        }
    });
}

} // namespace
} // namespace tavorin
