#include "harness.h"

#include "settings/screens/assignments.h"
#include "settings/screens/subjects.h"

namespace tavorin {
namespace {

// Every row visited writes its course label and specialty, so the screen must stay quick to move in.
void keepSubjects(benchmark::State& state)
{
    timeOnCopies(state, [&](School& school) {
        school.user.expectForm("mater_ver", [&](Screen& subjects) {
            if (subjects.click("8vo. (B1)").press(Qt::Key_End).click("reset").rows() == 0)
                state.SkipWithError("the catalogue is empty");
        });
        mater_ver(school.run);
    });
}

// Closing the teaching load refreshes the copies in every assignment of the school.
void keepTeachingLoad(benchmark::State& state)
{
    timeOnCopies(state, [&](School& school) {
        school.user.expectForm("f_pro_mat", [](Screen& load) { load.press(Qt::Key_Down).click("Salir"); });
        f_pro_mat(school.run);
    });
}

} // namespace

BENCHMARK(keepSubjects)->Name("subjects_screen")->Apply(atBothSizes);
BENCHMARK(keepTeachingLoad)->Name("teaching_load")->Apply(atBothSizes);

} // namespace tavorin
