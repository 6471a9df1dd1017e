/*
 * Checks that the file chooser opened from Qt's print dialog speaks Spanish and writes dates day
 * first. The test prepares a folder with one subfolder and one dated file, opens the chooser
 * through the print dialog's button and collects its title and rows from a timer, because the
 * chooser blocks the click that opens it. The expected words come from Qt's own Spanish catalogue.
 */
#include "support/screen.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <gtest/gtest.h>

#include <map>

namespace tavorin {
namespace {

// What the chooser shows of each entry of its folder: name, size, type and date.
std::map<QString, QStringList> rowsOf(QFileDialog& chooser)
{
    chooser.setViewMode(QFileDialog::Detail);
    auto* list = chooser.findChild<QTreeView*>("treeView");
    if (!list)
        return {};
    const QAbstractItemModel& model = *list->model();
    const auto rows = [&] { return model.rowCount(list->rootIndex()); };
    // The chooser's model reads the folder in the background, so the rows arrive late. If two
    // never come, the empty map makes the caller's size check fail.
    if (!QTest::qWaitFor([&] { return rows() == 2; }))
        return {};
    std::map<QString, QStringList> shown;
    for (int row = 0; row < rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(list->rootIndex()); ++column)
            cells << model.index(row, column, list->rootIndex()).data().toString();
        shown[cells.front()] = cells;
    }
    return shown;
}

// Tests run as on a desktop in no language but C (tests/support/main.cpp): Qt's own dialogs must still
// speak Spanish, and write dates as Ecuador does.
TEST(SpanishDialogs, ThePrintDialogsFileChooserNamesFoldersAndDatesInSpanish)
{
    ASSERT_EQ(qgetenv("LANG"), "C.UTF-8");
    // Loaded but not installed, so it supplies expected words without translating the dialogs
    // itself.
    QTranslator spanish;
    ASSERT_TRUE(spanish.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    const QString folder = spanish.translate("QFileDialog", "Folder");
    // An untranslated word would let an English dialog pass.
    ASSERT_FALSE(folder.isEmpty() || folder == "Folder");

    const QTemporaryDir root;
    QDir{root.path()}.mkdir("cartas");
    QFile file{root.filePath("lista.pdf")};
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    // Setting the time needs an open file, and Append keeps the content that WriteOnly would cut
    // off. The time is set after the writing is over, since a later write would change it.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.setFileTime(QDateTime{QDate{2026, 12, 30}, QTime{9, 15}}, QFileDevice::FileModificationTime);
    file.close();

    QPrinter printer;
    printer.setOutputFileName(root.filePath("lista.pdf"));
    QPrintDialog dialog{&printer};
    dialog.show();
    auto* browse = dialog.findChild<QToolButton*>("fileBrowser");
    ASSERT_TRUE(browse && browse->isEnabled());

    QString title;
    std::map<QString, QStringList> rows;
    // Queued before the click, because the click does not return while the chooser is open; the
    // timer fires inside the chooser's own event loop.
    QTimer::singleShot(0, [&] {
        (void)QTest::qWaitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); });
        if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            title = chooser->windowTitle();
            rows = rowsOf(*chooser);
            if (const QString picture = galleryPath("print_file_chooser.png"); !picture.isEmpty())
                chooser->grab().save(picture);
            // Ends that loop, so that click can return.
            chooser->reject();
        }
    });
    browse->click();

    EXPECT_EQ(title, spanish.translate("QPrintDialog", "Print To File ..."));
    ASSERT_EQ(rows.size(), 2);
    // value gives an empty string for a column that is lacking, so a short row fails the check
    // instead of crashing.
    EXPECT_EQ(rows["cartas"].value(2), folder);
    EXPECT_EQ(rows["lista.pdf"].value(3), "30/12/26 09:15");
}

} // namespace
} // namespace tavorin
