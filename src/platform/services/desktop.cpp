#include "platform/services/desktop.h"

#include <QDir>
#include <QProcess>

#include <csignal>

namespace tavorin {
namespace {

constexpr int millisecondsToFail = 1500;

std::vector<pid_t> processesNamed(const QString& name)
{
    std::vector<pid_t> processes;
    for (const QString& entry : QDir{"/proc"}.entryList({"[0-9]*"}, QDir::Dirs)) {
        const QFileInfo program{QFile::symLinkTarget("/proc/" + entry + "/exe")};
        if (!name.isEmpty() && program.fileName().compare(name, Qt::CaseInsensitive) == 0)
            processes.push_back(entry.toInt());
    }
    return processes;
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
    if (opener->waitForFinished(millisecondsToFail))
        return opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;

    // On some desktops the opener lasts as long as the program that it started, which may outlive us.
    QProcess* running = opener.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return true;
}

bool IsExeRunning(const QString& name, bool terminate)
{
    const std::vector<pid_t> processes = processesNamed(name);
    if (processes.size() <= 1)
        return false;
    if (terminate)
        for (const pid_t process : processes)
            ::kill(process, SIGTERM);
    return true;
}

} // namespace tavorin
