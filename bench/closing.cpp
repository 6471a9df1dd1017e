#include "harness.h"

#include "core/rules/data_files.h"
#include "maintenance/rules/closing.h"

namespace tavorin {
namespace {

// Every step but the settings form, in which the user types the new school year.
void closeTheYear(benchmark::State& state)
{
    timeOnCopies(state, [](School& school) {
        const QString path = yearFolderPath(school.run, "2027");
        {
            const auto held = holdAllTables(school.run.folder);
            makeSafetyCopy(school.run.folder, "20270715");
            copyToYearFolder(school.run, path);
        }
        Run newYear{school.user, path};
        newYear.restoreSettings();
        Progress silent;
        startYear(newYear, SampleSchool::year, silent);
    });
}

} // namespace

BENCHMARK(closeTheYear)->Name("cierre")->Apply(atBothSizes);

} // namespace tavorin
