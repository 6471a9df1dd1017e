#include "core/screens/spreadsheets.h"

#include "platform/base/files.h"
#include "platform/forms/ui.h"

namespace tavorin {
namespace {

// An earlier export may still be open, or have been edited and saved.
QString unusedPath(const QString& stem)
{
    QString path = stem + ".xlsx";
    for (int copy = 2; files::exists(path); ++copy)
        path = QString{"%1-%2.xlsx"}.arg(stem, QString::number(copy));
    return path;
}

} // namespace

bool showWorkbook(Run& run, const Workbook& book, const QString& name)
{
    const QString folder = (run.scratchFolder.isEmpty() ? cacheFolder() : run.scratchFolder) + "/hojas";
    files::makeFolder(folder);
    const QString path = unusedPath(folder + u'/' + files::plainName(name) + run.today().toString("-yyyyMMdd"));
    book.save(path);
    if (run.ui.open(path))
        return true;

    files::remove(path);
    run.ui.prompt({.text = "Aparentemente no tiene EXCEL instalado en este equipo.\n"
                           "No será posible volcar esta consulta hacia EXCEL.",
                   .icon = Icon::Warning,
                   .title = "Falta de Software"});
    return false;
}

} // namespace tavorin
