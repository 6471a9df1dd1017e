/*
 * Writes workbooks, reopens them and checks the cells, formats, merges and pictures that a reader
 * finds. The fixture's book gathers values and formats, and saved() writes it out and loads the
 * file again, so the checks look at the file and not at the book in memory. The last test goes the
 * other way: it has Python produce an old .xls file and reads that with readXls.
 */
#include "platform/services/workbook.h"

#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/services/xls_reader.h"
#include "support/failures.h"
#include "support/printers.h"
#include "support/saved_workbook.h"
#include "support/tools.h"

#include <QImage>

namespace tavorin {
namespace {

class Workbooks : public testing::Test {
protected:
    // Each call writes the whole book again under the same name, so pictures and other outside
    // files are needed at this moment.
    SavedWorkbook saved() const
    {
        book.save(folder.path("libro.xlsx"));
        return SavedWorkbook{folder.path("libro.xlsx")};
    }

    TemporaryFolder folder;
    Workbook book;
};

TEST_F(Workbooks, CellsKeepTheirKindAndTextIsNeverAFormula)
{
    // The kind follows from the C++ value and not from how a text looks: "=1+1" stays text and
    // "0912" keeps its leading zero. Zero is a real number, whereas a null date leaves the cell
    // empty. The year 204 lies before the first date a workbook can hold, so it is written as
    // text.
    book.at(2, 1).across(
        {"=1+1", "0912", 8.2_dec, 0, QDate{2004, 2, 29}, QDate{}, "Muñoz", QDate{204, 1, 2}});
    book.at("AA3").formula("=AVERAGE(C2:D2)");

    const SavedWorkbook sheet = saved();
    EXPECT_EQ(sheet.row(2),
              (QStringList{"=1+1", "0912", "8.2", "0", "2004-02-29", "", "Muñoz", "02/01/0204"}));
    for (const auto& [address, kind] : std::map<QString, QString>{{"A2", "text"},
                                                                  {"B2", "text"},
                                                                  {"C2", "number"},
                                                                  {"E2", "date"},
                                                                  {"F2", ""},
                                                                  {"AA3", "formula"}})
        EXPECT_EQ(sheet.cell(address).kind, kind);
    EXPECT_EQ(sheet["AA3"], "=AVERAGE(C2:D2)");
}

TEST_F(Workbooks, TheLastValueSetForACellHoldsAndAnEmptyOneClearsIt)
{
    book.at("A1").across({"uno", "dos", "tres"});
    book.at("A1").set("cuatro");
    book.at("B1").set("");
    book.at("C2").formula("=1+1");
    book.at("C2").set(5);
    book.at("D3").set("");
    book.at("C3").set(QDate{});

    const SavedWorkbook sheet = saved();
    EXPECT_EQ(sheet.row(1), (QStringList{"cuatro", "", "tres"}));
    EXPECT_EQ(sheet.cell("B1").kind, "");
    EXPECT_EQ(sheet["C2"] + "|" + sheet.cell("C2").kind, "5|number");
    // Setting only empty values in row 3 leaves no cells there.
    EXPECT_EQ(sheet.row(3), QStringList{});
}

TEST_F(Workbooks, FormatsAddUpWhateverTheOrderOfWriting)
{
    // Formats of rows, columns and cells are merged setting by setting. B2 gets bold from its row
    // and wrapping from A2's run, while its own size 8 and red replace the 12 of the row and the
    // teal of the column. B3 lies outside rows 1 and 2 and isn't bold.
    book.at("1:2").bold().size(12).height(25);
    book.at("B:C").width(5).colour(palette::teal);
    book.at("A1:C1").merged().set("COLEGIO").font("Arial").centred();
    book.at("A2").across({"Nombre", 6.5_dec, 9}).wrapped();
    book.at("B2").colour(palette::red).format("##.00").size(8);
    book.at("B3").set(1);
    book.at("A5:B6").fill(44).ruled();

    const SavedWorkbook sheet = saved();
    const auto title = sheet.cell("A1");
    EXPECT_TRUE(title.text == "COLEGIO" && title.bold && title.centred && title.font == "Arial"
                && title.size == 12);
    const auto failed = sheet.cell("B2");
    EXPECT_TRUE(failed.bold && failed.wrapped && failed.size == 8 && failed.format == "##.00");
    EXPECT_EQ(failed.colour, "FF0000");
    EXPECT_EQ(sheet.cell("C2").colour, "008080");
    EXPECT_EQ(sheet.cell("A2").colour, "");
    EXPECT_FALSE(sheet.cell("B3").bold);
    EXPECT_EQ(sheet.cell("B6").fill, "FFCC00");
    // Letters stand for the sides with a line. A5 has left, right and top, B6 has left, right and
    // bottom: columns are ruled apart, but there is no line between the two rows.
    EXPECT_EQ(sheet.cell("A5").borders + sheet.cell("B6").borders, "LRTLRB");
    EXPECT_EQ(sheet.merges(), QStringList{"A1:C1"});
    EXPECT_EQ(sheet.width("C"), 5);
    EXPECT_EQ(sheet.height(2), 25);
}

// The sheet is written row by row, so what spans rows or is set after them must still come out.
TEST_F(Workbooks, MergesAndHeightsHoldWhateverRowsTheyTouch)
{
    // Row 9 is set first and the rows above it later, so the order of the calls isn't the order of
    // the file.
    book.at(9, 2).set(" Pérez\nLuna ");
    book.at("A4").set(3);
    book.at("A1:A3").merged().set("NIVEL").turned();
    // Row 3 ends a merge, row 7 has no cells, and row 12 lies below the last cell; each must still
    // get its height.
    book.at("3:3").height(30);
    book.at("7:7").height(18);
    book.at("12:12").height(40);

    const SavedWorkbook sheet = saved();
    EXPECT_EQ(sheet.merges(), QStringList{"A1:A3"});
    EXPECT_EQ(sheet.cell("A1").text + "|" + sheet.cell("A1").kind, "NIVEL|text");
    EXPECT_EQ(sheet.cell("A1").rotation, 90);
    EXPECT_EQ(sheet.cell("B9").text, " Pérez\nLuna ");
    EXPECT_EQ(sheet["A4"], "3");
    EXPECT_EQ(sheet.height(3) + sheet.height(7) + sheet.height(12), 30 + 18 + 40);
}

TEST_F(Workbooks, APictureFitsItsRowAndABadOneIsNamed)
{
    QImage photo{130, 154, QImage::Format_RGB32};
    photo.fill(Qt::gray);
    photo.save(folder.path("foto.png"));
    // The height is set after the picture, yet the picture must fit it, so its size can't be
    // settled when it is added. Drawings measure in units of 12,700 to the point: 80 × 12,700 =
    // 1,016,000.
    book.at("F2").picture(folder.path("foto.png"), "2015-0001").height(80);
    book.save(folder.path("fotos.xlsx"));
    const QByteArray drawing =
        outputOf("unzip", {"-p", folder.path("fotos.xlsx"), "xl/drawings/drawing1.xml"});
    EXPECT_THAT(drawing.toStdString(), testing::HasSubstr("descr=\"2015-0001\""));
    EXPECT_THAT(drawing.toStdString(), testing::HasSubstr("cy=\"1016000\"")); // 80 points

    // The book still refers to this path, so the next save meets the damaged file and must name
    // it.
    files::write(folder.path("foto.png"), "no es una imagen");
    EXPECT_THAT([&] { saved(); }, FailsWith(ErrorCode::BadFile, "foto.png"));
}

TEST_F(Workbooks, AnOldWorkbookIsReadAndADamagedOneIsNamed)
{
    const QString path = folder.path("CONSEJERIA.XLS");
    python(R"(
import datetime, xlwt
book = xlwt.Workbook()
sheet = book.add_sheet('uno')
for column, value in enumerate(['Muñoz', 912345678, 7.65]):
    sheet.write(0, column, value)
sheet.write(1, 1, datetime.date(2004, 2, 29), xlwt.easyxf(num_format_str='DD/MM/YYYY'))
book.save(sys.argv[1]))",
           {path});
    // An .xls file stores a date as a number, and the cell's number format marks it as a date. The
    // second row has just one cell but comes back as wide as the first, with empty values around
    // it.
    EXPECT_EQ(readXls(path), (SheetRows{{"Muñoz", 912345678, 7.65_dec}, {{}, QDate{2004, 2, 29}, {}}}));

    // Read before the loop, which overwrites the file with ever longer beginnings of it: nothing,
    // part of the header, and two cuts further on.
    const QByteArray whole = files::read(path);
    for (const qsizetype size : {0, 100, 600, 3000}) {
        files::write(path, whole.left(size));
        EXPECT_THAT([&] { readXls(path); }, FailsWith(ErrorCode::BadFile, "CONSEJERIA.XLS"));
    }
}

} // namespace
} // namespace tavorin
