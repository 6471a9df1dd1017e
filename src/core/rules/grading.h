#pragma once

#include "core/rules/grade.h"
#include "core/rules/period.h"
#include "platform/tables/record.h"

// The formulas of the grading regulation. Each comes for plain marks and for a grade record; the
// latter reads the record's own fields and writes nothing.
namespace tavorin {

using Components = std::array<Grade, 5>;
using Partials = std::array<Grade, 3>;

Components componentsOf(const Record& subject, Period period);
// The fields of a partial's components, looked up once by a batch that reads them in every record.
using ComponentFields = std::array<const GradeField*, 5>;
ComponentFields componentFieldsOf(Period period);
Components componentsOf(const Record& subject, const ComponentFields& fields);
Partials partialsOf(const Record& subject, Quimestre quimestre);

// A subject of three components uses the first two and the last. Any other count means all five.
constexpr bool usesComponent(int componentCount, int number)
{
    return componentCount != 3 || (number != 3 && number != 4);
}

// The mean of the components in use; missing while one of them is.
Grade partialAverage(const Components& components, int componentCount);
Grade partialAverage(const Record& subject, Period period);

// A composite subject's partial average adds all five of its components over its own count, even a
// count of 3, and takes a count of 0 as five. Unlike the average above, a missing third or fourth
// component does not make it 0; nothing comes while a component that it waits for is missing, and the
// composite then keeps the average that it had. The school-wide batch waits for the first, the second
// and the last component.
std::optional<Grade> compositePartialAverage(const Components& components, int componentCount);

// A class's year end waits for the first two alone.
std::optional<Grade> compositePartialAverageOfClass(const Components& components, int componentCount);

// 80 % of the partials and 20 % of the exam; missing while one of the four is.
// The mean is cut before it is weighted: 7, 8, 8 and an exam of 9 give 7.92.
Grade quimestreGrade(const Partials& partials, Grade exam);
Grade quimestreGrade(const Record& subject, Quimestre quimestre);

// The same, but the mean is weighted uncut: those marks give 7.93. Composite subjects and the check
// of one student's subjects are graded so.
Grade quimestreGradeCutOnce(const Partials& partials, Grade exam);
Grade quimestreGradeCutOnce(const Record& subject, Quimestre quimestre);

// The two quimestre grades of a subject.
struct YearGrades {
    Grade first;
    Grade second;

    bool complete() const { return first.entered() && second.entered(); }
    Grade mean() const { return (first + second) / 2; }

    // The year mean with a recuperación mark in place of the lower grade. Nothing unless the mark
    // is above that grade.
    std::optional<Grade> recoveredBy(Grade recupera) const;
};

YearGrades yearGradesOf(const Record& subject);

// The recuperación rule: the stored year mean, unless the recuperación mark raises it.
Grade gradeAfterRecuperacion(const Record& subject);
// The same, for a batch that has read the subject's quimestre grades already.
Grade gradeAfterRecuperacion(const Record& subject, const YearGrades& year);

// A supletorio, remedial or gracia exam gives exactly the pass mark, or nothing.
constexpr Grade gradeAfterSupplementaryExam(Grade mark)
{
    return mark.passing() ? passMark : Grade{};
}

// How a subject of a grade record stands at the end of the year, as a card prints it: "Aprobada",
// "Faltan notas", "No aprobada", "Remedial", "Supletorio" or blank. A component or qualitative subject
// has none.
QString standingOf(const Record& subject);

bool isBehaviourLetter(const QString& text); // "A" to "E", as capitals

// The letter nearest to the mean of a partial's three behaviour criteria; blank while one of them is.
QString letterOfCriteria(const std::array<QString, 3>& criteria);
QString letterOfCriteria(const Record& subject, Period period);

// The kinds of subject, for a grade record or a record of the catalogue.
bool isCompositeSubject(const Record& subject);
bool isComponentSubject(const Record& subject);
bool isQualitativeSubject(const Record& subject);

// Whether it enters the student's averages and behaviour: a composite does, its components and the
// qualitative subjects do not.
bool isCountedSubject(const Record& subject);

} // namespace tavorin
