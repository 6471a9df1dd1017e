/*
 * Edits the campuses, the ethnic groups and the provinces through one shared list form. Each entry
 * function opens its view, creates a form and hands both to the common editor, together with the
 * columns and naming fields in which the lists differ. The button handlers hold references to
 * locals of these functions, so they may run only while the form is being shown.
 */
#include "settings/screens/reference_lists.h"

#include "core/rules/run.h"
#include "core/rules/tables/reference_lists.h"
#include "platform/forms/form.h"

namespace tavorin {

namespace {

struct ListEditor {
    GridColumns columns;
    Fields naming; // a record, in the question before deleting it. Adding starts in the first, editing in the
                   // last.
    Items furtherButtons;
};

// The list only shows until "Agregar" or "Editar" opens it for typing.
void editList(Ui& ui, Form& form, View& records, ListEditor editor)
{
    bool opened = false;
    // Each column asks the same flag, so one press of either button opens the whole list, and
    // nothing closes it again while the form stands. The columns are changed before the grid is
    // built from them.
    for (GridColumn& column : editor.columns)
        column = column.editableIf([&] { return opened; });
    const Grid list = grid(records, editor.columns);

    const auto add = [&] {
        opened = true;
        list.append();
        list.focus(editor.naming.front());
    };
    const auto edit = [&] {
        opened = true;
        list.focus(editor.naming.back());
    };
    // A campus with code A and name Centro is asked about as "Seguro de Eliminar ? A Centro"; the
    // record is marked only after a yes.
    const auto remove = [&] {
        QStringList name;
        for (const AnyField& field : editor.naming)
            name << records.current().value(field).text();
        if (ui.confirm("Seguro de Eliminar ? " + name.join(u' ')))
            records.current().markDeleted();
        list.focus();
    };

    form.show(Column{list, Row{button("Agregar", add), button("Editar", edit).needsRow(list),
                               button("Borrar", remove).needsRow(list), stretch, Row{editor.furtherButtons},
                               closeButton()}});
}

} // namespace

void exten(Run& run)
{
    using namespace extensiones;
    run.restoreSettings();
    View campuses{run.folder.openOrCreate(tables::G_EXTEN), {}, {cod_ext}};
    Form form{run.ui, "exten", "Base de Extensiones"};

    const auto select = [&] {
        // The row is read before the form closes.
        run.campus = Campus::from(campuses.current());
        form.close();
    };
    editList(run.ui, form, campuses,
             {.columns = {column(cod_ext).mask("X"), column(nom_ext), column(extensiones::provincia),
                          column(canton), column(parroquia), column(caserio), column("Amie", amie)},
              .naming = {cod_ext, nom_ext},
              .furtherButtons = {button("Seleccionar", select).needsRow(campuses).primary()}});
}

void etnia(Run& run)
{
    View groups = run.select(tables::G_ETNIA);
    Form form{run.ui, "etnia", "Etnia"};
    editList(run.ui, form, groups, {{column("Nombre Etnia", etnias::etnia)}, {etnias::etnia}});
}

void provincia(Run& run)
{
    View provinces = run.select(tables::G_PROVINCIA);
    Form form{run.ui, "provincia", "Provincias del Ecuador"};
    editList(run.ui, form, provinces,
             {{column("Provincia", provincias::provincia)}, {provincias::provincia}});
}

} // namespace tavorin
