/*
 * Finds what a grid needs before it opens: the students of a class, its subjects, the teacher and
 * the grade records. Conditions and orders are built here and run by the caller, while the other
 * lookups query the tables at once through the Run. classRecords and classRecordOrder should be
 * given the same Listing, so that the rows and their order agree.
 */
#include "grades/entry/rules/grade_class.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/staff.h"

namespace tavorin {

Condition classRecords(const Run& run, const QString& cod_mat, const QString& curso, const QString& paral,
                       Listing listing)
{
    const Condition who = listing == Listing::AsSettingsSay ? listed(run.settings) : attending();
    return mates::cod_mat == cod_mat && inClass(curso, paral) && inCampus(run) && who;
}

Order classRecordOrder(const Settings& settings, Listing listing)
{
    return listing == Listing::AsSettingsSay ? classOrder(settings) : byName();
}

Record firstOfClass(Run& run, const QString& curso, const QString& paral)
{
    return run.select(tables::G_ESTNO, inClass(curso, paral) && inCampus(run) && enrolled(), byName()).at(0);
}

Record firstOfAnyCampus(Run& run, const QString& curso, const QString& paral)
{
    // The campus condition of firstOfClass is left out, so the student may belong to a campus
    // other than the run's.
    return run.select(tables::G_ESTNO, inClass(curso, paral) && enrolled(), byName()).at(0);
}

std::vector<Record> subjectsOfClass(Run& run, const QString& curso, const QString& espec)
{
    // An empty espec is padded to one space: course 10 gives the prefix "10 ". Without the
    // padding, "10" would match the codes of each specialty of that course.
    const QString prefix = curso + espec.leftJustified(1);
    const auto offered = [&](const Record& subject) {
        return subject[mater::cod_mat].startsWith(prefix) && subject[mater::subg] != SubjectGroup::Composite;
    };
    return run.select(tables::G_MATER, offered, {mater::cod_mat}).records();
}

QString teacherOf(Run& run, const QString& cod_mat, const QString& paral)
{
    const View assignments =
        run.select(tables::G_PRO_MAT, pro_mat::cod_mat == cod_mat && pro_mat::paral == paral);
    Record found;
    for (const Record& assignment : assignments) {
        // An assignment of the run's campus ends the search at once; until then the first one of
        // another campus is held in reserve.
        if (assignment[pro_mat::cod_ext] == run.campus.cod_ext)
            return assignment[pro_mat::nom_pro];
        if (!found)
            found = assignment;
    }
    return found[pro_mat::nom_pro];
}

bool hasGradeRecord(const Table& grades, const QString& cod_mat, const QString& num_mat)
{
    return static_cast<bool>(grades.first(mates::cod_mat == cod_mat && mates::num_mat == num_mat));
}

QString noGradeRecord(const QString& cod_mat, const QString& num_mat)
{
    return "No existe relación\n" + cod_mat + "   " + num_mat;
}

} // namespace tavorin
