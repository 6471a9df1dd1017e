/*
 * Builds the school's statistics on enrolment, ages and results, and its birthday list, then
 * registers each with the rows it counts. A Tally groups rows by nested keys and counts a
 * condition in each column; a CrossTally sets conditions for its lines against conditions for its
 * columns. The conditions are text, put together here and evaluated against the rows at printing,
 * so the compiler cannot catch a misspelt field. A layout therefore depends on its registered rows
 * having the fields it names: the browsed rows are asked for edad, the age table for anos.
 */
#include "listings/layouts/statistics.h"

#include "core/layouts/templates.h"
#include "core/rules/course.h"
#include "core/rules/tables/students.h"
#include "core/screens/printing.h"
#include "listings/rules/statistics.h"
#include "listings/screens/statistics.h"

namespace tavorin {
namespace {

using namespace paper;

// The total has no condition of its own, so a student whose sexo is neither M nor F counts there
// and in neither of the other two columns.
Columns bySex()
{
    return {tally("Hombres", "sexo = 'M'"), tally("Mujeres", "sexo = 'F'"), tally("Total").strong()};
}

TableColumn course()
{
    return {"Curso", "{nivel_c()}", 11};
}

TableColumn specialty()
{
    return {"Especialidad", "{esp.descrip}", 14};
}

TableColumn campus()
{
    return {"Extensión", "{cod_ext} {ext.nom_ext}", 14};
}

TableColumn parallel()
{
    return {"Par.", estno::paral, 3};
}

// Written without braces so that it can be placed inside a larger expression; the caller adds
// them. ord is compared as text, and a value other than '1', '2' or '3' falls through to "Otros
// cursos".
const QString levelNames =
    "iif(ord = '1', 'Inicial y Básica de 1ro. a 7mo.', iif(ord = '2', 'Básica de 8vo. a 10mo.', "
    "iif(ord = '3', 'Bachillerato', 'Otros cursos')))";

// The groups run from the outermost to the innermost. The last has no total text and gives the
// printed lines: two parallels of a course make two lines, followed by "Total del curso" and,
// after the level's last course, "Total del nivel".
Layout e_matric()
{
    return Tally{.title = "Estadística de estudiantes matriculados",
                 .subtitle = "Detallado por curso, paralelo y especialidad",
                 .groups = {{"ord", "Total del nivel"}, {"curso", "Total del curso"}, {"curso+paral+espec"}},
                 .columns = Columns{course(), parallel(), specialty()} + bySex()};
}

// One level fewer than e_matric: the course is now the innermost group, so each course is a single
// line and only the level has a total.
Layout e_matric1()
{
    return Tally{.title = "Estadística de estudiantes matriculados",
                 .subtitle = "Resumen por curso",
                 .groups = {{"ord", "Total del nivel"}, {"curso"}},
                 .columns = Columns{{"Nivel", "{" + levelNames + "}", 14}, course()} + bySex()};
}

Layout e_matric2()
{
    // The headings H and M stand for Hombres and Mujeres, while the data uses M and F, so the
    // column M counts sexo = 'F'. The QString on the left is needed because two plain character
    // pointers cannot be joined with +.
    const auto times = [](const char* heading, const char* when) {
        return spanning(heading, {tally("H", QString{"sexo = 'M' and "} + when, 4),
                                  tally("M", QString{"sexo = 'F' and "} + when, 4)});
    };
    return Tally{.title = "Estadística de estudiantes matriculados",
                 .subtitle = "Por curso: primera matrícula y repetidores",
                 .groups = {{"ord", "Total del nivel"}, {"curso"}},
                 .columns = {course(), times("Primera vez", "veces = 0"), times("Repiten", "veces > 0"),
                             tally("Total").strong()}};
}

Layout e_matric4()
{
    return Tally{.title = "Estadística de matriculados por extensión",
                 .subtitle = "Detallado por curso, extensión, paralelo y especialidad",
                 .groups = {{"curso", "Total del curso"}, {"curso+cod_ext+paral+espec"}},
                 .columns = Columns{course(), campus(), parallel(), specialty()} + bySex()};
}

Layout e_matric5()
{
    return Tally{.title = "Estadística de matriculados por extensión",
                 .subtitle = "Resumen por curso y extensión",
                 .groups = {{"curso", "Total del curso"}, {"curso+cod_ext"}},
                 .columns = Columns{course(), {"Ext.", estno::cod_ext, 4}} + bySex()};
}

// Adds attendance to the detail of e_matric4. reti is either empty or not, so each man counted
// under Hombres is also in exactly one of the two H columns, and likewise for the women.
Layout e_matric6()
{
    return Tally{.title = "Estadística ampliada de matriculados",
                 .subtitle = "Por curso, extensión, paralelo y especialidad",
                 .landscape = true,
                 .groups = {{"curso", "Total del curso"}, {"curso+cod_ext+paral+espec"}},
                 .columns =
                     Columns{course(), campus(), parallel(), specialty()} + bySex()
                     + Columns{spanning("Asisten", {tally("H", "sexo = 'M' and empty(reti)", 4),
                                                    tally("M", "sexo = 'F' and empty(reti)", 4)}),
                               spanning("Retirados", {tally("H", "sexo = 'M' and not empty(reti)", 4),
                                                      tally("M", "sexo = 'F' and not empty(reti)", 4)})}};
}

// One line for each known course and a last one for the rest, so a student with an unlisted course
// code still shows up in the table.
std::vector<CrossLine> courseLines()
{
    std::vector<CrossLine> lines;
    for (const QString& code : allCourses())
        lines.push_back({"{niv_('" + code + "')}", "curso = '" + code + "'"});
    // join puts the quotes between the codes and the outer text adds the first and last: codes 1
    // and 2 give not inlist(curso, '1', '2'). A code must not contain an apostrophe, which would
    // end the quoted text early.
    lines.push_back({"Otros cursos", "not inlist(curso, '" + allCourses().join("', '") + "')"});
    return lines;
}

const std::vector<CrossLine> sexes{{"Hombres", "sexo = 'M'"}, {"Mujeres", "sexo = 'F'"}, {"Total", ""}};

// Lines that together take in each age once. From 3 to 19 they are: under 3, one for each year
// from 3 to 19, 20 or more, and no birth date. age is the name of the field to test, not a value.
std::vector<CrossLine> ageLines(const QString& age, int from, int to)
{
    // Keeps students without a birth date out of the age lines; they are counted in the last line
    // only.
    const QString known = "not empty(fec_nac) and ";
    // The first arg call fills %1 and %2 together and the second fills %3, which gives "not
    // empty(fec_nac) and edad < 3".
    std::vector<CrossLine> lines{
        {QString{"Menos de %1 años"}.arg(from), QString{"%1%2 < %3"}.arg(known, age).arg(from)}};
    // int drops the fraction, so 7.9 counts as 7. The next line starts at to + 1 and leaves no
    // gap: 19.5 still belongs to 19, and 20 is the first in "20 años o más".
    for (int years = from; years <= to; ++years)
        lines.push_back(
            {QString{"%1 años"}.arg(years), QString{"%1int(%2) = %3"}.arg(known, age).arg(years)});
    lines.push_back(
        {QString{"%1 años o más"}.arg(to + 1), QString{"%1%2 >= %3"}.arg(known, age).arg(to + 1)});
    lines.push_back({"Sin fecha de nacimiento", "empty(fec_nac)"});
    return lines;
}

// The last condition must list the same letters as the lines before it. A letter added only above
// would be counted twice, and one added only to the last would be counted nowhere.
const std::vector<CrossLine> results{
    {"Aprobados", "ap_re = 'A'"},  {"Reprobados", "ap_re = 'R'"},
    {"Retirados", "ap_re = 'I'"},  {"Falta nota", "ap_re = 'N'"},
    {"Supletorio", "ap_re = 'C'"}, {"Sin resultado", "not inlist(ap_re, 'A', 'R', 'I', 'N', 'C')"}};

Layout estadist1()
{
    return CrossTally{.title = "Estudiantes por curso y sexo",
                      .lineHeading = "Curso",
                      .lines = courseLines(),
                      .columns = sexes};
}

Layout estadist2()
{
    return CrossTally{.title = "Estudiantes por edad y sexo",
                      .subtitle = "Edad a la fecha de la consulta",
                      .lineHeading = "Edad",
                      .lines = ageLines("edad", 3, 19),
                      .columns = sexes};
}

Layout estadist3()
{
    // Works on a copy, because the shared list is constant and byResult-style tables add their
    // total separately.
    std::vector<CrossLine> columns = results;
    columns.push_back({"Total", ""});
    return CrossTally{.title = "Resultado del año por curso",
                      .landscape = true,
                      .lineHeading = "Curso",
                      .lines = courseLines(),
                      .columns = columns};
}

// The lines form two separate counts, three by veces and four by mat_ord. A student with veces 1
// and mat_ord 'E' is in both "Segunda vez" and "Extraordinaria", so the lines must not be summed;
// the note below the table says so. "Ordinaria" takes in any mat_ord outside the six listed
// letters, a blank one included.
Layout estadist4()
{
    return CrossTally{.title = "Estudiantes por matrícula y sexo",
                      .lineHeading = "Matrícula",
                      .lines = {{"Primera vez en el curso", "veces = 0"},
                                {"Segunda vez", "veces = 1"},
                                {"Tercera vez o más", "veces >= 2"},
                                {"Ordinaria", "not inlist(mat_ord, 'E', 'S', 'P', 'M', 'V', 'N')"},
                                {"Extraordinaria", "mat_ord = 'E'"},
                                {"Excepcional", "mat_ord = 'S'"},
                                {"Pase", "inlist(mat_ord, 'P', 'M', 'V', 'N')"}},
                      .columns = sexes,
                      .below = note("Las veces y los tipos de matrícula se cuentan cada uno sobre todos los "
                                    "estudiantes.")};
}

// The age classes of ageLines turned into columns: under 5, each year from 5 to 19, 20 or more,
// and no date. That makes 18 columns of width 3, or 54 in all.
Columns ages(const QString& age)
{
    Columns columns{tally("-5", QString{"not empty(fec_nac) and %1 < 5"}.arg(age), 3)};
    for (int years = 5; years <= 19; ++years)
        columns.push_back(tally(QString::number(years),
                                QString{"not empty(fec_nac) and int(%1) = %2"}.arg(age).arg(years), 3));
    columns.push_back(tally("20+", QString{"not empty(fec_nac) and %1 >= 20"}.arg(age), 3));
    columns.push_back(tally("S/F", "empty(fec_nac)", 3));
    return columns;
}

Layout n_basica()
{
    // veces is a number and must become text before it can be joined into the key. Each mix of
    // specialty, veces and sex within a course gets its own line. The small type helps to fit the
    // 18 age columns.
    return Tally{
        .title = "Estadística por edades",
        .subtitle = "Años cumplidos al {fec_cal}, por curso y especialidad",
        .landscape = true,
        .look = {.size = 8},
        .groups = {{"curso", "Total del curso"}, {"curso+espec+str(veces,1)+sexo"}},
        .columns =
            Columns{course(), {"Esp.", estno::espec, 3}, {"Vez", estno::veces, 3}, {"Sexo", estno::sexo, 3}}
            + ages("anos") + Columns{tally("Total").strong()}};
}

// Students without a birth date get the key -1, which no counted age shares, so they form a group
// of their own. The label makes the same test as the key and the two must agree: anos 7.6 gives
// the key 7 and a label for 7 years.
Layout n_basica1()
{
    return Tally{
        .title = "Estadística por edades",
        .subtitle = "Años cumplidos al {fec_cal}",
        .groups = {{"iif(empty(fec_nac), -1, int(anos))"}},
        .columns =
            Columns{
                {"Edad", "{iif(empty(fec_nac), 'Sin fecha de nacimiento', str(int(anos), 2) + ' años')}", 18}}
            + bySex()};
}

// Turns each result into a heading over a column for men and one for women, then adds the total.
// Six results give 12 narrow columns and the total.
Columns byResult(const std::vector<std::pair<QString, QString>>& kinds)
{
    Columns columns;
    for (const auto& [heading, when] : kinds)
        columns.push_back(spanning(
            heading, {tally("H", "sexo = 'M' and " + when, 4), tally("M", "sexo = 'F' and " + when, 4)}));
    columns.push_back(tally("Total").strong());
    return columns;
}

Layout e_ap_re()
{
    return Tally{.title = "{titulo}",
                 .subtitle = "Aprobados, reprobados, retirados y supletorio por curso",
                 .landscape = true,
                 .groups = {{"curso", "Total del curso"}, {"curso+espec"}},
                 .columns = Columns{course(), {"Esp.", estno::espec, 3}}
                            + byResult({{"Aprobados", "ap_re = 'A'"},
                                        {"Reprobados", "ap_re = 'R'"},
                                        {"Retirados", "ap_re = 'I'"},
                                        {"Supletorio", "ap_re = 'C'"},
                                        {"Falta nota", "ap_re = 'N'"},
                                        {"Sin resultado", "not inlist(ap_re, 'A', 'R', 'I', 'C', 'N')"}})};
}

// The columns test different fields and may overlap: a student with ap_re 'R' and suple 'SI' is
// counted under both "Reprobados" and "Supletorio". They need not add up to "Estudiantes".
Columns makeUps()
{
    return {tally("Estudiantes").strong(),      tally("Aprobados", "ap_re = 'A'"),
            tally("Reprobados", "ap_re = 'R'"), tally("Supletorio", "suple = 'SI'"),
            tally("Remedial", "remed = 'SI'"),  tally("Aprob. sin exámenes", "ap_su = 'A'", 8),
            tally("Faltas", "faltas = 'SI'")};
}

Layout e_ap_re2()
{
    return Tally{.title = "{titulo}",
                 .subtitle = "Totales por curso",
                 .landscape = true,
                 .groups = {{"curso+espec"}},
                 .columns = Columns{course(), {"Esp.", estno::espec, 3}} + makeUps()};
}

// The lines of e_ap_re2 split further by parallel, with a total for each course.
Layout e_ap_re3()
{
    return Tally{.title = "{titulo}",
                 .subtitle = "Totales por curso y paralelo",
                 .landscape = true,
                 .groups = {{"curso", "Total del curso"}, {"curso+paral+espec"}},
                 .columns = Columns{course(), parallel(), {"Esp.", estno::espec, 3}} + makeUps()};
}

// The age is worked out against fec_cal, the date in the subtitle, and not the day of printing.
// The layout does not pick the birthdays itself; its rows must already be the right students.
Layout cumple()
{
    return List{.title = "Estudiantes en cumpleaños",
                .subtitle = "{fecha_larga(fec_cal)}",
                .columns = {rowNumber(),
                            {"Código", estno::num_mat},
                            studentName(),
                            course(),
                            parallel(),
                            {"Nacimiento", estno::fec_nac},
                            {"Cumple", "{Diferencia_Anio(fec_nac, fec_cal)} años", 8}},
                .counted = "Total de estudiantes"};
}

} // namespace

// Pairs each layout with its rows. Inside this function ages and results are local names that hide
// the column builder and the list of results above.
void addStatisticsLayouts(Layouts& layouts)
{
    const PrintedFrom school{.family = Family::StudentDocument, .rows = tables::G_ESTNO, .wholeSchool = true};
    const PrintedFrom browsed{.family = Family::StudentDocument,
                              .rows = statistics::browsed,
                              .wholeSchool = true,
                              .sample = browsedSample};
    const PrintedFrom ages{
        .family = Family::StudentDocument, .rows = statistics::ageTable, .sample = agesSample};
    // The result tables have different columns but share one sample function, so only the schema
    // is passed in.
    const auto results = [](const Schema& rows) {
        return PrintedFrom{.family = Family::StudentDocument, .rows = rows, .sample = resultsSample};
    };
    layouts["e_matric"] = {e_matric, school};
    layouts["e_matric1"] = {e_matric1, school};
    layouts["e_matric2"] = {e_matric2, school};
    // The three layouts that break enrolment down by cod_ext use the same table as the others but
    // a sample of their own.
    const PrintedFrom everyCampus{.family = Family::StudentDocument,
                                  .rows = tables::G_ESTNO,
                                  .wholeSchool = true,
                                  .sample = enrolmentOfEveryCampus};
    layouts["e_matric4"] = {e_matric4, everyCampus};
    layouts["e_matric5"] = {e_matric5, everyCampus};
    layouts["e_matric6"] = {e_matric6, everyCampus};
    layouts["estadist1"] = {estadist1, browsed};
    layouts["estadist2"] = {estadist2, browsed};
    layouts["estadist3"] = {estadist3, browsed};
    layouts["estadist4"] = {estadist4, browsed};
    layouts["n_basica"] = {n_basica, ages};
    layouts["n_basica1"] = {n_basica1, ages};
    layouts["e_ap_re"] = {e_ap_re, results(statistics::resultTable)};
    layouts["e_ap_re2"] = {e_ap_re2, results(statistics::makeUpTable)};
    layouts["e_ap_re3"] = {e_ap_re3, results(statistics::makeUpTable)};
    layouts["cumple"] = {cumple, {Family::StudentDocument, statistics::birthdayTable}};
}

} // namespace tavorin
