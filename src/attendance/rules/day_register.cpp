/*
 * Turns a day's choice of class into stored register rows and later adds those rows up into the
 * quimestre counters. Entering a day first appends or refreshes a row per student, and the row
 * selections then read back what was stored, so entry must come before display. Rows are matched
 * by date and period code, and by subject and parallel as well for absences. The totals run
 * separately: they gather sums in a hash over the whole register, then walk the target records and
 * write the sums there.
 */
#include "attendance/rules/day_register.h"

#include "core/rules/absences.h"
#include "core/rules/class_lists.h"
#include "core/rules/tables/all.h"
#include "grades/calculations/rules/calculation.h"

#include <QHash>
#include <QSet>

namespace tavorin {

namespace {

// The condition serves both registers, so G_ATRASO must carry the same two columns as G_FALTAS. It
// compares the real date, not the text in `fech`.
Condition ofDay(const Day& day)
{
    return faltas::fecha == day.date && faltas::parcial == day.period.code();
}

// Finds or appends each student's row among those of the day, under one lock.
void enterDay(const Table& rows, const Condition& among, const View& students,
              const std::function<void(const Record& row, const Record& student)>& start)
{
    // The lock is taken before the view is opened and held until the loop ends, so no other
    // desktop can append a row between the failed search and the append here.
    const TableLock lock{rows};
    const View day{rows, among, {faltas::num_mat}};
    for (const Record student : students) {
        Record row = day.find({student[estno::num_mat]});
        if (!row)
            row = rows.append([&](const Record& fresh) {
                fresh.set(faltas::num_mat, student[estno::num_mat]);
                start(fresh, student);
            });
        // This runs for found rows too, so entering a day again refreshes a changed name or
        // placement. The counts are not in the list and therefore survive.
        row.copyFrom(student,
                     {faltas::apellid, faltas::nombres, faltas::curso, faltas::espec, faltas::paral});
    }
}

// A row of another code than 1 to 6 belongs to no partial.
std::optional<Period> periodOf(const Record& row)
{
    // Checked before the conversion, so that a code of 0 or 7 gives no period and the totals pass
    // over the row.
    const int code = row[faltas::parcial];
    if (code < 1 || code > 6)
        return {};
    return Period::fromCode(code);
}

void startRow(const Record& row, const Day& day)
{
    row.set(faltas::parcial, day.period.code());
    row.set(faltas::fech, dateText(day.date));
    row.set(faltas::fecha, day.date);
}

} // namespace

QString dateText(QDate date)
{
    return date.toString(u"dd/MM/yyyy");
}

std::optional<QString> weekendQuestion(QDate date)
{
    // Qt numbers the days from Monday 1 to Sunday 7, so Friday (5) passes without a question and
    // Saturday (6) gets one.
    if (date.dayOfWeek() < Qt::Saturday)
        return {};
    return "Fin de Semana\nSeguro de la fecha " + dateText(date);
}

View absenceStudents(Run& run, const QString& curso, const QString& paral)
{
    return run.select(tables::G_ESTNO, enrolled() && inClass(curso, paral) && inCampus(run), byName());
}

View lateStudents(Run& run, const QString& curso, const QString& paral)
{
    return run.select(tables::G_ESTNO, enrolled() && inClass(curso, paral), byName());
}

void enterAbsenceDay(const Table& faltas, const View& students, const Day& day)
{
    // Subject and parallel are part of the match, so a student with a row for one subject on this
    // day still gets a second row for another subject.
    const Condition among = ofDay(day) && faltas::cod_mat == day.cod_mat && faltas::paral == day.paral;
    enterDay(faltas, among, students, [&](const Record& row, const Record&) {
        startRow(row, day);
        row.set(faltas::cod_mat, day.cod_mat);
        row.set(faltas::nom_mat, day.nom_mat);
    });
}

void enterLateDay(const Table& atrasos, const View& students, const Day& day)
{
    enterDay(atrasos, ofDay(day), students, [&](const Record& row, const Record&) { startRow(row, day); });
}

View absenceDayRows(Run& run, const Day& day)
{
    QSet<QString> ofCampus;
    for (const Record student : run.select(tables::G_ESTNO, inCampus(run)))
        ofCampus.insert(student[estno::num_mat]);
    // The set is captured by value because the condition lives on in the returned view after this
    // function has ended.
    const Condition campus = [ofCampus](const Record& row) {
        return ofCampus.contains(row[faltas::num_mat]);
    };
    return run.select(tables::G_FALTAS,
                      ofDay(day) && faltas::cod_mat == day.cod_mat && faltas::paral == day.paral && campus,
                      byName());
}

View lateDayRows(Run& run, const Day& day)
{
    return run.select(tables::G_ATRASO, ofDay(day) && inClass(day.curso, day.paral), byName());
}

bool acceptsDailyCount(const Record& row, const AnyField& field, const Value& typed)
{
    // A typed 2.5 fails because its whole part differs from it, and -1 fails the first test; 0
    // passes. The field's own capacity is asked last.
    const Decimal count = typed.number();
    return count >= Decimal{0} && count == Decimal{count.whole()} && row.fits(field, typed);
}

QStringList totalAbsences(DataFolder& folder, Quimestre quimestre, Progress& progress)
{
    QHash<QString, QuimestreAbsences> sums;
    for (const Record row : folder.select(tables::G_FALTAS)) {
        const std::optional<Period> period = periodOf(row);
        if (!period || period->quimestre != quimestre)
            continue;
        // The separator keeps different pairs apart: without it, "1" with "23" and "12" with "3"
        // would share a key. The lookup below must build the key in the same order.
        QuimestreAbsences& counts = sums[row[faltas::cod_mat] + u'|' + row[faltas::num_mat]];
        counts.unjustified[period->partial - 1] += row[faltas::inj];
        counts.justified[period->partial - 1] += row[faltas::jus];
    }
    QStringList unfit;
    const View records = folder.select(tables::G_MATES, {}, {mates::num_mat, mates::cod_mat});
    forEachRecord(
        progress, records,
        [&](const Record& record) {
            // A record without daily rows gets default counts, so counters that were entered by
            // other means are replaced as well.
            const QuimestreAbsences counts =
                sums.value(record[mates::cod_mat] + u'|' + record[mates::num_mat]);
            if (!replaceQuimestreAbsences(record, quimestre, counts))
                unfit << record[mates::num_mat] + " " + record[mates::cod_mat];
        },
        [](const Record& record) { return record[mates::num_mat] + " " + record[mates::cod_mat]; });
    return unfit;
}

void totalLateArrivals(DataFolder& folder, Quimestre quimestre, Progress& progress)
{
    QHash<QString, std::array<int, 3>> sums;
    for (const Record row : folder.select(tables::G_ATRASO)) {
        const std::optional<Period> period = periodOf(row);
        // The first access to a student creates three zeros, and partials 1 to 3 land on indexes 0
        // to 2. A row of partial 2 with a mark of 1 adds 1 to index 1.
        if (period && period->quimestre == quimestre)
            sums[row[atrasos::num_mat]][period->partial - 1] += row[atrasos::atraso];
    }
    const View students = folder.select(tables::G_ESTNO, {}, {estno::num_mat});
    forEachRecord(progress, students, [&](const Record& student) {
        // Only those enrolled this year count their rows; the others end at 0.
        const std::array<int, 3> counts = student[estno::matri] == Enrolment::Enrolled
                                              ? sums.value(student[estno::num_mat])
                                              : std::array<int, 3>{};
        for (const Period period : partialsOf(quimestre))
            student.set(estno::lateArrivals(period), counts[period.partial - 1]);
    });
}

} // namespace tavorin
