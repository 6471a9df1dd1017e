/*
 * Checks the made-up school that other tests can fill a folder with: the same options must give
 * the same records, and these must already be what generateGradeRecords leaves. A second test
 * looks for enough variety in students and marks.
 */
#include "core/rules/course.h"
#include "core/rules/generation.h"
#include "core/rules/grading.h"
#include "platform/base/files.h"
#include "support/school.h"

namespace tavorin {
namespace {

// Without the header, which holds the day of the last change.
QByteArray recordsOf(const School& school, const char* file)
{
    // Only the first 32 bytes are dropped, so the column descriptions that follow them in a DBF
    // file are compared too.
    return files::read(school.path(file)).mid(32);
}

TEST(SampleSchool, IsRepeatableAndWhatTheGenerationWouldLeave)
{
    const SampleSchool sample{.students = 60, .graded = true};
    const School first{sample};
    School second{sample};
    Progress progress;
    // Runs on the second school only. Equal files thus show both that two fillings agree and that
    // the generation finds nothing to add or change.
    generateGradeRecords(second.run.folder, progress);

    for (const char* file : {"G_ESTNO.dbf", "G_MATES.dbf", "G_INICIAL.dbf", "G_PRO_MAT.dbf"})
        EXPECT_TRUE(recordsOf(first, file) == recordsOf(second, file)) << file;
}

TEST(SampleSchool, HasEveryKindOfStudentAndMark)
{
    School school{{.students = 190, .graded = true}};
    const Table students = school.run.open(tables::G_ESTNO);
    const Table grades = school.run.open(tables::G_MATES);

    EXPECT_EQ(students.count(), 190);
    for (const QString& course : allCourses())
        EXPECT_EQ(students.count(estno::curso == course && estno::paral == "A" && estno::cod_ext == "001"),
                  10);
    for (const Condition& kind : {estno::cod_ext == "002", estno::espec == "B", estno::reti == "S"})
        EXPECT_GT(students.count(kind), 0);

    // Asks for complete grades first, so that a row still lacking a quimestre is not counted as
    // failed.
    const auto failed = [](const Record& r) {
        return yearGradesOf(r).complete() && yearGradesOf(r).mean().failing();
    };
    // Failures have to be present but stay a minority: more than 20, yet under an eighth of the
    // rows.
    EXPECT_GT(grades.count(failed), 20);
    EXPECT_LT(grades.count(failed), grades.count() / 8);
    EXPECT_EQ(grades.count(mates::subg == "S" && mates::nota1 != Grade{}), 0);
    EXPECT_EQ(grades.count(mates::pro_def != Grade{}), 0);
    EXPECT_THROW(fillWithSample(school.run.folder, {.students = 1}), Error);
}

} // namespace
} // namespace tavorin
