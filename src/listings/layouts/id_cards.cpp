/*
 * Builds the student cards, the photo page and the three master lists, and registers them with the
 * rows they print from. One function makes all four cards, varied by the level's name and by the
 * photo. The three master lists start with the same columns and differ in what follows: enrolment
 * data, earlier averages or the year's result. Cards and photos read the students' table, while
 * the master lists read master::copy.
 */
#include "listings/layouts/id_cards.h"

#include "core/layouts/templates.h"
#include "core/rules/tables/students.h"
#include "listings/rules/id_cards.h"

namespace tavorin {
namespace {

using namespace paper;

// A card of the school: its name, the student, his class and the year, with or without his photo.
Layout card(const QString& level, bool withPhoto)
{
    // The level is joined into the text when the layout is built; the school's name in braces is
    // filled in at printing.
    const Block school{Text{"{it_nombre}"}.bold().colored(teal).centered(),
                       Text{"CARNÉ ESTUDIANTIL · " + level}.scaled(0.8).colored(grey).centered(),
                       rule(teal, 0.4)};
    const Block student{Text{"{alltrim(apellid)}"}.bold().scaled(1.2),
                        Text{"{alltrim(nombres)}"}.scaled(1.1),
                        space(1),
                        facts({{"Código", estno::num_mat}}),
                        facts({{"Curso", "{nivel_c()}", 2}, {"Paralelo", estno::paral}}),
                        Text{"{esp.descrip}"}.scaled(0.85).colored(grey),
                        facts({{"Cédula", estno::cedula}}),
                        facts({{"Año lectivo", "{it_anolec}"}})};
    // With a photo, the student's block stands beside it; without one, the block goes straight
    // under the school's heading. Both branches give a Block, so the rest of the card is the same
    // for either.
    const Block body =
        withPhoto ? Block{school, space(1), beside({photo(22), student})} : Block{school, space(1), student};
    // Two cards stand side by side. Under the rector's name comes his title from it_rec1, and an
    // empty it_rec1 prints "RECTOR(A)" instead.
    return Cards{
        .across = 2,
        .body = {body, space(2), Text{"{it_rector}"}.scaled(0.8).centered(),
                 Text{"{iif(empty(it_rec1), 'RECTOR(A)', it_rec1)}"}.scaled(0.7).colored(grey).centered()}};
}

Layout foto()
{
    // alltrim removes the padding around the stored names; without it, trailing blanks would push
    // a centred name off the middle.
    return Cards{.title = "Fotos del curso",
                 .across = 5,
                 .body = {photo(24), Text{"{alltrim(apellid)}"}.bold().centered(),
                          Text{"{alltrim(nombres)}"}.centered(),
                          Text{"{num_mat}  {curso} {paral}"}.scaled(0.85).centered()}};
}

// The opening columns of the three master lists, kept in one place so that they stay alike. Course
// and specialty print without a gap: "03", "CB" and "A" give "03CB A". The function shares its
// name with the scope in master::apr_rep, which still resolves because C++ ignores functions when
// it looks up a name before "::".
Columns master()
{
    return {rowNumber(),
            {"Ext.", estno::cod_ext, 4},
            {"Código", estno::num_mat},
            studentName(30),
            {"Curso", "{curso}{espec} {paral}", 6}};
}

Layout arch_m1()
{
    return List{.title = "Archivo maestro",
                .subtitle = "Datos de matrícula",
                .landscape = true,
                .columns = master()
                           + Columns{{"Sexo", estno::sexo, 3},
                                     {"Vez", estno::veces, 3},
                                     {"Folio", Text{estno::folio}.blankWhenZero(), 4},
                                     {"Matrícula", estno::fec_mat},
                                     {"Cédula", estno::cedula},
                                     {"Nacimiento", estno::fec_nac},
                                     {"Nacionalidad", estno::naciona, 12},
                                     {"Provincia", estno::provinc, 12}}};
}

Layout arch_m2()
{
    Columns averages;
    const QStringList years{"8vo.", "9no.", "10mo.", "1ro.", "2do."};
    // The fields count from nota1 and the headings from index 0, hence year - 1: year 3 takes the
    // heading "10mo." and the field nota3. A further year needs both a heading in the list and a
    // higher limit here.
    for (int year = 1; year <= 5; ++year)
        averages.emplace_back(years[year - 1], grade(QString{"nota%1"}.arg(year)), 5);
    // The sum is read from nota6 and not added up from the five averages, so it shows what the
    // data holds.
    averages.push_back(TableColumn{"Suma", number("nota6", 3), 6}.strong());
    return List{.title = "Archivo maestro",
                .subtitle = "Promedios de los años anteriores",
                .landscape = true,
                .columns = master() + Columns{spanning("Promedios", averages)}};
}

Layout arch_m3()
{
    // The legend ties each wording to its letter in ap_re. Its texts have no braces, so they print
    // as they stand.
    return List{.title = "Archivo maestro",
                .subtitle = "Resultado del año",
                .landscape = true,
                .columns = master()
                           + Columns{{"Resultado", master::apr_rep, 12},
                                     {"Carné de discapacidad", estno::n_carne, 12},
                                     {"Capacidad", estno::capacidad, 16}},
                .below = legend("Resultados", {{"Aprobado", "ap_re A"},
                                               {"Reprobado", "ap_re R"},
                                               {"Retirado", "ap_re I"},
                                               {"Falta N", "ap_re N"},
                                               {"Pendiente", "ap_re P"}})};
}

} // namespace

void addIdCardLayouts(Layouts& layouts)
{
    const PrintedFrom students{Family::StudentDocument, tables::G_ESTNO};
    // The master lists need these rows because arch_m3 prints master::apr_rep, which the other
    // layouts here do not use.
    const PrintedFrom copy{Family::StudentDocument, master::copy};
    // The lambdas fix the arguments of card, since a builder in the map is called with none.
    layouts["carne_b"] = {[] { return card("EDUCACIÓN GENERAL BÁSICA", true); }, students};
    layouts["carne_b1"] = {[] { return card("EDUCACIÓN GENERAL BÁSICA", false); }, students};
    layouts["carne_d"] = {[] { return card("BACHILLERATO", true); }, students};
    layouts["carne_d1"] = {[] { return card("BACHILLERATO", false); }, students};
    layouts["foto"] = {foto, students};
    layouts["arch_m1"] = {arch_m1, copy};
    layouts["arch_m2"] = {arch_m2, copy};
    layouts["arch_m3"] = {arch_m3, copy};
}

} // namespace tavorin
