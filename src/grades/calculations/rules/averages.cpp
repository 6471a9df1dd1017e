/*
 * Calculates the grades of a subject from the bottom up: components give the partial average,
 * partials the quimestre grade, and the quimestres the year mean and definitive grade. Each step
 * reads what the previous one stored in the same record, so they have to be run in that order.
 */
#include "grades/calculations/rules/averages.h"

#include "core/rules/grading.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {

void calculatePartialAverages(const Calculation& calculation, Period period)
{
    const ComponentFields fields = componentFieldsOf(period);
    const GradeField& average = mates::partial(period);
    // The count belongs to the quimestre and not to the partial, so all its partials are averaged
    // with the same one.
    const IntField& count = mates::componentCount(period.quimestre);
    forEachStoredRecord(calculation.progress, calculation.folder.open(tables::G_MATES),
                        [&](const Record& subject) {
                            const Components components = componentsOf(subject, fields);
                            if (components != Components{})
                                subject.set(average, partialAverage(components, subject[count]));
                        });
}

void calculateQuimestreGrades(const Calculation& calculation, Quimestre quimestre)
{
    forEachStoredRecord(calculation.progress, calculation.folder.open(tables::G_MATES),
                        [&](const Record& subject) {
                            subject.set(mates::quimestreGrade(quimestre), quimestreGrade(subject, quimestre));
                        });
}

void calculateDefinitiveGrades(const Calculation& calculation)
{
    // Records for which gradeYear gives false are passed over with their old grades in place.
    forEachRecord(calculation.progress, calculation.folder.select(tables::G_MATES), gradeYear,
                  [](const Record& subject) { return subject[mates::cod_mat]; });
}

bool gradeYear(const Record& subject)
{
    const YearGrades year = yearGradesOf(subject);
    if (!year.complete())
        return false;
    subject.set(mates::pro_not, year.mean());
    subject.set(mates::pro_def, gradeAfterRecuperacion(subject, year));
    return true;
}

// For a complete year `pro_def` is left alone and can still rest on an earlier mean; gradeYear is
// the one that renews both.
void resetYearMean(const Record& subject)
{
    const YearGrades year = yearGradesOf(subject);
    subject.set(mates::pro_not, year.complete() ? year.mean() : Grade{});
    if (!year.complete())
        subject.set(mates::pro_def, {});
}

} // namespace tavorin
