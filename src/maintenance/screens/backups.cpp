#include "maintenance/screens/backups.h"

#include "core/rules/data_files.h"
#include "core/screens/zip_messages.h"
#include "maintenance/rules/backup.h"
#include "maintenance/rules/restore.h"
#include "platform/forms/form.h"

#include <QFileInfo>

namespace tavorin {
namespace {

constexpr TextField archiveName{"hoy", 9, "U99999999"};
constexpr TextField driveLetter{"desti", 2, "U:"};
constexpr TextField archivePath{"desti", 1024};

constexpr auto doneMessage = "Respados efectuados";

Item nameAndPlace(QString& hoy, const QString& origuen)
{
    return Column{Row{box("Nombre de Archivo", {hoy, archiveName}), ".ZIP", stretch},
                  readOut("", origuen, 60).named("origuen").wide().tip(origuen)};
}

bool checkName(Ui& ui, const QString& hoy)
{
    if (!isBackupName(hoy))
        ui.stop("El nombre de archivo debe ser una letra y ocho dígitos");
    return isBackupName(hoy);
}

bool backUp(Run& run, const QString& place, const QString& hoy, const QString& shownPlace)
{
    run.ui.notice("Espere ... respaldando información en " + shownPlace);
    try {
        printFileCount(run, "Comprimiendo archivo ZIP ", makeBackup(run.folder, place, hoy));
        return true;
    } catch (const Error& error) {
        run.ui.stop("No se pudo efectuar el respaldo\n" + error.message());
        return false;
    }
}

bool backUpHere(Run& run, const QString& hoy)
{
    const bool done = backUp(run, run.folder.path(backupFolder), hoy, hoy);
    if (done)
        run.ui.prompt({.text = doneMessage, .timeout = 1s});
    return done;
}

bool backUpOnDrive(Run& run, const QString& hoy, const QString& desti)
{
    const QString destino = desti.left(1) + ":/" + externalBackupFolder;
    const auto place = prepareExternalFolder(desti, run.configuration.drives);
    if (!place) {
        run.ui.stop("No es posible crear " + destino);
        return false;
    }
    const bool done = backUp(run, *place, hoy, destino);
    if (done)
        run.ui.prompt({.text = QString{doneMessage} + u'\n' + destino + u'/' + hoy + ".ZIP", .timeout = 5s});
    return done;
}

QString driveList(const Run& run)
{
    QStringList lines;
    for (const Drive& drive : mountedDrives(run.configuration.drives))
        lines << drive.description();
    return lines.join(u'\n');
}

bool restoreFrom(Run& run, const QString& archive)
{
    if (!QFileInfo{archive}.isFile()) {
        showRefusal(run.ui, missingArchive());
        return false;
    }
    std::optional<UnpackedBackup> backup;
    try {
        backup.emplace(run.folder, archive);
    } catch (const Error& error) {
        run.ui.stop("No se puede recuperar este respaldo\n" + error.message());
        return false;
    }
    printFileCount(run, "Descomprimiendo archivo ZIP", backup->fileCount());
    if (!run.ui.ask("Seguro de recuperar información\nesto reemplaza la existente"))
        return false;
    if (!restoreBackup(run, *backup)) {
        run.ui.stop("No se puede realizar este proceso, otro usuario presente");
        return false;
    }
    run.ui.prompt({.text = "Proceso completo\npara terminar\nUTILITARIOS/REINDEXAR"});
    return true;
}

void f_respaldo(Run& run, QString desti)
{
    Form form{run.ui, "f_respaldo", "Restaurar respaldo", {.escape = false}};
    const auto typedPath = [&] {
        return pathOnDrive(desti.trimmed(), run.folder.path(), run.configuration.drives);
    };
    const auto browse = [&] {
        const QString start = QFileInfo::exists(typedPath()) ? typedPath() : run.folder.path(backupFolder);
        if (const auto chosen =
                run.ui.chooseFile("Archivo ZIP de respaldo", start, "Respaldos (*.zip *.ZIP)"))
            desti = chosen->trimmed();
    };
    const auto restore = [&] {
        if (restoreFrom(run, typedPath()))
            form.close();
    };
    form.show(Column{
        label("Recupera respaldo y elimina la información existente").alert(),
        Row{box("Archivo ZIP de respaldo", {desti, archivePath}).width(50).wide(), button("buscar", browse)},
        Row{stretch, button("Recuperar", restore).primary(), closeButton()}});
}

} // namespace

void respaldos(Run& run)
{
    QString hoy = backupNameFor(run.today());
    Form form{run.ui, "respaldos", "Respaldar Información", {.escape = false, .closeBox = false}};
    // A backup that fails must not keep the school from its work.
    const auto backUpAndGoOn = [&] {
        if (checkName(run.ui, hoy)) {
            backUpHere(run, hoy);
            form.close();
        }
    };
    form.show(Column{nameAndPlace(hoy, "Respaldar en:" + run.folder.path(backupFolder)),
                     Row{stretch, button("Respaldar", backUpAndGoOn).primary().focus()}});
}

void f_respaldos(Run& run)
{
    QString hoy = backupNameFor(run.today());
    QString desti = "D:";
    Form form{run.ui, "f_respaldos", "Respaldo de Información", {.escape = false}};
    const auto here = [&] {
        if (checkName(run.ui, hoy) && backUpHere(run, hoy))
            form.close();
    };
    const auto onDrive = [&] {
        if (checkName(run.ui, hoy) && backUpOnDrive(run, hoy, desti))
            form.close();
    };
    const auto restore = [&] {
        if (run.ui.ask(
                "La recuperacion de un respaldo\nparcha la información existente\ndesea Sobrescribir ?"))
            f_respaldo(run, desti);
    };
    form.show(Column{Group{"", nameAndPlace(hoy, "Respaldar en  " + run.folder.path(backupFolder)),
                           Row{stretch, button("Respaldar", here).primary()}},
                     Group{"",
                           Row{box("en unidad de USB", {desti, driveLetter}), stretch,
                               button("Respaldo Externo", onDrive)},
                           label([&] { return driveList(run); }).note()},
                     Row{button("Recuperar un Respaldo", restore).enabled(run.account.isAdministrator()),
                         stretch, closeButton()}});
}

} // namespace tavorin
