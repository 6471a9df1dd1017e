#include "harness.h"

#include "students/screens/student_browser.h"

namespace tavorin {
namespace {

// Through the real window, on a desktop that has not read the table yet.
void browseStudents(benchmark::State& state)
{
    School& school = sampleSchool(state);
    for (auto _ : state) {
        Run run{school.user, school.path()};
        school.user.expectForm("f_e_ver", [&](Screen& browser) {
            if (browser.click("Apellidos").fill("buscar:", "M").click("apellido").currentRow() <= 0)
                state.SkipWithError("nobody was found");
        });
        f_e_ver(run, {});
    }
}

} // namespace

BENCHMARK(browseStudents)->Name("student_browser")->Apply(atBothSizes);

} // namespace tavorin
