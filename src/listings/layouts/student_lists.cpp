/*
 * Registers five printed layouts by name, each as a function that builds the layout, paired with
 * the source that its rows come from. Two describe a class listing and a record sheet read from
 * G_ESTNO. The other three are one numbered name list, built by a shared helper that takes the
 * title, the key field and its heading.
 */
#include "listings/layouts/student_lists.h"

#include "core/layouts/templates.h"
#include "core/rules/tables/students.h"
#include "listings/rules/student_lists.h"

namespace tavorin {
namespace {

using namespace paper;
using namespace estno;

// The first versions of the two lists that each school designs for itself.
Layout lista_gen1()
{
    return List{.title = "Listado general",
                .subtitle = "{nivel_aux}",
                .landscape = true,
                .columns = {rowNumber(),
                            {"Código", num_mat},
                            studentName(30),
                            {"Sexo", sexo, 3},
                            {"Nacimiento", fec_nac},
                            {"Dirección", direcc1, 24},
                            {"Teléfono", telefo1},
                            {"Representante", represe, 22}}};
}

Layout lista_gen2()
{
    // The expressions in braces trim each stored field before joining, so "PEREZ   " and "ANA   "
    // give "PEREZ ANA" without the padding.
    return RecordSheet{
        .title = "Datos del estudiante",
        .subtitle = "{nivel_aux}",
        .body = {facts({{"Código", num_mat}, {"Folio", Text{folio}.blankWhenZero()}}),
                 facts({{"Estudiante", "{alltrim(apellid)} {alltrim(nombres)}", 3}}),
                 facts({{"Nacimiento", fec_nac}, {"Lugar", lug_nac}, {"Provincia", provinc}}),
                 facts({{"Dirección", "{alltrim(direcc1)} {alltrim(direcc2)}", 2}, {"Ciudad", ciudad}}),
                 facts({{"Teléfonos", "{alltrim(telefo1)}  {alltrim(telefo2)}  {alltrim(telefo3)}"}}),
                 facts({{"Padre", n_padre}, {"Madre", n_madre}}), facts({{"Representante", represe}}),
                 facts({{"Matrícula", fec_mat}, {"Veces", veces}})}};
}

// The three lists differ only in whose name leads the row, so a change here reaches l_represe1,
// l_represe2 and l_represe3 alike.
Layout nameList(const QString& title, const TextField& key, const QString& heading)
{
    return List{.title = title,
                .columns = {rowNumber(),
                            {heading, key, 30},
                            {"Estudiante", "{alltrim(apellid)} {alltrim(nombres)}", 30},
                            {"Código", num_mat}},
                .counted = "Total"};
}

} // namespace

void addStudentListLayouts(Layouts& layouts)
{
    // A source must offer every field that its layouts name; for the second these are num_mat,
    // apellid, nombres, represe, n_padre and n_madre.
    const PrintedFrom classList{Family::StudentDocument, tables::G_ESTNO};
    const PrintedFrom names{Family::List, representatives::list};
    layouts["lista_gen1"] = {lista_gen1, classList};
    layouts["lista_gen2"] = {lista_gen2, classList};
    // The lambda fixes the arguments of nameList, because a layout is registered as a function
    // without parameters, like lista_gen1.
    layouts["l_represe1"] = {[] { return nameList("Nómina de representantes", represe, "Representante"); },
                             names};
    layouts["l_represe2"] = {[] { return nameList("Nómina de padres", n_padre, "Padre"); }, names};
    layouts["l_represe3"] = {[] { return nameList("Nómina de madres", n_madre, "Madre"); }, names};
}

} // namespace tavorin
