/*
 * Runs outside programs and turns what they print into values that a test can compare. Both Python
 * entry points end in python(), which, like the pgdbf listing, goes through outputOf(), so a
 * program that fails surfaces as an Error.
 */
#include "support/tools.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/tables/view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace tavorin {

QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Ends the program's input at once, so that one which reads it sees the end and does not hang
    // the wait below, which has no time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        throw Error{program + " failed: " + process.readAllStandardError() + process.readAllStandardOutput()};
    return process.readAllStandardOutput();
}

QJsonValue python(const QString& script, const QStringList& arguments)
{
    // The list around the result makes a bare value a whole JSON document: 3 is printed as [3],
    // and first() takes it out again. A script that prints anything itself spoils the parse.
    const QString whole = "import json, sys\nresult = None\n" + script + "\nprint(json.dumps([result]))";
    const QByteArray printed = outputOf("/usr/bin/python3", QStringList{"-c", whole} + arguments);
    return QJsonDocument::fromJson(printed).array().first();
}

QJsonValue pythonWithForeignTables(const QString& script, const QStringList& arguments)
{
    // A JSON string is also a Python one, so the path arrives quoted and escaped.
    return python(
        "sys.path.insert(0, "
            + QJsonDocument{QJsonArray{qEnvironmentVariable("TAVORIN_SOURCES") + "/tests/support"}}.toJson(
                QJsonDocument::Compact)
            + "[0])\nimport foreign_table as foreign, datetime\n" + script,
        arguments);
}

Listings listingsOf(const QString& table)
{
    Listings listings;
    listings.dbfread = python(R"py(
import dbfread
result = ' '.join(str(list(r.values())[0]).strip() for r in dbfread.DBF(sys.argv[1], char_decode_errors='replace')))py",
                              {table})
                           .toString();
    QStringList copied;
    bool inRows = false;
    for (const QString& line : QString{outputOf("pgdbf", {"-s", "cp1252", table})}.split(u'\n')) {
        // The end mark is tested before the copying and the start mark after it, so neither line
        // is taken for a record.
        if (line.startsWith(u"\\."))
            inRows = false;
        if (inRows)
            copied += line.section(u'\t', 0, 0).trimmed();
        inRows = inRows || line.startsWith(u"\\COPY");
    }
    listings.pgdbf = copied.join(u' ');
    const Table read = Table::parse(files::read(table), table);
    QStringList ours;
    for (const Record& record : View{read})
        ours += record.value(read.fields().front()).text().trimmed();
    listings.ours = ours.join(u' ');
    return listings;
}

} // namespace tavorin
