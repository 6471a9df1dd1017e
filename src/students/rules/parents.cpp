#include "students/rules/parents.h"

#include "core/rules/tables/parents.h"

namespace tavorin {

Record storePerson(const Table& people, const QString& cedula, const std::function<void(const Record&)>& fill)
{
    const TableLock lock{people};
    if (const Record known = people.first(personas::cedula == cedula)) {
        fill(known);
        return known;
    }
    return people.append([&](const Record& person) {
        person.set(personas::cedula, cedula);
        fill(person);
    });
}

} // namespace tavorin
