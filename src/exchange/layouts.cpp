/*
 * Builds the proof sheets for returned packages: the marks of a partial or an exam, the codes of
 * an initial class, a supplementary exam and a tutor's behaviour list. addExchangeLayouts
 * registers a builder under each layout name, together with the table that its rows are printed
 * from; the builder itself runs later, when the stored lambda is called. Apart from the two
 * supplementary sheets, the names come from the functions of the package rules, so a name changed
 * there changes here too.
 */
#include "exchange/layouts.h"

#include "core/layouts/templates.h"
#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/history.h"
#include "exchange/rules/behaviour_package.h"
#include "exchange/rules/grade_package.h"
#include "exchange/rules/initial_package.h"
#include "exchange/rules/supplementary_package.h"

namespace tavorin {
namespace {

using namespace paper;

// Every proof shows, above the returned marks, whose class they are.
Block proofFacts(const QString& subject)
{
    // Texts in braces are expressions that stay as text here and are worked out when the sheet is
    // printed. The subject can hold some itself, as "{cod_mat} {nom_mat}" does.
    return {facts({{"Asignatura", Text{subject}, 2}, {"Curso", "{niv_(cu_aux)}"}, {"Paralelo", "{pa_aux}"}}),
            facts({{"Extensión", "{nom_ext_au1}"}})};
}

QString proofTitle(Period period)
{
    return "Notas recibidas del docente: " + quimestreCaption(period.quimestre) + ", "
           + periodCaption(period);
}

// With the three behaviour criteria when the school enters behaviour so; otherwise the letter alone.
Layout partialProof(Period period, bool criteria)
{
    using namespace mates;
    // The order matters: the name at index number - 1 heads component(period, number), so "Lecc."
    // heads component 4. Moving a name would put it over another component's marks.
    static const std::array componentNames{"Tareas", "Act. Indiv.", "Act. Grup.", "Lecc.", "Evalua"};
    Columns marks;
    for (int number = 1; number <= 5; ++number)
        marks.push_back({componentNames.at(number - 1), Text{component(period, number)}.blankWhenZero(), 7});
    // The letter is there under either setting. The criteria follow it, and their headings are
    // expressions too, "{it_c1}" to "{it_c3}".
    Columns behaviourColumns{{"Letra", Text{behaviour(period)}.centered(), 5}};
    if (criteria)
        for (int number = 1; number <= 3; ++number)
            behaviourColumns.push_back(
                {QString{"{it_c%1}"}.arg(number), Text{criterion(period, number)}.centered(), 12});
    return List{.title = proofTitle(period),
                .landscape = true,
                .look = {.size = 8},
                .above = proofFacts("{cod_mat} {nom_mat}"),
                .columns = Columns{rowNumber(), {"Código", num_mat, 10}, studentName(34)}
                           + Columns{spanning("Componentes", marks),
                                     {"Promedio", grade(partial(period).title()), 8},
                                     spanning("Comportamiento", behaviourColumns),
                                     spanning("Faltas",
                                              {{"Just.", Text{justified(period)}.blankWhenZero(), 5},
                                               {"Injust.", Text{unjustified(period)}.blankWhenZero(), 5}})}};
}

// The rows are those of a returned class file, so the teacher's two texts are read under the
// history's names while the marks keep the names of the grade record. The texts are set to grow,
// since their length is up to the teacher.
Layout examProof(Quimestre quimestre)
{
    using namespace mates;
    Columns partials;
    for (const Period period : partialsOf(quimestre))
        partials.push_back({periodOrdinal(period.partial) + " P.", grade(partial(period).title()), 7});
    return List{.title = proofTitle(Period::exam(quimestre)),
                .landscape = true,
                .look = {.size = 8},
                .above = proofFacts("{cod_mat} {nom_mat}"),
                .columns = Columns{rowNumber(), {"Código", num_mat, 10}, studentName(34)}
                           + Columns{spanning("Parciales", partials),
                                     {"Examen", grade(exam(quimestre).title()), 8},
                                     {"Quimestre", grade(quimestreGrade(quimestre).title()), 9},
                                     {"Recomendaciones", Text{historial::recome}.growing(), 34},
                                     {"Plan de mejora", Text{historial::plande}.growing(), 34}}};
}

// Initial classes are given codes and not marks, so no column here goes through grade(); each code
// is printed as text.
Layout initialProof(Period period)
{
    using namespace inicial;
    Columns columns{rowNumber(), {"Código", num_mat, 10}, studentName(38)};
    // An exam shows the codes of its partials, its own and the result of the quimestre. A partial
    // shows its single code and the behaviour, which has no column on the exam's sheet.
    if (period.isExam()) {
        for (const Period partial : partialsOf(period.quimestre))
            columns.push_back({periodOrdinal(partial.partial) + " P.", Text{code(partial)}.centered(), 6});
        columns.push_back({"Examen", Text{code(period)}.centered(), 7});
        columns.push_back({"Quimestre", Text{result(period.quimestre)}.centered(), 9});
    } else {
        columns.push_back({"Código de logro", Text{code(period)}.centered(), 10});
        columns.push_back({"Comportamiento", Text{behaviour(period)}.centered(), 12});
    }
    return List{.title = proofTitle(period), .above = proofFacts("{cod_mat} {nom_mat}"), .columns = columns};
}

// Those who sat the exam, with the grades that brought them to it and what the teacher gave them.
Layout supplementaryProof(ExamKind kind)
{
    using namespace mates;
    // The kind decides the title, one heading and the field of the exam mark; the other columns
    // are the same for both exams.
    const bool supletorio = kind == ExamKind::Supletorio;
    return List{.title = supletorio ? "Examen supletorio: notas recibidas del docente"
                                    : "Examen remedial: notas recibidas del docente",
                .above = proofFacts("{cod_mat} {nom_mat}"),
                .columns = {rowNumber(),
                            {"Código", num_mat, 10},
                            studentName(36),
                            {"1er. Q.", grade(nota1.title()), 7},
                            {"2do. Q.", grade(nota2.title()), 7},
                            {"Promedio", grade(pro_not.title()), 8},
                            {supletorio ? "Supletorio" : "Remedial", grade(examMark(kind).title()), 9},
                            {"Definitiva", grade(pro_def.title()), 9}}};
}

// A tutor's list: the letters of a partial, or of the quimestre with whether it was fixed by hand.
Layout behaviourProof(Period period)
{
    using namespace estno;
    // These opening columns serve both forms of the list; those of the period are added after
    // them.
    Columns columns{rowNumber(), {"Código", num_mat, 10}, studentName(40)};
    if (period.isExam()) {
        for (const Period partial : partialsOf(period.quimestre))
            columns.push_back(
                {periodOrdinal(partial.partial) + " P.", Text{behaviour(partial)}.centered(), 6});
        columns.push_back({"Quimestre", Text{behaviour(period.quimestre)}.centered(), 9});
        // The flag is printed through an expression made from its field title: 'Sí' where it is
        // set, nothing where it is not.
        columns.push_back(
            {"Fijado", Text{"{iif(" + behaviourFixed(period.quimestre).title() + ", 'Sí', '')}"}.centered(),
             7});
    } else {
        columns.push_back({"Comportamiento", Text{behaviour(period)}.centered(), 14});
    }
    return List{
        .title = "Comportamiento recibido del tutor: " + quimestreCaption(period.quimestre) + ", "
                 + periodCaption(period),
        .above =
            facts({{"Curso", "{niv_(cu_aux)}", 2}, {"Paralelo", "{pa_aux}"}, {"Extensión", "{nom_ext_au1}"}}),
        .columns = columns};
}

} // namespace

void addExchangeLayouts(Layouts& layouts)
{
    // The lambdas hold the period by value because they are called after the loop has ended, when
    // a reference to the loop variable would no longer be valid.
    for (const Period period : partialsAndExams)
        layouts[behaviourProofLayout(period)] = {[period] { return behaviourProof(period); },
                                                 {Family::ClassSheet, tables::G_ESTNO}};
    // These sheets print from the grade records and not from a history, so they show the grades as
    // stored.
    for (const ExamKind kind : {ExamKind::Supletorio, ExamKind::Remedial})
        layouts[kind == ExamKind::Supletorio ? "d_suple" : "d_remed"] = {
            [kind] { return supplementaryProof(kind); }, {Family::ClassSheet, tables::G_MATES}};
    // The two settings exist to ask gradeProofLayout for both names that it can give a partial.
    // Both layouts are thus registered, whatever the school's own setting is.
    Settings withCriteria;
    withCriteria.set(it::comp, "SI");
    Settings withoutCriteria;
    withoutCriteria.set(it::comp, "NO");
    // Each is fed by a returned class file, whose columns are those of the history of its period.
    for (const Period period : partialsAndExams) {
        const PrintedFrom returned{Family::ClassSheet, tables::history(period)};
        // An exam gets the same name from gradeProofLayout with criteria or without, so one
        // registration covers both settings.
        if (period.isExam()) {
            layouts[gradeProofLayout(withCriteria, period)] = {
                [period] { return examProof(period.quimestre); }, returned};
        } else {
            layouts[gradeProofLayout(withCriteria, period)] = {
                [period] { return partialProof(period, true); }, returned};
            layouts[gradeProofLayout(withoutCriteria, period)] = {
                [period] { return partialProof(period, false); }, returned};
        }
        // This proof prints from the stored initial records, not from a history as the grade
        // proofs do, and is limited to the courses "I".
        layouts[initialProofLayout(period)] = {
            [period] { return initialProof(period); },
            {.family = Family::ClassSheet, .rows = tables::G_INICIAL, .courses = "I"}};
    }
}

} // namespace tavorin
