/*
 * Supplies three papers for the initial level: a final report on each child's skills, a yearly
 * list of the class and a certificate of attendance. All three are signed by the tutor, the rector
 * and the secretary, and tutor is shared so that the first signature stays the same. The report
 * reads the fields of inicial and the list those of estno.
 */
#include "core/rules/institution.h"
#include "core/rules/tables/grade_records.h"
#include "documents/layouts/certificates.h"
#include "documents/layouts/phrases.h"

namespace tavorin {
namespace {

using namespace paper;

Signer tutor()
{
    return {"{pro_guia}", "DOCENTE TUTOR(A)"};
}

// The levels that a skill can reach are the first three of the scale.
Block skillScale()
{
    // Starts with the heading and its rule, which remain even if no level has a description to
    // add.
    std::vector<Block> lines{heading("Escala cualitativa"), rule(), space(1)};
    for (const it::InitialLevel& level : it::initialLevels) {
        // The description decides which levels are listed, not their position: a level without one
        // is passed over. The test must also come before the description is read through the
        // pointer-like *.
        if (level.description)
            lines.insert(lines.end(), {beside({Block{Text{level.name}.scaled(0.85).bold()}.millimetres(24),
                                               note(*level.description)},
                                              1),
                                       space(1)});
    }
    return stack(lines).sized(9);
}

Layout finalReport()
{
    // One helper for the three columns keeps them equally wide and bold, so none of the outcomes
    // stands out.
    const auto reached = [](const char* heading, const TextField& mark) {
        return TableColumn{heading, Text{mark}.bold(), 10};
    };
    // Rows with the same num_mat belong to one child, whose name, code and class stand above the
    // table. The name of each area comes from mat when it is filled in there, and otherwise from
    // the row itself.
    return RecordSheet{
        .title = "Informe Cualitativo Final",
        .subtitle = "{curso_aux}",
        .look = {.size = 9.5},
        .groupBy = "num_mat",
        .body = {boxes({{"Estudiante", Text{"{apellid} {nombres}"}.bold(), 4.4},
                        {"Código", "{num_mat}"},
                        {"Paralelo", "{paral}", 0.6}}),
                 space(2)},
        .columns = {rowNumber(),
                    {"Ámbito de desarrollo y aprendizaje", "{iif(empty(mat.nom_mat), nom_mat, mat.nom_mat)}",
                     46},
                    spanning("Logro de las destrezas",
                             {reached("Iniciada", inicial::iniciada), reached("En proceso", inicial::proceso),
                              reached("Adquirida", inicial::adquirida)})},
        .below = {space(2), skillScale(), writingLines("Observaciones y recomendaciones", 3), space(3),
                  signatures({tutor(), rector(), secretary()})}};
}

Layout yearlyRecord()
{
    using namespace estno;
    // The estno names are opened inside this function only, so the other layouts here don't pick
    // them up by accident. This list has no grouping; the course appears once, in the subtitle.
    // The remarks column has no content and is left blank for writing.
    return List{.title = "Registro Anual de Rendimiento",
                .subtitle = "{titulo}",
                .look = {.size = 8},
                .columns = {rowNumber(),
                            studentName(58),
                            {"Cédula", cedula, 11},
                            {"Paralelo", paral, 6},
                            {"Nacimiento", fec_nac},
                            spanning("Comportamiento",
                                     {{"1.º Q", comp1, 4}, {"2.º Q", comp2, 4}, {"Año", compor, 4}}),
                            {"Observaciones", {}, 13}},
                .below = signatures({tutor(), rector(), secretary()})};
}

Layout initialCertificate()
{
    // One sentence runs through several blocks: "Que el niño" or "Que la niña", then the name in
    // large type, then the paragraph, which therefore starts in lower case. Moving or dropping one
    // of these blocks breaks the grammar.
    return Certificate{.title = "CERTIFICADO DE EDUCACIÓN INICIAL",
                       .body = {weCertify(), Text{"Que " + gendered("el niño", "la niña")}.centered(),
                                space(4),
                                Text{"{nombres} {apellid}"}.scaled(1.6).bold().colored(teal).centered(),
                                space(1), rule(), space(7),
                                paragraph("asistió al " + theClass()
                                          + ", durante el año lectivo **{it_anolec}**, y participó en las "
                                            "experiencias de desarrollo y aprendizaje previstas para su "
                                            "edad, por lo que puede continuar su "
                                            "formación en el nivel siguiente.")},
                       .signers = {tutor(), rector(), secretary()}};
}

} // namespace

void addInitialCertificateLayouts(Layouts& layouts)
{
    // Each name is bound to the function itself, so a layout is built when its entry is called.
    layouts["cert_ini1"] = finalReport;
    layouts["cert_ini2"] = yearlyRecord;
    layouts["cert_ini3"] = initialCertificate;
}

} // namespace tavorin
