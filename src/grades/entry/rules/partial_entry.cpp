/*
 * Keeps the partial averages, quimestre grades and behaviour letters of a grade record in step
 * with the cells they derive from. The rules reload the record before calculating, then clear what
 * exceeds the maximum, and store the derived value last.
 */
#include "grades/entry/rules/partial_entry.h"

#include "core/rules/grading.h"
#include "core/rules/tables/grade_records.h"
#include "grades/entry/rules/marks.h"

namespace tavorin {

void takeComponents(const Record& subject, Period period, Grade maximum, bool changed)
{
    subject.reload();
    // The call stands to the left of ||, so it runs for each component even after changed has
    // become true.
    for (int number = 1; number <= 5; ++number)
        changed = clearAboveMaximum(subject, mates::component(period, number), maximum) || changed;

    // The components are read after the clearing, so a mark above the maximum cannot enter the
    // average.
    const Components components = componentsOf(subject, period);
    if (!changed && std::ranges::all_of(components, &Grade::missing))
        return;
    subject.set(mates::partial(period),
                partialAverage(components, subject[mates::componentCount(period.quimestre)]));
}

void clearUnusedComponents(const Record& subject, Period period)
{
    if (subject[mates::componentCount(period.quimestre)] != 3)
        return;
    // Component 5 stays in use beside 1 and 2. Only entered marks are written back to 0.
    for (const int number : {3, 4})
        if (subject[mates::component(period, number)].entered())
            subject.set(mates::component(period, number), Grade{});
}

void takeExam(const Record& subject, Quimestre quimestre, Grade maximum)
{
    subject.reload();
    clearAboveMaximum(subject, mates::exam(quimestre), maximum);
    recalculateQuimestreGrade(subject, quimestre);
}

void recalculateQuimestreGrade(const Record& subject, Quimestre quimestre)
{
    // Another desktop may have entered a partial of the same quimestre meanwhile.
    subject.reload();
    subject.set(mates::quimestreGrade(quimestre), quimestreGrade(subject, quimestre));
}

void recalculateQuimestreGrades(const View& subjects, Quimestre quimestre, Progress& progress)
{
    int done = 0;
    for (const Record& subject : subjects) {
        // The answer of step is not used here, so the loop goes on to the last record.
        progress.step(done++, subjects.size(), [&] { return subject[mates::num_mat]; });
        recalculateQuimestreGrade(subject, quimestre);
    }
}

void calculateBehaviourLetters(const View& subjects, Period period)
{
    for (const Record& subject : subjects) {
        subject.reload();
        subject.set(mates::behaviour(period), letterOfCriteria(subject, period));
    }
}

} // namespace tavorin
