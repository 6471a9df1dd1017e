/*
 * Checks the two helpers that shape names for the exported sheets: nameParts, which cuts a stored
 * name into four, and capitalisedByBlanks.
 */
#include "listings/rules/student_sheets.h"

#include "core/rules/tables/students.h"
#include "support/school.h"

namespace tavorin {
namespace {

using namespace estno;

TEST(StudentSheetRules, NamesAreCutAtTheirFirstThreeBlanksOrAtTheFieldsEnd)
{
    const Table students = Table::inMemory({represe});
    const auto parts = [&](const QString& name) {
        const Record row = students.append([&](const Record& row) { row.set(represe, name); });
        const auto cut = nameParts(row, represe);
        return QStringList{cut.begin(), cut.end()};
    };
    const QString full(40, u'X');
    // The first part keeps the blank that ends it and the last takes all that is left. The stored
    // field is filled up with blanks, so an empty name gives " " and YZW ends at the filling.
    EXPECT_EQ(parts("ROSA ELENA MORA DIAZ DE LA TORRE"),
              (QStringList{"ROSA ", "ELENA", "MORA", "DIAZ DE LA TORRE"}));
    EXPECT_EQ(parts("JUAN PEREZ"), (QStringList{"JUAN ", "PEREZ", "", ""}));
    EXPECT_EQ(parts(""), (QStringList{" ", "", "", ""}));
    EXPECT_EQ(parts(full), (QStringList{full, "", "", ""}));
    EXPECT_EQ(parts(QString(35, u'X') + " YZW"), (QStringList{QString(35, u'X') + " ", "YZW", "", ""}));
}

TEST(StudentSheetRules, EachWordBetweenBlanksIsCapitalised)
{
    // Both blanks of a pair are kept, and a hyphen does not start a new word.
    EXPECT_EQ(capitalisedByBlanks("PÉREZ  DE LA CRUZ"), "Pérez  De La Cruz");
    EXPECT_EQ(capitalisedByBlanks("MARÍA-JOSÉ"), "María-josé");
}

} // namespace
} // namespace tavorin
