#include "maintenance/screens/closing.h"

#include "core/rules/data_files.h"
#include "core/rules/work_files.h"
#include "maintenance/rules/closing.h"
#include "platform/base/files.h"
#include "platform/forms/batch.h"
#include "platform/forms/form.h"
#include "settings/screens/institution.h"

namespace tavorin {

namespace {

// False when the user has left the school year as it was.
bool assignSchoolYear(Run& newYear, const QString& closedYear)
{
    newYear.ui.warn("Por Favor cambie el AÑO LECTIVO\nya se encuentra en " + newYear.folder.path()
                    + "\nluego Grabar para salir");
    newYear.restoreSettings();
    f_instit(newYear);
    newYear.restoreSettings();
    if (newYear.settings[it::anolec] != closedYear)
        return true;
    newYear.ui.stop("PROGRAMA ERROR\nno ha cambiado el año lectivo: " + closedYear);
    return false;
}

void buildNewYear(Run& run, const QString& hoy, const QString& path, std::vector<Exclusive> heldTables)
{
    const auto copy = [&](Progress& progress) {
        progress.announce("respaldando información a " + hoy);
        makeSafetyCopy(run.folder, hoy);
        progress.announce("creando nuevo año " + path);
        copyToYearFolder(run, path);
    };
    runBatch(run.ui, {.work = copy});
    heldTables.clear();
    removeLoginMarker(run);

    const QString closedYear = run.settings[it::anolec];
    Run newYear{run.ui, path};
    newYear.account = run.account;
    newYear.scratchFolder = run.scratchFolder;
    if (!assignSchoolYear(newYear, closedYear))
        return;

    const auto start = [&](Progress& progress) {
        progress.announce("comprobando aprobados y reprobados");
        startYear(newYear, closedYear, progress);
    };
    runBatch(run.ui, {.work = start});
    run.ui.warn("Ok!  Trabajo terminado", 8s);
    createShortcut(newYear);
}

// False when the closing was refused before it began, and the user may try again.
bool runClosing(Run& run, const QString& hoy, const QString& nuevo)
{
    if (const auto refusal = refusalOfYearFolder(run, nuevo)) {
        run.ui.stop(*refusal);
        return false;
    }
    auto heldTables = holdAllTables(run.folder);
    if (!heldTables) {
        run.ui.stop("No se puede realizar este proceso, otro usuario presente", 5s);
        return false;
    }
    if (run.folder.has(hoy) && !run.ui.ask("Ya existe esta carpeta " + hoy + "\ndesea continuar ?"))
        return true;

    try {
        buildNewYear(run, hoy, yearFolderPath(run, nuevo), std::move(*heldTables));
    } catch (const Error& error) {
        run.ui.stop("El cierre no se completó.\n\n" + error.message() + "\n\nLas bases de "
                    + run.settings[it::anolec] + " no han cambiado. Corrija la causa y repita el cierre.");
    }
    return true;
}

} // namespace

// After the closing the year is closed by now, so a failure here is only told.
void createShortcut(Run& run)
{
    try {
        const bool hadFolder = files::exists(shortcutFolder());
        writeYearShortcut(run);
        if (!hadFolder)
            run.ui.inform("creado el directorio", 500ms);
        run.ui.inform("Creado", 1s);
    } catch (const Error& error) {
        run.ui.stop("No se pudo crear el acceso directo.\n\n" + error.message());
    }
}

void cierre(Run& run)
{
    const QString hoy = run.today().toString(u"yyyyMMdd");
    QString nuevo = run.settings.secondYear();
    Form form{run.ui, "cierre", "Cierre Año Lectivo", {.movable = false}};

    const Box newFolder =
        box("2- Asignar Nueve Año Lectivo   . . . . . . . . . . .", {nuevo, TextField{"nuevo", 4, "9"}});
    const auto start = [&] {
        if (runClosing(run, hoy, nuevo))
            form.close();
        else
            newFolder.focus();
    };
    form.show(Column{
        Row{label("Proceso - Cierre del Año Lectivo").title(), stretch,
            box("", {run.settings, it::anolec}).readOnly()},
        Group{"", readOut("1.- Respaldar Información  . . . . . . . . . . . . . . .", hoy, 8).named("hoy"),
              newFolder, "3.- Calcular datos Aprobados Reprobados", "4.- Preparar nuevas Bases"},
        Row{stretch, button("Iniciar Proceso", start).primary().enabled(run.account.gen), closeButton()}});
}

} // namespace tavorin
