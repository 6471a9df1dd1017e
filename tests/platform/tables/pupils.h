/*
 * Gives the table tests one schema, helpers to fill and list its records, and a fixture with two
 * DataFolder objects on one temporary folder. A test writes through one of them and checks through
 * the other, or parses the file afresh.
 */
#pragma once

#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/tables/data_folder.h"
#include "support/failures.h"
#include "support/printers.h"

// A small table with a field of each type, in a folder that two desktops share.
namespace tavorin::pupils {

inline constexpr TextField name{"nombre", 12};
inline constexpr TextField group{"grupo", 2};
inline constexpr DecimalField mark{"nota", 5, 2};
inline constexpr IntField absences{"faltas", 4};
inline constexpr DateField born{"nacido"};
inline constexpr DateTimeField changed{"cambio"};
inline constexpr BoolField active{"activo"};

inline constexpr Schema schema{"ALUMNOS",
                               [] { return Fields{name, group, mark, absences, born, changed, active}; }};

// The values are set inside the append callback, so a value that does not fit leaves no record
// behind.
inline Record add(const Table& table, const QString& itsName, const QString& itsGroup = {},
                  Decimal itsMark = 0)
{
    return table.append([&](const Record& record) {
        record.set(name, itsName);
        record.set(group, itsGroup);
        record.set(mark, itsMark);
    });
}

QString namesOf(const auto& records)
{
    QStringList names;
    for (const Record& record : records)
        names += record[name];
    return names.join(u' ');
}

// The folder is declared first because the initializers of the other members use it.
struct SharedFolder : testing::Test {
    TemporaryFolder folder;
    QString path = folder.path("ALUMNOS.dbf");
    DataFolder ours{folder.path()};
    DataFolder theirs{folder.path()};

    // Bypasses both folders, so it shows only what has reached the file.
    Table onDisk() const { return Table::parse(files::read(path), path); }
};

} // namespace tavorin::pupils
