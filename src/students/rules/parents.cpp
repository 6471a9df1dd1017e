#include "students/rules/parents.h"

#include "core/rules/tables/parents.h"

namespace tavorin {

Record storePerson(const Table& people, const QString& cedula, const std::function<void(const Record&)>& fill)
{
    const TableLock lock{people};
    // One change, so that a write cut short leaves him as he was and never half of what `fill` set.
    WriteBatch change{people};
    Record stored = people.first(personas::cedula == cedula);
    if (stored)
        fill(stored);
    else
        stored = people.append([&](const Record& person) {
            person.set(personas::cedula, cedula);
            fill(person);
        });
    change.commitUnsynced();
    return stored;
}

} // namespace tavorin
