/*
 * Covers the lists of teachers and staff, the assignment of subjects to teachers, and the upkeep
 * of those assignments. The scripts work the forms through the simulated user, while prints and
 * exported workbooks are read back as text and cells. Assignments repeat the names of their
 * teacher and subject beside the codes, so several tests change or delete a source record and then
 * compare whole rows. The expected row order follows the order in which the records were added.
 */
#include "settings/rules/personnel.h"

#include "support/printed.h"
#include "support/saved_workbook.h"
#include "support/school.h"

#include <QTextBlock>
#include <QTextBrowser>

namespace tavorin {
namespace {

using namespace pro_mat;

struct Personnel : testing::Test, School {
    Personnel()
    {
        // The forms print in these tests, so the artwork and the three layouts must be in place
        // before one opens.
        addArtwork();
        addLayouts(run, {"nom_pro", "pro_mat", "per_adm"});
    }

    void open(const QString& bar, const QString& form, User::Script script)
    {
        user.expectForm(form, std::move(script));
        choose("PERSONAL", bar);
    }

    QStringList assignments()
    {
        QStringList rows;
        // A row reads like 1|LUNA|B1 01|LENGUA|8vo.|A. Only the last digit of the teacher's code
        // is kept, so a test with ten teachers or more could not tell them all apart.
        for (const Record row : run.select(tables::G_PRO_MAT))
            rows << QStringList{row[cod_pro].right(1), row[nom_pro], row[cod_mat],
                                row[nom_mat],          row[curso],   row[paral]}
                        .join(u'|');
        return rows;
    }
};

TEST_F(Personnel, TeachersAreAddedOrderedPrintedAndExported)
{
    addTeacher("ZAPATA LUIS");
    open("Docentes", "f_profe", [&](Screen& list) {
        // Leaving the new teacher's form by Salir with nothing typed leaves no record behind, so
        // the list still has one row.
        user.expectForm("f_profe_add", [](Screen& form) { form.click("Salir"); });
        EXPECT_EQ(list.click("Agregar").rows(), 1);
        user.expectForm("f_profe_add", [&](Screen& form) {
            // The wrong number is reported but kept: it appears in the print and in the workbook
            // below.
            user.expectMessage("Cedula erronea 0710034060");
            form.type("0710034060\nLUNA ROSA\n072570000\n\n31/07/1980\n")
                .fill("Email", " Rosa@Correo.example");
            form.click("Salir");
        });
        list.click("Agregar").type("\nb1\na\n");
        EXPECT_EQ(list.click("cod_pro").cells("nombres"), (QStringList{"ZAPATA LUIS", "LUNA ROSA"}));

        // The print has to be expected before the click that starts it; its text can be asked for
        // afterwards.
        const Printed printed = expectPrint(user, "nom_pro");
        list.click("Imprimir");
        EXPECT_TRUE(
            printed.shows({"ZAPATA LUIS", "2 0710034060 LUNA ROSA 072570000 rosa@correo.example B1 A"}));
        // F1 opens the guide at its lines on the teachers.
        user.expectForm("manual", [](Screen& guide) {
            settle();
            const auto* page = guide.window().findChild<QTextBrowser*>();
            // A failed ASSERT leaves only this script, and the test itself goes on.
            ASSERT_TRUE(page);
            // Reads the block at the top left corner of the page, so the guide must have been
            // scrolled to the chapter and not merely contain it.
            EXPECT_TRUE(page->cursorForPosition({8, 8}).block().text().startsWith("PERSONAL › Docentes"));
        });
        EXPECT_FALSE(list.press(Qt::Key_F1).click("Enviar").isOpen());
    });

    const SavedWorkbook sheet{user.opened.last()};
    EXPECT_EQ(sheet["A1"] + u'|' + sheet["A3"] + u'|' + sheet["O5"],
              "COLEGIO DE PRUEBA|Año Lectivo: 2026-2027|eMail");
    // Headings stand in row 5 and teachers from row 6 on, so the second teacher is in row 7. The
    // address is the fifteenth cell, column O, under the heading checked above.
    EXPECT_EQ(sheet.row(7), (QStringList{"0710034060", "LUNA ROSA", "", "", "", "072570000", "", "1980-07-31",
                                         "", "", "", "", "", "", "rosa@correo.example"}));
    EXPECT_TRUE(sheet.cell("A5").bold && !sheet.cell("A6").bold);
}

TEST_F(Personnel, StaffKeepsTheOrderInWhichItWasAdded)
{
    user.desktopOpens = false;
    open("Administrativo", "f_admin", [&](Screen& list) {
        // With an empty list neither button opens a form or asks a question.
        list.click("Editar").click("Borrar");
        for (const char* keys : {"0123\nVERA JUAN", "", "0456\nABAD EVA"}) {
            // The script refers to the loop's variable, which is sound because the click below
            // runs it within the same round.
            user.expectForm("f_admin_add", [&](Screen& form) { form.type(keys).press(Qt::Key_Escape); });
            list.click("Agregar");
        }
        EXPECT_EQ(list.cells("nombres"), (QStringList{"VERA JUAN", "", "ABAD EVA"}));
        // Escape kept the blank record in the list; opening it again and leaving by Salir removes
        // it, so the print numbers ABAD EVA as 2.
        user.expectForm("f_admin_add", [](Screen& form) { form.click("Salir"); });
        list.clickCell(1, "cedula").click("Editar");

        const Printed printed = expectPrint(user, "per_adm");
        list.click("Imprimir");
        EXPECT_TRUE(printed.shows({"1 0123 VERA JUAN", "2 0456 ABAD EVA"}));
        user.expectQuestion("Seguro de Eliminar Profesor ?0456ABAD EVA", Answer::Yes);
        EXPECT_EQ(list.click("Borrar").rows(), 1);
        user.expectMessage("no tiene EXCEL");
        // The form closes even when the workbook could not be shown.
        EXPECT_FALSE(list.click("Enviar").isOpen());
    });

    user.desktopOpens = true;
    open("Administrativo", "f_admin", [](Screen& list) { list.click("Enviar"); });
    EXPECT_EQ(SavedWorkbook{user.opened.last()}.row(6), (QStringList{"0123", "VERA JUAN"}));
}

TEST_F(Personnel, SubjectsAreAssignedTeacherByTeacher)
{
    const Record rosa = addTeacher("LUNA ROSA");
    addTeacher("ZAPATA LUIS", {{cod_ext, "002"}});
    assign(rosa, addSubject("B1 01", "LENGUA"), "C");
    addSubject("D1A01", "CIENCIAS", {{mater::subg, "S"}});
    addSubject("D1A01A1", "FÍSICA", {{mater::descrip, "GENERAL"}});

    open("Carga Horaria", "f_pro_mat", [&](Screen& form) {
        Screen load = form.grid(2);
        // D1A01 carries S and is not offered, while its part D1A01A1 is.
        EXPECT_EQ(form.click("1er. curso").openList(), QStringList{"D1A01A1"});
        form.pick("FÍSICA").click("Agregar Materia").click("Paralelo").type("b").click("Agregar Materia");
        EXPECT_EQ(load.cells("Paral"), (QStringList{"C", "A", "B"}));
        const Printed printed = expectPreview(user, "pro_mat");
        form.click("Imprimir");
        EXPECT_TRUE(printed.shows({"1 LUNA ROSA B1 01 LENGUA 8vo. C 001", "Total de asignaciones: 3"}));

        user.expectQuestion("Seguro de Eliminar materia ?\nD1A01A1 FÍSICA\n1.B. paralelo: B", Answer::Yes);
        form.pick("Codigo:", "B").click("Borrar Materia");
        // The second teacher has no assignment yet, so Borrar Materia asks nothing. Subject and
        // parallel are still chosen from before, and Agregar Materia gives her FÍSICA in B.
        form.clickCell(1, "DOCENTES").click("Borrar Materia").click("Agregar Materia");
        EXPECT_EQ(load.cells("Ext"), QStringList{"002"});
        EXPECT_EQ(form.clickCell(0, "DOCENTES").text("nom_aux"), "LENGUA");
        EXPECT_TRUE(form.press(Qt::Key_Escape).isOpen());
        form.click("Salir");
    });
    EXPECT_EQ(assignments(),
              (QStringList{"1|LUNA ROSA|B1 01|LENGUA|8vo.|C", "1|LUNA ROSA|D1A01A1|FÍSICA|1.B.|A",
                           "2|ZAPATA LUIS|D1A01A1|FÍSICA|1.B.|B"}));
    // The description is copied from the subject into both remaining FÍSICA rows.
    EXPECT_EQ(run.open(tables::G_PRO_MAT).count(descrip == "GENERAL"), 2);
}

TEST_F(Personnel, RefreshingBlanksNamesAndOrganisingBlanksCodes)
{
    const Record stays = addTeacher("LUNA");
    const Record leaves = addTeacher("VERA");
    const Record dropped = addSubject("B1 01", "LENGUA");
    const Record part = addSubject("B1 01A1", "LECTURA");
    assign(stays, dropped);
    assign(leaves, part);
    assign(stays, addSubject("B1 02", "ARTES", {{mater::subg, "S"}}));
    dropped.markDeleted();
    leaves.markDeleted();
    part.set(nom_mat, "ORTOGRAFÍA");

    refreshAssignments(run.folder);
    // Refreshing takes the names anew from teachers and subjects: a deleted source leaves a blank
    // name, a renamed one its new name. The codes stay.
    EXPECT_EQ(assignments(), (QStringList{"1|LUNA|B1 01||8vo.|A", "2||B1 01A1|ORTOGRAFÍA|8vo.|A",
                                          "1|LUNA|B1 02|ARTES|8vo.|A"}));
    organiseAssignments(run.folder, run.select(tables::G_PRO_MAT));
    // Organising then clears the whole subject where it was deleted, and the teacher's code where
    // the teacher was. B1 02, marked S, keeps its code and parallel but loses name and course.
    EXPECT_EQ(assignments(), (QStringList{"1|LUNA||||", "||B1 01A1|ORTOGRAFÍA|8vo.|A", "1|LUNA|B1 02|||A"}));
}

TEST_F(Personnel, TheViewerRemovesErrorsWithinItsFilterAndPacksWhenAlone)
{
    const Record vera = addTeacher("VERA");
    const Record gone = addTeacher("ABAD");
    assign(vera, addSubject("B1 01", "LENGUA"));
    assign(gone, addSubject("B1 01A1", "LECTURA"));
    assign(gone, addSubject("B2 01", "ARTES"));
    gone.markDeleted();
    const auto removeErrors = [&](Screen& form, Answer answer, const char* outcome) {
        user.expectQuestion("Seguro de Eliminar todos los errores", answer);
        user.expectMessage(outcome);
        EXPECT_FALSE(form.click("Eliminar Errores").isOpen());
    };

    // A second opening of the table keeps the viewer from packing it until the reset further down.
    std::optional<Table> elsewhere = DataFolder{path()}.open(tables::G_PRO_MAT);
    open("Ver Relación Docente", "f_pro_mat_ver", [&](Screen& form) {
        EXPECT_EQ(form.click("Apellidos").click("Ordenar").cells("nom_mat"),
                  (QStringList{"LECTURA", "ARTES", "LENGUA"}));
        user.expectQuestion("Seguro de Eliminar\nB1 01A1\nLECTURA", Answer::No);
        EXPECT_EQ(form.click("Eliminar Registro").currentRow(), 1);
        user.expectMessage("Proceso terminado");
        // The filter leaves the two rows of 8vo., so the row for ARTES in 9no. survives the
        // removal although its teacher is gone.
        EXPECT_EQ(form.click("Organizar").click("Filtrar").rows(), 2);
        removeErrors(form, Answer::Yes, "otro usuario activo");
    });
    // The removed row is only marked, and recordCount still includes it.
    EXPECT_EQ(elsewhere->recordCount(), 3);

    elsewhere.reset();
    open("Ver Relación Docente", "f_pro_mat_ver",
         [&](Screen& form) { removeErrors(form, Answer::No, "Proceso ok"); });
    EXPECT_EQ(run.open(tables::G_PRO_MAT).recordCount(), 2);
    EXPECT_EQ(assignments(), (QStringList{"1|VERA|B1 01|LENGUA|8vo.|A", "||B2 01|ARTES|9no.|A"}));
}

} // namespace
} // namespace tavorin
