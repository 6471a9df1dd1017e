#include "harness.h"

#include "core/rules/data_files.h"
#include "maintenance/rules/closing.h"

namespace tavorin {
namespace {

// Every step but the settings form, in which the user types the new school year. The new year's
// students are promoted or held back, each with the result still to come, and its grade records gone.
void closeTheYear(benchmark::State& state)
{
    School& sample = sampleSchool(state);
    const qsizetype students = sample.run.open(tables::G_ESTNO).recordCount();
    const qsizetype grades = sample.run.open(tables::G_MATES).recordCount();
    const std::vector<Written> written{
        {"../2027/G_ESTNO.dbf", {&estno::curso, &estno::paral, &estno::ap_re}, students / 2, "G_ESTNO.dbf"},
        {"../2027/G_MATES.dbf", {}, grades, "G_MATES.dbf"}};
    const auto close = [](School& school) {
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
    };
    timeOnCopies(state, close, {}, written);
}

} // namespace

BENCHMARK(closeTheYear)->Name("cierre")->Apply(atBothSizes);

} // namespace tavorin
