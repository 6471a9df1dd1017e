/*
 * Keeps the list of parents and guardians, with buttons to add, edit and delete them and to gather
 * them from the students' table. Adding and editing share one form, padres_edit(), which works on
 * a draft and returns the stored record, or an empty one when nothing was stored. The list uses
 * that result to decide whether to move to another row.
 */
#include "students/screens/parents.h"

#include "core/screens/school_controls.h"
#include "core/warnings.h"
#include "platform/forms/batch.h"
#include "students/rules/family.h"
#include "students/rules/parents.h"

namespace tavorin {
namespace {

using namespace personas;

// Works on a copy of the person, or on blanks when there is none. Gives the person that it stored.
Record padres_edit(Run& run, const Table& people, const Record& person)
{
    // The draft is a row of an in-memory table with the same fields as the real one. The boxes
    // write to it, so closing the form without "Grabar" leaves the real table as it was.
    const Record draft = Table::inMemory(people.fields()).append();
    draft.copyFrom(person, fields());
    const auto field = [&](const QString& caption, const AnyField& which) {
        return box(caption, {draft, which});
    };

    // Also a number that fails the check is looked up, or "Grabar" would blank whoever has it.
    const Box number = field("Cedula", cedula).onLeave([&] {
        // Trimmed before the check and the lookup, so that stray spaces neither hide a known
        // person nor get stored.
        draft.set(cedula, draft[cedula].trimmed());
        checkCedula(run.ui, draft[cedula]);
        // A blank number isn't looked up, as it could match a person stored without one. When the
        // number is known, that person's fields replace the whole draft, including what was typed
        // in other boxes before.
        if (const Record known = draft.isBlank(cedula) ? Record{} : people.first(cedula == draft[cedula]))
            draft.copyFrom(known, fields());
    });

    // Stays empty unless save() gets as far as storing, which is how the caller can tell a plain
    // close from "Grabar".
    Record stored;
    Form form{run.ui, "padres_edit", "Padres y Representantes Editar"};
    const auto save = [&] {
        if (draft.isBlank(cedula)) {
            run.ui.stop("Falta el número de cédula");
            number.focus();
            return;
        }
        // storePerson() supplies the record to write to, and the callback copies every field of
        // the draft into it, blanks included.
        stored = storePerson(people, draft[cedula],
                             [&](const Record& target) { target.copyFrom(draft, fields()); });
        form.close();
    };
    form.show(Column{number, field("Apellidos", apellidos), field("Naciona", naciona),
                     field("Direccion", direccion), field("Telefono", telefono),
                     field("Profesion", profesion), field("Ocupacion", ocupacion), field("Nivel_e", nivel_e),
                     field("Lug_tra", lug_tra), field("Tel_tra", tel_tra), field("Email", email),
                     Row{brandPicture(run), stretch, button("Grabar", save).primary(), closeButton()}});
    return stored;
}

} // namespace

void padres(Run& run)
{
    View people = run.select(tables::G_PADRES, {}, {cedula});
    QString ap_aux;
    const auto byNumber = [&] { people.setOrder({cedula}); };
    const auto bySurname = [&] { people.setOrder({apellidos}); };
    const Grid list = grid(people, {column("Cédula", cedula).onHeaderClick(byNumber),
                                    column("Apellidos / Nombres", apellidos).onHeaderClick(bySurname),
                                    column("Teléfono", telefono), column("Tel. Trabajo", tel_tra),
                                    column("email", email), column("Profesion", profesion)})
                          .visibleRows(20);

    const auto edit = [&](const Record& person) {
        // Goes back to number order first, and then seeks the person again in that order.
        // "Agregar" passes an empty record, for which there is no row to seek.
        byNumber();
        if (person)
            people.goTo(person);
        // An empty result means that the form was closed without storing, so the list keeps its
        // row.
        if (const Record stored = padres_edit(run, people.table(), person))
            people.goTo(stored);
        list.focus();
    };
    const auto remove = [&] {
        if (run.ui.ask("Seguro de Eliminar ? \n" + people[cedula] + u'\n' + people[apellidos]))
            people.current().markDeleted();
    };
    const auto gather = [&] {
        // The batch works on the table beneath the list, so the list is put in number order again
        // once it ends.
        runBatch(run.ui, {.work = [&](Progress& progress) {
                     gatherFamilies(people.table(), run.open(tables::G_ESTNO), progress);
                 }});
        byNumber();
        run.ui.prompt({"Listo"});
        list.focus();
    };

    Form form{run.ui, "padres", "Padres y Representantes"};
    form.show(Column{Row{surnameSearch("", ap_aux, list, {{"Buscar Apellidos", bySurname}}, 25), stretch,
                         brandPicture(run)},
                     list.focus(),
                     Row{button("Agregar", [&] { edit({}); }),
                         button(" Editar", [&] { edit(people.current()); }).needsRow(list),
                         button(" Borrar", remove).needsRow(list), stretch, button("Buscar Datos", gather),
                         closeButton()}});
}

} // namespace tavorin
