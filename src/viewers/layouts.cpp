#include "viewers/layouts.h"

#include "core/layouts/templates.h"
#include "core/rules/tables/students.h"

namespace tavorin {

namespace {

using namespace paper;

// The records that the student browser shows, under the course and specialty of its current one.
Block browsedClass()
{
    return facts({{"Curso y especialidad", "{esp_aux}", 1}, {"Especialidad", "{des_aux}", 3}});
}

Layout generalList()
{
    return List{.title = "Listado general de estudiantes",
                .above = browsedClass(),
                .columns = {rowNumber(),
                            {"Código", estno::num_mat},
                            studentName(40),
                            {"Curso", estno::curso, 5},
                            {"Esp.", estno::espec, 4},
                            {"Par.", estno::paral, 4},
                            {"Matr.", estno::matri, 5}}};
}

Layout enrolmentList()
{
    return List{.title = "Listado general de matrícula",
                .above = browsedClass(),
                .columns = {rowNumber(),
                            {"Código", estno::num_mat},
                            studentName(36),
                            {"Sexo", estno::sexo, 4},
                            {"Curso", Text{"{curso} {espec} {paral}"}, 8},
                            {"Fecha matr.", estno::fec_mat},
                            {"Folio", estno::folio, 5},
                            {"Veces", estno::veces, 5},
                            {"Result.", estno::ap_re, 6}}};
}

Layout earlierAverages()
{
    Columns years;
    for (int year = 1; year <= 5; ++year)
        years.push_back({QString::number(year), grade(estno::nota(year).title()), 5});
    return List{.title = "Listado general de promedios",
                .landscape = true,
                .above = browsedClass(),
                .columns = Columns{rowNumber(),
                                   {"Código", estno::num_mat},
                                   studentName(36),
                                   {"Curso", Text{"{curso} {espec} {paral}"}, 8},
                                   spanning("Promedios por año", years),
                                   TableColumn{"Definitiva", grade(estno::not_def.title()), 7}.strong(),
                                   TableColumn{"Grado", grade(estno::pro_gra.title()), 6}.strong()}};
}

} // namespace

void addViewerLayouts(Layouts& layouts)
{
    layouts["listado_gen"] = {generalList, {Family::StudentDocument, tables::G_ESTNO}};
    layouts["listado_gen2"] = {enrolmentList, {Family::StudentDocument, tables::G_ESTNO}};
    layouts["listado_gen3"] = {earlierAverages, {Family::StudentDocument, tables::G_ESTNO}};
}

} // namespace tavorin
