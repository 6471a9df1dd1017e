/*
 * Fills a layout's scope with the functions and values that its expressions may use. addProcedures
 * is the way in: it adds the pass mark and the grading rules, then the course names, then the
 * scales, plain conversions and desktop services. Small adapters supply what a layout does not
 * pass, such as the settings, the run or a field of the current row. They keep references to the
 * run and its settings and work when an expression is evaluated, not when the scope is built.
 */
#include "core/layout_procedures.h"

#include "core/photos.h"
#include "core/rules/grading.h"
#include "core/rules/number_words.h"
#include "core/rules/procedures.h"
#include "core/rules/run.h"
#include "core/rules/tables/students.h"
#include "core/warnings.h"
#include "platform/expressions/scope.h"

namespace tavorin {

namespace {

using Text = const QString&;
using OptionalText = const std::optional<QString>&;

// An argument that was given wins even if it is empty. Otherwise the field is read, but only from
// a row whose table has it; with no row, or a table without that field, the result is an empty
// text.
QString givenOrOfRow(OptionalText given, const Record& row, const Field<QString>& field)
{
    return given ? *given : row && row.table().has(field) ? row[field] : QString{};
}

// Registers the functions that turn a course code into a name, all of them with an optional course
// that falls back to the row's curso.
void addCourseNames(Scope& scope, const Settings& settings)
{
    // The procedure is a plain function pointer and is captured by value, while the settings are
    // captured by reference and so are read as they stand at each call.
    const auto add = [&](Text name, Text help, QString (*procedure)(const Settings&, Text)) {
        scope.addFunction(plainFunction(
            name, "[curso]", help, [&settings, procedure](OptionalText course, const Record& row) {
                return procedure(settings, givenOrOfRow(course, row, estno::curso)).trimmed();
            }));
    };
    add("nivel_", "El nombre largo del curso del estudiante.", niv_);
    add("niv_", "El nombre largo del curso de la fila.", niv_);
    add("niv_c", "El ordinal del curso: 8vo.", niv_c);
    add("nivel_c", "El ordinal del curso con su palabra: 8vo. Grado.", nivel_c);
    // A screen's own nivel_aux takes precedence, so it has to be in the scope before this runs.
    // The variable is nivel_ bound without arguments, which makes it follow the course of the
    // current row; nivel_ must therefore be registered first.
    if (!scope.term("nivel_aux"))
        scope.addVariable("nivel_aux", scope.function("nivel_")->bind({}));
}

// Adapts a procedure that needs the settings into a function of one argument. The argument's type
// is deduced from the procedure, so letters, codes and grades all go through the same template.
template <class Argument>
Function ofScale(const Settings& settings, Text name, Text parameter, Text help,
                 QString (*procedure)(const Settings&, Argument))
{
    return plainFunction(name, parameter, help, [&settings, procedure](Argument argument) {
        return procedure(settings, argument).trimmed();
    });
}

std::vector<Function> scaleFunctions(const Settings& settings)
{
    return {
        ofScale(settings, "comp_", "letra", "El significado de una letra de comportamiento.", comp_),
        ofScale(settings, "compor_", "letra", "La descripción de una letra de comportamiento.", compor_),
        ofScale(settings, "cuali", "nota", "La abreviatura cualitativa de una nota.", cuali),
        ofScale(settings, "equivale", "nota", "La descripción cualitativa de una nota.", equivale),
        ofScale(settings, "club_", "nota", "La letra de una nota de proyectos escolares.", club_),
        ofScale(settings, "club_1", "nota", "El significado de una nota de proyectos escolares.", club_1),
        ofScale(settings, "club_2", "nota", "La descripción de una nota de proyectos escolares.", club_2),
        ofScale(settings, "equi_ini", "código", "El nombre de un código del nivel inicial.", equi_ini),
    };
}

// Supplies what the layout leaves out: no currency, not joined, and two decimals. With the number
// alone, 7.5 is therefore read with its decimals as fifty.
QString inWords(Decimal number, OptionalText currency, std::optional<bool> joined,
                std::optional<int> decimals)
{
    return NtoL(number, {currency.value_or(""), joined.value_or(false), decimals.value_or(2)}).trimmed();
}

// These need neither the settings nor the run, so most are registered directly and their arguments
// come straight from the layout.
std::vector<Function> plainFunctions()
{
    return {
        plainFunction("c_val", "letra", "Los puntos de una letra de comportamiento: A vale 10.", c_val),
        plainFunction("c_CHR", "puntos", "La letra de comportamiento de esos puntos.", c_CHR),
        plainFunction("Diferencia_AMD", "fecha, fecha", "Los años, meses y días entre dos fechas.",
                      Diferencia_AMD),
        plainFunction("Diferencia_Anio", "fecha, fecha", "Los años cumplidos entre dos fechas.",
                      Diferencia_Anio),
        plainFunction("Diferencia_mes", "fecha, fecha", "Los meses que pasan de los años cumplidos.",
                      Diferencia_mes),
        plainFunction("DiasDelMes", "fecha", "Cuántos días tiene el mes de la fecha.", DiasDelMes),
        plainFunction("cedula_si", "cédula", "Dice si el dígito verificador es correcto.", cedula_si),
        plainFunction("ValidarCuentaEmail", "correo", "Dice si la dirección está bien escrita.",
                      ValidarCuentaEmail),
        plainFunction("Truncar", "número, decimales", "Corta el número sin redondearlo.", Truncar),
        plainFunction("NtoL", "número, [moneda], [unido], [decimales]",
                      "El número en letras: siete coma cincuenta.", inWords),
        plainFunction("pntol", "número, [concuerda]", "La parte entera del número en letras.",
                      [](std::int64_t whole, std::optional<bool>) { return pntol(whole); }),
    };
}

// The connection check takes no address here: a layout could send its rows to one. It is slow, so it
// is made once for the whole print.
std::vector<Function> desktopFunctions(const Run& run)
{
    return {
        plainFunction("foto_", "[matrícula]", "El archivo de la foto del estudiante, para una imagen.",
                      [&run](OptionalText code, const Record& row) {
                          // The run's folder is looked up at each call. Without a code the student
                          // is the one of the current row, so the same expression gives a
                          // different photo on each row.
                          return foto_(run.folder, givenOrOfRow(code, row, estno::num_mat));
                      }),
        plainFunction("IsInterNetActive", "", "Dice si hay conexión a Internet.",
                      [&run, connected = std::make_shared<std::optional<bool>>()] {
                          // The answer sits behind a shared pointer, so copies of this function
                          // share it instead of checking again. The optional tells "not asked yet"
                          // from "no connection": a negative answer is kept as well. A new call of
                          // desktopFunctions starts with no answer.
                          if (!connected->has_value())
                              *connected = IsInterNetActive(run.configuration);
                          return connected->value();
                      }),
        plainFunction("impresora", "", "Avisa si la impresora está apagada.",
                      [&run] {
                          // The call is made for its warning alone. An expression needs a value,
                          // and the empty text prints nothing.
                          impresora(run);
                          return QString{};
                      }),
    };
}

} // namespace

// The regulation's values and rules, so that no layout writes them itself.
std::vector<Function> regulationFunctions()
{
    // A number too large for a grade, as a returned file may hold, is far above the pass mark or
    // below nothing: a layout shows it as it came.
    const auto passes = [](Decimal mark) {
        // When no grade can be made of the number, a positive one counts as passing and zero or a
        // negative one does not.
        const std::optional<Grade> grade = Grade::of(mark);
        return grade ? grade->passing() : mark > 0;
    };
    // This is not the opposite of passes. A number that makes no grade is never failing, so for a
    // negative one that makes none both functions answer false.
    const auto fails = [](Decimal mark) {
        const std::optional<Grade> grade = Grade::of(mark);
        return grade && grade->failing();
    };
    return {
        plainFunction("aprobada", "nota", "Dice si la nota aprueba: llega a la nota mínima.", passes),
        plainFunction("reprobada", "nota", "Dice si la nota, ingresada, no llega a la nota mínima.", fails),
        plainFunction("situacion", "",
                      "Cómo queda la asignatura de la fila al fin del año: Aprobada, Supletorio...",
                      [](const Record& row) { return standingOf(row); }),
        plainFunction(
            "prom_quim", "quimestre",
            "La nota del quimestre de la fila: 80 % de los parciales y 20 % del examen.",
            [](int quimestre, const Record& row) {
                // Only 2 selects the second quimestre; any other number gives the first.
                return quimestreGrade(row, quimestre == 2 ? Quimestre::Second : Quimestre::First).decimal();
            }),
    };
}

void addProcedures(Scope& scope, const Run& run)
{
    // The pass mark is added as a value, so a layout can print it or compare with it under the
    // name nota_aprob.
    scope.addValue("nota_aprob", passMark.decimal(), "Reglamento");
    for (const Function& function : regulationFunctions())
        scope.addFunction(function);
    addCourseNames(scope, run.settings);
    // The three lists are built first and their functions then copied into the scope. The copies
    // still refer to the run and its settings.
    for (const auto& family : {scaleFunctions(run.settings), plainFunctions(), desktopFunctions(run)})
        for (const Function& function : family)
            scope.addFunction(function);
}

} // namespace tavorin
