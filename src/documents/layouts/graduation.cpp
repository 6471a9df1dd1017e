/*
 * Builds the layouts printed around graduation (earlier averages, certificates, records,
 * summaries, the roll and the exam list) and enters them by name in the map it is given. Each
 * entry pairs a builder with a PrintedFrom, which says which rows or sample the layout takes. The
 * builders take no student data: text in braces stays in the strings as expressions on fields, so
 * choices such as a missing identity number are written as iif inside the text, while C++
 * conditions choose between forms of a layout. Small helpers supply the pieces that several
 * builders share, above all the council's signatures and the table of weighted grades.
 */
#include "documents/layouts/graduation.h"

#include "core/rules/tables/students.h"
#include "core/screens/printing.h"
#include "documents/layouts/phrases.h"
#include "documents/rules/graduation.h"
#include "documents/screens/earlier_averages.h"
#include "documents/screens/graduates_roll.h"
#include "documents/screens/graduation.h"

namespace tavorin {
namespace {

using namespace paper;
using namespace estno;

// The field is passed by name, so a misspelt one still compiles. The fixed 5 keeps the grade
// columns of the earlier averages alike.
TableColumn average(const Text& heading, const QString& field)
{
    return {heading, grade(field), 5};
}

// The earlier years of each student of the list.
Layout earlierAverages()
{
    // These three columns are gathered first because spanning takes them as one set under a shared
    // heading.
    Columns basic;
    for (const auto& [heading, field] : std::vector<std::pair<const char*, const char*>>{
             {"8.º", "nota1"}, {"9.º", "nota2"}, {"10.º", "nota3"}})
        basic.push_back(average(heading, field));
    // The headings under "Sobre 10" repeat those of the earlier spans but read other fields: "8.º"
    // is nota1 in the first span and nota1_1 here. That span stops at the second year of
    // bachillerato, so it has five columns against the six before it. When a year is added or
    // moved, both sets need the change.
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

// The argument of theClass is an expression that gets pasted into the template, not text to print,
// which is why it carries its own quotes.
Layout participationCertificate()
{
    // Two parts depend on the student. An empty campo_a prints a dash, and the clause with the
    // grade appears only when nota8 is above 0: 9.5 gives ", con la calificación de 9.50", because
    // str pads to five places with two decimals and alltrim removes the padding. The comma belongs
    // to the clause, so the sentence still reads well without it.
    return Certificate{
        .title = "CERTIFICADO DE PARTICIPACIÓN ESTUDIANTIL",
        .body = {
            weCertify(),
            paragraph("Que " + theIdentifiedStudent() + " del " + theClass("''")
                      + ", cumplió con el Programa de Participación Estudiantil en el campo de acción "
                        "**{iif(empty(campo_a), '—', campo_a)}**{iif(nota8 > 0, ', con la calificación de "
                        "' + alltrim(str(nota8, 5, 2)), '')}, requisito previo a la obtención del título "
                        "de Bachiller, en el año lectivo **{it_anolec}**."),
            closingFormula()}};
}

Layout monographCertificate()
{
    // The sentence stops at the colon so that the grade can stand on a centred line of its own, in
    // figures with two decimals and then in words. The closing formula comes after it, as in the
    // other certificates here.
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
    // The number becomes part of the field names: year 2 reads pri2 for the grade, pri2_d for
    // conduct and pri2_a for the school year.
    const QString number = QString::number(year);
    // The words are left blank unless the grade is above 0, so a year without a grade doesn't get
    // a zero spelt out. The five cells must keep the order of the columns in primaryCertificate.
    return {name, grade("pri" + number).centered(),
            Text{"{iif(pri" + number + " > 0, upper(NtoL(pri" + number + ")), '')}"}.scaled(0.85),
            Text{"{pri" + number + "_d}"}.centered(), Text{"{pri" + number + "_a}"}.centered()};
}

Layout primaryCertificate()
{
    // These columns have no content of their own, because the rows come ready made from
    // primaryYear. A new column therefore needs a new cell there, in the same position.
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

// Gives the name and the office of one council member: 1 becomes {miem01} over {miem01v}. The zero
// is fixed in the text, so this works for single digits only; the callers here use 1 to 6.
Signer member(int number)
{
    const QString name = "miem0" + QString::number(number);
    return {"{" + name + "}", "{" + name + "v}"};
}

// The whole council signs in two rows of three. Otherwise only members 1 and 6 sign, the pair that
// stands for rector and secretary in the closing sentence of the third record.
Block council(bool whole)
{
    if (!whole)
        return signatures({member(1), member(6)});
    return {signatures({member(1), member(2), member(3)}), space(4),
            signatures({member(4), member(5), member(6)})};
}

// Members 2 to 5, those that the council has.
QString otherMembers()
{
    // Each piece tests its own field and brings its own leading "; ", so a gap in the council
    // leaves no stray mark. With only member 3 filled in, the result is "; " followed by that
    // name, a comma and the office in lower case. The text before it must therefore end without
    // punctuation, as it does in graduationRecord.
    QString members;
    for (int number = 2; number <= 5; ++number)
        members +=
            QString{"{iif(empty(miem0%1), '', '; ' + alltrim(miem0%1) + ', ' + lower(alltrim(miem0%1v)))}"}
                .arg(number);
    return members;
}

// The graduation grade and how it is made up, in figures and words.
Block graduationShares()
{
    // The weight is printed text and takes part in no sum. The weighted figure is read from a
    // field of its own, such as pro_basi40 beside pro_basi, so changing "40 %" here would change
    // the label and leave the figures as they were.
    const auto share = [](const char* what, const char* weight, const char* average, const char* part) {
        return std::vector<Text>{what, Text{weight}.centered(), number(average, 2).centered(),
                                 number(part, 2).bold().centered()};
    };
    const Columns columns{{"Componente", {}, 34}, {"Peso", {}, 6}, {"Promedio", {}, 9}, {"Puntaje", {}, 9}};
    // The final grade below the table comes from not_def and isn't added up from the four rows, so
    // the layout itself doesn't ensure that they agree.
    return {fixedTable(
                columns,
                {share("Promedio de Educación General Básica (2.º a 10.º)", "40 %", "pro_basi", "pro_basi40"),
                 share("Promedio de Bachillerato (1.º, 2.º y 3.º)", "40 %", "pro_bach", "pro_bach40"),
                 share("Trabajo de investigación o proyecto práctico", "10 %", "nota6", "not_prac10"),
                 share("Examen nacional de grado", "10 %", "pro_gra", "not_grad10")}),
            space(2), framed(Text{"NOTA DE GRADO:  **{not_def:2}**   ({upper(NtoL(not_def))})"}.centered())};
}

// After "de", which joins the masculine article: "de" + "l estudiante", "de" + " la estudiante".
QString graduateSentence(bool afterDe = false)
{
    // With afterDe the caller's text must end in "de" with no space: "de" + "l" gives "del
    // estudiante", and "de" + " la" gives "de la estudiante". Without it the sentence starts with
    // the plain article and the caller supplies the space. In both cases it ends in a comma, so
    // the caller goes on with a space and the rest of the sentence.
    return (afterDe ? gendered("l", " la") + " estudiante **{apellid} {nombres}**" : theStudent())
           + "{iif(empty(cedula), '', ', con documento de identidad n.º ' + alltrim(cedula))}"
           + ", del **{niv_()}**{iif(empty(esp.descrip), '', ', especialidad ')}**{esp.descrip}**"
             ", paralelo **{paral}**, con código {num_mat},";
}

// Chooses one of the record's wordings and whether it is marked as a copy.
struct ActForm {
    int number; // 1 to 3
    // Changes only the subtitle: "COPIA" takes the place of the school year.
    bool copy;
};

// The three forms share the title, subtitle and sheet; the switch fills in only the body. A record
// without a number prints a dash in the title.
Layout graduationRecord(ActForm form)
{
    const Text title = "ACTA DE GRADO N.º {iif(empty(n_acta), '—', alltrim(n_acta))}";
    const Text subtitle = form.copy ? "COPIA" : "{it_anolec}";
    Block body;
    // Form 3 is the default branch, so a number other than 1 or 2 ends up there too and the body
    // is never left empty.
    switch (form.number) {
    case 1:
        // Member 1 opens the list, otherMembers adds those of 2 to 5 that exist, and member 6
        // closes it after " y ". The first and last are printed without a test for empty, so this
        // wording relies on both being filled in. It is the one form that the whole council signs.
        body = {
            paragraph(
                "{fec_aux}, se reunió la Junta de Grado de **{it_nombre}**, integrada por **{miem01}**, "
                "{lower(miem01v)}"
                + otherMembers()
                + " y **{miem06}**, {lower(miem06v)}, para proceder a "
                  "la graduación de"
                + graduateSentence(true) + " quien obtuvo las siguientes calificaciones:"),
            space(2),
            graduationShares(),
            space(3),
            paragraph(
                "En consecuencia, la Junta le confiere el título de **BACHILLER**. Para constancia firman "
                "los miembros de la Junta en unidad de acto."),
            space(6),
            council(true)};
        break;
    case 2:
        // The name follows "que" here, so graduateSentence is called without its flag and the
        // space is part of the text before it.
        body = {paragraph("{fec_aux}, el Rectorado y la Secretaría de **{it_nombre}** certifican que "
                          + graduateSentence()
                          + " cumplió los requisitos de graduación con estas calificaciones:"),
                space(2),
                graduationShares(),
                space(3),
                paragraph("Por lo tanto, se le declara **BACHILLER** de la República del Ecuador."),
                space(10),
                council(false)};
        break;
    default:
        // The council comes from the single field miembros, in a block of its own between two
        // halves of one sentence. That is why the second paragraph starts in lower case.
        body = {paragraph("{fec_aux}, ante el Consejo Ejecutivo de **{it_nombre}**:"),
                Text{"{miembros}"}.growing(),
                space(2),
                paragraph("se procedió a la graduación de" + graduateSentence(true)
                          + " con la nota de grado de **{not_def:2}** ({upper(NtoL(not_def))}) sobre diez."),
                space(2),
                graduationShares(),
                space(3),
                paragraph("Para constancia firman el Rector(a) y el Secretario(a) del plantel."),
                space(10),
                council(false)};
    }
    return RecordSheet{
        .title = title, .subtitle = subtitle, .look = {.size = 11, .serif = true}, .body = body};
}

// The long form shows each average beside its weighted part, on a wide page in smaller type. The
// short form keeps just the four weighted parts.
Layout graduationSummary(bool isLong)
{
    // The heading decides how the figure is formatted: "40 %" or "Tesis 10 %" goes through share,
    // and "Prom." or "Nota" through grade. Rewording a heading so that it gains or loses the %
    // sign therefore also changes how its numbers print.
    const auto mark = [](const char* heading, const char* field) {
        const bool weighted = QString{heading}.contains(u'%');
        return TableColumn{heading, weighted ? share(field) : grade(field), 5};
    };
    Columns columns{rowNumber(), {"Cédula", cedula, 11}, studentName(isLong ? 32 : 40)};
    if (isLong)
        columns = columns
                  + Columns{spanning("Educación General Básica",
                                     {mark("8.º", "nota1"), mark("9.º", "nota2"), mark("10.º", "nota3"),
                                      mark("Prom.", "pro_basi"), mark("40 %", "pro_basi40")}),
                            spanning("Bachillerato",
                                     {mark("1.º", "nota4"), mark("2.º", "nota5"), mark("3.º", "aprov"),
                                      mark("Prom.", "pro_bach"), mark("40 %", "pro_bach40")}),
                            spanning("Tesis", {mark("Nota", "nota6"), mark("10 %", "not_prac10")}),
                            spanning("Ineval", {mark("Nota", "pro_gra"), mark("10 %", "not_grad10")})};
    else
        columns = columns
                  + Columns{mark("Básica 40 %", "pro_basi40"), mark("Bachill. 40 %", "pro_bach40"),
                            mark("Tesis 10 %", "not_prac10"), mark("Ineval 10 %", "not_grad10")};
    // Added after both branches so that the final grade is the last column in either form.
    columns.push_back(TableColumn{"Nota de grado", grade("not_def"), 6}.strong());
    // The specialty is part of the grouping, so two specialties of one class are listed apart, and
    // the group heading names it.
    return List{.title = "Resumen de calificaciones de grado",
                .subtitle = "Año lectivo {it_anolec}",
                .landscape = isLong,
                .look = {.size = isLong ? 7.5 : 8.5},
                .groupBy = "curso + espec + paral",
                .groupHeading = classFacts({{"Especialidad", "{esp.descrip}", 1.5}}),
                .columns = columns,
                .counted = "Total de estudiantes",
                .below = {space(6), council(false)}};
}

// The roll, on the ministry's sheet or in the school's own form.
Layout graduatesRoll(bool ownForm)
{
    // The fields are written with nogra:: because this layout prints rows of G_NO_GRA, while the
    // bare names in this code refer to estno.
    const Columns columns{{"N.º acta", Text{nogra::n_acta}.centered(), 7},
                          {"Apellidos", nogra::apellid, 24},
                          {"Nombres", nogra::nombres, 24},
                          {"Sexo", Text{nogra::sexo}.centered(), 4},
                          {"Cédula", nogra::cedula, 12},
                          {"Fecha de grado", nogra::fec_gra, 10},
                          {"Nota", grade("not_def"), 6},
                          {"Nota en letras", nogra::nota_l, 28}};
    // The two forms differ only in the subtitle, where the ministry's sheet labels the title and
    // the specialty and the school's own form prints the values alone.
    return List{
        .title = "NÓMINA DE GRADUADOS",
        .subtitle = ownForm
                        ? "{alltrim(n_g_ti)} {alltrim(n_g_tt)} · {alltrim(n_g_es)}"
                        : "Título: {alltrim(n_g_ti)} {alltrim(n_g_tt)} — Especialización: {alltrim(n_g_es)}",
        .landscape = true,
        .look = {.size = 8},
        .above = facts(
            {{"Año lectivo", "{it_anolec}"}, {"Hoja", "{n_g_ho} de {n_g_de}"}, {"Ejemplar", "{n_g_em}"}}),
        .columns = Columns{rowNumber()} + columns,
        .counted = "Total de graduados",
        .below = {space(4), Text{"{fechita}"}.right(), space(8), signatures({rector(), secretary()}),
                  note("Elaborado por: {ini_aux}")}};
}

// Those who may sit the written exams: with their marks, or with a place to sign.
Layout eligibleStudents(bool withSignature)
{
    // Formats every column as a grade, whatever its heading says, unlike the helper of the same
    // name in graduationSummary.
    const auto mark = [](const char* heading, const char* field) {
        return TableColumn{heading, grade(field), 5};
    };
    Columns columns{rowNumber(), {"Código", num_mat}, studentName(40)};
    // The signing form swaps the marks for the identity number and an empty column, and gets
    // taller rows further down so that there is room to sign.
    if (withSignature)
        columns = columns + Columns{{"Cédula", cedula, 12}, {"Firma", {}, 24}};
    else
        columns = columns
                  + Columns{spanning("Promedios",
                                     {mark("8.º", "nota1"), mark("9.º", "nota2"), mark("10.º", "nota3"),
                                      mark("1.º", "nota4"), mark("2.º", "nota5")}),
                            spanning("Grado", {mark("Inv./Pr.", "nota6"), mark("Alfab.", "nota7"),
                                               mark("Campo", "nota8")}),
                            {"Fecha de grado", fec_gra, 10}};
    return List{.title = "Estudiantes aptos para los exámenes escritos de grado",
                .subtitle = "Aprobados en el tercer curso, con los promedios de 8.º a 2.º de bachillerato",
                .groupBy = "curso + paral",
                .groupHeading = classFacts(),
                .columns = columns,
                .rowHeight = withSignature ? 9.0 : 0.0,
                .counted = "Total de estudiantes aptos",
                .below = {space(8), signatures({rector(), secretary()})}};
}

} // namespace

// Assigning through the map's index replaces an entry that already has the same name. No layout is
// built here; the builders are only stored.
void addGraduationLayouts(Layouts& layouts)
{
    const PrintedFrom students{Family::List, tables::G_ESTNO};
    const PrintedFrom ofGraduate{.family = Family::Certificate, .rows = tables::G_ESTNO, .courses = "D3"};
    // The flag goes on to graduationSample: false for the records and true for the summaries. It
    // is captured by value because the sampler is called after this function object has returned.
    const auto graduates = [](bool wholeCourse) {
        return PrintedFrom{.family = Family::Graduation,
                           .sample = [wholeCourse](Run& run, const QString& layout) {
                               return graduationSample(run, layout, wholeCourse);
                           }};
    };
    const PrintedFrom roll{.family = Family::Graduation, .rows = tables::G_NO_GRA, .sample = rollSample};
    // No family is given here, so the default of PrintedFrom applies, as it does for the two lists
    // of eligible students.
    layouts["prom_antes"] = {earlierAverages, {.rows = tables::G_ESTNO, .sample = earlierAveragesSample}};
    layouts["cert_participa"] = {participationCertificate, ofGraduate};
    layouts["cert_monograf"] = {monographCertificate, ofGraduate};
    layouts["cert_antes"] = {primaryCertificate, {Family::Certificate, tables::G_ESTNO}};
    // Numbers 1 to 3 are the records and 4 to 6 their copies, three places further on: acta2 and
    // acta5 both build form 2, the latter marked as a copy. The builders capture number by value,
    // since the loop variable is gone by the time they run.
    for (int number = 1; number <= 3; ++number) {
        layouts["acta" + QString::number(number)] = {[=] {
                                                         return graduationRecord({number, false});
                                                     },
                                                     graduates(false)};
        layouts["acta" + QString::number(number + 3)] = {[=] {
                                                             return graduationRecord({number, true});
                                                         },
                                                         graduates(false)};
    }
    layouts["acta_resum"] = {[] { return graduationSummary(true); }, graduates(true)};
    layouts["acta_resum1"] = {[] { return graduationSummary(false); }, graduates(true)};
    layouts["nom_grad"] = {[] { return graduatesRoll(false); }, roll};
    layouts["nom_gradc"] = {[] { return graduatesRoll(true); }, roll};
    const PrintedFrom eligible{.rows = tables::G_ESTNO, .sample = eligibleSample};
    layouts["sexto_ap_e"] = {[] { return eligibleStudents(false); }, eligible};
    layouts["sexto_ap_e1"] = {[] { return eligibleStudents(true); }, eligible};
}

} // namespace tavorin
