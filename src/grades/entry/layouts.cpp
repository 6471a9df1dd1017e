/*
 * Builds the printed class sheets of the partials and the exams and files each under the name that
 * its caller looks up. Small helpers make the pieces, such as a mark column or the signatures, and
 * partialSheet and examSheet join them into a List whose cells refer to the fields of G_MATES by
 * title. addGradeEntryLayouts stores lambdas, so a sheet is put together when its entry is called.
 * It also takes in the behaviour, supplementary and initial sheets, and sets the table that the
 * behaviour and initial ones read.
 */
#include "grades/entry/layouts.h"

#include "core/layouts/templates.h"
#include "core/rules/period.h"
#include "core/rules/tables/all.h"
#include "core/rules/tables/grade_records.h"
#include "grades/entry/layouts/letters_and_exams.h"

namespace tavorin {
namespace {

using namespace paper;

// The subject, the class and the teacher, over every page of a class's sheet.
Block classAndSubject()
{
    return Block{facts({{"Asignatura", "{cm_aux}  {mat.nom_mat}", 3}, {"Docente", "{doc_aux}", 2}}),
                 facts({{"Curso", "{niv_()}", 3}, {"Paralelo", "{paral}", 2}})};
}

Block teacherSignature()
{
    return signatures({{"{doc_aux}", "DOCENTE"}, secretary()});
}

TableColumn mark(const QString& heading, const GradeField& field)
{
    // The cell refers to its field by title, so the column needs no name of its own for the value.
    return {heading, grade(field.title()), 5.5};
}

TableColumn average(const char* heading, const GradeField& field)
{
    // Besides each student's value, the column carries the class mean of the same field, which the
    // sheet labels through totalLabel.
    return TableColumn{heading, grade(field.title()), 6}.strong().total(meanGrade(field.title()));
}

Layout partialSheet(Period period, bool withCriteria)
{
    // The order follows the component numbers: component 1 takes components[0], "Tareas", and
    // component 5 takes components[4], "Evalua". Moving a heading would put it over another
    // component's marks.
    static const char* const components[]{"Tareas", "Act. Indiv.", "Act. Grup.", "Lecc.", "Evalua"};
    Columns marks;
    for (int number = 1; number <= 5; ++number)
        marks.push_back(mark(components[number - 1], mates::component(period, number)));

    TableColumn behaviour{"Comport.", mates::behaviour(period), 6};
    // The single letter column gives way to a group of the three criteria and that same letter, so
    // the List below places one behaviour column in either case.
    if (withCriteria) {
        Columns criteria;
        for (int number = 1; number <= 3; ++number)
            criteria.push_back({QString::number(number), mates::criterion(period, number), 3});
        criteria.push_back({"Letra", mates::behaviour(period), 4});
        behaviour = spanning("Comportamiento", criteria);
    }

    const auto absences = [&](const char* heading, const IntField& field) {
        return TableColumn{heading, number(field.title()).blankWhenZero(), 5};
    };
    Block below{legend("Comportamiento", {{"A", "Muy satisfactorio"},
                                          {"B", "Satisfactorio"},
                                          {"C", "Poco satisfactorio"},
                                          {"D", "Mejorable"},
                                          {"E", "Insatisfactorio"}})};
    // The headings 1, 2 and 3 of the criteria say nothing by themselves; this legend gives their
    // texts from it_c1 to it_c3, and is needed only when those columns are printed.
    if (withCriteria)
        below = Block{below, legend("Criterios", {{"1", "{it_c1}"}, {"2", "{it_c2}"}, {"3", "{it_c3}"}})};
    return List{.title = "Calificaciones del " + periodOrdinal(period.partial) + " Parcial",
                .subtitle = quimestreCaption(period.quimestre),
                .landscape = true,
                .above = classAndSubject(),
                .columns = Columns{rowNumber(), studentName(40), spanning("Componentes", marks),
                                   average("Prom.", mates::partial(period)), behaviour,
                                   spanning("Faltas", {absences("Injust.", mates::unjustified(period)),
                                                       absences("Just.", mates::justified(period))})},
                .totalLabel = "Promedio del curso",
                .below = Block{below, teacherSignature()}};
}

Layout examSheet(Quimestre quimestre)
{
    Columns partials;
    // The partial averages are built with mark and so have no class mean; the exam and the
    // quimestre grade use average and do.
    for (const Period period : partialsOf(quimestre))
        partials.push_back(mark(periodOrdinal(period.partial), mates::partial(period)));
    return List{.title = "Calificaciones del Examen",
                .subtitle = quimestreCaption(quimestre),
                .above = classAndSubject(),
                .columns = Columns{rowNumber(),
                                   {"Código", mates::num_mat},
                                   studentName(40),
                                   spanning("Parciales", partials),
                                   average("Examen", mates::exam(quimestre)),
                                   average("Prom. Quim.", mates::quimestreGrade(quimestre))},
                .totalLabel = "Promedio del curso",
                .below = teacherSignature()};
}

} // namespace

void addGradeEntryLayouts(Layouts& layouts)
{
    // The student's behaviour letters, the supplementary exams and the initial levels.
    addAs(layouts, {Family::ClassSheet, tables::G_MATES}, addLetterAndExamLayouts);
    // These names must match the keys that addLetterAndExamLayouts builds. Their rows come from
    // G_INICIAL in place of the G_MATES given above, so the loop has to follow the addAs call.
    for (const QString& initial :
         {"nota11p", "nota12p", "nota13p", "nota21p", "nota22p", "nota23p", "nota1ep", "nota2ep", "nota_inf"})
        layouts[initial].from.rows = tables::G_INICIAL;
    // The behaviour sheets print fields of estno, hence the students' own table.
    for (const QString& behaviour :
         {"comp1", "comp2", "comp1_1", "comp1_2", "comp1_3", "comp2_1", "comp2_2", "comp2_3"})
        layouts[behaviour].from.rows = tables::G_ESTNO;

    const PrintedFrom classSheet{Family::ClassSheet, tables::G_MATES};
    for (const Period period : allPartials) {
        const QString name =
            "nota" + QString::number(numberOf(period.quimestre)) + QString::number(period.partial);
        // The plain name, such as nota12, holds the sheet with the criteria, and nota12c the one
        // without. The period is captured by value because the lambda outlives this turn of the
        // loop.
        layouts[name] = {[period] { return partialSheet(period, true); }, classSheet};
        layouts[name + 'c'] = {[period] { return partialSheet(period, false); }, classSheet};
    }
    for (const Quimestre quimestre : quimestres)
        layouts["nota" + QString::number(numberOf(quimestre)) + 'e'] = {
            [quimestre] { return examSheet(quimestre); }, classSheet};
}

} // namespace tavorin
