/*
 * Works the report designer as a user would, with mouse, keys and buttons, and checks the layout
 * file or the printed preview that results. Spots are given in millimetres within a band and
 * turned into canvas pixels, so the tests do not depend on the zoom. Most tests save a starting
 * layout, run a script through design and compare the layout that it loads back once the designer
 * has closed. Expected forms, questions and messages are registered before the action that brings
 * them up.
 */
#include "core/screens/layout_editor.h"
#include "core/screens/printing.h"
#include "platform/base/files.h"
#include "platform/reports/designer/canvas.h"
#include "support/printed.h"
#include "support/school.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

namespace tavorin {
namespace {

using Kind = LayoutItem::Kind;

// The bands of a layout without groups.
constexpr int pageHeader = 1;
constexpr int detail = 2;

constexpr auto ctrl = Qt::ControlModifier;

// The point counts from the top left corner of its band, not of the page.
struct Spot {
    int band;
    QPointF millimetres;
};

// Found by its object name; the cast relies on that name belonging to a Canvas.
Canvas& canvasOf(const Screen& designer)
{
    return *static_cast<Canvas*>(designer.window().findChild<QWidget*>("hoja"));
}

QPoint pixelOf(const Canvas& canvas, const Spot& spot)
{
    const DrawingBoard board = canvas.board();
    const QPointF origin = board.areaOf(spot.band).topLeft();
    // One pixel to the right of the band's corner, inBand gives the millimetres in a pixel.
    // Dividing by that turns millimetres into pixels: at 0.25 mm a pixel, 10 mm are 40 pixels.
    return (origin + spot.millimetres / board.inBand(spot.band, origin + QPointF{1, 0}).x()).toPoint();
}

void drag(const Screen& designer, const Spot& from, const Spot& to, Qt::KeyboardModifiers modifiers = {})
{
    Canvas& canvas = canvasOf(designer);
    // Both ends are turned into pixels before the press, so a band that changes its height during
    // the drag does not shift the target.
    const QPoint start = pixelOf(canvas, from);
    const QPoint end = pixelOf(canvas, to);
    QTest::mousePress(&canvas, Qt::LeftButton, modifiers, start);
    for (const QPoint step : {(start + end) / 2, end}) {
        // A move has no button of its own; the held left button goes into the state of the
        // buttons, which marks the move as part of a drag.
        QMouseEvent move{QEvent::MouseMove, step,           canvas.mapToGlobal(step),
                         Qt::NoButton,      Qt::LeftButton, modifiers};
        QApplication::sendEvent(&canvas, &move);
    }
    QTest::mouseRelease(&canvas, Qt::LeftButton, modifiers, end);
    settle();
}

// A drag that ends where it began, including the two moves that go nowhere.
void click(const Screen& designer, const Spot& spot, Qt::KeyboardModifiers modifiers = {})
{
    drag(designer, spot, spot, modifiers);
}

class Designer : public testing::Test, protected School {
protected:
    Designer()
    {
        // The two students are in different courses, so a grouping by course gives two groups.
        addStudent("ANDRADE PEÑA", "ANA", "B1A");
        addStudent("ZAMBRANO", "LUIS", "B2A");
    }

    Print print() { return {run, "alumnos", run.select(tables::G_ESTNO)}; }
    QString file() const { return path("imp/alumnos.json"); }

    // Gives the layout as the file holds it afterwards.
    Layout design(const User::Script& script)
    {
        // Scripts need not save: what they changed is in the file once design() returns, and it is
        // read from there rather than from the designer.
        user.expectForm("modi_repo", script);
        print().design();
        return loadLayout(file());
    }

    void startFromTwoFields()
    {
        // The figures expected in the tests start from these: items at 10 and 60 mm, each 30 by 5,
        // the second reaching down to 7 in a band 10 high.
        saveLayout(file(),
                   {.pageHeader = {20},
                    .detail = {.height = 10,
                               .items = {{.kind = Kind::Field, .rect = {10, 0, 30, 5}, .text = "apellid"},
                                         {.kind = Kind::Field, .rect = {60, 2, 30, 5}, .text = "nombres"}}}});
    }
};

TEST_F(Designer, TheNextPrintShowsWhatWasChangedInAShippedLayout)
{
    addArtwork();
    addLayouts(run, {"alumnos"});
    const Design shipped{loadLayout(file())};
    // Finds a field by its text, so the test need not know where the shipped layout puts it. The
    // text must occur there, as the result of the search is used directly.
    const auto field = [&](const QString& text) {
        const std::vector<ItemPlace> places = shipped.places();
        const ItemPlace place =
            *std::ranges::find(places, text, [&](ItemPlace each) { return shipped.item(each).text; });
        return Spot{place.band, shipped.item(place).rect.center()};
    };

    design([&](Screen& designer) {
        drag(designer, field("num_mat"), field("cedula"));
        designer.photograph();
        click(designer, {shipped.bandCount() - 2, {150, 1}});
        designer.press(Qt::Key_1, ctrl).type("Revisado en {year(date())}");
        designer.press(Qt::Key_1, ctrl).type("Borrador");
        // Two undos take back the second label whole, both its text and the item, and leave the
        // first one in place.
        designer.press(Qt::Key_Z, ctrl).press(Qt::Key_Z, ctrl).press(Qt::Key_S, ctrl);
        EXPECT_TRUE(designer.shows("Guardado"));
    });

    const Printed list = expectPreview(user, "alumnos");
    print().preview();
    EXPECT_TRUE(
        list.shows({"1 ANDRADE PEÑA ANA 2026-0001", "2 ZAMBRANO LUIS 2026-0002", "Revisado en 2026"}));
    EXPECT_FALSE(list.has("Borrador") || list.has("Texto"));
}

TEST_F(Designer, TheMouseMovesAndResizesOnTheGrid)
{
    startFromTwoFields();
    const Layout layout = design([](Screen& designer) {
        drag(designer, {detail, {20, 2}}, {detail, {25.2, 40}});
        designer.press(Qt::Key_Z, ctrl);
        // The item is held 10 mm from its left and 2 mm from its top, so the drop puts its corner
        // at 15.2, 7, which snaps to 15, 7.
        drag(designer, {detail, {20, 2}}, {pageHeader, {25.2, 9}});
        // Pulls the lower right corner, at 15 + 30 and 7 + 5, to 50, 24 on the grid. The page
        // header grows with it from 20 to 24.
        drag(designer, {pageHeader, {45, 12}}, {pageHeader, {50.2, 24.2}});
        // Pulls up the lower edge of the band, which stops at 7, where the remaining item ends.
        drag(designer, {detail, {150, 11}}, {detail, {150, 1}});
    });
    EXPECT_EQ(layout.pageHeader.items.at(0).rect, QRectF(15, 7, 35, 17));
    EXPECT_EQ(layout.pageHeader.height, 24);
    EXPECT_EQ(layout.detail.items.size(), 1);
    EXPECT_EQ(layout.detail.height, 7);
}

TEST_F(Designer, SeveralItemsAreAlignedStyledCopiedAndDeletedTogether)
{
    startFromTwoFields();
    const Layout layout = design([](Screen& designer) {
        // The frame is drawn upwards and need not enclose the items: it touches both, and both are
        // selected.
        drag(designer, {detail, {5, 9}}, {detail, {70, 3}});
        designer.click("Alinear abajo").click("Negrita").press(Qt::Key_Escape);
        // The first two keys move the items by 1.1 mm in all, 60 to 61.1, and Shift with Left
        // narrows them from 30 to 29.
        designer.press(Qt::Key_Right).press(Qt::Key_Right, ctrl).press(Qt::Key_Left, Qt::ShiftModifier);
        designer.press(Qt::Key_C, ctrl).press(Qt::Key_PageUp).press(Qt::Key_V, ctrl);
        // Tab picks the first item of the band, so the one at 61.1 remains. The undo and redo that
        // follow must end with the same item deleted.
        designer.press(Qt::Key_PageDown).press(Qt::Key_Tab).press(Qt::Key_Delete);
        designer.press(Qt::Key_Z, ctrl).press(Qt::Key_Y, ctrl);
        click(designer, {detail, {70, 4}});
        // From its top at 2 the item now reaches 14, which stretches the band from 10 to 14.
        designer.fill("Alto", "12");
    });
    ASSERT_EQ(layout.detail.items.size(), 1);
    EXPECT_EQ(layout.detail.items[0].rect, QRectF(61.1, 2, 29, 12));
    EXPECT_EQ(layout.detail.height, 14);
    // The pasted pair starts at the corner of the other band and keeps its distance of 50 mm.
    EXPECT_EQ(layout.pageHeader.items.at(0).rect, QRectF(0, 0, 29, 5));
    EXPECT_EQ(layout.pageHeader.items.at(1).rect, QRectF(50, 0, 29, 5));
    EXPECT_TRUE(layout.pageHeader.items[0].style.bold && layout.pageHeader.items[1].style.bold);
}

TEST_F(Designer, AMissingLayoutIsBuiltFromTheListOfNames)
{
    const Layout layout = design([&](Screen& designer) {
        const QPoint spot = pixelOf(canvasOf(designer), {detail, {30, 0}});
        QMimeData dragged;
        dragged.setData(Canvas::fieldMimeType, "apellid");
        // The two events stand in for a drag out of the list of names; as in a real one, the enter
        // comes before the drop.
        QDragEnterEvent enter{spot, Qt::CopyAction, &dragged, Qt::LeftButton, {}};
        QDropEvent drop{spot, Qt::CopyAction, &dragged, Qt::LeftButton, {}};
        QApplication::sendEvent(&canvasOf(designer), &enter);
        QApplication::sendEvent(&canvasOf(designer), &drop);
        designer.click("Buscar").type("nombres\n");

        designer.click("Grupo").type("curzo");
        EXPECT_TRUE(designer.shows("No existe el campo o valor «curzo» (posición 1)"));
        designer.fill("Agrupar por", "curso").click("Cada grupo en una página nueva");
        EXPECT_FALSE(designer.shows("No existe"));
        // Ctrl+A selects whatever the search box still holds, so the new name replaces it.
        designer.click("Texto").type("Curso: ").click("Buscar").press(Qt::Key_A, ctrl).type("nivel_c\n");
        designer.turnTo("Página").click("Horizontal").fill("Margen izquierdo", "20.5");

        const Printed sheets = expectPreview(user, "alumnos");
        designer.click("Vista previa");
        // Each course starts a new page, so the second student is on page 2.
        EXPECT_TRUE(sheets.page(2).shows({"Curso: 9no. Grado", "ZAMBRANO LUIS"}));
    });
    EXPECT_TRUE(layout.page.landscape);
    EXPECT_EQ(layout.page.margins.left(), 20.5);
    EXPECT_EQ(layout.detail.items.at(0).rect.left(), 30);
}

TEST_F(Designer, ANarrowerPageLeavesNoItemOutsideIt)
{
    startFromTwoFields();
    const Layout layout = design([](Screen& designer) {
        designer.turnTo("Página").fill("Margen izquierdo", "95").fill("Margen derecho", "65");
    });
    // Left edges and widths are halved, 60 to 30 and 30 to 15, while tops and heights stay. The
    // second item now ends at 45.
    EXPECT_EQ(layout.detail.items.at(0).rect, QRectF(5, 0, 15, 5));
    EXPECT_EQ(layout.detail.items.at(1).rect, QRectF(30, 2, 15, 5));
}

TEST_F(Designer, CancellingTheColourDialogLeavesEachItemItsOwnColour)
{
    LayoutItem red = newItem(Kind::Label, "Rojo");
    red.style.color = Qt::red;
    const Layout before{.detail = {.height = 9, .items = {red, newItem(Kind::Label, "Negro")}}};
    saveLayout(file(), before);
    const Layout after = design([&](Screen& designer) {
        designer.press(Qt::Key_A, ctrl);
        // The dialog opens inside the emit below, so its script must be waiting by then.
        user.expectForm("color", [](Screen& dialog) { dialog.press(Qt::Key_Escape); });
        auto* colours = designer.window().findChild<QComboBox*>("Color de letra");
        // Qt emits activated for a user's choice and not for an index set by code, so the test
        // emits it itself.
        Q_EMIT colours->activated(colours->findText("Otro…"));
    });
    EXPECT_TRUE(after == before);
}

TEST_F(Designer, NeitherWorkNorTheFileIsLostUnasked)
{
    files::write(file(), "{ roto");
    user.expectQuestion("No se puede abrir alumnos.json", Answer::No);
    print().design();
    EXPECT_EQ(files::read(file()), "{ roto");

    startFromTwoFields();
    const Layout layout = design([&](Screen& designer) {
        designer.click("Campo").type("1 +");
        user.expectMessage("incompleta");
        designer.click("Vista previa");
        // Answering No keeps the designer open, so the expression can still be completed to "1
        // +1".
        user.expectQuestion("Así no se podrá imprimir", Answer::No);
        designer.click("Salir").press(Qt::Key_Return).type("1");
        {
            // Makes saving fail for as long as this block lasts; the later save of the other
            // user's layout works again.
            const files::StepWatch fullDisk{[](const QString&) { throw Error{"Disco lleno"}; }};
            user.expectMessage("No se guardó alumnos.json. Disco lleno");
            designer.click("Guardar");
        }
        saveLayout(file(), {.summary = {33}});
        user.expectQuestion("Otro usuario cambió alumnos.json", Answer::No);
        EXPECT_TRUE(designer.closeBox().isOpen());

        user.expectQuestion("perder los cambios", Answer::Yes);
        for (QAction* action : designer.window().findChildren<QAction*>())
            if (action->text() == u"Salir sin guardar")
                action->trigger();
        EXPECT_FALSE(designer.isOpen());
    });
    // The other user's height is still in the file after leaving without saving.
    EXPECT_EQ(layout.summary.height, 33);
}

TEST_F(Designer, ALayoutOpenedWithoutItsScreenKeepsThatScreensValuesAndFindsItsTable)
{
    // The title names values that the opened layout's screen would supply. They must not be
    // reported as unknown here, unlike the misspelt pro_gia.
    saveLayout(file(), {.title = {.height = 9, .items = {newItem(Kind::Label, "{pro_guia} {otro.dato}")}},
                        .detail = {.height = 9,
                                   .items = {newItem(Kind::Label, "{est.apellid}: {nom_mat} {suple + 1}")}}});
    add(tables::G_MATES, {{mates::num_mat, "2026-0002"}, {mates::nom_mat, "FÍSICA"}, {mates::suple, 7}});
    user.expectChooser(file());
    user.expectForm("modi_repo", [&](Screen& designer) {
        designer.press(Qt::Key_Tab).press(Qt::Key_Return).press(Qt::Key_End).type(" {pro_gia}");
        // The text before the typing has 22 characters, the space and the brace take 23 and 24, so
        // the name begins at 25, counted from 1.
        EXPECT_TRUE(designer.shows("No existe el campo o valor «pro_gia» (posición 25)"));
        designer.press(Qt::Key_Z, ctrl);
        EXPECT_FALSE(designer.shows("No existe"));

        const Printed sample = expectPreview(user, "alumnos");
        designer.click("Vista previa");
        // The mark of 7 was added under the number of ZAMBRANO, so suple + 1 prints as 8.
        EXPECT_TRUE(sample.shows({"ZAMBRANO: FÍSICA 8"}));
    });
    reportDesigner(run);
}

} // namespace
} // namespace tavorin
