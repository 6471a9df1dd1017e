/*
 * Checks the round trip of absence counts between the school's grade table and the teacher's
 * program, by USB drive and by mail. A form writes the package for one grade and partial, helpers
 * then edit its file as the teacher would, and another form merges it back by subject and student
 * number. The tests compare the stored counts and totals before and after, along with the rows
 * reported as left out. Other tests cover files that are refused whole, the package for a single
 * parallel, and the backup of an older package before it is overwritten.
 */
#include "core/rules/tables/attendance.h"
#include "exchange/teacher_program.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/tables/memory_file.h"
#include "support/gradebook.h"
#include "support/mail_server.h"
#include "support/tools.h"

namespace tavorin {
namespace {

constexpr auto absencesMenu = "Ingreso de Faltas";
using enum Quimestre;

// Two students of 8th grade with a composite subject, a withdrawn one and one of another campus.
class AbsencePackage : public Gradebook {
protected:
    AbsencePackage()
    {
        // Drive E: of the screens is a temporary folder, so a test can read and alter the package
        // as plain files.
        run.configuration.drives['E'] = usb.path();
        run.account.email = "secretaria@otro.example"; // of no provider: the account goes all the same
        run.account.passw = "clave-de-prueba";
        using namespace mates;
        const Period second{Second, 2};
        // The totals are left as they would not add up: the language has 4 unjustified but no
        // total, and the grammar a total of 7 over a single absence. A merge that sums again is
        // then visible.
        anaLanguage = grades(ana, "B1 01", {{justified({Second, 1}), 1}, {unjustified(second), 4}});
        anaGrammar = grades(ana, "B1 02A1", {{unjustified({Second, 1}), 1}, {unjustified(Second), 7}});
        grades(ana, "B1 02");
        luisLanguage = grades(luis, "B1 01");
        grades(eva, "B1 01");
        grades(pedro, "B1 01");
        grades(addStudent("PAZ", "RUTH", "B2A"), "B2 01");
    }

    QString package(const QString& name) const { return files::resolve(usb.path(), "G_Faltas/" + name); }

    void sendToDrive(const QString& period, bool again = false)
    {
        user.expectForm("falta_carga", [&](Screen& screen) {
            EXPECT_FALSE(screen.isEnabled("Cargar"));
            // The form has two buttons captioned Parcial 2, and #2 picks the second, that of the
            // second quimestre. Plain Parcial 1 is the one of the first.
            screen.click("8vo. Grado (B1)").click(period).fill("Unidad USB", "E:");
            if (again)
                user.expectQuestion("desea Sobrescribir ?", Answer::Yes);
            user.expectMessage("Creada la información para Inspección\n\nen "
                               + files::resolve(usb.path(), "G_Faltas"));
            screen.click("Cargar");
        });
        choose("ACADEMICO", absencesMenu, "Cargar Archivos USB / eMail");
    }

    void receive(const QString& confirmation)
    {
        user.expectForm("falta_descarga", [&](Screen& screen) {
            // The question names the partial found in the package, not one chosen on the form, so
            // the caller has to say which partial the file holds.
            user.expectQuestion("Seguro de descargar \n" + confirmation, Answer::Yes);
            user.expectMessage("Información descargada");
            screen.fill("Unidad origuen USB", "E:").click("Descargar");
        });
        choose("ACADEMICO", absencesMenu, "Descargar Archivos USB");
    }

    // The counts of the second partial of the second quimestre and its totals, of Ana's language and
    // grammar and of Luis's language.
    QString countsOfSecondPartial() const
    {
        using namespace mates;
        const Period second{Second, 2};
        // Each group reads justified and unjustified of the partial, then the two totals. As the
        // constructor leaves them the three are "0 4 0 0 | 0 0 0 7 | 0 0 0 0", so a group equal to
        // that was not merged.
        const Fields counts{justified(second), unjustified(second), justified(Second), unjustified(Second)};
        return held(anaLanguage, counts) + " | " + held(anaGrammar, counts) + " | "
               + held(luisLanguage, counts);
    }

    const TemporaryFolder usb;
    const Record teacher = addTeacher("LIC. ROSA MODELO", {{profesor::email, "rosa@escuela.example"}});
    const Record language = addSubject("B1 01", "LENGUA");
    // The composite subject itself gets no row in the package; its part, B1 02A1, does.
    const Record english = addSubject("B1 02", "INGLÉS", {{mater::subg, "S"}});
    const Record grammar = addSubject("B1 02A1", "GRAMÁTICA");
    const Record other = addSubject("B2 01", "LENGUA");
    // The order of these lines gives the enrolment numbers: ANA is 2026-0001 and LUIS 2026-0002,
    // the keys that the tests use in the teacher's file.
    const Record ana = addStudent("ANDRADE", "ANA");
    const Record luis = addStudent("BRAVO", "LUIS", "B1B");
    const Record eva = addStudent("CANO", "EVA", "B1A", {{estno::reti, "S"}});
    const Record pedro = addStudent("DÁVILA", "PEDRO", "B1A", {{estno::cod_ext, "002"}});
    // Assigned in the constructor's body, once the subjects and students above exist.
    Record anaLanguage;
    Record anaGrammar;
    Record luisLanguage;
};

TEST_F(AbsencePackage, TheCountsOfOnePartialComeBackAndTheQuimestreTotalsFollowThem)
{
    // The school has a table of the same name as the package's file. Sending must leave that one
    // byte for byte as it was.
    const QByteArray daily = files::read(path("G_FALTAS.dbf"));
    sendToDrive("Parcial 2#2");
    EXPECT_EQ(files::read(path("G_FALTAS.dbf")), daily);

    const QJsonArray columns = columnsOf(package("g_faltas.dbf"));
    EXPECT_EQ(columnNames(columns),
              (QStringList{"cod_mat", "nom_mat", "num_mat", "apellid", "nombres", "curso", "espec",
                           "paral",   "cod_ext", "sexo",    "f1ju",    "f11ju",   "f12ju", "f13ju",
                           "f1in",    "f11in",   "f12in",   "f13in",   "f2ju",    "f21ju", "f22ju",
                           "f23ju",   "f2in",    "f21in",   "f22in",   "f23in",   "tr"}));
    EXPECT_EQ(columns.last(), QJsonArray({"tr", "N", 1, 0, true}));
    QStringList rows;
    for (const QJsonValue& row : rowsOf(package("g_faltas.dbf")))
        rows << row["apellid"].toString() + ' ' + row["cod_mat"].toString() + ' ' + row["tr"].toString();
    // Period 5 is the second partial of the second quimestre, as the first quimestre takes 1 to 3.
    // EVA is withdrawn, PEDRO is of another campus and RUTH of another grade, so none of them has
    // a row.
    EXPECT_EQ(rows, (QStringList{"ANDRADE B1 01 5", "ANDRADE B1 02A1 5", "BRAVO B1 01 5"}));
    EXPECT_TRUE(pgdbfReads(package("g_faltas.dbf")));
    const MemoryFile sender = MemoryFile::load(package("g_memo.mem"));
    EXPECT_EQ(sender.names(),
              (QStringList{"em_codi", "em_pr_n", "em_prof", "em_mail", "em_pass", "em_secr"}));
    EXPECT_EQ(sender.find("em_pass")->as<QString>(), "clave-de-prueba");

    // A student number addresses all rows of that student, here both of ANA's. In the columns
    // f22ju and f22in the first digit is the quimestre and the second the partial.
    teacherFills(package("g_faltas.dbf"), {{"2026-0001", QJsonObject{{"f22ju", "2"}, {"f22in", "0"}}},
                                           {"2026-0002", QJsonObject{{"f22in", "3"}}}});
    // The file knows no class: a row of another campus merges by its key like the others.
    teacherAddsRows(
        package("g_faltas.dbf"),
        {QJsonObject{{"cod_mat", "B1 01"}, {"num_mat", pedro[estno::num_mat]}, {"f22in", "5"}, {"tr", "5"}}});
    receive("2do. Quimestre 2do. Parcial");
    using namespace mates;
    const Period second{Second, 2};
    const Fields counts{justified(second), unjustified(second), justified(Second), unjustified(Second)};
    EXPECT_EQ(
        held(run.open(tables::G_MATES).first(cod_mat == "B1 01" && num_mat == pedro[estno::num_mat]), counts),
        "0 5 0 5");
    // The 0 that came back for the unjustified does not replace the stored 4, whereas the 2
    // justified are taken over. The totals are summed from the partials: 1 + 2 = 3 and 0 + 4 = 4.
    EXPECT_EQ(held(anaLanguage, counts), "2 4 3 4");
    EXPECT_EQ(held(anaGrammar, counts), "2 0 2 1"); // its stale total is summed again too
    EXPECT_EQ(held(luisLanguage, counts), "0 3 0 3");
    EXPECT_EQ(held(anaLanguage, {justified(First), unjustified(First)}), "0 0");

    // A package of another partial keeps this one in the backup folder of its own.
    sendToDrive("Parcial 1", true);
    // The backup folder is named after the partial of the old package, not of the new one: period
    // 5 gives 2Q_2P.
    EXPECT_TRUE(files::exists(files::resolve(usb.path(), "G_Faltas_2Q_2P.Respaldo/g_faltas.dbf")));
    EXPECT_EQ(rowsOf(package("g_faltas.dbf")).at(0)["tr"], "1");
}

// The teacher's program of another version widens its columns: a count or a period too large for a
// whole number leaves its row out, counted, and never becomes another number.
TEST_F(AbsencePackage, ACountTooLargeForACounterLeavesItsRowOut)
{
    sendToDrive("Parcial 2#2");
    const QString file = package("g_faltas.dbf");
    teacherRetypes(file, {{"f22ju", QJsonArray{"N", 10, 0}}, {"tr", QJsonArray{"N", 10, 0}}});
    teacherFills(file, {{"#1", QJsonObject{{"f22ju", "4294967299"}, {"f22in", "2"}}}, // 3 once wrapped
                        {"#2", QJsonObject{{"tr", "4294967301"}, {"f22ju", "1"}}},    // 5 once wrapped
                        {"#3", QJsonObject{{"f22in", "3"}}}});
    const QByteArray sent = files::read(file);
    receive("2do. Quimestre 2do. Parcial");
    // The count of omitted rows follows the text that receive announced, so it is read from the
    // last prompt.
    EXPECT_THAT(user.prompts.back().text.toStdString(), testing::EndsWith("\nFilas omitidas: 2"));
    // ANA's language row also held a good f22in of 2, yet none of it is merged: a row goes in
    // whole or not at all. LUIS's row goes in as usual.
    EXPECT_EQ(countsOfSecondPartial(), "0 4 0 0 | 0 0 0 7 | 0 3 0 3");
    EXPECT_EQ(files::read(file), sent);
}

// The user is asked about the partial of the first row, and only that one is merged: a row of another
// partial is left out and counted, its stale total as it was; one of no partial 1 to 6 changes nothing.
TEST_F(AbsencePackage, ARowOfAnotherPartialThanTheOneAskedIsLeftOut)
{
    sendToDrive("Parcial 2#2");
    const QString file = package("g_faltas.dbf");
    // The first row keeps period 5 and so decides the question. The second claims period 4, and
    // its counts for either partial must stay out. The third has period 0, which is ignored and
    // not counted as omitted.
    teacherFills(file, {{"#1", QJsonObject{{"f22ju", "2"}}},
                        {"#2", QJsonObject{{"tr", "4"}, {"f21ju", "6"}, {"f21in", "2"}, {"f22ju", "9"}}},
                        {"#3", QJsonObject{{"tr", "0"}, {"f22in", "3"}}}});
    receive("2do. Quimestre 2do. Parcial");
    EXPECT_THAT(user.prompts.back().text.toStdString(), testing::EndsWith("\nFilas omitidas: 1"));
    EXPECT_EQ(countsOfSecondPartial(), "2 4 3 4 | 0 0 0 7 | 0 0 0 0");
    const Period first{Second, 1};
    // The file offered 6 and 2 for the first partial, but the stored 0 and 1 are still there.
    EXPECT_EQ(held(anaGrammar, {mates::justified(first), mates::unjustified(first)}), "0 1");
}

// A count or a period that is no whole number leaves its row out, counted.
TEST_F(AbsencePackage, ACountThatIsNoWholeNumberLeavesItsRowOut)
{
    sendToDrive("Parcial 2#2");
    const QString file = package("g_faltas.dbf");
    teacherRetypes(file, {{"f22ju", QJsonArray{"N", 5, 2}}});
    // One fault of each kind: a fraction in a count, a period that is no number, and a count that
    // is no number beside a good one.
    teacherFills(file, {{"#1", QJsonObject{{"f22ju", "2.50"}, {"f22in", "2"}}},
                        {"#2", QJsonObject{{"tr", "*"}, {"f22ju", "1"}}},
                        {"#3", QJsonObject{{"f22ju", "2.00"}, {"f22in", "***"}}}});
    receive("2do. Quimestre 2do. Parcial");
    EXPECT_THAT(user.prompts.back().text.toStdString(), testing::EndsWith("\nFilas omitidas: 3"));
    EXPECT_EQ(countsOfSecondPartial(), "0 4 0 0 | 0 0 0 7 | 0 0 0 0");
}

// A file without a count of its period, with one that is no number, or naming one twice, is refused
// whole: nothing is merged.
TEST_F(AbsencePackage, AFileWithoutItsCountsAsNumbersIsRefused)
{
    sendToDrive("Parcial 2#2");
    const QString file = package("g_faltas.dbf");
    teacherFills(file, {{"2026-0002", QJsonObject{{"f22in", "3"}}}});
    const QByteArray filled = files::read(file);
    // Null takes the column out, C makes it text, and the last case renames f21in so that f22in is
    // there twice. f11ju belongs to another partial than the one sent, and still its type makes
    // the file unreadable.
    const std::vector<QJsonObject> spoils{{{"f22ju", QJsonValue::Null}},
                                          {{"f22in", QJsonValue::Null}},
                                          {{"f22in", QJsonArray{"C", 2, 0}}},
                                          {{"f11ju", QJsonArray{"C", 2, 0}}},
                                          {{"f21in", QJsonArray{"N", 2, 0, "f22in"}}}};
    const QByteArray data = files::read(path("G_MATES.dbf"));
    for (const QJsonObject& spoil : spoils) {
        SCOPED_TRACE(spoil.keys().front().toStdString());
        // Each round starts from the filled file again, so one spoiled column does not carry over
        // to the next case.
        files::write(file, filled);
        teacherRetypes(file, spoil);
        user.expectForm("falta_descarga", [&](Screen& screen) {
            user.expectMessage("No se puede leer el archivo " + file);
            screen.fill("Unidad origuen USB", "E:").click("Descargar");
            // The refusal leaves the form open, so the script has to close it.
            screen.click("Salir");
        });
        choose("ACADEMICO", absencesMenu, "Descargar Archivos USB");
        EXPECT_EQ(files::read(path("G_MATES.dbf")), data);
    }
}

TEST_F(AbsencePackage, TheMailedFileComesBackInAZipWhosePathMayHoldBlanks)
{
    const MailServer server;
    server.serve(run.configuration);
    run.account.email = "secretaria@correo.example";
    run.account.passw = MailServer::password;
    user.expectForm("falta_carga", [&](Screen& screen) {
        screen.click("8vo. Grado (B1)").click("Parcial 3");
        user.expectQuestion("Seguro de enviar Base de Faltas por eMail?", Answer::Yes);
        user.expectMessage("El mensaje se envió con éxito");
        screen.click("enviar faltas por eMail");
    });
    choose("ACADEMICO", absencesMenu, "Cargar Archivos USB / eMail");
    // Once the mail is sent, neither the folder it was packed from nor the archive stays behind in
    // the scratch folder.
    EXPECT_FALSE(files::exists(run.scratchFolder + "/G_datos"));
    EXPECT_FALSE(files::exists(run.scratchFolder + "/G_datos.zip"));

    const std::vector<ReceivedMail> mails = server.received();
    // An assertion that stops the test, since the lines below index the first mail.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_THAT(mails[0].body.toStdString(),
                testing::HasSubstr("Para: LIC. ROSA MODELO <br /> <br />TAVORIN G_Faltas: <b>1er. Quim. 3er. "
                                   "Parcial</b>"));
    const TemporaryFolder teacher;
    // The blank in the folder name is what the test is about: the same path is typed later as the
    // archive to receive.
    const QString folder = teacher.path("mis faltas");
    python("import zipfile\nzipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])",
           {mails[0].attachments.value("G_datos.zip"), folder + "/G_datos"});
    EXPECT_EQ(files::namesIn(folder + "/G_datos"),
              (QStringList{"g_faltas.dbf", "g_instit.mem", "g_memo.mem"}));
    teacherFills(folder + "/G_datos/g_faltas.dbf", {{"2026-0002", QJsonObject{{"f13ju", "5"}}}});
    // The teacher's program packs down a stream, so each entry's sizes follow its data.
    python(R"(
import os, zipfile
class Stream:
    def __init__(self, file):
        self.write, self.flush = file.write, file.flush
with open(sys.argv[2], 'wb') as file, zipfile.ZipFile(Stream(file), 'w', zipfile.ZIP_DEFLATED) as archive:
    for name in os.listdir(sys.argv[1]):
        archive.write(os.path.join(sys.argv[1], name), name)
)",
           {folder + "/G_datos", folder + "/G_datos.zip"});

    user.expectForm("falta_descarga_email", [&](Screen& screen) {
        user.expectQuestion("Seguro de descargar \n1er. Quimestre 3er. Parcial", Answer::Yes);
        user.expectMessage("Información descargada");
        screen.fill("Archivo ZIP origuen:", folder + "/G_datos.zip").click("Descargar");
    });
    choose("ACADEMICO", absencesMenu, "Recibir Archivos desde eMail");
    // The 5 lands in the third partial of the first quimestre and, as its other partials are
    // empty, makes the total 5 as well.
    EXPECT_EQ(held(luisLanguage, {mates::justified(Period{First, 3}), mates::justified(First)}), "5 5");
}

TEST_F(AbsencePackage, TheParallelsPackageCarriesNoSenderFile)
{
    user.expectForm("falta_carga1", [&](Screen& screen) {
        screen.click("8vo. (B1)").click("Parcial 1");
        // Grade and partial are enough to switch Cargar on; the parallel is chosen after that.
        EXPECT_TRUE(screen.isEnabled("Cargar"));
        screen.click("B").fill("Unidad USB", "E:");
        user.expectMessage("Creada la información para Inspección");
        screen.click("Cargar");
    });
    choose("ACADEMICO", absencesMenu, "Cargar Archivos con paralelo");
    EXPECT_FALSE(files::exists(package("g_memo.mem")));
    EXPECT_FALSE(files::exists(package("azip32.dll")));
    const QJsonArray rows = rowsOf(package("g_faltas.dbf"));
    ASSERT_EQ(rows.size(), 1);
    // Parallel B of the grade holds LUIS alone, and the students of parallel A stay out.
    EXPECT_EQ(rows.at(0)["apellid"], "BRAVO");
}

// A backup that cannot be made leaves the old package where it was; one that names no partial is kept
// under the folder's own name.
TEST_F(AbsencePackage, AnOldPackageIsNeverEmptiedWithoutItsBackup)
{
    sendToDrive("Parcial 2#2");
    const QByteArray old = files::read(package("g_faltas.dbf"));
    // A plain file under the backup's name keeps the folder from being made, which makes the
    // backup fail.
    files::write(files::resolve(usb.path(), "G_Faltas_2Q_2P.Respaldo"), "a file where the folder would go");
    user.expectForm("falta_carga", [&](Screen& screen) {
        screen.click("8vo. Grado (B1)").click("Parcial 1").fill("Unidad USB", "E:");
        user.expectQuestion("desea Sobrescribir ?", Answer::Yes);
        user.expectMessage("Ocurrio error al respaldar");
        screen.click("Cargar");
        // After the failure the form stays open, and the old package is still there unchanged.
        EXPECT_TRUE(screen.isOpen());
    });
    choose("ACADEMICO", absencesMenu, "Cargar Archivos USB / eMail");
    EXPECT_EQ(files::read(package("g_faltas.dbf")), old);

    // Period 9 names no partial, so the backup gets the folder's own name. That one is free, and
    // the sending succeeds although the blocking file is still in place.
    teacherFills(package("g_faltas.dbf"), {{"#1", QJsonObject{{"tr", "9"}}}});
    sendToDrive("Parcial 1", true);
    EXPECT_TRUE(files::exists(files::resolve(usb.path(), "G_Faltas.respaldo/g_faltas.dbf")));
}

} // namespace
} // namespace tavorin
