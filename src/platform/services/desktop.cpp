/*
 * Starts programs, opens files and addresses through xdg-open, writes .desktop shortcuts and finds
 * running processes through /proc. startProgram hands over to openWithDesktop what the system
 * cannot run by itself. The variable texts of a shortcut are escaped before they are written, and
 * the file is marked as executable once it exists.
 */
#include "platform/services/desktop.h"

#include "platform/base/error.h"
#include "platform/base/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>

namespace tavorin {
namespace {

constexpr int millisecondsToFail = 1500;

std::vector<pid_t> processesNamed(const QString& name)
{
    std::vector<pid_t> processes;
    for (const QString& entry : QDir{"/proc"}.entryList({"[0-9]*"}, QDir::Dirs)) {
        const QFileInfo program{QFile::symLinkTarget("/proc/" + entry + "/exe")};
        // The link of another user's process may be unreadable and then gives an empty file name,
        // which an empty `name` would match.
        if (!name.isEmpty() && program.fileName().compare(name, Qt::CaseInsensitive) == 0)
            processes.push_back(entry.toInt());
    }
    return processes;
}

QString shortcutValue(QString text)
{
    // Backslashes go first, or those added for line ends would be doubled.
    return text.replace(u'\\', R"(\\)").replace(u'\n', R"(\n)").replace(u'\r', R"(\r)");
}

QString shortcutCommand(QString program)
{
    // Two layers: the quoting of Exec, with % doubled because it starts a field code, and then
    // shortcutValue's escapes on top. /a$b becomes /a\$b and is written as "/a\\$b".
    program.replace(QRegularExpression{R"((["`$\\]))"}, R"(\\1)").replace(u'%', "%%");
    return shortcutValue(u'"' + program + u'"');
}

} // namespace

bool startProgram(const QString& path)
{
    const QFileInfo program{path};
    if (!program.isFile())
        return false;
    // A program made for another system runs only through what the desktop has for its kind.
    if (!program.isExecutable() || program.suffix().compare("exe", Qt::CaseInsensitive) == 0)
        return openWithDesktop(program.absoluteFilePath());
    return QProcess::startDetached(program.absoluteFilePath(), {}, program.absolutePath());
}

bool openWithDesktop(const QString& pathOrAddress)
{
    auto opener = std::make_unique<QProcess>();
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start("xdg-open", {pathOrAddress});
    if (!opener->waitForStarted())
        return false;
    // An opener that ends within this time tells by its exit code whether it worked; one that
    // still runs counts as a success.
    if (opener->waitForFinished(millisecondsToFail))
        return opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;

    // On some desktops the opener lasts as long as the program that it started, which may outlive us.
    QProcess* running = opener.release();
    // Destroying a QProcess kills its child, so the object was released from its owner. It deletes
    // itself once the child ends, which takes a running event loop.
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return true;
}

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void writeShortcut(const QString& path, const QString& title, const QString& workingFolder,
                   const QString& icon)
{
    const QStringList lines{"[Desktop Entry]",
                            "Type=Application",
                            "Name=" + shortcutValue(title),
                            "Exec=" + shortcutCommand(QCoreApplication::applicationFilePath()),
                            "Path=" + shortcutValue(workingFolder),
                            "Icon=" + shortcutValue(icon),
                            "Terminal=false\n"};
    files::write(path, lines.join(u'\n').toUtf8());
    // Desktops start only the shortcuts that are marked as programs.
    if (!QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner))
        throw Error{"No se pudo marcar como ejecutable " + path, ErrorCode::InputOutput};
}

bool IsExeRunning(const QString& name, bool terminate)
{
    const std::vector<pid_t> processes = processesNamed(name);
    // One match alone is left running, even with `terminate`.
    if (processes.size() <= 1)
        return false;
    // SIGTERM is a request and nothing here waits for its effect. The calling process receives it
    // too when its own name matches.
    if (terminate)
        for (const pid_t process : processes)
            ::kill(process, SIGTERM);
    return true;
}

} // namespace tavorin
