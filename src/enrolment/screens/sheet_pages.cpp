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
    const DropDown list = pickList("Lista", std::move(rows)).dropsOnEntry().skipped().tip("Lista (F4)");
    list.onPick([text](const ListRow& row) {
        text.binding().set(row.value);
        text.focus();
    });
    return Row{text.onKey(Qt::Key_F4, list.focusing()), list};
}

ListRows provinces(Run& run)
{
    return listOf(run.open(tables::G_PROVINCIA), {provincias::provincia});
}

Item identity(Run& run, const Record& student)
{
    return Group{"1.ESTUDIANTE", identityBox(run.ui, "Cedula", {student, cedula}, {student, ced_est}),
                 box("Celular", {student, tel_est}), box("Email", {student, ema_e}).width(24).wide()};
}

Item birth(Run& run, const Record& student)
{
    return Group{"2.NACIMIENTO",
                 Row{withCalendar(run, box("Fecha:", {student, fec_nac})), label("día / mes / año").note()},
                 box("Lugar (ciudad):", {student, lug_nac}),
                 withList(box("Provincia:", {student, provinc}), provinces(run)),
                 box("Nacionalidad", {student, naciona}),
                 box("Plantel que proviene", {student, plantel}).width(24).wide()};
}

Item address(Run& run, const Record& student)
{
    return Group{"5. DIRECCIÓN",
                 Row{box("Calle Principal", {student, direcc1}).wide(), box("Número", {student, dir_num})},
                 Row{box("Calle Secundaria", {student, direcc2}).wide(), box("Teléfono", {student, telefo2})},
                 Row{box("Ciudad", {student, ciudad}), box("Parroquia", {student, parroquia}),
                     box("Cantón", {student, canton})},
                 Row{withList(box("Provincia", {student, dir_pro}), provinces(run)),
                     box("Teléfono Convencional", {student, telefo1}),
                     box("Otro teléfono", {student, telefo3})}};
}

Item observations(Run& run, const Record& student)
{
    const auto line = [&](const TextField& field) {
        return box("", {student, field}).wide().onEnter([student] { fillCrossStreet(student); });
    };
    return Group{
        "6.Observaciones", line(observa), line(observa1),
        Row{withCalendar(run, box("Fecha de Matricula:", {student, fec_mat})),
            dropDown("Etnia", {student, etnia}, listOf(run.open(tables::G_ETNIA), {etnia})).dropsOnEntry()},
        Row{dropDown("Capacidades diferentes", {student, capacidad}, listOf(disabilities())).dropsOnEntry(),
            box("Carné", {student, n_carne}), box("%", {student, por_d})}};
}

Item parentGroup(Run& run, const Record& student, const QString& title, const ParentFields& parent,
                 const QStringList& civilStates)
{
    const auto lookUp = [&run, student, parent] {
        lookUpParent(run.open(tables::G_PADRES), student, parent);
    };
    const auto text = [&](const QString& caption, const TextField& field) {
        return box(caption, {student, field}).width(11).wide();
    };
    const Box name = text("Apellido/ Nombre", parent.name);
    const Choice civilState = Choice{{student, parent.civilState}}.onChoose(name.focusing());
    const QStringList levels{"EDUCACIÓN BÁSICA", "BACHILLERATO", "SUPERIOR (3ER. NIVEL)",
                             "POSTGRADO (4TO. NIVEL)"};
    return Group{
        title,
        identityBox(run.ui, "Cedula", {student, parent.cedula}, {student, parent.documentType}, {}, lookUp),
        name,
        Row{text("Nacionalidad", parent.nationality), text("Profesión", parent.profession)},
        box("Teléfono celular", {student, parent.phone}),
        withList(text("Nivel de Educación", parent.education), listOf(levels)),
        text("Email:", parent.email),
        text("Ocupación", parent.occupation),
        Row{text("Dir. Trabajo", parent.workAddress), box("Tel. Trabajo", {student, parent.workPhone})},
        inTwoLines(civilState.numbered(civilStates))};
}

} // namespace

LivesWith::LivesWith(const Record& student)
    : choice_{{student, vivecon}}, first_{choice_.option("1.Padres (ambos)", 1)}
{}

Item LivesWith::group() const
{
    return Group{"3.VIVE CON", first_,
                 Column{choice_.numbered({"2.Solo Mamá", "3. Solo Papá", "4.Otros"}, 2)}};
}

Item personalPage(Run& run, const Record& student, const LivesWith& livesWith)
{
    const Group bothLive{"4.SUS DOS PADRES VIVEN", Row{Choice{{student, sus2}}.numbered({"SI", "NO"})}};
    return Column{Row{identity(run, student), birth(run, student), Column{livesWith.group(), bothLive}},
                  address(run, student), observations(run, student)};
}

Item parentsGroups(Run& run, const Record& student)
{
    return Row{parentGroup(run, student, "1. DATOS PADRE", father,
                           {"1.Soltero", "2.C.Eclesiástico", "3.Divorciado", "4.Viudo", "5.Unión Libre",
                            "6.Casado civil"}),
               parentGroup(run, student, "2. DATOS MADRE", mother,
                           {"1.Soltera", "2.C.Eclesiástica", "3.Divorciada", "4.Viuda", "5.Unión Libre",
                            "6.Casada Civil"})};
}

Item representativeGroup(Run& run, const Record& student)
{
    const auto lookUp = [&run, student] { lookUpRepresentative(run.open(tables::G_PADRES), student); };
    const Box name = box("Apellidos/ Nombres", {student, represe}).width(20).wide().onLeave([student] {
        fillBilling(student);
    });
    const Choice relation = Choice{{student, parentesco}}.onChoose([student, name] {
        if (takeRepresentative(student))
            name.focus();
    });
    const Box mail =
        box("Email:", {student, email}).width(16).wide().onEnter([student] { fillCrossStreet(student); });
    return Group{"3. REPRESENTANTE", relationOptions(relation),
                 identityBox(run.ui, "Cedula", {student, ced_repre}, {student, ced_r}, {}, lookUp), name,
                 Row{box("Teléfono", {student, tel_rep}), mail}};
}

} // namespace tavorin
