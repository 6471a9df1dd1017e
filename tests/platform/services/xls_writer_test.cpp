/*
 * Writes tables as old .xls sheets and reads them back through a helper that gives each cell as
 * its kind and its value, such as "number:14.5". The kind matters as much as the value, since a
 * number or date stored as text would look alike. Field names form the first row, so the result
 * has one row more than the records.
 */
#include "platform/services/xls_writer.h"

#include "platform/base/temporary_folder.h"
#include "support/old_sheet.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

TEST(OldSheets, EveryKindOfValueReadsBackAsItWasWritten)
{
    TemporaryFolder folder;
    const QString path = folder.path("g_estno.xls");
    writeXls(
        path, {"num_mat", "apellid", "edad", "fec_nac", "pagado", "ult_pago", "nota"},
        {{"2019-0001", "=MUÑOZ  ", 14.5_dec, QDate{2010, 3, 1}, true, QDateTime{{2024, 5, 6}, {10, 30}}, {}},
         {"10-25", "  PÉREZ", 0, QDate{}, false, QDateTime{}, -3}});

    const auto rows = oldSheet(path);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList{"text:num_mat", "text:apellid", "text:edad", "text:fec_nac",
                                    "text:pagado", "text:ult_pago", "text:nota"}));
    // A text keeps its leading blanks and loses the padding of its field.
    EXPECT_EQ(rows[1], (QStringList{"text:2019-0001", "text:=MUÑOZ", "number:14.5", "date:2010-03-01",
                                    "bool:True", "date:2024-05-06 10:30", "empty:"}));
    // Zero and false are values and keep their kinds, while null dates leave empty cells.
    EXPECT_EQ(rows[2], (QStringList{"text:10-25", "text:  PÉREZ", "number:0.0", "empty:", "bool:False",
                                    "empty:", "number:-3.0"}));
}

TEST(OldSheets, ALongTextIsCutAtTheFormatsLimitAndANewFileReplacesTheOld)
{
    TemporaryFolder folder;
    const QString path = folder.path("nomina.xls");
    // The first file has more rows and columns than the second, so anything left over from it
    // would show in the count of rows or in the cells.
    writeXls(path, {"a", "b"}, {{"x", "y"}, {"z", "w"}});
    // Of the 300 characters, the first 255 are kept and the rest are dropped without an error.
    writeXls(path, {"observa"}, {{QString(300, u'x')}});

    const auto rows = oldSheet(path);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], QStringList{"text:" + QString(255, u'x')});
}

} // namespace
} // namespace tavorin
