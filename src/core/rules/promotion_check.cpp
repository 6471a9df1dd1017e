/*
 * Compares this year's students who are not enrolled with last year's table, matched by num_mat,
 * and advances those whose approval is found there. The check for last year's file comes before
 * any change.
 */
#include "core/rules/promotion_check.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/tables/students.h"
#include "platform/base/files.h"

#include <QFileInfo>

namespace tavorin {

QString previousStudentsFile(const Settings& settings)
{
    return files::native(
        QString{"../%1/g_estno.dbf"}.arg(settings.firstYear().toInt() - 1, 4, 10, QChar{u'0'}));
}

bool promoteLateApprovals(Run& run)
{
    const QFileInfo file{run.folder.path(previousStudentsFile(run.settings))};
    if (!file.exists())
        return false;
    DataFolder previousFolder{file.path()};
    // Ordered by num_mat because the loop looks students up by that key.
    const View lastYear = previousFolder.select(tables::G_ESTNO, {}, {estno::num_mat});

    // The closing promotes the courses below these whatever their result.
    const QStringList courses = coursesBetween("P2", "D3");
    const View students = run.select(tables::G_ESTNO, !enrolled());
    WriteBatch batch{students.table()};
    for (const Record student : students) {
        const QString curso = student[estno::curso];
        const Record before = lastYear.find({student[estno::num_mat]});
        // The course must be the same in both years: a student already moved on differs from last
        // year's record and is not moved a second time.
        if (courses.contains(curso) && before[estno::curso] == curso
            && before[estno::ap_re] == Result::Approved) {
            student.set(estno::curso, nextCourse(curso));
            student.set(estno::veces, 0);
        }
    }
    batch.commit();
    return true;
}

} // namespace tavorin
