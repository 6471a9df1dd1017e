/*
 * Describes the printed lists of the settings area: subjects, specialties, teachers, teaching load
 * and administrative staff. A function per list returns its title, columns and counting line as
 * data, and the teacher and staff lists share one builder. addSettingsLayouts() files these
 * functions under their names, together with the table whose rows they print.
 */
#include "settings/layouts.h"

#include "core/layouts/templates.h"
#include "core/rules/tables/all.h"
#include "core/rules/tables/staff.h"

namespace tavorin {
namespace {

using namespace paper;

Layout materias()
{
    using namespace mater;
    // Subjects are grouped by the first three characters of the code, and the heading takes the
    // level from the first two: "D1B07" and "D1B08" both come under "D1B", with niv_ given "D1".
    return List{.title = "Malla curricular",
                .groupBy = "left(cod_mat, 3)",
                .groupHeading = heading("{niv_(left(cod_mat, 2))}   {descrip}"),
                .columns = {{"Código", cod_mat, 9},
                            {"Asignatura", nom_mat},
                            {"Área", area, 34},
                            {"Nº", orden, 4},
                            {"Horas", horas, 6},
                            {"Faltas", h_falta, 6},
                            {"Cualit.", cuan, 6},
                            {"Prom.", promocion, 6},
                            {"Subg.", subg, 6},
                            {"Notas", n_subp, 6}},
                .counted = "Total de asignaturas"};
}

Layout specialties()
{
    return List{.title = "Especialidades",
                .columns = {rowNumber(),
                            {"Ext.", espec::cod_ext, 5},
                            {"Símbolo", espec::simbolo, 8},
                            {"Descripción", espec::descrip},
                            {"Detalle", espec::detalle}},
                .counted = "Total de especialidades"};
}

// The identity column is passed in because the two tables name that field differently. The other
// shared columns use the admin fields for teachers as well, so a column added here must exist in
// both tables. The further columns come last, at the right.
Layout personnel(const char* title, const TextField& identity, const Columns& further)
{
    return List{.title = title,
                .landscape = true,
                .columns = Columns{rowNumber(),
                                   {"Cédula", identity, 11},
                                   {"Apellidos y nombres", admin::nombres},
                                   {"Título", admin::titulo},
                                   {"Cargo", admin::cargo},
                                   {"Teléfono", admin::telefono, 11},
                                   {"Celular", admin::celular, 11},
                                   {"Correo electrónico", admin::email, 34}}
                           + further,
                .counted = "Total de personas"};
}

Layout nom_pro()
{
    // Each tutor column joins two fields into one text: course "8" and parallel "A" print as "8
    // A".
    return personnel("Nómina de docentes", profesor::cod_pro,
                     {{"Tutor 1", Text{"{curso} {paral}"}.centered(), 8},
                      {"Tutor 2", Text{"{curso1} {paral1}"}.centered(), 8}});
}

Layout per_adm()
{
    return personnel("Personal administrativo", admin::cedula, {{"Dirección", "{direcc} {dir_num}", 30}});
}

Layout teachingLoad()
{
    // The names come from the assignment rows, which hold copies, and not from the teacher and
    // subject tables. The list is therefore as current as the last refreshAssignments() or
    // organiseAssignments().
    return List{.title = "Carga horaria",
                .columns = {rowNumber(),
                            {"Docente", pro_mat::nom_pro, 36},
                            {"Código", pro_mat::cod_mat, 9},
                            {"Asignatura", pro_mat::nom_mat},
                            {"Curso", pro_mat::curso, 6},
                            {"Par.", pro_mat::paral, 4},
                            {"Ext.", pro_mat::cod_ext, 5},
                            {"Especialidad", pro_mat::descrip}},
                .counted = "Total de asignaciones"};
}

} // namespace

void addSettingsLayouts(Layouts& layouts)
{
    // The functions are stored without being called, so a layout is built when somebody asks for
    // it. The schema beside each one has to be the table whose fields its columns name.
    layouts["materias"] = {materias, {Family::List, tables::G_MATER}};
    layouts["espec"] = {specialties, {Family::List, tables::G_ESPEC}};
    layouts["nom_pro"] = {nom_pro, {Family::List, tables::G_PROFESOR}};
    layouts["pro_mat"] = {teachingLoad, {Family::List, tables::G_PRO_MAT}};
    layouts["per_adm"] = {per_adm, {Family::List, tables::G_ADMIN}};
}

} // namespace tavorin
