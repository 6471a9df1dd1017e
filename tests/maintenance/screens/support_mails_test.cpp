/*
 * Sends the three kinds of support mail from their forms to a local test server and reads back
 * what arrived. The fixture points both the configuration and the institution's mail settings at
 * that server, and a test can change either to make sending fail. Attachments are opened with
 * outside tools, so the archives are not judged by the program's own code. The fixed clock of the
 * test school gives the date in names and subjects.
 */
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "support/mail_server.h"
#include "support/school.h"
#include "support/tools.h"

#include <QJsonArray>

namespace tavorin {
namespace {

class SupportMails : public School, public testing::Test {
protected:
    SupportMails()
    {
        server.serve(run.configuration);
        server.serveInstitution(run);
    }

    // The message is typed into whatever has the focus, so its label has to be clicked last. The
    // email field is left empty, which is why the bodies below show a bare "Email:".
    void write(Screen& form, const QString& message)
    {
        form.fill("Nombre:", "Ana Ruiz").fill("Teléfono:", "0991234567").click("Mensaje:").type(message);
    }

    const MailServer server;
};

TEST_F(SupportMails, TheDataGoesZippedWithoutPasswordsAndIsKeptWithTheBackups)
{
    // The account needs a password, or its absence from the archive would prove nothing.
    addAccount("SEC", "S", {{secre::clave, "clave-secreta"}});
    addStudent("VERA", "LUIS");
    // A folder with the same name as the archive, already holding a table, must come through
    // unchanged.
    files::makeFolder(path("20261209"));
    files::write(path("20261209/G_ESTNO.dbf"), "copia del cierre");
    // With the backup folder gone, sending has to create it to keep the archive there.
    QDir{path("respaldo")}.removeRecursively();

    user.expectForm("email", [&](Screen& form) {
        EXPECT_EQ(form.text("hoy1"), "20261209.ZIP");
        write(form, "Los datos  ");
        // Answering No sends nothing and leaves the form open for the second try.
        user.expectQuestion("Respaldar en : 20261209\nSeguro ?", Answer::No);
        form.click(" Enviar eMail con Datos");
        EXPECT_TRUE(server.received().empty());
        user.expectQuestion("Respaldar en : 20261209\nSeguro ?", Answer::Yes);
        user.expectMessage("El mensaje se envió con éxito");
        form.click(" Enviar eMail con Datos");
        EXPECT_FALSE(form.isOpen());
    });
    choose("UTILITARIOS", "Envia  eMail con Datos");

    const auto mails = server.received();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].recipients, QStringList{"soporte@tavorin.example"});
    EXPECT_EQ(mails[0].subject, "TAVORIN Datos 09/12/2026 10:30:00");
    // The institution's details come first, then the message without its trailing blanks, then the
    // sender's details.
    EXPECT_EQ(mails[0].body,
              "COLEGIO UNO\n2026-2027 MATUTINA\nLoja07-2000000\ninfo@uno.example\nADM-Eva Ruiz\n\n"
              "Los datos\n\nNombre: Ana Ruiz\nEmail: \nTeléfono: 0991234567");

    const TemporaryFolder unpacked;
    outputOf("unzip", {"-q", mails[0].attachments["20261209.zip"], "-d", unpacked.path()});
    // An independent reader opens the unpacked tables. The script leaves its answer in `result`,
    // which comes back as JSON: the accounts first, then the surnames.
    const QJsonValue read = python(R"(
import dbfread, os
folder = sys.argv[1]
accounts = list(dbfread.DBF(os.path.join(folder, 'G_SECRE.dbf'), encoding='cp1252'))
students = list(dbfread.DBF(os.path.join(folder, 'G_ESTNO.dbf'), encoding='cp1252'))
result = [[a['INICIAL'] + ':' + a['CLAVE'] + a.get('PASSW', '') for a in accounts], [s['APELLID'] for s in students]])",
                                   {unpacked.path()});
    // Each entry is the initials, a colon and the password fields, so nothing after the colon
    // means they were sent blank.
    EXPECT_EQ(read[0].toArray(), (QJsonArray{"ADM:", "SEC:"}));
    EXPECT_EQ(read[1].toArray(), QJsonArray{"VERA"});

    // The archive is kept among the backups and not left in the data folder.
    EXPECT_TRUE(run.folder.has("respaldo/20261209.zip") && !run.folder.has("20261209.zip"));
    EXPECT_EQ(files::read(path("20261209/G_ESTNO.dbf")), "copia del cierre");

    user.expectForm("email", [&](Screen& form) {
        // The archive from the first mail is still there, so the question now starts with "Ya
        // existe".
        user.expectQuestion("Ya existe, Respaldar en : 20261209\nSeguro ?", Answer::No);
        form.click(" Enviar eMail con Datos");
    });
    choose("UTILITARIOS", "Envia  eMail con Datos");
}

TEST_F(SupportMails, TheLayoutsGoAsTheirArchiveWhichStays)
{
    files::write(path("imp/materias.json"), "{}");
    user.expectForm("email_imp", [&](Screen& form) {
        // An empty message is accepted here.
        write(form, "");
        user.expectMessage("El mensaje se envió con éxito");
        form.click("Enviar eMail con Formatos de Impresión");
        EXPECT_FALSE(form.isOpen());
    });
    choose("UTILITARIOS", "Envia eMail con IMP (formatos)");

    const auto mails = server.received();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].subject, "TAVORIN IMP 09/12/2026 10:30:00");
    EXPECT_TRUE(run.folder.has("imp.zip"));
    // With -p, unzip writes the file's contents to its output, so they can be compared without
    // unpacking.
    EXPECT_EQ(outputOf("unzip", {"-p", mails[0].attachments["imp.zip"], "materias.json"}), "{}");
    // With -z, unzip shows the archive's comment, which is taken from the last line.
    EXPECT_EQ(outputOf("unzip", {"-z", path("imp.zip")}).trimmed().split('\n').last(), "Tavorin Ardemo");
}

TEST_F(SupportMails, AMessageWaitsForTheConnectionAndStaysOpenWhenItFails)
{
    // The check is aimed at a local port where no server is expected, so the form must report the
    // missing connection before trying to send.
    run.configuration.connectionCheck = "127.0.0.1:1";
    user.expectForm("email_ardemo", [&](Screen& form) {
        write(form, "Hola");
        user.expectMessage("Lo siento pero no encuentro conección a internet");
        form.click(" Enviar Email");
        server.serve(run.configuration);
        // The server is now reachable but the institution has the wrong password, which gives a
        // different message from the one for no connection.
        server.serveInstitution(run, "equivocada");
        user.expectMessage("Mensaje: El servidor de correo rechazó la cuenta o la clave");
        form.click(" Enviar Email");
        EXPECT_TRUE(form.isOpen());
        server.serveInstitution(run);
        user.expectMessage("El mensaje se envió con éxito");
        // Nothing is typed again before this attempt, so the form must have kept its text through
        // both failures.
        form.click(" Enviar Email");
        EXPECT_FALSE(form.isOpen());
    });
    choose("UTILITARIOS", "Enviar eMail a Ardemo V.");
    const auto mails = server.received();
    // Three attempts, one mail: the two failures delivered nothing.
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].subject, "TAVORIN Mensaje 09/12/2026 10:30:00");
    EXPECT_TRUE(mails[0].attachments.isEmpty());
    EXPECT_TRUE(mails[0].body.endsWith("Hola\n\nNombre: Ana Ruiz\nEmail: \nTeléfono: 0991234567"));
}

} // namespace
} // namespace tavorin
