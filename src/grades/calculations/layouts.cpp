/*
 * Builds the printed rankings: best averages, best graduates and flag bearers. Each function
 * describes a list as columns bound to field names, and the registration at the end pairs it with
 * a sample to print from. No grade is worked out here, so the ranking must have filled the fields,
 * including the weighted parts and the sum, before the list is printed.
 */
#include "grades/calculations/layouts.h"

#include "core/layouts/templates.h"
#include "core/rules/tables/students.h"
#include "core/screens/printing.h"
#include "grades/calculations/screens/rankings.h"

namespace tavorin {
namespace {

using namespace paper;
using namespace estno;

// The place comes from the field `n_fila`, so it is the one the ranking stored, while the other
// lists number their rows with rowNumber().
TableColumn place()
{
    return {"Puesto", number("n_fila").centered(), 5};
}

TableColumn classColumn()
{
    return {"Curso", Text{"{curso} {espec} {paral}"}.centered(), 7};
}

Layout bestAverages()
{
    return List{.title = "Mejores Promedios",
                .subtitle = "{titulo}",
                .columns = {rowNumber(),
                            {"Código", num_mat},
                            studentName(44),
                            classColumn(),
                            TableColumn{"Promedio", number("aprov", 5).right(), 9}.strong()},
                .counted = "Total de estudiantes",
                .below = {space(8), signatures({rector(), secretary()})}};
}

// One description serves both lists. By specialty, the rows are grouped on `espec` under a heading
// for each group; otherwise the empty group field and the empty block go together.
Layout bestGraduates(bool bySpecialty)
{
    const auto mark = [](const char* heading, const char* field) {
        return TableColumn{heading, grade(field), 5};
    };
    // A weighted part is a field of its own, such as `pro_basi40`, beside the mark it belongs to.
    // The weights in the headings add up to 40 + 40 + 10 + 10 = 100, so a change of weight touches
    // both the heading and the ranking that fills the field.
    const auto weighted = [](const char* heading, const char* field) {
        return TableColumn{heading, share(field), 5};
    };
    return List{
        .title = bySpecialty ? "Mejor Bachiller por especialidad" : "Mejor Bachiller",
        .subtitle = "Tercer Curso de Bachillerato · Año lectivo {it_anolec}",
        .landscape = true,
        .look = {.size = 8},
        .groupBy = bySpecialty ? "espec" : "",
        .groupHeading = bySpecialty ? Block{facts({{"Especialidad", "{espec}"}})} : Block{},
        .columns = {rowNumber(),
                    {"Código", num_mat},
                    studentName(40),
                    classColumn(),
                    spanning("Básica", {mark("Prom.", "pro_basi"), weighted("40 %", "pro_basi40")}),
                    spanning("Bachillerato", {mark("Prom.", "pro_bach"), weighted("40 %", "pro_bach40")}),
                    spanning("Tesis", {mark("Nota", "nota6"), weighted("10 %", "not_prac10")}),
                    spanning("Ineval", {mark("Nota", "pro_gra"), weighted("10 %", "not_grad10")}),
                    TableColumn{"Nota final", grade("not_def"), 6}.strong()},
        .counted = "Total de estudiantes",
        .below = {space(8), signatures({rector(), secretary()})}};
}

Layout flagBearers(bool fromSecond)
{
    // The headings must stay in the order of the school years. From 2.º there are 6 + 5 = 11 mark
    // columns, which is why that list is landscape; from 8.º there are 5.
    Columns years;
    if (fromSecond)
        for (int year = 2; year <= 7; ++year)
            years.push_back({QString::number(year) + ".º", grade("pri" + QString::number(year) + "_1"), 5});
    // The digit in the field is not the school year: `nota1_1` belongs to 8.º and `nota5_1` to 2.º
    // B.
    for (const auto& [heading, field] :
         std::vector<std::pair<const char*, const char*>>{{"8.º", "nota1_1"},
                                                          {"9.º", "nota2_1"},
                                                          {"10.º", "nota3_1"},
                                                          {"1.º B.", "nota4_1"},
                                                          {"2.º B.", "nota5_1"}})
        years.push_back({heading, grade(field), 5});
    // `nota6` holds the sum in this table, whereas the graduates' list prints it as the thesis
    // mark. The number of decimals comes from `dec_aux` when the list is printed.
    return List{
        .title = "Abanderados",
        .subtitle = fromSecond ? "Promedios de 2.º de Básica a 2.º de Bachillerato"
                               : "Promedios de 8.º de Básica a 2.º de Bachillerato",
        .landscape = fromSecond,
        .look = {.size = 8.5},
        .above = facts({{"Extensión", "{nom_ext_aux}"}}),
        .columns =
            Columns{place(), {"Código", num_mat}, studentName(38), {"Par.", Text{paral}.centered(), 4}}
            + Columns{spanning("Promedios anuales", years)}
            + Columns{TableColumn{"Suma", Text{"{alltrim(str(nota6, 16, dec_aux))}"}.right(), 8}.strong()},
        .counted = "Total de estudiantes",
        .below = {space(8), signatures({rector(), secretary()})}};
}

} // namespace

void addCalculationLayouts(Layouts& layouts)
{
    // Each ranking prints its own table, whose fields are those of the students' of the same names.
    const auto ranking = [](std::function<Print(Run&, const QString&)> sample) {
        return PrintedFrom{
            .family = Family::StudentDocument, .rows = tables::G_ESTNO, .sample = std::move(sample)};
    };
    layouts["mej_pro1"] = {bestAverages, ranking(bestAveragesSample)};
    // The lambdas fix the flag, because a layout is built by a call without arguments. Both
    // graduate lists share a sample, as they print the same fields.
    layouts["mej_bac"] = {[] { return bestGraduates(false); }, ranking(bestGraduatesSample)};
    layouts["mej_bac1"] = {[] { return bestGraduates(true); }, ranking(bestGraduatesSample)};
    layouts["abande"] = {[] { return flagBearers(false); }, ranking(flagBearersSample)};
    layouts["abande1"] = {[] { return flagBearers(true); }, ranking(flagBearersSample)};
}

} // namespace tavorin
