#pragma once

#include <QJsonValue>
#include <QStringList>

namespace tavorin {

// What an outside program prints. Its failure is thrown, with what it complained of.
QByteArray outputOf(const QString& program, const QStringList& arguments);

// Runs a Python script, with `sys` and `json` imported, and gives what it left in `result`.
QJsonValue python(const QString& script, const QStringList& arguments = {});

// The same, with `foreign` and `datetime` imported: foreign.write() makes a table as another program
// would, straight from the file format (tests/support/foreign_table.py).
QJsonValue pythonWithForeignTables(const QString& script, const QStringList& arguments = {});

// The first field of each record that is not deleted, as dbfread and pgdbf list them, and as our
// engine reads the file; joined by blanks.
struct Listings {
    QString dbfread;
    QString pgdbf;
    QString ours;
};
Listings listingsOf(const QString& table);

} // namespace tavorin
