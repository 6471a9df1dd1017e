/*
 * Composes the enrolment book's half-page sheet for one student out of blocks of labelled boxes,
 * and can shift a finished layout to the lower half of its page. The boxes hold fields or
 * expression texts; no record is passed in, so they are resolved later, against the student being
 * printed. The blocks for placement and person form one unit, so that a photo can stand beside
 * both.
 */
#include "enrolment/layouts/book_sheet.h"

#include "core/rules/tables/students.h"

namespace tavorin {
namespace {

using namespace paper;
using namespace estno;

Block placement()
{
    // `veces` counts from zero: 1 prints "Segunda" and 4 prints "Quinta", while 0 is not listed
    // and takes the last argument, "Primera".
    const QString ordinal =
        wordFor("veces", {{"1", "Segunda"}, {"2", "Tercera"}, {"3", "Cuarta"}, {"4", "Quinta"}}, "Primera");
    // The keys go into an expression, so each letter brings its own quotes. Type "O" is not listed
    // and prints as "Ordinaria", in line with the fallback of enrolmentTypeOf().
    const QString type = wordFor("mat_ord",
                                 {{"'E'", "Extraordinaria"},
                                  {"'S'", "Excepcional"},
                                  {"'P'", "Pase externo"},
                                  {"'M'", "Pase de matutina"},
                                  {"'V'", "Pase de vespertina"},
                                  {"'N'", "Pase de nocturna"}},
                                 "Ordinaria");
    // A folio of zero means that none has been given yet, as in offerFolio(), so the box stays
    // blank.
    return {boxes({{"Folio", Text{folio}.blankWhenZero().bold().left(), 0.6},
                   {"Código", Text{num_mat}.bold()},
                   {"Fecha de matrícula", fec_mat, 1.5},
                   {"Matrícula", ordinal, 0.8},
                   {"Tipo", type, 1.3},
                   {"Código del Ministerio", cod_minedu, 1.2}}),
            boxes({{"Grado o curso", "{niv_()}", 3.1},
                   {"Paralelo", paral, 0.6},
                   {"Especialidad", "{esp.descrip}", 2.7}})};
}

Block person()
{
    // The age runs up to the current date, so a sheet printed again later can show a greater one.
    return {boxes({{"Apellidos y nombres", Text{"{apellid} {nombres}"}.bold(), 3.7},
                   {"Cédula", cedula, 1.1},
                   {"Sexo", sexo, 0.4},
                   {"Nacionalidad", naciona, 1.2}}),
            boxes({{"Fecha de nacimiento", fec_nac, 1.5},
                   {"Edad", "{Diferencia_AMD(fec_nac, date())}", 1.9},
                   {"Lugar de nacimiento", lug_nac, 1.5},
                   {"Provincia", provinc, 1.5}})};
}

Block home()
{
    const QString livesWith =
        wordFor("vivecon", {{"1", "Ambos padres"}, {"2", "Mamá"}, {"3", "Papá"}, {"4", "Otros"}});
    // The second street is joined on only when it is filled in and differs from the first:
    // "Sucre", "12" and "Bolívar" give "Sucre 12 y Bolívar", but a second "Sucre" gives "Sucre
    // 12".
    return {
        boxes({{"Domicilio",
                "{direcc1} {dir_num}{iif(empty(direcc2) or direcc2 = direcc1, '', ' y ' + direcc2)}", 3.4},
               {"Parroquia", parroquia},
               {"Ciudad", ciudad},
               {"Teléfono", telefo1}}),
        boxes({{"Plantel del que proviene", plantel, 2.4},
               {"Vive con", livesWith},
               {"Etnia", etnia},
               {"Capacidades diferentes", capacidad, 2}})};
}

// The three relatives share this row and its widths, so their boxes line up; `more` is the one box
// whose label changes.
Block relative(const QString& who, const Text& name, const Text& number, const Text& phone, const Fact& more)
{
    return boxes({{who, name, 2.4}, {"Cédula", number}, {"Teléfono", phone}, {more.label, more.value, 2}});
}

Block family()
{
    return {relative("Padre", n_padre, ced_pad, telefo_p, {"Profesión", pro_pad}),
            relative("Madre", n_madre, ced_mad, telefo_m, {"Profesión", pro_mad}),
            relative("Representante", represe, ced_repre, tel_rep, {"Correo", email})};
}

} // namespace

RecordSheet enrolmentBookSheet(bool withPhoto)
{
    const Block student{placement(), person()};
    return {.title = "Libro de Matrícula",
            .look = {.size = 8},
            .halfPage = true,
            .body = {withPhoto ? beside({student, photo(25)}, 2) : student, space(1.5), home(), space(1.5),
                     family(), boxes({{"Observaciones", "{observa} {observa1}"}}),
                     signatures({{represe, "REPRESENTANTE"}, secretary(), rector()})}};
}

// Works on its own copy, so the layout passed in stays as it was. It must have at least one group,
// since front() is taken unchecked.
Layout onLowerHalf(Layout sheet)
{
    // The second number of QMarginsF is the top margin: on a page 297 high it grows by 148.5.
    sheet.page.margins += QMarginsF{0, sheet.page.size().height() / 2, 0, 0};
    sheet.groups.front().minHeight = 0;
    return sheet;
}

} // namespace tavorin
