/*
 * Checks copying student photos to a drive, the sheet for identity cards and the desktop shortcut,
 * each opened from the UTILITARIOS menu. The fixture's students are numbered in the order they are
 * added, and those numbers name the photo files that the tests look for. Expectations are queued
 * before the click that triggers them, and results are read from the stick, the saved workbook or
 * the shortcut file.
 */
#include "core/rules/procedures.h"
#include "maintenance/rules/closing.h"
#include "maintenance/rules/photo_copy.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "support/saved_workbook.h"
#include "support/school.h"
#include "support/tools.h"

#include <QImage>

namespace tavorin {
namespace {

class Photos : public School, public testing::Test {
protected:
    Photos()
    {
        run.configuration.drives = {{u'E', stick.path()}};
        // The students get 2026-0001, 2026-0002 and 2026-0003 in this order. The if adds each of
        // them, but saves a photo only when the flag is set, so 2026-0002 has none.
        for (const auto& [surname, placement, photo] :
             {std::tuple{"VERA", "B1A", true}, {"ZAMBRANO", "B1A", false}, {"ALAVA", "B1B", true}})
            if (const Record student = addStudent(surname, "ANA", placement); photo)
                savePhoto(student[estno::num_mat]);
        // This student is in the course but has a blank in place of the class letter.
        addStudent("BLANCO", "RUTH", "B1 ");
    }

    void savePhoto(const QString& code)
    {
        // This runs once for each photo, so it must accept a folder that already exists.
        files::makeFolder(path("fotos"));
        QImage image{30, 40, QImage::Format_RGB32};
        image.fill(Qt::darkCyan);
        image.save(path("fotos/" + code + ".jpg"), "JPG");
    }

    TemporaryFolder stick;
};

TEST_F(Photos, TheClassGoesToItsFolderOnTheDriveAndAWholeCourseToTheCoursesFolder)
{
    user.expectForm("copia_foto", [&](Screen& form) {
        // The three fields are joined to check them at once: course B1, class A and drive C.
        EXPECT_EQ(form.text("cu_aux") + form.text("pa_aux") + form.text("desti"), "B1AC");
        form.fill("desti", "z");
        // Z is not among the configured drives, and its free space is reported as -1.
        user.expectMessage("Lo siento, pero no hay suficiente espacio libre\n-1");
        form.click("Cargar");
        form.fill("desti", "e");
        user.expectMessage("Comprobando espacio Libre");
        user.expectMessage("Copiado las fotos existentes");
        form.click("Cargar");
        // ZAMBRANO is in the same class but has no photo; she is passed over without a message.
        EXPECT_EQ(files::namesIn(stick.path("B1A")), QStringList{"2026-0001.jpg"});

        form.click("9no. (B2)");
        EXPECT_TRUE(form.hasFocus("pa_aux"));
        // An empty class letter means the whole course, so the folder is B1 and not B1A.
        form.click("8vo. (B1)").fill("pa_aux", "");
        user.expectMessage("Comprobando espacio Libre");
        user.expectMessage("Copiado las fotos existentes");
        form.click("Cargar");
        EXPECT_TRUE(form.isOpen());
    });
    choose("UTILITARIOS", "Copiar Fotos a Flash");
    // The photos of B1A and B1B end up together, again without an entry for the student who has
    // none.
    EXPECT_EQ(files::namesIn(stick.path("B1")), (QStringList{"2026-0001.jpg", "2026-0003.jpg"}));
    EXPECT_TRUE(tablesAreFree());
}

TEST_F(Photos, NothingThatCouldLeadElsewhereBecomesAPath)
{
    // Letters, digits and a hyphen pass; dots that climb, separators, blanks and empty text do
    // not.
    for (const auto& [text, safe] : std::vector<std::pair<QString, bool>>{{"B1", true},
                                                                          {"2026-0001", true},
                                                                          {"E", true},
                                                                          {"..", false},
                                                                          {"a/b", false},
                                                                          {"", false},
                                                                          {"B1 A", false},
                                                                          {"\\", false}})
        EXPECT_EQ(isSafePathPart(text), safe) << text.toStdString();

    // The bad code belongs to a student in the same class as VERA, who has a proper code and a
    // photo.
    addStudent("INTRUSO", "X", "B1A", {{estno::num_mat, "../../x"}});
    user.expectForm("copia_foto", [&](Screen& form) {
        form.fill("desti", "e");
        user.expectMessage("No se puede usar en una carpeta: ../../x");
        form.click("Cargar");
    });
    choose("UTILITARIOS", "Copiar Fotos a Flash");
    // One bad code stops the copy before the class folder is made, so VERA's photo is not copied
    // either.
    EXPECT_FALSE(files::exists(stick.path("B1A")));
}

TEST_F(Photos, TheIdCardSheetHasEachStudentOfTheClassWithHisPhoto)
{
    // The trailing blanks must be gone from the cell in row 3.
    run.settings.set(it::nombre, "COLEGIO UNO  ");
    run.settings.set(it::distrit, "11D01");
    user.expectForm("copia_foto", [&](Screen& form) {
        form.click("Enviar Foto a Excel");
        EXPECT_FALSE(form.isOpen());
    });
    choose("UTILITARIOS", "Copiar Fotos a Flash");

    const SavedWorkbook sheet{user.opened.last()};
    EXPECT_EQ(sheet["A1"], "Datos para CARNETIZACION");
    EXPECT_TRUE(sheet.cell("A1").bold && sheet.cell("A1").centred);
    EXPECT_EQ(sheet.cell("A1").font, "Arial");
    EXPECT_EQ(sheet.merges(), QStringList{"A1:F1"});
    EXPECT_EQ(sheet.row(2),
              (QStringList{"NUMERO", "NOMBRES COMPLETOS DEL ESTUDIANTES", "INSTITUCION EDUCATIVA",
                           "NOMBRE DISTRITO", "Nivel de Educación", "FOTOGRAFIA"}));
    // The sixth cell has no text because the picture lies over it. The student's number goes in a
    // seventh column, G, which has no heading.
    EXPECT_EQ(sheet.row(3), (QStringList{"1", "VERA ANA", "COLEGIO UNO", "11D01",
                                         niv_(run.settings, "B1").trimmed(), "", "2026-0001"}));
    EXPECT_EQ(sheet["B4"], "ZAMBRANO ANA");
    // Two heading rows and two students make four; ALAVA is in B1B and stays out.
    EXPECT_EQ(sheet.lastRow(), 4);
    EXPECT_EQ(sheet.pictures(), QStringList{"F3"});
    EXPECT_EQ(sheet.height(3), 80);
    // Without a photo the row keeps the ordinary height, the same as the unused row 5.
    EXPECT_EQ(sheet.height(4), sheet.height(5));
    EXPECT_EQ(sheet.width("C"), 45);
    EXPECT_EQ(sheet.cell("G3").kind, "text");
}

TEST_F(Photos, TheShortcutStartsThisProgramInThisFolderWhateverTheSectionIsCalled)
{
    // The quote, the semicolon and the # would matter to a shell or a quoted value, so they show
    // whether the section name can disturb the shortcut file.
    run.settings.set(it::seccion, "\"; rm -rf ../ #");
    // With the folder gone, the first message must be the one about creating it. The folder is
    // removed again at the end so that the next run starts the same way.
    QDir{shortcutFolder()}.removeRecursively();
    user.expectMessage("creado el directorio");
    user.expectMessage("Creado");
    choose("UTILITARIOS", "Crear Acceso Directo");
    EXPECT_TRUE(canChoose("UTILITARIOS", "Pack - Zap")); // the menu stays usable
    // The form is modeless, so choose returns while it is still open and the test drives it
    // directly instead of through a queued script.
    Screen shortcut = user.modeless("acceso");
    EXPECT_TRUE(
        shortcut.shows("Este proceso crea un acceso directo en el escritorio bajo la carpeta TAVORIN"));
    shortcut.click("Crear 2026-2027.lnk");
    EXPECT_FALSE(shortcut.isOpen());

    const QStringList made = files::namesIn(shortcutFolder());
    ASSERT_EQ(made.size(), 1);
    const QString file = files::resolve(shortcutFolder(), made[0]);
    // The validator prints nothing when the file is well formed.
    EXPECT_EQ(outputOf("desktop-file-validate", {file}), "");
    const QString contents = QString::fromUtf8(files::read(file));
    // The line breaks on both sides make sure that Path is a whole line with exactly this folder.
    EXPECT_TRUE(contents.contains("\nPath=" + run.folder.path() + "\n"));
    EXPECT_EQ(contents.count(u'\n'), 7);
    QDir{shortcutFolder()}.removeRecursively();
}

} // namespace
} // namespace tavorin
