/*
 * Carries one run from the opening of the folder to its end. openSchool makes the window that
 * logIn refreshes and showMenu fills, so they must run in that order, each only if the one before
 * succeeded. The two entries that end the program stop the event loop on which work() waits, and
 * fail() is the way out after an error.
 */
#include "app/program.h"

#include "core/rules/accounts.h"
#include "core/rules/data_files.h"
#include "core/rules/indexes.h"
#include "core/rules/start_up.h"
#include "core/rules/tables/students.h"
#include "core/rules/work_files.h"
#include "core/screens/endings.h"
#include "core/screens/error_form.h"
#include "core/screens/login.h"
#include "maintenance/rules/backup.h"
#include "maintenance/rules/restore.h"
#include "maintenance/screens/backups.h"
#include "platform/forms/ui.h"

namespace tavorin {

bool Program::folderIsUsable()
{
    if (run_.folder.has(unfinishedClosingFile))
        run_.ui.stop("El cierre que creó esta carpeta no terminó.\n"
                     "Entre al año anterior y repita el Cierre Año Lectivo.");
    else if (!run_.folder.has(Settings::fileName))
        run_.ui.stop("No Existe Archivo de configuraciones ", 4s);
    else if (!run_.folder.has(tables::G_ESTNO))
        run_.ui.stop("No Existe Base de Datos G_ESTNO.DBF ");
    else
        return true;
    return false;
}

bool Program::openSchool()
{
    // Both repairs come before the check, which must judge the folder as they leave it.
    finishInterruptedRestore(run_.folder);
    removeAbandonedDrafts(run_.folder);
    if (!folderIsUsable())
        return false;
    loadSchool(run_);
    writeMissingIndexes(run_.folder);
    window_.emplace(run_).showMaximized();
    return true;
}

bool Program::logIn()
{
    // A blank key ends the program without a message; an unknown one is reported first.
    const Login login = f_clave(run_);
    if (login.cla_aux.trimmed().isEmpty())
        return false;
    if (!tavorin::logIn(run_, login.cla_aux)) {
        run_.ui.stop("No existe clave\n\nIntente nuevamente");
        return false;
    }
    if (!prepareScratchFolder(run_, login.dir_aux)) {
        run_.ui.stop("No se puede crear la carpeta temporal en la unidad " + login.dir_aux
                     + "\nEntre de nuevo y elija otra en \"Drive de Tempo\"");
        return false;
    }
    window_->refresh();
    // Unlike the failures above, a missing support file is reported but does not stop the
    // start-up.
    if (!copySupportFiles(run_))
        run_.ui.stop("error, uno de los archivos no existe en ARCH\\");
    createWorkFiles(run_);
    return true;
}

void Program::showMenu()
{
    run_.ui.notice(weekdayName(run_.today()));
    if (backupDue(run_))
        respaldos(run_);

    // These two are set here because they call end() on this object, and before installMenu
    // receives the entries.
    entries_[Entry::exit] = [this](Run& run) {
        cleanUpAtExit(run);
        end();
    };
    entries_[Entry::closeYear] = [this](Run& run) {
        if (closeYear(run, [&] { runEntry(run, entries_, Entry::cierre); }))
            end();
    };
    window_->installMenu(entries_);
}

void Program::end()
{
    window_->hide();
    events_.quit();
}

void Program::fail(const Error& error)
{
    // A second error here is shown but must not keep errhand from handling the first.
    try {
        returnFolioCounters(run_);
    } catch (const Error& another) {
        run_.ui.stop(another.message());
    }
    errhand(run_, error);
}

} // namespace tavorin
