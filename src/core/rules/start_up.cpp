#include "core/rules/start_up.h"

#include "core/rules/tables/reference_lists.h"
#include "platform/base/dates.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/os_file.h"

#include <QDir>

namespace tavorin {
namespace {

// What killed programs left among the scratch files, but nothing that a running one still uses.
void removeAbandonedScratch(const QString& folder)
{
    // Earlier versions unpacked returned packages into folders that nothing removed, nor locked.
    QDir scratch{folder};
    for (const QString& name : scratch.entryList({"paquete-??????"}, QDir::Dirs | QDir::NoSymLinks))
        QDir{scratch.filePath(name)}.removeRecursively();
    os::removeAbandonedStagedFiles(folder);
    for (const QString& name : scratch.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        os::removeAbandonedStagedFiles(scratch.filePath(name));
}

} // namespace

void loadSchool(Run& run)
{
    run.campus = Campus::from(run.folder.openOrCreate(tables::G_EXTEN).first());
    run.restoreSettings();

    const QString city = run.settings[it::ciudad].trimmed();
    const QString date = longDate(run.today());
    run.fechita = city.isEmpty() ? date : city + ",  " + date;
}

bool prepareScratchFolder(Run& run, const QString& drive)
{
    const auto root = scratchRoot(drive, run.configuration.drives);
    if (!root)
        return false;
    run.scratchRoot = *root;
    run.scratchFolder = *root + '/' + files::plainName(run.settings[it::seccion].trimmed()) + '/'
                        + files::plainName(run.settings.firstYear());
    try {
        files::makeFolder(run.scratchFolder);
    } catch (const Error&) {
        return false;
    }
    clearAttributes(run.scratchFolder);
    removeAbandonedScratch(run.scratchFolder);
    return true;
}

bool copySupportFiles(const Run& run)
{
    // Which libraries the teachers' programs need depends on those that the school has put in `arch`.
    const QString arch = run.folder.path("arch");
    QStringList names{"ayuda.txt"};
    for (const QString& name : files::namesIn(arch))
        if (name.endsWith(".dll", Qt::CaseInsensitive))
            names += name;

    try {
        for (const QString& name : names)
            if (const QString copy = files::resolve(run.scratchRoot, name); !files::exists(copy))
                files::copy(files::resolve(arch, name), copy);
    } catch (const Error&) {
        return false;
    }
    return true;
}

QString weekdayName(QDate date)
{
    constexpr std::array names{"Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado", "Domingo"};
    return names.at(date.dayOfWeek() - Qt::Monday);
}

} // namespace tavorin
