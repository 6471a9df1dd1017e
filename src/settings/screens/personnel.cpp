/*
 * Keeps the lists of teachers and of administrative staff, with one form for the list and another
 * for a single person. f_profe and f_admin each open their table and pass a Personnel value to
 * personnelButtons, which builds the shared buttons for adding, editing, deleting, printing and
 * exporting. Adding appends a blank record first and then opens the person form on it, and exitRow
 * deletes it again if it was left empty. The person forms write directly to the record they are
 * given.
 */
#include "settings/screens/personnel.h"

#include "core/rules/tables/staff.h"
#include "core/screens/help.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"
#include "core/screens/spreadsheets.h"
#include "platform/forms/batch.h"
#include "settings/rules/personnel.h"

namespace tavorin {

namespace {

// What sets the list of teachers and that of the staff apart.
struct Personnel {
    // The field that holds the person's number, cod_pro for teachers and cedula for staff. Their
    // names are read through admin::nombres in both lists, so both tables must have that field.
    TextField identity;
    QString layout;
    QString workbook;
    Action add;
    RecordAction edit;
};

// The workbook is filled inside the batch, which reports progress, and is shown once runBatch has
// returned.
void exportPeople(Run& run, const View& people, const Personnel& kind)
{
    const Waiting waiting{run.ui, "Un momento por favor, exportando a Excel...!"};
    Workbook book;
    runBatch(run.ui, {.work = [&](Progress& progress) {
                 book = personnelWorkbook(people, kind.identity, run.settings, progress);
             }});
    showWorkbook(run, book, kind.workbook);
}

// Works on the list's own view, so printing and exporting cover the rows that the list shows, in
// its order. The callbacks copy `kind`, which callers pass as a temporary.
Items personnelButtons(Run& run, Form& form, const Grid& list, const Personnel& kind)
{
    View& people = list.view();
    // Gives the focus back to the list after the action, so the user can go on from the same row.
    // "Enviar" does without it because it closes the form.
    const auto overList = [&](const char* caption, Action action) {
        return button(caption, list.focusingAfter(std::move(action)));
    };
    const auto remove = [&run, &people, kind] {
        if (run.ui.confirm("Seguro de Eliminar Profesor ?" + people[kind.identity] + people[admin::nombres]))
            people.current().markDeleted();
    };
    const auto send = [&run, &form, &people, kind] {
        exportPeople(run, people, kind);
        form.close();
    };
    const auto report = [&run, &people, kind] { return Print{run, kind.layout, people}; };

    form.onKey(Qt::Key_F1, [&run] { showHelpTopic(run, "docentes"); });
    return {overList("Agregar", kind.add),
            overList("Editar", [&people, kind] { kind.edit(people.current()); }).needsRow(list),
            overList("Borrar", remove).needsRow(list),
            stretch,
            button("Imprimir", [report] { report().print(); }),
            overList("mod", [report] { report().design(); }),
            button("Enviar", send)};
}

// Somebody who was added and left without number and name does not stay.
Item exitRow(const Record& person, const TextField& identity)
{
    // Both fields must be blank: a record with a number and no name stays. The test does not ask
    // whether the person is new, so an older record emptied of both is marked as deleted too.
    return Row{stretch, closeButton("Salir", [=] {
                   if (person.isBlank(identity) && person.isBlank(admin::nombres))
                       person.markDeleted();
               })};
}

void f_profe_add(Ui& ui, const Record& teacher)
{
    using namespace profesor;
    const auto entry = [&](const char* caption, const AnyField& field) {
        return box(caption, {teacher, field});
    };
    // Runs when the address box is left, so the tidied address is in the record before the form
    // closes.
    const auto tidyAddress = [&] { tidyMailAddress(teacher); };

    Form form{ui, "f_profe_add", "Docentes Editar"};
    form.show(Column{cedulaBox(ui, "Cédula", {teacher, cod_pro}).mask("X"),
                     entry("Apellidos / Nombres", nombres), entry("Teléfono fijo", telefono),
                     entry("Celular", celular), entry("Fecha Nacimiento", fec_nac),
                     Row{entry("Direc. Calle Principal", direcc), entry("Nº de casa", dir_num)},
                     entry("Direc. Calle Secundaria", direcc1), entry("Provincia", provincia),
                     entry("Ciudad", ciudad), entry("Cantón", canton), entry("Parroquia", parroquia),
                     entry("Email", email).onLeave(tidyAddress), entry("Cargo", cargo),
                     entry("Titulo", titulo), entry("Fecha Ingreso", fec_ing), exitRow(teacher, cod_pro)});
}

void f_admin_add(Ui& ui, const Record& member)
{
    Items lines;
    // Makes one box for each field of the table, so a new field appears here by itself. The
    // caption is the field's title with a capital first letter, as in "Celular" from "celular".
    for (const AnyField& field : admin::fields())
        lines.push_back(box(field.title().left(1).toUpper() + field.title().mid(1), {member, field}));
    lines.push_back(exitRow(member, admin::cedula));
    Form{ui, "f_admin_add", "Personal Administrativo Editar"}.show(Column{lines});
}

GridColumns teacherColumns()
{
    using namespace profesor;
    GridColumns columns{column("Cédula", cod_pro), column("Apellidos / Nombres", nombres).width(32),
                        column(titulo).width(8), column("dirección", direcc).width(20),
                        column("Email", email).width(24)};
    // The tutorships are edited in the list itself, whereas the columns before them are changed
    // through f_profe_add. A teacher can have two, each with its own three fields.
    const auto addTutorship = [&](const char* band, TextField campus, TextField course, TextField parallel) {
        for (const GridColumn& cell :
             {column("Ext", campus), column("Curso", course), column("Paral", parallel)})
            columns.push_back(cell.editable().under(band));
    };
    addTutorship("Tutor 1", cod_ext, curso, paral);
    addTutorship("Tutor 2", cod_ext1, curso1, paral1);
    return columns;
}

} // namespace

void f_profe(Run& run)
{
    using namespace profesor;
    // The place of {nombres} in orders. The numbered choice on the form counts from 0 as well, so
    // the places and the captions must stay in step.
    constexpr int byName = 1;
    const std::array<Order, 3> orders{{{cod_pro}, {nombres}, {cod_ext, curso, paral}}};
    int order = byName;
    View teachers = run.select(tables::G_PROFESOR, {}, orders[order]);
    const Grid list = grid(teachers, teacherColumns()).visibleRows(20);
    const Choice ordering = Choice{order}.onChoose([&] { teachers.setOrder(orders[order]); });

    const auto edit = [&](const Record& teacher) { f_profe_add(run.ui, teacher); };
    // Sets the choice and the view together, so that the form does not show one order while the
    // rows follow another. The campus is filled in before the person form opens.
    const auto add = [&] {
        order = byName;
        teachers.setOrder(orders[order]);
        edit(list.append([&](const Record& teacher) { teacher.set(cod_ext, run.campus.cod_ext); }));
    };

    Form form{run.ui, "f_profe", "Docentes"};
    form.show(Column{
        list, captioned("Ordenar", Row{ordering.numbered({"cod_pro", "nombres", "cod_ext+Curso+Paral"}, 0)}),
        Row{personnelButtons(run, form, list, {cod_pro, "nom_pro", "docentes", add, edit}), closeButton()}});
}

void f_admin(Run& run)
{
    using namespace admin;
    View staff = run.select(tables::G_ADMIN);
    const Grid list =
        grid(staff, {column(cedula).width(12), column(nombres).width(28), column(telefono).width(12),
                     column(celular).width(12), column(titulo).width(8), column(direcc).width(18),
                     column(dir_num).width(7), column(direcc1).width(18), column(email).width(24)})
            .compact();
    const auto edit = [&](const Record& member) { f_admin_add(run.ui, member); };
    // The new record starts blank, and exitRow takes it away if neither number nor name is
    // entered.
    const auto add = [&] { edit(list.append()); };

    Form form{run.ui, "f_admin", "Personal Administrativo"};
    form.show(Column{
        list, Row{personnelButtons(run, form, list, {cedula, "per_adm", "administrativo", add, edit})}});
}

} // namespace tavorin
