#include "harness.h"

#include "core/rules/indexes.h"
#include "platform/base/temporary_folder.h"
#include "platform/forms/look.h"

#include <QApplication>

#include <unistd.h>

namespace tavorin {

namespace {

// By number of students. Google Benchmark hands a benchmark nothing but its state.
std::map<int, School> samples;

// The offscreen platform warns of every window that it cannot size, which buries the figures.
QtMessageHandler qtMessages = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains("propagateSizeHints"))
        qtMessages(type, context, message);
}

} // namespace

void atBothSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(3'000)->Arg(30'000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

void atAllSizes(benchmark::internal::Benchmark* benchmark)
{
    atBothSizes(benchmark);
    benchmark->Arg(largeSchool);
}

School& sampleSchool(const benchmark::State& state)
{
    const int students = static_cast<int>(state.range(0));
    const auto [sample, made] =
        samples.try_emplace(students, SampleSchool{.students = students, .graded = true});
    // With the index files that the program's start-up writes.
    if (made)
        writeMissingIndexes(sample->second.run.folder);
    return sample->second;
}

void timeOnCopies(benchmark::State& state, const std::function<void(School&)>& work,
                  const std::function<void(School&)>& prepare, const Check& check)
{
    const QString sample = sampleSchool(state).path();
    std::optional<School> copy;
    for (auto _ : state) {
        state.PauseTiming();
        copy.emplace(sample);
        if (prepare)
            prepare(*copy);
        // On the disk before the clock starts, as a school's files are when a batch begins: a batch
        // that syncs a table must not pay for writing out the copy.
        ::sync();
        state.ResumeTiming();
        work(*copy);
        if (check) {
            state.PauseTiming();
            const std::string failure = check(*copy);
            state.ResumeTiming();
            if (!failure.empty()) {
                state.SkipWithError(failure.c_str());
                break;
            }
        }
    }
}

} // namespace tavorin

int main(int argc, char** argv)
{
    // No benchmark needs a display, and none may touch the real user's folders.
    const tavorin::TemporaryFolder home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
        qputenv(variable, home.path().toLocal8Bit());

    tavorin::qtMessages = qInstallMessageHandler(tavorin::dropSizeHintWarnings);
    QApplication application{argc, argv};
    tavorin::applyLook(application);
    if (const auto probed = tavorin::runProbe(argc, argv))
        return *probed;

    // Without a filter of its own, a run leaves the large school out.
    std::vector<char*> arguments{argv, argv + argc};
    std::string withoutLarge = "--benchmark_filter=-/" + std::to_string(tavorin::largeSchool) + "/";
    if (std::ranges::none_of(arguments, [](const char* argument) {
            return std::string_view{argument}.starts_with("--benchmark_filter");
        }))
        arguments.push_back(withoutLarge.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tavorin::samples.clear();
}
