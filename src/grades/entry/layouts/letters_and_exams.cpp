/*
 * Composes the printed sheets for behaviour letters, supplementary exams and the initial levels.
 * Three general builders, behaviourSheet, examList and initialSheet, fix the frame of each kind,
 * and the callers pass the columns or the period that differ. addLetterAndExamLayouts files them
 * under names made from the quimestre and partial numbers, as lambdas that build the sheet when
 * called. The table that supplies the rows is not chosen here but by the code that registers these
 * layouts.
 */
#include "grades/entry/layouts/letters_and_exams.h"

#include "core/layouts/templates.h"
#include "core/rules/period.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {
namespace {

using namespace paper;
using enum Quimestre;

// The partial sheets of marks print the same five letters from their own list, so a change of
// wording has to be made in both places.
Block behaviourLegend()
{
    return legend("Comportamiento", {{"A", "Muy satisfactorio"},
                                     {"B", "Satisfactorio"},
                                     {"C", "Poco satisfactorio"},
                                     {"D", "Mejorable"},
                                     {"E", "Insatisfactorio"}});
}

// A class's own behaviour letters, those of one partial standing out.
Layout behaviourSheet(Quimestre quimestre, int partial)
{
    using namespace estno;
    Columns letters;
    for (const Period period : partialsOf(quimestre)) {
        const TableColumn letter{periodOrdinal(period.partial), behaviour(period), 5};
        // With partial 0 no period matches and no partial letter stands out; the quimestre letter
        // is then the strong one. With partial 2 only the second column is strong, and the
        // quimestre letter stays plain.
        letters.push_back(period.partial == partial ? letter.strong() : letter);
    }
    const TableColumn ofQuimestre{"Quim.", estno::behaviour(quimestre), 5};
    // The "Fijado" cell is an expression put together around the field's title: a field titled x
    // gives {iif(x, 'Sí', '')}, so the cell reads Sí when the quimestre letter is fixed and is
    // empty otherwise.
    return List{
        .title = "Comportamiento del " + quimestreCaption(quimestre),
        .subtitle = partial ? periodOrdinal(partial) + " Parcial" : "Comportamiento del quimestre",
        .above = classFacts(),
        .columns =
            Columns{rowNumber(),
                    {"Código", num_mat},
                    studentName(),
                    spanning("Parcial", letters),
                    partial ? ofQuimestre : ofQuimestre.strong(),
                    {"Fijado",
                     Text{behaviourFixed(quimestre).title().prepend("{iif(") + ", 'Sí', '')}"}.centered(),
                     6}},
        .below = behaviourLegend()};
}

// The list of a supplementary exam, with the marks that came before it.
Layout examList(const QString& title, const Columns& earlier, const TableColumn& exam)
{
    using namespace mates;
    // Both quimestre grades and their average open each exam list, so that the reader sees what
    // led to the exam. The columns in earlier come next, then the exam itself, and last the
    // definitive average.
    const Columns year{{"1er. Quim.", grade("nota1"), 7},
                       {"2do. Quim.", grade("nota2"), 7},
                       {"Prom. Nota", grade("pro_not"), 7}};
    return List{.title = title,
                .above = classFacts({{"Asignatura", "{cod_mat}  {nom_mat}", 2.5}}),
                .columns = Columns{rowNumber(), {"Código", num_mat}, studentName()} + year + earlier
                           + Columns{exam.strong(), {"Prom. Defin.", grade("pro_def"), 7}},
                .below = signatures({rector(), secretary()})};
}

// A sheet of the initial levels over a class's records of one subject, with the scale in use.
Layout initialSheet(const QString& title, const QString& subtitle, const Columns& codes)
{
    using namespace inicial;
    // Each pair joins a code with its description from the settings: level 2 gives {it_s2_p} and
    // {it_s2_pr}. They are left as placeholders, so the legend takes the scale in force when the
    // sheet is printed.
    std::vector<std::pair<Text, Text>> scale;
    for (int level = 1; level <= 5; ++level)
        scale.emplace_back(QString{"{it_s%1_p}"}.arg(level), QString{"{it_s%1_pr}"}.arg(level));
    return List{.title = title,
                .subtitle = subtitle,
                .above = Block{classFacts(), facts({{"Asignatura", "{cod_mat}  {nom_mat}", 2.6},
                                                    {"Docente", "{doc_aux}", 2}})},
                .columns = Columns{rowNumber(), {"Código", num_mat}, studentName()} + codes,
                .below = Block{legend("Escala cualitativa", scale),
                               signatures({{"{doc_aux}", "DOCENTE"}, secretary()})}};
}

// Only the code and the behaviour of one partial are shown; the code is the strong column, being
// what the sheet is for.
Layout initialPartial(Period period)
{
    const QString partial = periodOrdinal(period.partial) + " Parcial";
    return initialSheet(
        "Notas del " + quimestreCaption(period.quimestre), partial,
        {TableColumn{"Nota", inicial::code(period), 6}.strong(), {"Comp.", inicial::behaviour(period), 6}});
}

Layout initialExam(Quimestre quimestre)
{
    // The columns run in the order in which the result is reached: the partials, the exam, then
    // the quimestre result. The ordinal loses its last character before " P." is added, to keep
    // the heading short.
    Columns codes;
    for (const Period period : partialsOf(quimestre))
        codes.push_back({periodOrdinal(period.partial).chopped(1) + " P.", inicial::code(period), 6});
    // The exam's code is read through the same inicial::code as the partials, with Period::exam as
    // its period.
    codes.push_back({"Examen", inicial::code(Period::exam(quimestre)), 6});
    codes.push_back(TableColumn{"Promedio", inicial::result(quimestre), 7}.strong());
    return initialSheet("Notas del " + quimestreCaption(quimestre), "Examen y promedio del quimestre", codes);
}

// The three columns of the final report hold the mark that setFinalMark writes: an X in one field
// and blanks in the other two. The quimestre results beside them are the pair from which that mark
// is chosen.
Layout nota_inf()
{
    using namespace inicial;
    return initialSheet("Notas para el informe final", "Nivel de logro del año",
                        {{"1er. Quim.", result(First), 7},
                         {"2do. Quim.", result(Second), 7},
                         spanning("Informe final", {TableColumn{"Iniciada", iniciada, 7}.strong(),
                                                    TableColumn{"En Proceso", proceso, 7}.strong(),
                                                    TableColumn{"Adquirida", adquirida, 7}.strong()})});
}

} // namespace

void addLetterAndExamLayouts(Layouts& layouts)
{
    for (const Quimestre quimestre : quimestres) {
        const int q = numberOf(quimestre);
        // Partial 0 stands for the sheet of the whole quimestre. For the first quimestre the loop
        // makes comp1 and nota1ep, and for its second partial comp1_2 and nota12p.
        layouts[QString{"comp%1"}.arg(q)] = [quimestre] { return behaviourSheet(quimestre, 0); };
        layouts[QString{"nota%1ep"}.arg(q)] = [quimestre] { return initialExam(quimestre); };
        for (const Period period : partialsOf(quimestre)) {
            layouts[QString{"comp%1_%2"}.arg(q).arg(period.partial)] = [period] {
                return behaviourSheet(period.quimestre, period.partial);
            };
            layouts[QString{"nota%1%2p"}.arg(q).arg(period.partial)] = [period] {
                return initialPartial(period);
            };
        }
    }
    layouts["nota_inf"] = nota_inf;

    // Both columns are copied into the lambdas below, since these locals are gone by the time a
    // sheet is built.
    const TableColumn supletorio{"Supletorio", grade("suple"), 8.5};
    const TableColumn remedial{"Remedial", grade("remedial"), 7};
    // The recovery exam has no earlier exam to show. The three after it build up: the remedial
    // shows the supletorio, and the exam of grace shows both. Their keys, such as supleto and
    // gracia1, differ from the titles of the fields suple and gracia.
    layouts["recupera"] = [] {
        return examList("Examen de recuperación", {}, {"Recuperación", grade("recupera"), 10});
    };
    layouts["supleto"] = [supletorio] { return examList("Examen supletorio", {}, supletorio); };
    layouts["remedial"] = [supletorio, remedial] {
        return examList("Examen remedial", {supletorio}, remedial);
    };
    layouts["gracia1"] = [supletorio, remedial] {
        return examList("Examen de gracia", {supletorio, remedial}, {"Gracia", grade("gracia"), 7});
    };
}

} // namespace tavorin
