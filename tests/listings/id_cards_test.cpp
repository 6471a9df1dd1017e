/*
 * Drives the identity card and master file screens over a temporary school that has real JPG files
 * and layouts. Records are added first, then a script works the form's filters and buttons, and
 * the checks read both the grid and the stored records. Prints and previews are announced before
 * the click that produces them, and their content is examined after it.
 */
#include "core/rules/institution.h"
#include "platform/base/files.h"
#include "support/printed.h"
#include "support/school.h"
#include "support/screen.h"

#include <QImage>

namespace tavorin {
namespace {

using namespace estno;
using L = QStringList;

struct IdCards : testing::Test, School {
    IdCards()
    {
        addArtwork();
        addLayouts(run, {"carne*", "foto", "arch_m*"});
        // QImage::save creates no folders, so without this one every photo would fail to save.
        files::makeFolder(path("fotos"));
    }

    // The file is named after the student's num_mat, which ties a photo to its record. A failed
    // ASSERT leaves only this function, not the test that called it.
    void savePhoto(const Record& student, QSize size)
    {
        QImage photo{size, QImage::Format_RGB32};
        photo.fill(Qt::darkCyan);
        ASSERT_TRUE(photo.save(path("fotos/" + student[num_mat] + ".JPG"), "JPG"));
    }
};

TEST_F(IdCards, ThePhotoCheckFlagsOnlyPhotosOfTheRightSizeAndTheCardFollowsTheRowLastEntered)
{
    // One student for each outcome: the right size, the sides swapped, one pixel too wide, no file
    // at all, and a right photo for someone not enrolled. CASTRO and DAVILA start with "S", so the
    // check has to clear old flags as well as set new ones.
    const Record right = addStudent("ARIAS", "ANA", "B1A");
    const Record turned = addStudent("BONILLA", "LUIS", "B1A");
    const Record wide = addStudent("CASTRO", "EVA", "B1A", {{si_no, "S"}});
    const Record none = addStudent("DAVILA", "JOSE", "B1A", {{si_no, "S"}});
    const Record gone = addStudent("ESTRADA", "PIA", "B1A", {{matri, "X"}});
    savePhoto(right, {130, 154});
    savePhoto(turned, {154, 130});
    savePhoto(wide, {131, 154});
    savePhoto(gone, {130, 154});

    user.expectForm("carne", [&](Screen& screen) {
        EXPECT_EQ(screen.rows(), 4); // the enrolled
        screen.click("Buscar foto");
        EXPECT_EQ(screen.rows(), 5); // now every student
        // The records made before the form opened are read again here and show what the button has
        // just stored.
        EXPECT_EQ((L{right[si_no].text(), turned[si_no].text(), wide[si_no].text(), none[si_no].text(),
                     gone[si_no].text()}),
                  (L{"S", "", "", "", "S"}));
        screen.click("Si");
        EXPECT_EQ(screen.cells("Num_Mat"), (L{right[num_mat], gone[num_mat]}));

        // The last row entered had a photo: the card with photo, for one student.
        screen.clickCell(0, "cur");
        // Returned before there is anything to read; it has its text only once the click below has
        // printed.
        const Printed withPhoto = expectPrint(user, "carne_b");
        screen.click("Carné Básica");
        EXPECT_TRUE(withPhoto.has("ARIAS"));
        EXPECT_FALSE(withPhoto.has("ESTRADA"));

        // Without: the card without photo, for as many as are asked and the list has.
        screen.click("NO").clickCell(0, "cur");
        // Forty is far more than the three students without a valid photo, so the list sets the
        // number of cards.
        screen.fill("can_aux Básica", "40");
        const Printed without = expectPrint(user, "carne_b1");
        screen.click("Carné Básica");
        EXPECT_TRUE(without.shows({"BONILLA", "CASTRO", "DAVILA"}));
    });
    choose("LISTADOS", "Carné");
}

TEST_F(IdCards, ThePhotoSheetRunsRestartAtTheFirstRow)
{
    // The two-digit numbers keep the names in numeric order when sorted as text, so row n of the
    // grid is APELLIDO n.
    for (int student = 1; student <= 15; ++student)
        addStudent(QString{"APELLIDO%1"}.arg(student, 2, 10, QChar{'0'}), "NOMBRE", "B1A");
    user.expectForm("carne", [&](Screen& screen) {
        EXPECT_FALSE(screen.isEnabled("Foto Carné"));
        // A blank parallel stands for every parallel of the course. The photo button comes on with
        // the filter and goes off with it.
        screen.fill("año :", "B1").fill("paral :", " ").click("Filtrar");
        EXPECT_TRUE(screen.isEnabled("Foto Carné"));
        screen.fill("Cantidad", "2").fill("Cantidad fotos", "10").clickCell(4, "cur");
        // One click yields two previews, so both are announced before it, in order. Two runs of
        // ten from row index 4 give 05 to 14, and then 01 to 10: the second run neither goes on
        // from 15 nor starts again at 05.
        const Printed first = expectPreview(user, "foto");
        const Printed second = expectPreview(user, "foto");
        screen.click("Foto Carné");
        EXPECT_TRUE(first.shows({"APELLIDO05", "APELLIDO14"}));
        EXPECT_FALSE(first.has("APELLIDO04") || first.has("APELLIDO15"));
        EXPECT_TRUE(second.shows({"APELLIDO01", "APELLIDO10"}));
        EXPECT_FALSE(second.has("APELLIDO11"));
        screen.click("Quitar filtro");
        EXPECT_FALSE(screen.isEnabled("Foto Carné"));
    });
    choose("LISTADOS", "Carné");
}

TEST_F(IdCards, TheMasterFileSumsTheAveragesAndShowsTheDisabilityCards)
{
    // The five grades add up to 8.50 + 9.00 + 9.25 + 8.75 + 9.50 = 45, printed below with three
    // decimals as a sum, not a mean.
    const Record first = addStudent("ZAPATA", "ANA", "B1A",
                                    {{nota(1), 8.5_grade},
                                     {nota(2), 9_grade},
                                     {nota(3), 9.25_grade},
                                     {nota(4), 8.75_grade},
                                     {nota(5), 9.5_grade},
                                     {ap_re, "A"}});
    addStudent("ALBAN", "LUIS", "B1B", {{ap_re, "C"}});
    addStudent("MERA", "EVA", "D1A", {{cod_ext, "002"}, {ap_re, "P"}});
    add(tables::G_DOBE,
        {{dobe::num_mat, first[num_mat]}, {dobe::n_carne, "CD-0912"}, {dobe::capacidad, "VISUAL"}});
    // With this setting and an account of type "S", "Aprob/Rep" must be off while "Datos" and
    // "Notas" stay on. Both are in place before the form opens.
    run.settings.set(it::bloqueo, QString{"SI"});
    logInAs(addAccount("SEC", "S"));

    user.expectForm("arch_m", [&](Screen& screen) {
        EXPECT_EQ(screen.cell(0, "Capacidad"), "VISUAL");
        EXPECT_EQ(screen.cell(1, "Carné"), "");
        // "A" and "P" have a word of their own, while ALBAN's "C" shows as blank.
        EXPECT_EQ((L{screen.cell(0, "apr_rep"), screen.cell(1, "apr_rep"), screen.cell(2, "apr_rep")}),
                  (L{"Aprobado", "", "Pendiente"}));
        EXPECT_FALSE(screen.isEnabled("Aprob/Rep"));
        EXPECT_TRUE(screen.isEnabled("Datos") && screen.isEnabled("Notas"));

        const Printed averages = expectPrint(user, "arch_m2");
        screen.click("Notas");
        EXPECT_TRUE(averages.shows({"ZAPATA ANA", "8.50 9.00 9.25 8.75 9.50 45.000"}));

        screen.fill("año :", "B1").fill("paral :", " ").click("Filtrar");
        // Sorted by name once filtered: before that, ZAPATA was in row 0 and ALBAN in row 1.
        EXPECT_EQ(screen.cells("Apellidos - Nombres"), (L{"ALBAN LUIS", "ZAPATA ANA"}));

        screen.pick("Filtrar Ext", "001");
        user.expectMessage("No existe curso / paralelo: D3 A");
        screen.fill("año :", "D3").fill("paral :", "A").click("Filtrar");
        screen.click("Quitar filtro");
        // The third row is MERA, of campus 002, whom the choice of "001" would leave out.
        EXPECT_EQ(screen.rows(), 3); // the campus filter went with the message
    });
    choose("LISTADOS", "Para Archivo Maestro");
}

TEST_F(IdCards, AFolderWithoutDisabilityCardsOpensTheMasterFileAndCreatesNone)
{
    addStudent("ZAPATA", "ANA", "B1A");
    // Both spellings are removed, because on a file system that tells capitals apart they are two
    // different files.
    files::remove(path("g_dobe.dbf"));
    files::remove(path("G_DOBE.dbf"));
    user.expectForm("arch_m", [&](Screen& screen) { EXPECT_EQ(screen.cell(0, "Carné"), ""); });
    choose("LISTADOS", "Para Archivo Maestro");
    // Checked after the form has been used, since opening a missing table could have left an empty
    // one behind.
    EXPECT_FALSE(run.folder.has(tables::G_DOBE));
}

} // namespace
} // namespace tavorin
