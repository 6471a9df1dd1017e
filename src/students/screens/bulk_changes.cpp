/*
 * Offers two screens that change many records at once: one replaces a text in the students'
 * surnames or names, the other imports the counselling workbook. Both leave the work to rules
 * functions that answer true or false, and turn false into the message that another user holds the
 * table.
 */
#include "students/screens/bulk_changes.h"

#include "core/rules/run.h"
#include "core/rules/tables/students.h"
#include "platform/forms/batch.h"
#include "platform/forms/form.h"
#include "students/rules/counselling.h"
#include "students/rules/student_edits.h"

namespace tavorin {
namespace {

void sayHeld(Ui& ui, const QString& table)
{
    ui.stop("Otro usuario esta usando la base " + table, 2s);
}

struct Replacement {
    TextField field;
    QString sought;
    QString replacement;
};

Items replacementLine(Run& run, const QString& what, Replacement& change)
{
    constexpr TextField anyText{"", 30};
    // Both texts are trimmed in place before the search, so " PEREZ " looks for "PEREZ". The
    // lambda refers to `change`, which therefore has to outlive the form.
    const auto replace = [&run, &change] {
        change.sought = change.sought.trimmed();
        change.replacement = change.replacement.trimmed();
        if (replaceInNames(run.folder, change.field, change.sought, change.replacement))
            run.ui.prompt({.text = "Ok", .timeout = 500ms});
        else
            sayHeld(run.ui, "G_ESTNO");
    };
    return {box("Buscar " + what + u':', {change.sought, anyText}),
            box("Cambiar a:", {change.replacement, anyText}), button("Cambiar " + what, replace)};
}

// False, after saying why, when nothing was imported.
bool importWorkbook(Run& run)
{
    // The workbook is read before the batch starts; if that fails, the user sees the error's own
    // message and no import is tried.
    SheetRows sheet;
    try {
        sheet = readXls(run.folder.path(counsellingWorkbook));
    } catch (const Error& error) {
        run.ui.stop(error.message());
        return false;
    }
    bool imported = false;
    runBatch(run.ui, {.work = [&](Progress& progress) {
                 imported = importCounselling(run.folder, sheet, progress);
             }});
    if (imported)
        run.ui.prompt({"Listo procesado"});
    else
        sayHeld(run.ui, "consejeria");
    return imported;
}

} // namespace

void reconstruir2(Run& run)
{
    // Each line of the form edits its own Replacement, kept here so that the boxes and buttons can
    // refer to it while the form is shown.
    Replacement surnames{estno::apellid};
    Replacement names{estno::nombres};
    Form form{run.ui, "reconstruir2", "Cambio de Nombres en Estudiantes"};
    form.show(
        Column{label("Proceso para cambiar nombres y apellidos").heading(),
               Matrix{replacementLine(run, "Apellido", surnames), replacementLine(run, "Nombre", names)},
               Row{stretch, closeButton()}});
}

void importar_consej(Run& run)
{
    // The form is modeless, so the lambda below refers only to `run` and the form, not to anything
    // local to this function.
    Form& form = Form::modeless(run.ui, "importar_consej", "Importar datos de Consejeria");
    const auto process = [&run, &form] {
        // A failed import leaves the form open, and the user can correct the workbook and press
        // "Procesar" again.
        if (importWorkbook(run))
            form.close();
    };
    form.show(Column{"1. Descargar de base principal Consejeria.ods (OpenDocument Spreadsheet)",
                     "2. Cambiar las 3 fecha de formato (F, DH, DU)",
                     "3. Guardar como CONSEJERIA.XLS en Excel 5.0/95",
                     Row{stretch, button("Procesar", process).primary(), closeButton().tip("Salir")}});
}

} // namespace tavorin
