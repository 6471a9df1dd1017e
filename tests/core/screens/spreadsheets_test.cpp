/*
 * Checks that exporting a workbook writes a file and opens it, and that a desktop unable to open
 * it yields a message and false.
 */
#include "core/screens/spreadsheets.h"

#include "support/saved_workbook.h"
#include "support/school.h"

namespace tavorin {
namespace {

TEST(Spreadsheets, EachExportOpensItsOwnFileOrSaysThatNothingCan)
{
    School school;
    Workbook book;
    for (const QString text : {"uno", "dos"}) {
        book.at("A1").set(text);
        EXPECT_TRUE(showWorkbook(school.run, book, "lista"));
    }
    // Read only after both exports, so reusing one file for the same name would show "dos" in
    // both.
    EXPECT_EQ(SavedWorkbook{school.user.opened.at(0)}["A1"], "uno");
    EXPECT_EQ(SavedWorkbook{school.user.opened.at(1)}["A1"], "dos");

    school.user.desktopOpens = false;
    school.user.expectMessage("Aparentemente no tiene EXCEL instalado en este equipo.");
    EXPECT_FALSE(showWorkbook(school.run, book, "lista"));
    EXPECT_EQ(school.user.prompts.back().title, "Falta de Software");
}

} // namespace
} // namespace tavorin
