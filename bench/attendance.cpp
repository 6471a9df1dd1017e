#include "harness.h"

#include "attendance/rules/day_register.h"
#include "core/rules/tables/all.h"
#include "platform/tables/change_each.h"

namespace tavorin {
namespace {

// Three days of absences in the first quimestre for one grade record in three, as a school that
// enters them every day has by its end.
void enterDays(School& school)
{
    const Table days = school.run.open(tables::G_FALTAS);
    WriteBatch batch{days};
    int number = 0;
    for (const Record record : school.run.select(tables::G_MATES)) {
        if (number++ % 3 != 0)
            continue;
        for (const int period : {1, 2, 3})
            days.append([&](const Record& row) {
                row.set(faltas::num_mat, record[mates::num_mat]);
                row.set(faltas::cod_mat, record[mates::cod_mat]);
                row.set(faltas::parcial, period);
                row.set(faltas::fecha, QDate{2026, 11, 2 + period});
                row.set(faltas::fech, dateText(QDate{2026, 11, 2 + period}));
                row.set(faltas::inj, 1 + number % 3);
                row.set(faltas::jus, number % 2);
            });
    }
    batch.commit();
}

// The daily totalling of the first quimestre into every grade record of the school: the counts of its
// partials and their totals, which change at least in the records that have days.
void totalQuimestre(benchmark::State& state)
{
    std::vector<const AnyField*> counts{&mates::unjustified(Quimestre::First),
                                        &mates::justified(Quimestre::First)};
    for (const Period period : partialsOf(Quimestre::First))
        counts.insert(counts.end(), {&mates::unjustified(period), &mates::justified(period)});
    const qsizetype withDays = sampleSchool(state).run.open(tables::G_MATES).recordCount() / 3;
    timeOnCopies(state,
                 [](School& school) {
                     Progress progress;
                     if (!totalAbsences(school.run.folder, Quimestre::First, progress).isEmpty())
                         throw Error{"a sum did not fit"};
                 },
                 enterDays, {{"G_MATES.dbf", counts, withDays}});
}

// "Ver G_MATES.dbf" over the whole table, through the real window: a typed filter, then down to the
// last record.
void browseGrades(benchmark::State& state)
{
    School& school = sampleSchool(state);
    int rows = 0;
    for (auto _ : state) {
        school.user.expectForm("notas_ver", [&](Screen& browser) {
            browser.fill("var1", "curso='B1' .or. curso='D1'").click("filtrar");
            browser.press(Qt::Key_End, Qt::ControlModifier);
            for (int page = 0; page < 10; ++page)
                browser.press(Qt::Key_PageUp);
            rows = browser.rows();
            if (browser.currentRow() < rows / 2)
                state.SkipWithError("the grid did not reach its end");
        });
        school.choose("ACADEMICO", "Ver G_MATES.dbf");
    }
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(totalQuimestre)->Name("total_absences")->Apply(atBothSizes);
BENCHMARK(browseGrades)->Name("browse_grades")->Apply(atBothSizes);

} // namespace tavorin
