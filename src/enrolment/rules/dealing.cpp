/*
 * Builds the order and filter texts for a class list, pins the list, and deals parallel letters
 * along it. Dealing goes purely by position, so the list's order decides who gets which letter.
 */
#include "enrolment/rules/dealing.h"

#include "core/rules/tables/students.h"
#include "platform/expressions/expression.h"

#include <QHash>

namespace tavorin {

QString orderText(const DealingOrder& order)
{
    // The keys are joined into one text expression, hence str() around the number. With no flag
    // set the result is empty.
    QStringList keys;
    if (order.bySex)
        keys << "sexo";
    if (order.byTimes)
        keys << "str(veces,1)";
    if (order.byName)
        keys << "apellid+nombres";
    return keys.join(u'+');
}

QString filterText(const QString& cod_ext, const QString& curso, const QString& espec)
{
    QStringList tests{"cod_ext=" + quoted(cod_ext), "curso=" + quoted(curso)};
    if (!espec.isEmpty())
        tests << "espec=" + quoted(espec);
    tests << "matri='S'";
    return tests.join(" .and. ");
}

void freeze(View& list)
{
    // Both functions keep a copy of the places by record number, so writing a field that the old
    // condition or order used moves no row.
    QHash<int, int> places;
    for (int place = 0; const Record& record : list)
        places[record.number()] = place++;
    list.setCondition([places](const Record& record) { return places.contains(record.number()); });
    list.setOrder({SortKey{[places](const Record& record) { return Value{places.value(record.number())}; }}});
}

ParallelCounts dealParallels(const View& students, const QStringList& letters)
{
    students.table().refresh(); // Another desktop may have changed a parallel since the list was built.
    WriteBatch batch{students.table()};
    ParallelCounts counts;
    for (int place = 0; const Record& student : students) {
        // With A, B and C, places 0 to 3 get A, B, C and A.
        const QString& letter = letters[place++ % letters.size()];
        student.set(estno::paral, letter);
        ++counts[letter];
    }
    batch.commit();
    return counts;
}

} // namespace tavorin
