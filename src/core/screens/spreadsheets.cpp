/*
 * Saves a workbook as an .xlsx scratch file in the folder "hojas" and has it opened; when that
 * fails, a warning tells the user that the spreadsheet program is missing.
 */
#include "core/screens/spreadsheets.h"

#include "core/screens/scratch_files.h"
#include "platform/forms/ui.h"

namespace tavorin {

bool showWorkbook(Run& run, const Workbook& book, const QString& name)
{
    if (openScratchFile(run, "hojas", name, ".xlsx", [&](const QString& path) { book.save(path); }))
        return true;
    run.ui.prompt({.text = "Aparentemente no tiene EXCEL instalado en este equipo.\n"
                           "No será posible volcar esta consulta hacia EXCEL.",
                   .icon = Icon::Warning,
                   .title = "Falta de Software"});
    return false;
}

} // namespace tavorin
