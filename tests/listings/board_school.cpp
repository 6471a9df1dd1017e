/*
 * Builds the small school that the board tests share, and supplies their helpers for settings,
 * grades and exported workbooks. The constructor adds subjects and students first, because the
 * grade records are made from both, and saves the settings last.
 */
#include "listings/board_school.h"

#include "core/rules/tables/grade_records.h"
#include "support/screen.h"

#include <QFile>

namespace tavorin {

using mates::partial, mates::behaviour;

BoardSchool::BoardSchool()
{
    constexpr Period first{Quimestre::First, 1};
    language = addSubject("B1 01", "LENGUA Y LITERATURA");
    maths = addSubject("B1 02", "MATEMÁTICA");
    science = addSubject("B1 03", "CIENCIAS NATURALES");
    project = addSubject("B1 04", "PROYECTOS ESCOLARES", {{mater::cuan, "S"}});
    ana = addStudent("ANDRADE", "ANA");
    eva = addStudent("BRAVO", "EVA");
    luis = addStudent("CUEVA", "LUIS", "B1A", {{estno::sexo, "M"}, {estno::reti, "S"}});

    addGrades(ana, language,
              yearOf(7.5_grade, 8_grade, 7.75_grade, {{partial(first), 8.5_grade}, {behaviour(first), "A"}}));
    addGrades(
        ana, maths,
        yearOf(8.25_grade, 9.1_grade, 8.67_grade, {{partial(first), 6.75_grade}, {behaviour(first), "B"}}));
    addGrades(ana, science, yearOf(9.1_grade, 6.55_grade, 7.82_grade));
    addGrades(ana, project,
              yearOf(9_grade, 10_grade, 9.5_grade, {{partial(first), 9_grade}, {behaviour(first), "A"}}));
    addGrades(eva, language,
              yearOf(6_grade, 7_grade, 7_grade, {{partial(first), 6.5_grade}, {mates::suple, 8_grade}}));
    addGrades(eva, science, yearOf(8_grade, 8_grade, 8_grade, {{partial(first), 9.25_grade}}));
    addGrades(eva, project, {{partial(first), 10_grade}});
    addGrades(luis, language, {{partial(first), 5_grade}});
    // With 2 the withdrawn student, LUIS, stays off the boards; a test that wants him there saves
    // 1 instead.
    withSettings({{it::reti, 2}});
}

void BoardSchool::withSettings(const FieldValues& values)
{
    for (const auto& [setting, value] : values)
        run.settings.setValue(setting, value);
    run.settings.save(run.folder);
}

SavedWorkbook BoardSchool::lastWorkbook(const QString& galleryName) const
{
    // A failed EXPECT does not leave the function, so the next line has to handle the empty list
    // itself; calling last() on it would be undefined.
    EXPECT_FALSE(user.opened.isEmpty());
    const QString path = user.opened.isEmpty() ? QString{} : user.opened.last();
    if (const QString kept = galleryPath(galleryName + ".xlsx"); !kept.isEmpty()) {
        // QFile::copy does not overwrite an existing file, so an earlier copy has to go first.
        QFile::remove(kept);
        QFile::copy(path, kept);
    }
    return SavedWorkbook{path};
}

FieldValues yearOf(Grade first, Grade second, Grade definitive, const FieldValues& more)
{
    using namespace mates;
    // The mean is worked out here but the definitive grade is passed in, since an exam can set
    // them apart: EVA's 6 and 7 give a mean of 6.5, while her supletorio makes the definitive
    // grade 7.
    FieldValues values{
        {nota1, first}, {nota2, second}, {pro_not, (first + second) / 2}, {pro_def, definitive}};
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

} // namespace tavorin
