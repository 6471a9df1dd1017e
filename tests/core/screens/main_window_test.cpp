/*
 * Drives the main window and its UTILITARIOS entries by key, mouse and menu name, then the viewer
 * for the regulation PDF. Tests that install their own entries use small lambdas that change the
 * run or note what they saw, so that the window's reaction can be checked alone. The others go
 * through the school's menu and compare the messages, forms and files opened with what was
 * expected beforehand.
 */
#include "core/screens/main_window.h"

#include "core/screens/document_viewer.h"
#include "platform/base/files.h"
#include "support/school.h"

#include <QMenuBar>
#include <QPainter>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPdfWriter>
#include <QTest>

namespace tavorin {
namespace {

using testing::ElementsAre;

struct MainMenu : testing::Test, School {};

TEST_F(MainMenu, WorksFromTheKeyboardAndFollowsTheRun)
{
    addArtwork();
    MainWindow window{run};
    window.installMenu({{Entry::exten,
                         [](tavorin::Run& run) {
                             run.campus = {"002", "NORTE"};
                         }},
                        {Entry::mater_ver, [](tavorin::Run& run) { run.settings.set(it::cerrado, "SI"); }}});
    window.show();
    // Key clicks reach menus and shortcuts only in an active window, so nothing is pressed before
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const Screen screen{window};
    screen.photograph();
    EXPECT_EQ(screen.caption(), "MATUTINA 2026-2027 ver.04/oct/16");
    EXPECT_TRUE(screen.shows("COLEGIO DE PRUEBA") && screen.shows("Año Lectivo :2026-2027"));

    // The same shortcut is pressed twice. Without the permission it must leave the campus alone,
    // and with it the entry runs and the window shows the new campus with no further refresh()
    // from the test.
    run.account.gen = false;
    window.refresh();
    QTest::keyClick(&window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(screen.shows("002 NORTE"));
    run.account.gen = true;
    window.refresh();
    QTest::keyClick(&window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(screen.shows("002 NORTE"));

    const auto firstBarOf = [&](Qt::Key pad) {
        QTest::keyClick(&window, pad, Qt::AltModifier);
        // A failed ASSERT leaves only this lambda, not the test, but it does keep the next line
        // from sending a key to a null popup.
        ASSERT_TRUE(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    };
    // The first bar of this pad was given no action by installMenu, so choosing it must bring up
    // the message.
    user.expectMessage("Opción aún no disponible");
    firstBarOf(Qt::Key_P);
    const QAction* closingPad = window.menuBar()->actions().at(6);
    EXPECT_TRUE(closingPad->isEnabled());
    // Its entry sets cerrado to SI, and the pad at index 6 must then be disabled without an
    // explicit refresh().
    firstBarOf(Qt::Key_M);
    EXPECT_FALSE(closingPad->isEnabled());
}

// A pad that runs its entry at once must not stay lit behind the screen that it opened.
TEST_F(MainMenu, APadWithoutBarsLetsGoOfTheMenuBarBeforeItsScreen)
{
    MainWindow window{run};
    // Read inside the entry, while its screen would be open. As null is also the starting value,
    // ran tells a pad that was let go from an entry that never ran.
    const QAction* lit = nullptr;
    bool ran = false;
    window.installMenu({{Entry::closeYear,
                         [&](tavorin::Run&) {
                             ran = true;
                             lit = window.menuBar()->activeAction();
                         }},
                        {Entry::mater_ver, [](tavorin::Run&) {}}});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(ran);
    EXPECT_EQ(lit, nullptr);

    // Nor may the bar be left half open, so that merely passing over a pad would drop its menu.
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QMenuBar& bar = *window.menuBar();
    // Passing the mouse over a pad drops its menu only while the bar is still active, so a popup
    // here would show that the bar had not been released.
    QTest::mouseMove(&bar, bar.actionGeometry(bar.actions().at(0)).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Screens with long grids grow on a main window of more than 40 text rows: not on the smallest
// desktop that we serve, and on a tall one.
TEST_F(MainMenu, TellsTheRunHowManyTextRowsItHas)
{
    MainWindow window{run};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto& [height, grows] : {std::pair{600, false}, {1100, true}}) {
        window.resize(1024, height);
        // Lets the pending resize be handled before largo is read.
        QTest::qWait(0);
        EXPECT_EQ(run.largo > 40, grows) << height << " pixels give " << run.largo;
    }
}

TEST_F(MainMenu, OffersTheGuideUnlessTheSchoolHasAManual)
{
    user.expectForm("manual", [](Screen& guide) { EXPECT_TRUE(guide.shows("Genera Materia-Estudiante")); });
    choose("UTILITARIOS", "Manual en Linea");

    // The file is empty because its presence alone decides. Once it exists the guide must not
    // appear, not even when the desktop fails to open the manual.
    files::write(path("TAVORIN.CHM"), "");
    user.desktopOpens = false;
    user.expectMessage("No se pudo abrir");
    choose("UTILITARIOS", "Manual en Linea");
    EXPECT_THAT(user.opened, ElementsAre(path("TAVORIN.CHM")));
}

TEST_F(MainMenu, SaysWhyOutsideHelpDidNotStart)
{
    user.expectMessage("No se encuentra Carpeta AMMYY");
    choose("UTILITARIOS", "Acceso Remoto  AMMYY");

    files::makeFolder(path("TeamViewer"));
    // The file exists but cannot be started, which separates this message from the one for a
    // missing folder.
    files::write(path("TeamViewer/TeamViewerQS.exe"), "not a program");
    user.expectMessage("No se pudo abrir");
    choose("UTILITARIOS", "Acceso Remoto TeamViewer");

    // A local port where no server is expected stands in for a lost connection, so the page must
    // not be opened.
    run.configuration.connectionCheck = "http://127.0.0.1:1";
    user.expectMessage("no encuentro conección a internet");
    choose("UTILITARIOS", "Visitar Web");
    EXPECT_TRUE(user.opened.isEmpty());
}

TEST_F(MainMenu, TheAboutBoxHoldsNothingUp)
{
    addArtwork();
    choose("UTILITARIOS", "Acerca del Programa");
    // The menu choice has already returned while the box is still open, which a modal form would
    // not allow.
    EXPECT_TRUE(user.modeless("acerca").shows("Tavorin Escolar"));
    user.modeless("acerca").click("Salir");
    EXPECT_FALSE(user.hasModeless("acerca"));
}

TEST(DocumentViewer, ShowsTheRegulationAtThePageAsked)
{
    School school;
    const QString path = school.path("Manuales/Reglamento_LOEI.pdf");
    school.user.expectMessage("Archivo no existe …" + path);
    verReglamento(school.run, 3);
    {
        // The inner block ends the painter first and then the writer, which completes the PDF
        // before the viewer reads it.
        QPdfWriter writer{path};
        QPainter painter{&writer};
        for (int page = 1; page <= 5; ++page) {
            painter.drawText(1000, 1000, QString{"Página %1"}.arg(page));
            writer.newPage();
        }
    }
    school.user.expectForm("pdf", [&](Screen& viewer) {
        QPdfView* view = viewer.window().findChild<QPdfView*>();
        EXPECT_EQ(viewer.caption(), path + "#page=3&zoom=80");
        // The navigator counts pages from zero, so page 3 is 2, and a zoom of 80 in the caption is
        // a factor of 0.8.
        EXPECT_EQ(view->pageNavigator()->currentPage(), 2);
        EXPECT_EQ(view->zoomFactor(), 0.8);
        for (int step = 0; step < 3; ++step)
            viewer.press(Qt::Key_PageDown);
        EXPECT_GT(view->pageNavigator()->currentPage(), 2);
        // Goes back to the page asked for after the reader has moved away from it.
        viewer.click("Ver");
        EXPECT_EQ(view->pageNavigator()->currentPage(), 2);
        EXPECT_FALSE(viewer.press(Qt::Key_Escape).isOpen());
    });
    verReglamento(school.run, 3);
}

} // namespace
} // namespace tavorin
