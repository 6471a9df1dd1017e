#include "exchange/screens/package_steps.h"

#include "core/rules/settings.h"
#include "core/screens/period_choice.h"
#include "platform/base/files.h"
#include "platform/services/drives.h"

#include <QDir>
#include <QFileInfo>

namespace tavorin {

void tellUser(Ui& ui, const QString& text, Tone tone)
{
    const Icon icon = tone == Tone::Stop ? Icon::Stop : tone == Tone::Question ? Icon::Question : Icon::None;
    ui.prompt({.text = text, .icon = icon});
}

Tell tellOf(Run& run)
{
    return [&run](const QString& text, Tone tone) { tellUser(run.ui, text, tone); };
}

std::optional<DriveFolder> packageDrive(Run& run, const QString& letter, const QString& folder,
                                        std::chrono::milliseconds notice)
{
    const std::optional<Drive> drive = findDrive(letter, run.configuration.drives);
    if (!drive) {
        run.ui.stop("No existe la unidad " + letter);
        return std::nullopt;
    }
    const DriveFolder package{drive->root, folder};
    if (files::exists(package.path()))
        clearAttributes(package.path());
    const qint64 free = drive->freeBytes();
    if (free < 15'000'000) {
        run.ui.stop("Lo siento, pero no hay suficiente espacio libre\n" + QString::number(free));
        return std::nullopt;
    }
    run.ui.inform("Comprobando espacio Libre\n" + QString::number(free) + "\nOk.", notice);
    return package;
}

Items packagePeriodButtons(Period& chosen, bool withExams)
{
    return periodButtons(chosen, {.partial = [](int partial) { return QString{"Parcial %1"}.arg(partial); },
                                  .fourth = withExams ? "Exámen" : ""});
}

Prepared prepareDriveFolder(Run& run, const DriveFolder& drive, const QString& question,
                            const QString& marker, const std::function<QString()>& backupName)
{
    if (!files::exists(drive.path()))
        return Prepared::Ready;
    if (!run.ui.prompt({.text = "Ya existe esta carpeta " + drive.path() + '\n' + question,
                        .icon = Icon::Question,
                        .buttons = Buttons::YesNo}))
        return Prepared::Declined;
    return backUpAndEmpty(drive, marker, backupName(), tellOf(run)) ? Prepared::Ready : Prepared::Failed;
}

bool sourcesAreThere(Run& run)
{
    for (const QString& name : {QString{Settings::fileName}, QString{"G_EXTEN.dbf"}})
        if (!run.folder.has(name)) {
            run.ui.stop("No existe archivo " + run.folder.path(name));
            return false;
        }
    return true;
}

QStringList deliverPackage(Run& run, const QString& staged, const QString& folder,
                           const std::vector<SupportFile>& before, const std::vector<SupportFile>& after)
{
    files::makeFolder(folder);
    QStringList missing;
    const auto copy = [&](const std::vector<SupportFile>& support) {
        for (const SupportFile& file : support) {
            if (!QFileInfo{file.from}.isFile()) {
                missing << file.name;
                continue;
            }
            files::copy(file.from, files::resolve(folder, file.name));
            run.printLine("Copiando " + file.name + " a " + folder);
        }
    };
    copy(before);
    for (const QString& name : files::namesIn(staged)) {
        files::copy(files::resolve(staged, name), files::resolve(folder, name));
        run.printLine("Copiando " + name + " a " + folder);
    }
    copy(after);
    return missing;
}

QString withMissing(const QString& notice, const QStringList& missing)
{
    if (missing.isEmpty())
        return notice;
    return notice + "\n\nNo se encontraron para copiar: " + missing.join(", ");
}

Item zipChooser(Run& run, QString& path, const QString& caption, const QString& kind)
{
    const Box box = tavorin::box(caption, {path, TextField{"desti", 120}}).wide();
    return Row{box, button("buscar", [&run, &path, kind, box] {
                   if (const auto chosen =
                           run.ui.chooseFile("Archivo ZIP", run.folder.path(), kind + " (*.zip *.ZIP)"))
                       path = chosen->trimmed();
                   box.focus();
               })};
}

std::unique_ptr<UnpackedZip> unpackReceived(Run& run, const QString& zip, bool blanksAllowed)
{
    if (const auto refusal = UnpackedZip::refusal(zip, blanksAllowed)) {
        run.ui.stop(*refusal);
        return nullptr;
    }
    std::unique_ptr<UnpackedZip> unpacked;
    try {
        unpacked = std::make_unique<UnpackedZip>(run, zip);
    } catch (const Error& error) {
        run.ui.stop(error.message());
        return nullptr;
    }
    const QString dashes(40, u'-');
    run.printLine(dashes);
    run.printLine("Descomprimiendo archivo ZIP");
    run.printLine(QString::number(unpacked->files()));
    run.printLine(dashes);
    return unpacked;
}

MailFolder::MailFolder(const Run& run, const QString& name) : folder_{files::resolve(run.scratchFolder, name)}
{
    files::remove(zip());
    QDir{folder_}.removeRecursively();
    files::makeFolder(folder_);
}

MailFolder::~MailFolder()
{
    QDir{folder_}.removeRecursively();
    QFile::remove(zip());
}

} // namespace tavorin
