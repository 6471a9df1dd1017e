#include "harness.h"

#include "platform/tables/change_each.h"
#include "settings/screens/assignments.h"
#include "settings/screens/subjects.h"

namespace tavorin {
namespace {

// Every row visited writes its course label and specialty, so the screen must stay quick to move in.
// The sample's subjects come with theirs, which are taken away first so that the rows visited, the
// first and the last of a course, have them to write.
void keepSubjects(benchmark::State& state)
{
    const auto forgetLabels = [](School& school) {
        changeEach(school.run.select(tables::G_MATER), [](const Record& subject) {
            subject.set(mater::curso, "");
            subject.set(mater::descrip, "");
        });
    };
    timeOnCopies(state,
                 [&](School& school) {
                     school.user.expectForm("mater_ver", [&](Screen& subjects) {
                         if (subjects.click("8vo. (B1)")
                                 .clickCell(0, "Cod_mat")
                                 .press(Qt::Key_End, Qt::ControlModifier)
                                 .click("reset")
                                 .rows()
                             == 0)
                             state.SkipWithError("the catalogue is empty");
                     });
                     mater_ver(school.run);
                 },
                 forgetLabels, {{"G_MATER.dbf", {&mater::curso, &mater::descrip}, 2}});
}

// Closing the teaching load refreshes the copies in every assignment of the school. The sample's come
// right, and are taken away first so that each assignment has them to write.
void keepTeachingLoad(benchmark::State& state)
{
    const std::vector<const AnyField*> copies{&pro_mat::nom_pro, &pro_mat::nom_mat, &pro_mat::descrip,
                                              &pro_mat::curso};
    const auto forgetCopies = [&](School& school) {
        changeEach(school.run.select(tables::G_PRO_MAT), [&](const Record& assignment) {
            for (const AnyField* copy : copies)
                assignment.setValue(*copy, {});
        });
    };
    const qsizetype assignments = sampleSchool(state).run.open(tables::G_PRO_MAT).recordCount();
    timeOnCopies(state,
                 [&](School& school) {
                     school.user.expectForm("f_pro_mat",
                                            [](Screen& load) { load.press(Qt::Key_Down).click("Salir"); });
                     f_pro_mat(school.run);
                 },
                 forgetCopies, {{"G_PRO_MAT.dbf", copies, assignments}});
}

} // namespace

BENCHMARK(keepSubjects)->Name("subjects_screen")->Apply(atBothSizes);
BENCHMARK(keepTeachingLoad)->Name("teaching_load")->Apply(atBothSizes);

} // namespace tavorin
