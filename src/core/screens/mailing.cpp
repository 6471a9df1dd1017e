#include "core/screens/mailing.h"

#include "core/rules/data_files.h"
#include "core/screens/zip_messages.h"
#include "platform/base/files.h"
#include "platform/forms/controls.h"

namespace tavorin {
namespace {

constexpr auto sentMessage = "El mensaje se envió con éxito";

void showFailure(Ui& ui, const QString& text)
{
    ui.prompt({.text = text, .icon = Icon::Stop, .title = "Error"});
}

void showFailure(Ui& ui, const Error& error)
{
    showFailure(ui, briefFailureText({static_cast<int>(error.code()), error.message(), {}, error.where()}));
}

} // namespace

bool checkSender(Run& run)
{
    const auto refusal = senderRefusal(run);
    if (refusal)
        run.ui.stop(*refusal);
    return !refusal;
}

bool checkConnection(Run& run, const QString& refusal)
{
    const bool connected = IsInterNetActive(run.configuration);
    if (!connected)
        run.ui.prompt({.text = refusal, .timeout = 4s});
    return connected;
}

bool sendUserMail(Run& run, const Mail& mail, const QString& sending, const Prompt& explanation)
{
    run.ui.notice("configurando email a: " + run.account.email);
    run.ui.notice("configurando envio");
    run.ui.notice("enviando email : " + sending + " ...espere");
    if (const auto failure = sendMail(userMailAccount(run), mail)) {
        run.ui.prompt(explanation);
        showFailure(run.ui, fullFailureText(*failure));
        return false;
    }
    run.ui.inform(sentMessage, 8s);
    return true;
}

bool sendSupportMail(Run& run, const QString& kind, const QString& body, const QString& attachment)
{
    run.ui.notice("chequeando la existencia de internet ");
    if (!checkConnection(run))
        return false;

    run.ui.notice("configurando email a Ardemo Velquinta  ");
    Mail mail{run.configuration.supportAddress, mailSubject(run, kind), body};
    run.ui.notice("configurando envio  ");
    if (!attachment.isEmpty())
        mail.attachments << attachment;
    run.ui.notice(attachment.isEmpty() ? "enviando mensaje    ...espere"
                                       : "enviando email : " + attachment + "     ...espere");
    if (const auto failure = sendMail(institutionMailAccount(run), mail)) {
        showFailure(run.ui, briefFailureText(*failure));
        return false;
    }
    run.ui.inform(sentMessage);
    return true;
}

bool sendDataToSupport(Run& run, const QString& kind, const QString& body)
{
    const QString name = run.today().toString("yyyyMMdd") + ".zip";
    try {
        run.ui.notice("iniciando respaldo");
        run.ui.notice("comprimiendo información en zip");
        printFileCount(run, "Comprimiendo archivo ZIP ", packForSupport(run.folder, run.folder.path(name)));
        run.ui.notice("Listo creado el archivo : " + name);
        if (!sendSupportMail(run, kind, body, run.folder.path(name)))
            return false;

        const QString backups = run.folder.path(backupFolder);
        files::makeFolder(backups);
        files::rename(run.folder.path(name), files::resolve(backups, name));
        return true;
    } catch (const Error& error) {
        showFailure(run.ui, error);
        return false;
    }
}

Item supportNoteGroup(SupportNote& note, const QString& title)
{
    return Group{title, box("Nombre:", {note.nomb_aux, TextField{"nomb_aux", 40}}),
                 box("Email:", {note.emai_aux, TextField{"emai_aux", 40}}),
                 box("Teléfono:", {note.telf_aux, TextField{"telf_aux", 20}}),
                 textArea("Mensaje:", {note.message, TextField{"mensaje", 4000}}, 60, 4)};
}

} // namespace tavorin
