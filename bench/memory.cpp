#include "harness.h"

#include "app/entries.h"
#include "app/program.h"
#include "core/screens/table_work.h"
#include "students/screens/student_browser.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <iostream>

namespace tavorin {

namespace {

constexpr auto probeOption = "--peak-memory-of";

// The most that this process has held in memory, as the system counts it.
double peakMegabytes()
{
    QFile status{"/proc/self/status"};
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression peak{R"(VmHWM:\s*(\d+) kB)"};
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toDouble() / 1024;
}

// A desktop that starts, logs in, generates the grade records and browses the students, in a
// process of its own, so that nothing of the benchmarks counts.
void peakMemory(benchmark::State& state)
{
    const School copy{sampleSchool(state).path()};
    for (auto _ : state) {
        QProcess probe;
        probe.start(QCoreApplication::applicationFilePath(), {probeOption, copy.path()});
        if (!probe.waitForFinished(-1) || probe.exitCode() != 0)
            state.SkipWithError("the desktop did not get through its day");
        state.counters["peak_MB"] = probe.readAllStandardOutput().trimmed().toDouble();
    }
}

} // namespace

std::optional<int> runProbe(int argc, char** argv)
{
    if (argc != 3 || std::string_view{argv[1]} != probeOption)
        return std::nullopt;

    School school{QString::fromLocal8Bit(argv[2])};
    Run run{school.user, school.path()};
    run.clock = school.run.clock;
    Program program{run, allEntries()};
    school.user.expectForm("f_clave",
                           [](Screen& login) { login.type(QString{School::password} + "\n\n\n"); });
    if (!program.openSchool() || !program.logIn())
        return 1;
    runGeneration(run);
    bool browsed = false;
    school.user.expectForm("f_e_ver", [&](Screen& browser) {
        browsed = browser.press(Qt::Key_End, Qt::ControlModifier).currentRow() > 0;
    });
    f_e_ver(run, {});
    std::cout << peakMegabytes() << std::endl;
    return browsed && school.user.notices.contains("Proceso Terminado") ? 0 : 1;
}

BENCHMARK(peakMemory)->Name("memory")->Apply(atBothSizes)->Iterations(1);

} // namespace tavorin
