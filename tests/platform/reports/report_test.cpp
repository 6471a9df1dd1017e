/*
 * Composes small reports from an in-memory table and compares the text of each printed page with
 * what the layout should give. A test fills the table and the layout of the fixture, composed()
 * turns both into a document, and pages() prints that document and reads its text back. Tests that
 * care about sizes, colours or pictures look at the marks of the document instead. Page breaks are
 * worked out from the 100 mm that the fixture leaves for the bands, so band heights in the tests
 * can be added up by hand.
 */
#include "platform/reports/report.h"

#include "platform/reports/painting.h"
#include "platform/tables/view.h"
#include "support/printed.h"
#include "support/printers.h"

#include <QPrinter>
#include <QTemporaryDir>

namespace tavorin {
namespace {

using testing::HasSubstr;
using Kind = LayoutItem::Kind;

constexpr TextField clase{"clase", 3};
constexpr TextField nombre{"nombre", 250};
constexpr DecimalField nota{"nota", 5, 2};

// Builds a band with a single text 5 mm high at its top left corner. The heights passed in are
// larger than 5, so the text itself doesn't alter the sums of the page breaks.
Band band(double height, const QString& wording)
{
    return {height, {}, {{.rect = {0, 0, 150, 5}, .text = wording}}};
}

class Report : public testing::Test {
protected:
    // Leaves 100 mm between the margins.
    Report() { layout.page.margins = {10, 10, 10, 187}; }

    void add(const QString& group, const QString& name, Decimal mark = 0)
    {
        table.append([&](const Record& row) {
            row.set(clase, group);
            row.set(nombre, name);
            row.set(nota, mark);
        });
    }

    // Names the rows after their group and a number from 1, so addClass("A", 3) gives A1, A2 and
    // A3 and the expected pages show which rows landed where.
    void addClass(const QString& group, int rows)
    {
        for (int i = 1; i <= rows; ++i)
            add(group, group + QString::number(i));
    }

    // Takes the records anew on each call, so a test can add rows or change the layout and compose
    // again.
    Document composed() const
    {
        ReportData data{.rows = View{table}.records(), .folder = folder.filePath("2026")};
        // Makes the columns known to the expressions of the layout under their field names.
        data.scope.addFields(table);
        return compose(layout, data);
    }

    // Gives one string for each page, counting pages from 1, with the texts in the order in which
    // they are read back from the printed result.
    QStringList pages() const
    {
        const Printed printed{composed()};
        QStringList texts;
        for (int page = 1; page <= printed.pages(); ++page)
            texts << printed.page(page).text();
        return texts;
    }

    // Returns the message of a LayoutError, or an empty string when composing succeeds. Other
    // exceptions pass through and fail the test.
    std::string fault() const
    {
        try {
            composed();
            return {};
        } catch (const LayoutError& error) {
            return error.what();
        }
    }

    QTemporaryDir folder;
    Table table = Table::inMemory({clase, nombre, nota});
    Layout layout;
};

TEST_F(Report, TotalsCoverTheirGroupInHeadersAndFootersAndTheReportInTheSummary)
{
    add("A", "Ñañez", 8.2_dec);
    add("A", "Peña", 6.5_dec);
    add("A", "Ávila");
    add("B", "Güemes", 10);
    // For class A the marks are 8.2, 6.5 and 0: the sum is 14.70 with the two decimals asked for
    // by ":2", the mean of those above 0 is 14.7 / 2 = 7.35, and two are below 7. The header
    // already shows count(), so totals must be known before the rows of the group are printed.
    layout.groups = {
        {.expression = "clase",
         .header = band(6, "Clase {clase}: {count()} de {count_all()}"),
         .footer = band(6, "suma {sum(nota):2} media {mean(nota, nota > 0)} bajas {count(nota < 7)}")}};
    // n_fila starts again in each group while n_fila_total runs on, so Güemes is row 1 of its
    // class and row 4 of the report.
    layout.detail = band(6, "{n_fila}/{n_fila_total} {nombre}");
    layout.summary = band(6, "total {sum(nota)}");

    EXPECT_EQ(pages(),
              QStringList{"Clase A: 3 de 4 1/1 Ñañez 2/2 Peña 3/3 Ávila suma 14.70 media 7.35 bajas 2 "
                          "Clase B: 1 de 4 1/4 Güemes suma 10.00 media 10 bajas 0 total 24.7"});
}

TEST_F(Report, FormatsValuesAndNeverReadsThemAsMarkup)
{
    add("A", "**{nota}** <b>", 7.5_dec);
    // A doubled brace prints a literal one, while a space after the first brace leaves an
    // expression with a date inside. A quoted brace doesn't close its expression. Asterisks in the
    // wording of the layout are markup and vanish, but those in the name of the row are printed as
    // they are, and the {nota} inside it isn't evaluated.
    const std::vector<std::tuple<QString, ValueFormat, QString>> cases{
        {"{nota}", {.decimals = 2, .decimalComma = true}, "7,50"},
        {"[{nota - 7.5}]", {.decimals = 2, .blankWhenZero = true}, "[]"},
        {"{{04/10/2016}", {}, "{04/10/2016}"},
        {"el { {04/10/2016} }", {}, "el 04/10/2016"},
        {"el { {04/10/2016} }", {.longDate = true}, "el 4 de octubre de 2016"},
        {"**oficio** {'}'} {nombre}", {}, "oficio } **{nota}** <b>"},
    };
    for (const auto& [wording, format, expected] : cases) {
        layout.detail = band(6, wording);
        layout.detail.items[0].format = format;
        EXPECT_EQ(pages(), QStringList{expected});
    }
}

TEST_F(Report, BreaksPagesWithRepeatedHeadersAndPageNumbers)
{
    addClass("A", 4);
    addClass("B", 1);
    layout.title = band(10, "título");
    layout.pageHeader = band(10, "desde {nombre}");
    layout.groups = {{.expression = "clase", .repeatHeader = true, .header = band(10, "clase {clase}")}};
    layout.detail = band(20, "{nombre}");
    layout.pageFooter = band(10, "hasta {nombre} {n_pagina}/{n_paginas}");

    // Page one is exactly full: title 10, page header 10, class header 10, three rows of 20 and
    // footer 10 make 100 mm. The page header takes its fields from the first row of the page and
    // the footer from the last. Class A's header is repeated above A4, but the title isn't.
    EXPECT_EQ(pages(), (QStringList{"título desde A1 clase A A1 A2 A3 hasta A3 1/2",
                                    "desde A4 clase A A4 clase B B1 hasta B1 2/2"}));
}

TEST_F(Report, GroupSettingsDecideWhereThePagesBreak)
{
    addClass("A", 2);
    addClass("B", 2);
    addClass("C", 4);
    layout.detail = band(12, "{nombre}");
    // With headers of 10 and rows of 12, A and B take 34 mm each, so C starts at 68. Its header
    // and C1 reach 90 and C2 no longer fits. Kept together, C needs 58 mm and only 32 are left;
    // with a minimum of 42 it would reach 110. Both move it to the next page.
    const std::vector<std::pair<LayoutGroup, QStringList>> cases{
        {{}, {"A A1 A2 B B1 B2 C C1", "C2 C3 C4"}},
        {{.newPage = true}, {"A A1 A2", "B B1 B2", "C C1 C2 C3 C4"}},
        {{.keepTogether = true}, {"A A1 A2 B B1 B2", "C C1 C2 C3 C4"}},
        {{.minHeight = 42}, {"A A1 A2 B B1 B2", "C C1 C2 C3 C4"}}, // the header of C would stand alone
    };
    // Taken by value, since the loop completes the group with an expression and a header.
    for (auto [group, expected] : cases) {
        group.expression = "clase";
        group.header = band(10, "{clase}");
        layout.groups = {group};
        EXPECT_EQ(pages(), expected);
    }
}

TEST_F(Report, InnerGroupsEndWithTheOuterOneAndTakeItsHeaderToTheirNewPage)
{
    add("A", "x");
    add("B", "x");
    add("B", "y");
    layout.groups = {{.expression = "clase", .header = band(6, "{clase}")},
                     {.expression = "nombre", .newPage = true, .footer = band(6, "{nombre}={count()}")}};

    // The second row has the same name as the first, but the change of class ends the inner group
    // too. Its page break comes before the header of B, which would otherwise stay at the foot of
    // page one. The header isn't printed again above y, because class B goes on.
    EXPECT_EQ(pages(), (QStringList{"A x=1", "B x=1", "y=1"}));
}

// Rows out of the order that the layout groups them split a class: each later run is named once, and an
// inner value may come again under another outer group.
TEST_F(Report, AGroupThatStartsTwiceIsFound)
{
    for (const auto& [group, name] :
         {std::pair{"A", "x"}, {"B", "x"}, {"A", "y"}, {"A", "x"}, {"B", "y"}, {"A", "z"}})
        add(group, name);
    layout.groups = {{.expression = "clase"}, {.expression = "nombre"}};
    ReportData data{.rows = View{table}.records()};
    data.scope.addFields(table);
    // The classes run A, B, A, B, A, so the third, fourth and fifth runs are repeats. The name x
    // comes back in the fourth row, but under a new run of A, and isn't reported as well.
    EXPECT_EQ(groupsStartingTwice(layout, data), (QStringList{"Grupo 1: A", "Grupo 1: B", "Grupo 1: A"}));

    layout.groups = {{.expression = "nombre"}, {.expression = "clase"}};
    EXPECT_EQ(groupsStartingTwice(layout, data), (QStringList{"Grupo 1: x", "Grupo 1: y"}));
    // Sorting by the same fields and in the same order as the groups brings equal values together,
    // so nothing starts twice.
    data.rows = View{table, {}, {clase, nombre}}.records();
    layout.groups = {{.expression = "clase"}, {.expression = "nombre"}};
    EXPECT_EQ(groupsStartingTwice(layout, data), QStringList{});
}

TEST_F(Report, TheSummaryTakesTheLastRowToItsPage)
{
    addClass("A", 5);
    layout.detail = band(20, "{nombre}");
    layout.summary = band(10, "firma");

    // Five rows of 20 would fill the page exactly and leave no room for the summary. A5 moves with
    // it, so the signature doesn't stand on a page without rows.
    EXPECT_EQ(pages(), (QStringList{"A1 A2 A3 A4", "A5 firma"}));
}

TEST_F(Report, ColumnsRunAcrossThenDownOnTheChosenPaper)
{
    addClass("A", 7);
    // Replaces the whole page setting, including the margins of the fixture, so the 100 mm don't
    // apply here. The sheet is 216 mm high when lying down, which gives two bands of 90 in each of
    // three columns: six rows.
    layout.page = {.paper = Paper::Oficio, .landscape = true, .columns = 3};
    layout.detail = band(90, "{nombre}");

    EXPECT_EQ(pages(), (QStringList{"A1 A2 A3 A4 A5 A6", "A7"}));
    EXPECT_EQ(Printed{composed()}.millimetres().toSize(), QSize(330, 216));
}

TEST_F(Report, LongTextGrowsOrShrinksAndLosesNothing)
{
    const QString name = "MARÍA DE LOS ÁNGELES DEL PERPETUO SOCORRO VILLAVICENCIO";
    add("A", name);
    layout.detail = {12,
                     {},
                     {{.kind = Kind::Field, .rect = {0, 0, 45, 5}, .text = "nombre"},
                      {.kind = Kind::Box, .rect = {50, 0, 10, 5}},
                      {.rect = {0, 6, 45, 5}, .text = "debajo"}}};
    EXPECT_EQ(pages(), QStringList{name + " debajo"});
    // Without growing, the name keeps its 5 mm box and still prints in full, so the text must have
    // been shrunk to fit.
    EXPECT_EQ(composed().pages[0][0].rect.height(), 5);

    layout.detail.items[0].grows = true;
    EXPECT_EQ(pages(), QStringList{name + " debajo"});
    const Page marks = composed().pages[0];
    // The grown name needs more than 10 mm. The box beside it stretches to the same bottom edge,
    // and the text below, designed 1 mm under the name (6 against 5), is pushed down and keeps
    // that gap.
    EXPECT_GT(marks[0].rect.height(), 10);
    EXPECT_NEAR(marks[1].rect.bottom(), marks[0].rect.bottom(), 0.01);
    EXPECT_NEAR(marks[2].rect.top(), marks[0].rect.bottom() + 1, 0.01);
}

TEST_F(Report, ConditionsHideBandsAndItemsAndColourText)
{
    add("A", "alta", 9);
    add("A", "baja", 6.99_dec);
    add("A", "falta");
    layout.detail = band(6, "{nombre}");
    layout.detail.printWhen = "nota > 0";
    layout.detail.items[0].alertWhen = "nota < 7";
    layout.detail.items.push_back({.rect = {100, 0, 30, 5}, .text = "aprueba", .printWhen = "nota >= 7"});

    EXPECT_EQ(pages(), QStringList{"alta aprueba baja"});
    const Page marks = composed().pages[0];
    // The marks are "alta", "aprueba" and "baja", in that order. A hidden item leaves no mark, and
    // neither does the band of "falta", whose mark is 0, so index 2 is the row with 6.99.
    EXPECT_FALSE(marks[0].alert);
    EXPECT_TRUE(marks[2].alert);
}

TEST_F(Report, WithoutRowsTheHeadingsAndTheSummaryAreStillPrinted)
{
    layout.pageHeader = band(6, "lista {nombre}");
    layout.groups = {{.expression = "clase", .header = band(6, "clase")}};
    layout.summary = band(6, "son {count()} con {mean(nota)}");

    // A field without a row prints as nothing and the mean of no rows is 0. The group header is
    // left out, as no group ever starts.
    EXPECT_EQ(pages(), QStringList{"lista son 0 con 0"});
}

TEST_F(Report, PicturesComeOnlyFromTheFolder)
{
    QDir{folder.path()}.mkpath("2026/Fotos");
    const QImage photo{4, 4, QImage::Format_RGB32};
    photo.save(folder.filePath("2026/Fotos/a.png"));
    photo.save(folder.filePath("outside.png"));
    // The first path differs from the stored file in letter case and in its backslash, and is
    // still found. The second doesn't exist. The last two point to a picture that does exist, but
    // outside the folder of the report.
    for (const QString& path :
         {QString{"fotos\\A.PNG"}, {"fotos/b.png"}, {"../outside.png"}, folder.filePath("outside.png")})
        add("A", path);
    layout.detail = {6, {}, {{.kind = Kind::Picture, .rect = {0, 0, 5, 5}, .text = "{nombre}"}}};

    std::vector<bool> shown;
    const Document document = composed();
    for (const Mark& mark : document.pages[0])
        shown.push_back(!mark.picture.isNull());
    // A picture that isn't shown still leaves its mark, with a null picture, so there is one entry
    // for each row.
    EXPECT_THAT(shown, testing::ElementsAre(true, false, false, false));
}

TEST_F(Report, FaultsNameTheBandAndTheItem)
{
    // The table is still empty here, so a misspelt field is found even when no row would print it.
    layout.detail = band(6, "Sr. {apelido}");
    EXPECT_THAT(fault(), HasSubstr("Detalle, elemento «Sr. {apelido}»"));
    layout.detail = band(6, "{nombre");
    EXPECT_THAT(fault(), HasSubstr("Falta cerrar"));

    add("A", "x");
    layout.detail = band(101, "x");
    EXPECT_EQ(fault(), "La banda Detalle es demasiado grande y no cabe en la página.");
    // The detail band is still too tall as well; the page header is the one reported.
    layout.pageHeader = band(101, "x");
    EXPECT_EQ(fault(), "La banda Encabezado de página es demasiado grande y no cabe en la página.");
}

TEST_F(Report, ThePrinterGetsTheChosenPagesAndItsFailureIsReported)
{
    addClass("A", 3);
    // At 90 mm a row, each row has a page of its own, so printing pages 2 to 3 must give A2 and
    // A3.
    layout.detail = band(90, "{nombre}");
    QPrinter printer{QPrinter::HighResolution};
    setUpPrinter(printer, composed());
    printer.setOutputFileName(folder.filePath("out.pdf"));
    printer.setFromTo(2, 3);
    printDocument(composed(), printer);
    EXPECT_EQ(Printed::fromFile(printer.outputFileName()).text(), "A2 A3");

    // The folder "missing" doesn't exist, so the printer can't create its file.
    printer.setOutputFileName(folder.filePath("missing/out.pdf"));
    EXPECT_THROW(printDocument(composed(), printer), Error);
}

} // namespace
} // namespace tavorin
