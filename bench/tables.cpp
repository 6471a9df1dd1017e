#include "harness.h"

#include "platform/base/os_file.h"

namespace tavorin {
namespace {

// The measure of every other benchmark: the least that it takes to change all the grades.
void rewriteGradeFile(benchmark::State& state)
{
    const QString path = sampleSchool(state).path("G_MATES.dbf");
    for (auto _ : state) {
        const OsFile file = OsFile::openToUpdate(path);
        file.write(0, file.read(0, file.stamp().size));
        file.sync();
    }
}

void openClass(benchmark::State& state)
{
    School& school = sampleSchool(state);
    const QString subject = school.run.open(tables::G_MATES).first(mates::curso == "B1")[mates::cod_mat];
    for (auto _ : state) {
        DataFolder desktop{school.path()};
        const View grades = desktop.select(tables::G_MATES, mates::cod_mat == subject && mates::paral == "A",
                                           {mates::apellid, mates::nombres});
        if (grades.empty())
            state.SkipWithError("the class is empty");
    }
}

} // namespace

BENCHMARK(rewriteGradeFile)->Name("floor")->Apply(atAllSizes);
BENCHMARK(openClass)->Name("open_class")->Apply(atBothSizes);

} // namespace tavorin
