/*
 * Drives the error form as a user would, from opening it through errhand to the report that
 * arrives by mail. Each script is handed to `user` before the action that opens its form, and
 * messages are announced in the same way before the click that causes them. The tests then look at
 * what is left in the folder: the login marker, the day's zip and its copy under respaldo.
 */
#include "core/screens/error_form.h"

#include "core/rules/accounts.h"
#include "platform/base/files.h"
#include "platform/tables/memory_file.h"
#include "support/mail_server.h"
#include "support/school.h"
#include "support/tools.h"

namespace tavorin {
namespace {

constexpr auto sendButton = " Enviar email a Ardemo Velquinta";

class ErrorForm : public School, public testing::Test {
protected:
    // The script is registered first, since errhand opens the form and the script is what closes
    // it again.
    void showError(User::Script script)
    {
        user.expectForm("f_error", std::move(script));
        errhand(run, error);
    }

    // The error keeps the place where it was made, and the report quotes it. Moving this member or
    // renaming the class or file changes the expected mail text.
    Error error{"El archivo G_MATES.dbf está dañado", ErrorCode::BadFile};
};

TEST_F(ErrorForm, OnlyTheExitButtonsRemoveTheLoginMarker)
{
    // Each way of leaving is paired with whether the marker stays. In the last one the form itself
    // is left with Ignorar, so it is Salir in the list that removes the marker.
    const std::pair<User::Script, bool> ways[]{
        {[](Screen& form) { form.click("Ignorar"); }, true},
        {[](Screen& form) { form.closeBox(); }, true},
        {[](Screen& form) { form.click("Salir"); }, false},
        {[&](Screen& form) {
             user.expectForm("f_error_lista", [](Screen& list) {
                 EXPECT_TRUE(list.shows("Menú: UTILITARIOS / REINDEXAR"));
                 list.click("Salir");
             });
             form.click("Ver Lista de Errores").click("Ignorar");
         },
         false},
    };
    for (const auto& [leave, markerStays] : ways) {
        // Written anew for each way, because the one before may have removed it.
        writeLoginMarker(path(), "ADM", run.now());
        showError(leave);
        EXPECT_EQ(run.folder.has("ADM.mem"), markerStays);
    }
}

TEST_F(ErrorForm, BeforeTheLoginTheSenderIsBlankAndMustGiveAName)
{
    // A blank account stands for the time before the login. The school's phone is set all the
    // same, to show that it is not offered as the sender's.
    run.account = {};
    run.settings.set(it::tel_col, "07-2000000");
    showError([&](Screen& form) {
        EXPECT_EQ(form.text("Error:"), "15");
        EXPECT_TRUE(form.shows("G_MATES.dbf está dañado") && form.shows("soporte@tavorin.example"));
        // The three texts joined are empty only if each of them is.
        EXPECT_EQ(form.text("Nombre:") + form.text("Email:") + form.text("Teléfono:"), "");
        user.expectMessage("Debe colocar su Nombre");
        form.click(sendButton);
    });
    // The name is checked before anything is packed, so a refused report leaves no zip behind.
    EXPECT_FALSE(run.folder.has("20261209.zip"));
}

TEST_F(ErrorForm, TheReportIsTriedUntilItGoesAndCarriesNoPassword)
{
    const MailServer server;
    // The school's mail password is wrong at first, so the second try reaches the server and is
    // turned down there.
    server.serveInstitution(run, "equivocada");
    setMailPassword(run.folder, ownAccount(run), "mía");
    // Deleted rows go into the zip too, so this clear password must be taken out although no one
    // can log in with it.
    addAccount("OLD", "S", {{secre::clave, "antigua"}}).markDeleted();
    const QStringList secrets{"antigua", ownAccount(run)[secre::clave_hash], ownAccount(run)[secre::passw]};
    // The damaged table has to travel byte for byte, since it may be what the report is about.
    files::write(path("G_MATES.dbf"), "dañado");
    // A folder named like the day's zip already exists; neither packing nor tidying up may touch
    // its contents.
    files::makeFolder(path("20261209"));
    files::write(path("20261209/G_ESTNO.dbf"), "copia del cierre");
    // Nothing is expected to answer at this address, so the first try ends at the check of the
    // connection.
    run.configuration.connectionCheck = "127.0.0.1:1";

    // The phone is not filled in, yet it appears in the mail: after a login it comes from the
    // settings. The blanks typed after the message are cut.
    showError([&](Screen& form) {
        form.fill("Nombre:", "Ana")
            .fill("Email:", "ana@correo.example")
            .click("Mensaje:")
            .type("Al imprimir  ");
        user.expectMessage("Lo siento pero no encuentro conección a internet");
        form.click(sendButton);
        server.serve(run.configuration);
        user.expectMessage("Mensaje: El servidor de correo rechazó la cuenta o la clave");
        form.click(sendButton);
        // A failed sending keeps the zip and the form open, so the user can try again without
        // filling it in anew.
        EXPECT_TRUE(run.folder.has("20261209.zip"));

        server.serveInstitution(run, MailServer::password);
        user.expectMessage("El mensaje se envió con éxito");
        form.click(sendButton);
        EXPECT_FALSE(form.isOpen());
    });

    const auto mails = server.received();
    // Three clicks must give one mail: the two failed tries may not have delivered anything.
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].recipients, QStringList{"soporte@tavorin.example"});
    EXPECT_EQ(mails[0].subject, "TAVORIN Error 09/12/2026 10:30:00");
    EXPECT_EQ(
        mails[0].body,
        QString{"COLEGIO UNO\n2026-2027 MATUTINA\nLoja07-2000000\ninfo@uno.example\nADM-Eva Ruiz\n\n"
                "Nombre:  Ana\nEmail: ana@correo.example\nTeléfono: 07-2000000\nMensaje: Al imprimir\n\n"
                "Linea:   %1\nMensaje: El archivo G_MATES.dbf está dañado\n"
                "Código:  tests/core/screens/error_form_test.cpp\nError:   15\nPrograma:ErrorForm::ErrorForm"}
            .arg(error.where().line()));

    const QString sent = mails[0].attachments["20261209.zip"];
    // Prints every file of the zip in one stream, so one search covers them all.
    const QString contents = QString::fromLatin1(outputOf("unzip", {"-p", sent}));
    // Finding the deleted account and the school's name proves that the contents were read;
    // otherwise the searches for secrets would pass on empty output.
    EXPECT_TRUE(contents.contains("OLD") && contents.contains("COLEGIO UNO"));
    EXPECT_EQ(outputOf("unzip", {"-p", sent, "G_MATES.dbf"}), "dañado");
    // The stored form of the mail password counts as a secret as well, just like the hash.
    for (const QString& secret :
         secrets + QStringList{MemoryFile::load(path("G_INSTIT.mem")).find("it_e_sello")->text()})
        EXPECT_FALSE(contents.contains(secret)) << secret.toStdString();

    // Once sent, the zip is moved and not copied.
    EXPECT_TRUE(run.folder.has("respaldo/20261209.zip") && !run.folder.has("20261209.zip"));
    EXPECT_EQ(files::read(path("20261209/G_ESTNO.dbf")), "copia del cierre");
}

} // namespace
} // namespace tavorin
