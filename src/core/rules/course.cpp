/*
 * Answers questions about course codes from one ordered list and the code's first letter. Ranges
 * and successors go by position in allCourses, so its order carries meaning.
 */
#include "core/rules/course.h"

#include <array>

namespace tavorin {

QStringList allCourses()
{
    static const QStringList courses{"I1", "I2", "P1", "P2", "P3", "P4", "P5", "P6",
                                     "P7", "B1", "B2", "B3", "D1", "D2", "D3"};
    return courses;
}

QStringList coursesBetween(const QString& first, const QString& last)
{
    const QStringList courses = allCourses();
    // From P1 to P3, at places 2 and 4, first(5) ends the list at P3 and mid(2) drops I1 and I2.
    // An unknown last course gives an empty list.
    return courses.first(courses.indexOf(last) + 1).mid(courses.indexOf(first));
}

QString nextCourse(const QString& course)
{
    const QStringList courses = allCourses();
    const qsizetype place = courses.indexOf(course);
    // Without the test, an unknown code's place of -1 would lead to I1. D3 runs past the end and
    // gets DD.
    return place < 0 ? QString{} : courses.value(place + 1, "DD");
}

bool isPrimary(const QString& course)
{
    return course.startsWith(u'P');
}

bool isSecondary(const QString& course)
{
    return course.startsWith(u'B') || isBachillerato(course);
}

bool isBachillerato(const QString& course)
{
    return course.startsWith(u'D');
}

bool hasInitialRecords(const QString& course)
{
    return course == u"I1" || course == u"I2" || course == u"P0" || course == u"P1";
}

std::optional<LevelGroup> levelGroupOf(const QString& course)
{
    using enum LevelGroup;
    if (course == u"P0" || course == u"I1" || course == u"I2")
        return Initial;
    if (!allCourses().contains(course))
        return std::nullopt;
    if (isSecondary(course))
        return isBachillerato(course) ? Bachillerato : Superior;
    // Only P1 to P7 get here, so comparing texts is enough: P4 is Elemental, P5 is Media.
    return course == u"P1" ? Preparatoria : course <= u"P4" ? Elemental : Media;
}

QString nameOf(LevelGroup group)
{
    // Indexed by the enum's value, so the order must follow LevelGroup.
    constexpr std::array names{"Nivel Inicial", "Preparatoria",    "Básica Elemental",
                               "Básica Media",  "Básica Superior", "Bachillerato"};
    return names.at(static_cast<std::size_t>(group));
}

} // namespace tavorin
