/*
 * Copies a "D3" class into memory and narrows that copy down to the students who may sit the
 * exams. The student table is only read; deletions reach the copy alone, provided the caller
 * passes a view of it.
 */
#include "documents/rules/eligibility.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/students.h"

namespace tavorin {

using namespace estno;

Table eligibilityCopy(Run& run, const QString& pa_aux)
{
    const Table students = run.open(tables::G_ESTNO);
    const Table copy = Table::inMemory(students.fields(), "aptos");
    const View classOf{
        students, enrolled() && inCampus(run) && inClass("D3", pa_aux), {curso, paral, apellid, nombres}};
    for (const Record student : classOf)
        copy.append([&](const Record& row) { row.copyFrom(student); });
    return copy;
}

Condition mayBeEligible(Eligibility filter, QDate date)
{
    // The filter and date are captured by value because the condition outlives this call.
    return [=](const Record& student) {
        if (student[ap_re] != Result::Approved)
            return false;
        for (int year = 1; year <= 5; ++year)
            if (!student[nota(year)].entered())
                return false;
        switch (filter) {
        case Eligibility::All: return true;
        case Eligibility::Undated: return student[nota6].entered() && student[fec_gra].isNull();
        case Eligibility::Dated: return student[nota6].entered() && student[fec_gra] == date;
        }
        return false;
    };
}

void removeWithoutProject(const View& passing)
{
    // A thesis mark alone keeps a student, and so do the other two marks together.
    for (const Record student : passing)
        if (!student[nota6].entered() && (!student[nota7].entered() || !student[nota8].entered()))
            student.markDeleted();
}

} // namespace tavorin
