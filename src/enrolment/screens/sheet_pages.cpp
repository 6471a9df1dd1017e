/*
 * Builds the groups of boxes that make up the pages of the student sheet: his own data, his
 * parents and his representative. The boxes are bound to one SheetRecord. Where one entry fills
 * further fields, by a look-up or a copy, the work runs inside `sheet.write()`, which is told the
 * fields concerned. Handlers stay with the controls after a builder has returned and hold
 * references to the run and the sheet, so both must outlive the form.
 */
#include "enrolment/screens/sheet_pages.h"

#include "core/rules/student.h"
#include "core/screens/school_controls.h"
#include "enrolment/rules/student_sheet.h"
#include "students/rules/family.h"
#include "students/screens/person_controls.h"

namespace tavorin {
namespace {

using namespace estno;

// The list only helps to fill the box, so Enter passes it by; F4 drops it.
Item withList(const Box& text, ListRows rows)
{
    // The list has no field of its own: a picked row is written through the binding of the box,
    // which then gets the focus back for corrections. The handler copies the box, since callers
    // pass one made on the spot that is gone after the call.
    const DropDown list = pickList("Lista", std::move(rows)).dropsOnEntry().skipped().tip("Lista (F4)");
    list.onPick([text](const ListRow& row) {
        text.binding().set(row.value);
        text.focus();
    });
    return Row{text.onKey(Qt::Key_F4, list.focusing()), list};
}

// Hangs on the onEnter of both observation lines and of the representative's email, so it can run
// from either page of the sheet.
void crossStreet(SheetRecord& sheet)
{
    sheet.write({direcc2}, [&] { fillCrossStreet(sheet.record()); });
}

ListRows provinces(Run& run)
{
    return listOf(run.open(tables::G_PROVINCIA), {provincias::provincia});
}

Item identity(Run& run, SheetRecord& sheet)
{
    return Group{"1.ESTUDIANTE", identityBox(run.ui, "Cedula", {sheet, cedula}, {sheet, ced_est}),
                 box("Celular", {sheet, tel_est}), box("Email", {sheet, ema_e}).width(24).wide()};
}

Item birth(Run& run, SheetRecord& sheet)
{
    return Group{"2.NACIMIENTO",
                 Row{withCalendar(run, box("Fecha:", {sheet, fec_nac})), label("día / mes / año").note()},
                 box("Lugar (ciudad):", {sheet, lug_nac}),
                 withList(box("Provincia:", {sheet, provinc}), provinces(run)),
                 box("Nacionalidad", {sheet, naciona}),
                 box("Plantel que proviene", {sheet, plantel}).width(24).wide()};
}

Item address(Run& run, SheetRecord& sheet)
{
    return Group{"5. DIRECCIÓN",
                 Row{box("Calle Principal", {sheet, direcc1}).wide(), box("Número", {sheet, dir_num})},
                 Row{box("Calle Secundaria", {sheet, direcc2}).wide(), box("Teléfono", {sheet, telefo2})},
                 Row{box("Ciudad", {sheet, ciudad}), box("Parroquia", {sheet, parroquia}),
                     box("Cantón", {sheet, canton})},
                 Row{withList(box("Provincia", {sheet, dir_pro}), provinces(run)),
                     box("Teléfono Convencional", {sheet, telefo1}), box("Otro teléfono", {sheet, telefo3})}};
}

Item observations(Run& run, SheetRecord& sheet)
{
    // The inner handler outlives this function, so it captures just `sheet`, which refers to the
    // caller's object. A reference to a local such as `field` would dangle.
    const auto line = [&](const TextField& field) {
        return box("", {sheet, field}).wide().onEnter([&sheet] { crossStreet(sheet); });
    };
    return Group{
        "6.Observaciones", line(observa), line(observa1),
        Row{withCalendar(run, box("Fecha de Matricula:", {sheet, fec_mat})),
            dropDown("Etnia", {sheet, etnia}, listOf(run.open(tables::G_ETNIA), {etnia})).dropsOnEntry()},
        Row{dropDown("Capacidades diferentes", {sheet, capacidad}, listOf(disabilities())).dropsOnEntry(),
            box("Carné", {sheet, n_carne}), box("%", {sheet, por_d})}};
}

// Serves father and mother alike: `parent` says which fields the boxes write, `civilStates` gives
// the wording. The options are numbered by position, so both lists must keep the same order;
// "4.Viudo" and "4.Viuda" have to share the fourth place.
Item parentGroup(Run& run, SheetRecord& sheet, const QString& title, const ParentFields& parent,
                 const QStringList& civilStates)
{
    // `parent` is captured by value because the identity box keeps this handler. The field list is
    // derived from the same `parent`, so a look-up for the father names the father's fields and
    // not the mother's.
    const auto lookUp = [&run, &sheet, parent] {
        sheet.write(fieldsOfLookUp(parent),
                    [&] { lookUpParent(run.open(tables::G_PADRES), sheet.record(), parent); });
    };
    const auto text = [&](const QString& caption, const TextField& field) {
        return box(caption, {sheet, field}).width(11).wide();
    };
    // Made before the civil state, whose choice moves the focus to this box.
    const Box name = text("Apellido/ Nombre", parent.name);
    const Choice civilState = Choice{{sheet, parent.civilState}}.onChoose(name.focusing());
    const QStringList levels{"EDUCACIÓN BÁSICA", "BACHILLERATO", "SUPERIOR (3ER. NIVEL)",
                             "POSTGRADO (4TO. NIVEL)"};
    return Group{
        title,
        identityBox(run.ui, "Cedula", {sheet, parent.cedula}, {sheet, parent.documentType}, {}, lookUp),
        name,
        Row{text("Nacionalidad", parent.nationality), text("Profesión", parent.profession)},
        box("Teléfono celular", {sheet, parent.phone}),
        withList(text("Nivel de Educación", parent.education), listOf(levels)),
        text("Email:", parent.email),
        text("Ocupación", parent.occupation),
        Row{text("Dir. Trabajo", parent.workAddress), box("Tel. Trabajo", {sheet, parent.workPhone})},
        inTwoLines(civilState.numbered(civilStates))};
}

} // namespace

// `first_` is an option of `choice_`, so `choice_` has to be declared first in the class. It is
// kept apart from the other options to give focus() a place to go.
LivesWith::LivesWith(SheetRecord& sheet)
    : choice_{{sheet, vivecon}}, first_{choice_.option("1.Padres (ambos)", 1)}
{}

Item LivesWith::group() const
{
    // Counting starts at 2 because `first_` already holds 1: mother only is 2, father only 3 and
    // others 4. A stored 0 matches none of them and counts as not chosen.
    return Group{"3.VIVE CON", first_,
                 Column{choice_.numbered({"2.Solo Mamá", "3. Solo Papá", "4.Otros"}, 2)}};
}

Item personalPage(Run& run, SheetRecord& sheet, const LivesWith& livesWith)
{
    const Group bothLive{"4.SUS DOS PADRES VIVEN", Row{Choice{{sheet, sus2}}.numbered({"SI", "NO"})}};
    return Column{Row{identity(run, sheet), birth(run, sheet), Column{livesWith.group(), bothLive}},
                  address(run, sheet), observations(run, sheet)};
}

// Two calls of one builder, which differ in title, fields and the gender of the civil states.
Item parentsGroups(Run& run, SheetRecord& sheet)
{
    return Row{parentGroup(run, sheet, "1. DATOS PADRE", father,
                           {"1.Soltero", "2.C.Eclesiástico", "3.Divorciado", "4.Viudo", "5.Unión Libre",
                            "6.Casado civil"}),
               parentGroup(run, sheet, "2. DATOS MADRE", mother,
                           {"1.Soltera", "2.C.Eclesiástica", "3.Divorciada", "4.Viuda", "5.Unión Libre",
                            "6.Casada Civil"})};
}

Item representativeGroup(Run& run, SheetRecord& sheet)
{
    const auto lookUp = [&run, &sheet] {
        sheet.write(fieldsOfLookUp(representative),
                    [&] { lookUpRepresentative(run.open(tables::G_PADRES), sheet.record()); });
    };
    // Leaving the name fills the billing fields from the record, so the name has to be in the
    // record by then.
    const Box name = box("Apellidos/ Nombres", {sheet, represe}).width(20).wide().onLeave([&sheet] {
        sheet.write(billingFields(), [&] { fillBilling(sheet.record()); });
    });
    // `taken` brings the answer out of the write, so that the focus moves after the fields have
    // been written. When nothing was taken, the focus is not moved.
    const Choice relation = Choice{{sheet, parentesco}}.onChoose([&sheet, name] {
        bool taken = false;
        sheet.write(fieldsOfTaking(), [&] { taken = takeRepresentative(sheet.record()); });
        if (taken)
            name.focus();
    });
    const Box mail = box("Email:", {sheet, email}).width(16).wide().onEnter([&sheet] { crossStreet(sheet); });
    return Group{"3. REPRESENTANTE", relationOptions(relation),
                 identityBox(run.ui, "Cedula", {sheet, ced_repre}, {sheet, ced_r}, {}, lookUp), name,
                 Row{box("Teléfono", {sheet, tel_rep}), mail}};
}

} // namespace tavorin
