#pragma once

#include "exchange/rules/package.h"

// The absence package: one table, g_faltas.dbf, with a row for each grade record of the chosen classes
// of the campus and every absence counter of the year, for the teacher or the inspection office to
// fill in the counts of one partial.
namespace tavorin {

namespace g_faltas {
inline constexpr IntField tr = nullable(IntField{"tr", 1}); // the partial, 1 to 6
inline constexpr auto fileName = "g_faltas.dbf";
Fields fields();
} // namespace g_faltas

// "1er. Quim. 2do. Parcial", as the mail names it, and "1er. Quimestre 2do. Parcial" as the return asks.
QString absenceMailText(Period period);
QString absenceConfirmation(Period period);
// "G_Faltas_1Q_2P.Respaldo"; "G_Faltas.respaldo" for an old file that names no partial.
QString absenceBackupName(std::optional<Period> period);

// The partial of a file's first row; nothing unless it is 1 to 6.
std::optional<Period> absencePeriodOf(const Table& file);

// The grade records of the campus of the run, of the classes that `among` takes, without the
// withdrawn and without the parent subject of a group, by surname, names and subject.
void writeAbsenceFile(Run& run, const Condition& among, Period period, const QString& path);

// Each row's counts of the partial that the user was asked about, where above 0, and both totals of its
// quimestre again. Rows without a grade record are named on the main window; they, and the rows of
// another partial, are left out and their number is given back.
int mergeAbsenceFile(Run& run, const Table& file, Period asked);

// A returned absence file, opened as the merge reads it. Nothing when it cannot be read, lacks the
// key, the period or the two counts of its first row's period, or has a count that is no number or a
// column that the merge reads twice.
std::optional<Table> openReturnedAbsenceFile(const QString& path);

// A returned row's partial and its two counts of it, a count that its file lacks being 0. No partial
// when its `tr` is not 1 to 6, which changes nothing; nothing at all when `tr` or one of the counts is
// no whole number, which leaves the row out.
struct ReturnedCounts {
    std::optional<Period> period;
    int unjustified = 0;
    int justified = 0;
};
std::optional<ReturnedCounts> readReturnedCounts(const Table& file, const Record& row);

} // namespace tavorin
