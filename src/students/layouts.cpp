#include "students/layouts.h"

#include "core/layouts/templates.h"
#include "core/rules/tables/students.h"

namespace tavorin {
namespace {

using namespace paper;

Layout alumnos()
{
    return List{.title = "Nómina de estudiantes",
                .columns = {rowNumber(),
                            {"Código", estno::num_mat},
                            studentName(),
                            {"Cédula", estno::cedula},
                            {"Sexo", estno::sexo},
                            {"Nacimiento", estno::fec_nac},
                            {"Curso", estno::curso, 4},
                            {"Esp.", estno::espec},
                            {"Par.", estno::paral},
                            {"Matr.", estno::matri}}};
}

} // namespace

void addStudentLayouts(Layouts& layouts)
{
    layouts["alumnos"] = alumnos;
}

} // namespace tavorin
