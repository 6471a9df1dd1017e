#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace tavorin {

// The teacher's program, played by a short script that knows the table format and nothing of ours:
// it finds each column by the name in the file's own header and writes the text of its value there,
// on the rows whose `num_mat` is given, or on the nth row as "#n". {"2026-0001": {"nota11": "8.75"}}
// A number is written with the column's decimals, but one with an exponent, or what is no number
// ("*****"), goes in as it is. {"_deleted": "*"} marks the row deleted.
void teacherFills(const QString& classFile, const QJsonObject& rows);

// The teacher's program of another version, which writes the class file anew with some columns of
// another type or width, {"nota11": ["N", 12, 2]}, keeping every row. A text may then hold a control
// character, and a number what the wider column holds. A column may be left out, {"f11ju": null},
// or renamed, {"nota111": ["N", 5, 2, "NOTA11"]}, even to the name of another.
void teacherRetypes(const QString& classFile, const QJsonObject& columns);

// The teacher's program writes rows of its own after those of the file, [{"num_mat": ..., ...}], by
// the names of the columns, the others blank.
void teacherAddsRows(const QString& classFile, const QJsonArray& rows);

// The package as the teacher would mail it back: the drive folder, zipped, with `extra` entries beside
// it. Gives the zip.
QString zipped(const QString& folder, const QString& zip, const QStringList& extra = {});

// How an independent reader sees a table: [[name, type, width, decimals, nullable], ...], and the rows
// as texts by name.
QJsonArray columnsOf(const QString& table);
QJsonArray rowsOf(const QString& table);
QStringList columnNames(const QJsonArray& columns);

// Whether pgdbf, a second reader, takes the table whole.
bool pgdbfReads(const QString& table);

} // namespace tavorin
