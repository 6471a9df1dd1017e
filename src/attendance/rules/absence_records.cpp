/*
 * Chooses and sorts the grade records that the absence grids show, words a class's heading and
 * checks the counts typed into the cells.
 */
#include "attendance/rules/absence_records.h"

#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {

Condition classAbsenceRecords(const Run& run, const QString& curso, const QString& paral)
{
    return inCampus(run) && inClass(curso, paral) && attending() && mates::subg != SubjectGroup::Composite;
}

Order classAbsenceOrder(const Settings& settings)
{
    // The subject comes last, so it only sorts records that the class order leaves level.
    Order order = classOrder(settings);
    order.push_back(mates::cod_mat);
    return order;
}

Condition studentRecords(const QString& num_mat)
{
    return mates::num_mat == num_mat;
}

QString classHeading(const Settings& settings, const QString& curso, const QString& paral)
{
    return niv_(settings, curso).trimmed() + " paralelo " + paral;
}

bool acceptsCount(const Record& record, Period period, AbsenceKind kind, const Value& typed)
{
    // A typed 2.5 is refused, since no whole number equals it, and so is a number too large for an
    // int. Only then is the count checked against the record.
    const Decimal count = typed.number();
    const std::optional<int> whole = count.wholeAs<int>();
    return whole && count == Decimal{*whole} && acceptsAbsences(record, period, kind, *whole);
}

} // namespace tavorin
