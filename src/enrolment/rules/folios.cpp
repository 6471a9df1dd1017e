/*
 * Gives out the folios of the enrolment book and keeps its counters. A screen asks offerFolio()
 * what to show and passes the choice to assignFolio(), which settles the number under the table's
 * lock. renumberFolios() works apart from the counters.
 */
#include "enrolment/rules/folios.h"

#include "core/rules/tables/students.h"

namespace tavorin {
namespace {

bool twoToAFolio(const Run& run)
{
    return run.folios.fol4 == 2;
}

QString countersFolder(const Run& run)
{
    return twoToAFolio(run) ? run.scratchFolder : run.folder.path();
}

} // namespace

// The student table's lock guards the counters too. Reading needs it, since it creates a missing file.
void readFolioCounters(Run& run)
{
    // The folder follows from the counters that the run holds before the load replaces them.
    const TableLock lock{run.open(tables::G_ESTNO)};
    run.folios = FolioCounters::load(countersFolder(run));
}

void saveFolioCounters(Run& run)
{
    const TableLock lock{run.open(tables::G_ESTNO)};
    run.folios.save(countersFolder(run));
}

FolioChoice offerFolio(const Run& run, const Record& student)
{
    if (student[estno::folio] != 0)
        return {student[estno::folio]};
    return {run.folios.fol1, true};
}

bool assignFolio(Run& run, const Record& student, FolioChoice choice)
{
    const TableLock lock{student.table()};
    const bool halves = twoToAFolio(run);
    const QString folder = countersFolder(run);
    FolioCounters& counters = run.folios;
    // Shared counters are read again under the lock, since another desktop may have advanced them.
    // The mode and the folder were fixed beforehand, so this load cannot change them midway.
    if (!halves)
        counters = FolioCounters::load(folder);

    const int folio = choice.isNext && !halves ? counters.fol1 : choice.fol_aux;
    if (folio > highestFolio)
        return false;

    // The counters go first: a failure in between leaves a gap, and never a folio given twice.
    if (folio == counters.fol1) {
        // With two to a folio, 17 with `fol2` 1 stays 17 and `fol2` becomes 2; the next enrolment
        // moves on to 18 with `fol2` 1.
        const bool full = !halves || counters.fol2 == 2;
        counters.fol1 += full ? 1 : 0;
        counters.fol2 = full ? 1 : 2;
        counters.save(folder);
    }
    student.set(estno::folio, folio);
    return true;
}

bool renumberFolios(const View& students, int first, int perFolio)
{
    // Integer division groups the places: from 5 with two to a folio, places 0 to 3 get 5, 5, 6
    // and 6. `perFolio` must not be zero.
    const auto folioAt = [=](int place) { return first + place / perFolio; };
    if (folioAt(students.size() - 1) > highestFolio)
        return false;
    WriteBatch batch{students.table()};
    for (int place = 0; const Record& student : students)
        student.set(estno::folio, folioAt(place++));
    batch.commit();
    return true;
}

} // namespace tavorin
