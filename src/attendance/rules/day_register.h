#pragma once

#include "core/rules/period.h"
#include "core/rules/run.h"
#include "platform/base/progress.h"

// The daily registers: the absences of a class in a subject (G_FALTAS) and the late arrivals
// (G_ATRASO), one row for each student, date and period, and their totals by quimestre.
namespace tavorin {

// The date as the registers write it in `fech`.
QString dateText(QDate date);

// A Saturday or a Sunday is entered only after this question.
std::optional<QString> weekendQuestion(QDate date);

// One day of a class in one period, and of a subject in the absence register.
struct Day {
    QString curso;
    QString paral;
    QDate date;
    Period period; // stored by its number in the year, 1 to 6
    QString cod_mat;
    QString nom_mat;
};

// The students whose rows a day of absences gets: enrolled in the class at the run's campus, the
// withdrawn too, by surnames and names. Those of late arrivals come from every campus.
View absenceStudents(Run& run, const QString& curso, const QString& paral);
View lateStudents(Run& run, const QString& curso, const QString& paral);

// Gives each student his row of the day unless he has one, and copies his names and placement into
// it; a row that was there keeps its counts. The rows are found by the date itself, and found and
// appended under a short lock, so that two desktops that enter the same day make one row each.
void enterAbsenceDay(const Table& faltas, const View& students, const Day& day);
void enterLateDay(const Table& atrasos, const View& students, const Day& day);

// What the grids of a day show, by surnames and names. The absences leave out the students of other
// campuses; a row shows while it carries the class, even for a student who has left it since.
View absenceDayRows(Run& run, const Day& day);
View lateDayRows(Run& run, const Day& day);

// A daily count that `inj` or `jus` can hold.
bool acceptsDailyCount(const Record& row, const AnyField& field, const Value& typed);

// Replaces the counters of a quimestre from the daily rows: the absences of every grade record, of
// every campus, and the late arrivals of every student, enrolled or not. The sums come first, and
// then each record is written once, so that a stopped run leaves every record either as it was or
// wholly new. Returns the records whose sums did not fit and were left as they were.
QStringList totalAbsences(DataFolder& folder, Quimestre quimestre, Progress& progress);
void totalLateArrivals(DataFolder& folder, Quimestre quimestre, Progress& progress);

} // namespace tavorin
