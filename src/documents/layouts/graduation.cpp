#include "documents/layouts/graduation.h"

#include "core/rules/tables/students.h"
#include "documents/layouts/phrases.h"

namespace tavorin {
namespace {

using namespace paper;
using namespace estno;

TableColumn average(const Text& heading, const QString& field)
{
    return {heading, grade(field), 5};
}

// The earlier years of each student of the list.
Layout earlierAverages()
{
    Columns basic;
    for (const auto& [heading, field] : std::vector<std::pair<const char*, const char*>>{
             {"8.º", "nota1"}, {"9.º", "nota2"}, {"10.º", "nota3"}})
        basic.push_back(average(heading, field));
    return List{.title = "Promedios de años anteriores",
                .subtitle = "Estudiantes de {niv_()}",
                .landscape = true,
                .look = {.size = 8},
                .groupBy = "curso + paral",
                .groupHeading = classFacts(),
                .columns =
                    Columns{rowNumber(),
                            {"Código", num_mat},
                            studentName(40),
                            spanning("Educación General Básica", basic),
                            spanning("Bachillerato", {average("1.º", "nota4"), average("2.º", "nota5"),
                                                      average("3.º", "aprov")}),
                            spanning("Sobre 10", {average("8.º", "nota1_1"), average("9.º", "nota2_1"),
                                                  average("10.º", "nota3_1"), average("1.º", "nota4_1"),
                                                  average("2.º", "nota5_1")}),
                            spanning("Grado", {average("Tesis", "nota6"), average("Alfab.", "nota7"),
                                               average("Campo", "nota8"), average("Ineval", "pro_gra")})},
                .below = signatures({rector(), secretary()})};
}

Layout participationCertificate()
{
    return Certificate{
        .title = "CERTIFICADO DE PARTICIPACIÓN ESTUDIANTIL",
        .body = {
            weCertify(),
            paragraph(
                "Que " + theIdentifiedStudent() + " del " + theClass("''")
                + ", cumplió con el Programa de Participación Estudiantil en el campo de acción "
                  "**{iif(empty(campo_a), '—', campo_a)}**{iif(nota8 > 0, ', con la calificación de "
                  "**' + alltrim(str(nota8, 5, 2)) + '**', '')}, requisito previo a la obtención del título "
                  "de Bachiller, en el año lectivo **{it_anolec}**."),
            closingFormula()}};
}

Layout monographCertificate()
{
    return Certificate{
        .title = "CERTIFICADO DE INVESTIGACIÓN",
        .body = {weCertify(),
                 paragraph("Que " + theIdentifiedStudent() + " del " + theClass("''")
                           + ", presentó y aprobó su trabajo de investigación o proyecto práctico de grado, "
                             "con la calificación de:"),
                 space(2), Text{"**{nota6:2}**  ({upper(NtoL(nota6))}) sobre diez"}.centered(), space(4),
                 closingFormula()}};
}

// A line of the primary grades, for one grade.
std::vector<Text> primaryYear(int year, const char* name)
{
    const QString number = QString::number(year);
    return {name, grade("pri" + number).centered(),
            Text{"{iif(pri" + number + " > 0, upper(NtoL(pri" + number + ")), '')}"}.scaled(0.85),
            Text{"{pri" + number + "_d}"}.centered(), Text{"{pri" + number + "_a}"}.centered()};
}

Layout primaryCertificate()
{
    const Columns columns{{"Grado", {}, 18},
                          {"Promedio", {}, 8},
                          {"En letras", {}, 28},
                          {"Comport.", {}, 8},
                          {"Año lectivo", {}, 11}};
    return Certificate{
        .title = "CERTIFICADO DE PROMEDIOS",
        .subtitle = "Educación General Básica",
        .body = {weCertify(),
                 paragraph("Que " + theIdentifiedStudent()
                           + " aprobó los grados de Educación General Básica con los siguientes promedios:"),
                 space(2),
                 fixedTable(columns,
                            {primaryYear(2, "Segundo"), primaryYear(3, "Tercero"), primaryYear(4, "Cuarto"),
                             primaryYear(5, "Quinto"), primaryYear(6, "Sexto"), primaryYear(7, "Séptimo")}),
                 space(3), closingFormula()}};
}

} // namespace

void addGraduationLayouts(Layouts& layouts)
{
    layouts["prom_antes"] = earlierAverages;
    layouts["cert_participa"] = participationCertificate;
    layouts["cert_monograf"] = monographCertificate;
    layouts["cert_antes"] = primaryCertificate;
}

} // namespace tavorin
