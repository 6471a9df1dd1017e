#include "support/tools.h"

#include "platform/base/error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace tavorin {

QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        throw Error{program + " failed: " + process.readAllStandardError() + process.readAllStandardOutput()};
    return process.readAllStandardOutput();
}

QJsonValue python(const QString& script, const QStringList& arguments)
{
    const QString whole = "import json, sys\nresult = None\n" + script + "\nprint(json.dumps([result]))";
    const QByteArray printed = outputOf("/usr/bin/python3", QStringList{"-c", whole} + arguments);
    return QJsonDocument::fromJson(printed).array().first();
}

QJsonValue pythonWithForeignTables(const QString& script, const QStringList& arguments)
{
    return python(
        "sys.path.insert(0, "
            + QJsonDocument{QJsonArray{qEnvironmentVariable("TAVORIN_SOURCES") + "/tests/support"}}.toJson(
                QJsonDocument::Compact)
            + "[0])\nimport foreign_table as foreign, datetime\n" + script,
        arguments);
}

} // namespace tavorin
