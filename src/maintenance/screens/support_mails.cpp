#include "maintenance/screens/support_mails.h"

#include "core/rules/data_files.h"
#include "core/screens/mailing.h"
#include "core/screens/zip_messages.h"
#include "platform/base/error.h"
#include "platform/forms/form.h"
#include "platform/services/zip.h"

namespace tavorin {
namespace {

constexpr auto slowNote = "Nota: Al enviar puede tardar dependiendo de la velocidad de su internet";
constexpr auto layoutsArchive = "imp.zip";

// The mail account is read again from the settings file, in case another desktop changed it.
bool send(Run& run, const QString& kind, const SupportNote& note, const QString& attachment = {})
{
    run.restoreSettings();
    return sendSupportMail(run, kind, supportMessageBody(run, note), attachment);
}

bool sendData(Run& run, const SupportNote& note, const QString& hoy)
{
    const bool sentBefore = run.folder.has(QString{backupFolder} + u'/' + hoy + ".zip");
    if (!run.ui.ask((sentBefore ? "Ya existe, Respaldar en : " : "Respaldar en : ") + hoy + "\nSeguro ?"))
        return false;
    run.ui.notice("espere");
    run.restoreSettings();
    return sendDataToSupport(run, "Datos", supportMessageBody(run, note));
}

bool sendLayouts(Run& run, const SupportNote& note)
{
    run.ui.notice("comprimiendo información en zip");
    try {
        printFileCount(run, "Comprimiendo archivo ZIP ",
                       zipFolder(run.folder.path("imp"), run.folder.path(layoutsArchive), archiveComment));
    } catch (const Error& error) {
        run.ui.stop(error.message());
        return false;
    }
    run.ui.notice(QString{"Listo creado el archivo : "} + layoutsArchive);
    return send(run, "IMP", note, run.folder.path(layoutsArchive));
}

Item heading(const QString& text)
{
    return Column{label(text).heading(), label(slowNote).note()};
}

} // namespace

void email(Run& run)
{
    SupportNote note = SupportNote::presetFor(run);
    const QString hoy = run.today().toString("yyyyMMdd");
    Form form{run.ui, "email", "Envio de eMail con DATOS", {.closeBox = false}};
    form.show(Column{heading("Enviar DATOS a Ardemo Velquinta, diseñador del sistema TAVORIN"),
                     supportNoteGroup(note, "Datos de quien envía la información"),
                     readOut("Adjuntar:", hoy + ".ZIP", 12).named("hoy1"),
                     Row{button(" Enviar eMail con Datos",
                                [&] {
                                    if (sendData(run, note, hoy))
                                        form.close();
                                })
                             .primary(),
                         stretch, closeButton()}});
}

void email_imp(Run& run)
{
    SupportNote note = SupportNote::presetFor(run);
    Form form{run.ui, "email_imp", "Envio de eMail con IMP", {.closeBox = false}};
    form.show(Column{heading("Enviar FORMATOS de Impresión a Ardemo Velquinta"), supportNoteGroup(note),
                     readOut("Adjuntar:", "IMP.ZIP", 12),
                     Row{button("Enviar eMail con Formatos de Impresión",
                                [&] {
                                    if (sendLayouts(run, note))
                                        form.close();
                                })
                             .primary(),
                         stretch, closeButton()}});
}

void email_ardemo(Run& run)
{
    SupportNote note = SupportNote::presetFor(run);
    Form form{run.ui, "email_ardemo", "Enviar email a Ardemo Velquinta"};
    form.show(Column{label("Enviar un mensaje a Ardemo Velquinta, diseñador del sistema TAVORIN").heading(),
                     supportNoteGroup(note),
                     Row{button(" Enviar Email",
                                [&] {
                                    if (send(run, "Mensaje", note))
                                        form.close();
                                })
                             .primary(),
                         stretch, closeButton()}});
}

} // namespace tavorin
