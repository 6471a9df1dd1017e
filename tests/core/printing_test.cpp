/*
 * Sends layouts through preview, printer and PDF, then reads the text of the result back. Answers
 * to windows, messages and the printer chooser are queued before the call that opens them, in the
 * order they will appear. Small layouts written by the tests show where a value comes from, and
 * the shipped ones show whole pages. The remaining tests cover what is refused, and how printers
 * and layouts are chosen from the menu.
 */
#include "core/screens/printing.h"

#include "core/layouts/shipped.h"
#include "core/screens/layout_editor.h"
#include "platform/base/files.h"
#include "support/printed.h"
#include "support/school.h"

#include <QSpinBox>

namespace tavorin {
namespace {

// School comes before the members among the things constructed, so run exists by the time the view
// below is selected from it.
class Printing : public testing::Test, protected School {
protected:
    Printing()
    {
        addLayouts(run, {"alumnos"});
        for (const char* surname : {"ANDRADE", "BRAVO", "CUEVA", "DÁVILA"})
            addStudent(surname, "ANA");
    }

    // Saves a layout with a single detail band, repeated for each record. The height decides how
    // many records fit on a page.
    void writeLayout(const QString& name, const QString& wording, double height = 6)
    {
        saveLayout(path(layoutFile(name)),
                   {.detail = {height, {}, {{.rect = {0, 0, 180, 5}, .text = wording}}}});
    }

    // Every call writes the same out.pdf, so the text has to be read before the next call replaces
    // it.
    QString textOf(const Print& print)
    {
        EXPECT_TRUE(print.toPdf(path("out.pdf")));
        return Printed::fromFile(path("out.pdf")).text();
    }

    // Initialised before the constructor body adds the four students, yet the tests reach them
    // through it: students.at(1) is BRAVO.
    View students = run.select(tables::G_ESTNO);
};

TEST_F(Printing, PreviewsAndThenPrintsAfterThePrompt)
{
    addArtwork();
    // Taken before anything is shown, and holds text once print() has opened the preview. It must
    // not be read earlier.
    const Printed previewed = expectPreview(user, "alumnos");
    user.expectPrinter(path("paper.pdf"));
    EXPECT_TRUE(Print(run, "alumnos", students).print());

    EXPECT_TRUE(previewed.shows({"COLEGIO DE PRUEBA", "1 2026-0001 ANDRADE ANA", "4 2026-0004 DÁVILA ANA",
                                 "Total de estudiantes: 4", "Página 1 de 1"}));
    EXPECT_TRUE(Printed::fromFile(path("paper.pdf")).has("4 2026-0004 DÁVILA ANA"));
}

// Without the crest, with nobody to list, and with names longer than any column.
TEST_F(Printing, TheListPrintsSensiblyWhateverItIsGiven)
{
    // A table with the right fields and no rows: heading, column titles, total and footer must
    // still print.
    EXPECT_TRUE(Print(run, "alumnos", Table::inMemory(students.table().fields()), {}).toPdf(path("out.pdf")));
    EXPECT_TRUE(Printed::fromFile(path("out.pdf"))
                    .shows({"COLEGIO DE PRUEBA", "Nómina de estudiantes", "Apellidos y nombres",
                            "Total de estudiantes: 0", "Loja, 9 de diciembre de 2026 Página 1 de 1"}));

    const QString surnames = "VILLAVICENCIO DE LOS ÁNGELES";
    const QString names = "MARÍA DEL PERPETUO SOCORRO";
    addStudent(surnames, names);
    const Printed list = expectPreview(user, "alumnos");
    Print{run, "alumnos", run.select(tables::G_ESTNO)}.preview();
    // The fifth row is matched up to its number, since the long name is broken over lines. Its
    // words are then looked for one by one.
    EXPECT_TRUE(list.shows({"4 2026-0004 DÁVILA ANA", "5 2026-0005", "Total de estudiantes: 5"}));
    for (const QString& word : (surnames + u' ' + names).split(u' '))
        EXPECT_TRUE(list.has(word)) << word.toStdString(); // in two lines of smaller type
}

TEST_F(Printing, ThePreviewTurnsPagesAndPrintsOnRequest)
{
    // At a height of 200 each student fills a page, which gives the four pages counted at the end.
    writeLayout("hojas", "{apellid}", 200);
    user.expectForm("ver_repo", [](Screen& preview) {
        const QSpinBox& page = *preview.window().findChild<QSpinBox*>();
        EXPECT_EQ(preview.caption(), "Ver Reporte - imp/hojas.json");
        // End goes to page 4 and PageUp back to 3; the Plus key must not change the page.
        preview.press(Qt::Key_End).press(Qt::Key_PageUp).press(Qt::Key_Plus);
        EXPECT_EQ(page.value(), 3);
        // Pressed while page 3 is showing, but all four pages are printed.
        preview.click("Imprimir");
    });
    user.expectPrinter(path("paper.pdf"));
    Print{run, "hojas", students}.preview();

    EXPECT_EQ(Printed::fromFile(path("paper.pdf")).pages(), 4);
}

TEST_F(Printing, FeedsChosenRowsValuesRelatedRecordsAndProcedures)
{
    writeLayout("filas", "{apellid}");
    // Two records counted from the second student. Below, a count of 9 simply stops at the last
    // record, and the filter applies before counting.
    EXPECT_EQ(textOf(Print{run, "filas", students}.next(2, students.at(1))), "BRAVO CUEVA");
    EXPECT_EQ(textOf(Print{run, "filas", students}.where(estno::apellid != "BRAVO").next(9, students.at(2))),
              "CUEVA DÁVILA");

    add(tables::G_ESPEC, {{espec::simbolo, "D1Z"}, {espec::descrip, "CIENCIAS"}});
    // One element for each source: a value passed by name, the related specialty (D1Z for course
    // D1ZA), a setting, a variable, a procedure, the date and the layout's own file.
    writeLayout("valores", "{tutor} {esp.descrip} {it_anolec} {cod_ext_aux} {NtoL(7)} {fechita} {refo}");
    EXPECT_EQ(
        textOf(
            Print{run, "valores", addStudent("ERAZO", "LUIS", "D1ZA")}.with("tutor", "Ruiz").withSpecialty()),
        "Ruiz CIENCIAS 2026-2027 001 siete Loja, 9 de diciembre de 2026 imp/valores.json");
}

TEST_F(Printing, ALayoutNeverSeesAPassword)
{
    const Record account =
        addAccount("XY", "S", {{secre::clave, "uno"}, {secre::passw, "dos"}, {secre::clave_hash, "tres"}});
    // The brackets make the gap visible: the password fields print as nothing, both from the
    // record itself and from the related one.
    writeLayout("claves", "{inicial}[{clave}{passw}{clave_hash}{u.clave}{u.passw}{u.clave_hash}]");

    EXPECT_EQ(textOf(Print{run, "claves", account}.related("u", account.table(), account)), "XY[]");

    run.settings.set(it::e_puer, "cuatro");
    // A setting is treated differently from a field: the name is refused as unknown, and the whole
    // print fails.
    writeLayout("correo", "{it_e_puer}");
    user.expectMessage("No existe el campo o valor «it_e_puer»");
    EXPECT_FALSE(Print(run, "correo", account).print());
}

TEST_F(Printing, AMissingOrFaultyLayoutIsToldAndPrintsNothing)
{
    user.expectMessage("No existe archivo de impresión: imp/nada.json\n\nComunicar a Ardemo Velquinta");
    // The timeout given to the print must reach the message that reports the failure.
    EXPECT_FALSE(Print(run, "nada", students).messageTimeout(10s).print());
    EXPECT_EQ(user.prompts.back().timeout, 10s);

    files::write(path("imp/roto.json"), "{");
    user.expectMessage("imp/roto.json\n\nEl archivo está dañado");
    EXPECT_FALSE(Print(run, "roto", students).print());

    // The JSON is valid but the field name is misspelt, so the message points to the band and
    // element, and no PDF is left behind.
    writeLayout("errata", "{apelido}");
    user.expectMessage("imp/errata.json\n\nBanda Detalle, elemento «{apelido}»");
    EXPECT_FALSE(Print(run, "errata", students).toPdf(path("errata.pdf")));
    EXPECT_FALSE(files::exists(path("errata.pdf")));
    // The printer's fault is not the layout's.
    expectPreview(user, "alumnos");
    // The target lies in a folder this test does not create, so printing fails after a good
    // preview, and the message must not blame the layout.
    user.expectPrinter(path("apagada/paper.pdf"));
    user.expectMessage("No se pudo imprimir alumnos");
    EXPECT_FALSE(Print(run, "alumnos", students).print());
    EXPECT_FALSE(user.prompts.back().text.contains("archivo de impresión"));
}

TEST_F(Printing, ShippedLayoutsNeverReplaceEditedOnes)
{
    // Stored under a shipped name. If addLayouts replaced it, the whole student list would print
    // and not the single surname.
    writeLayout("alumnos", "{apellid}");
    addLayouts(run, {"alumnos"});

    EXPECT_EQ(textOf(Print{run, "alumnos", students.at(0)}), "ANDRADE");
}

TEST_F(Printing, ResetClearsTheSavedPrinterUnlessTheChooserIsCancelled)
{
    run.printer = "Secretaría";
    saveLayout(path("imp/libreta.json"), {.page = {.printer = "Rectorado"}});
    // With No, the printer chooser is never reached and the layout keeps its own printer.
    user.expectQuestion("Resetear a Impresora Predeterminada", Answer::No);
    resetPrinter(run, {"libreta"});
    EXPECT_EQ(loadLayout(path("imp/libreta.json")).page.printer, "Rectorado");

    user.expectQuestion("Resetear a Impresora Predeterminada", Answer::Yes);
    // Cancelling the chooser after a Yes must leave both the layout's printer and the default as
    // they were.
    user.expectPrinter(std::nullopt);
    // No layout called nada exists; it is passed over without a message.
    resetPrinter(run, {"nada", "libreta"});
    EXPECT_EQ(loadLayout(path("imp/libreta.json")).page.printer, "Rectorado");
    EXPECT_EQ(printerName(run), "Secretaría");

    user.expectQuestion("Resetear a Impresora Predeterminada", Answer::Yes);
    // Once a printer is chosen, the layout's own name is cleared.
    user.expectPrinter(path("print.pdf"));
    resetPrinter(run, {"nada", "libreta"});
    EXPECT_EQ(loadLayout(path("imp/libreta.json")).page.printer, "");
}

TEST_F(Printing, TheMenuOpensAnyLayoutInTheDesignerChoosesThePrinterAndShowsThePreviewersOwnPage)
{
    user.expectChooser(std::nullopt);
    choose("LISTADOS", "Editor de Reportes");

    run.printer = "Secretaría";
    user.expectPrinter(std::nullopt);
    choose("UTILITARIOS", "Impresora Predeterminada");
    EXPECT_EQ(printerName(run), "Secretaría");

    // The viewer's page is itself a layout, so the same menu entry fails until visor has been
    // added.
    user.expectMessage("No existe la aplicación del Visor de Reportes");
    choose("UTILITARIOS", "Visor de Reportes");
    addLayouts(run, {"visor"});
    const Printed page = expectPreview(user, "visor");
    choose("UTILITARIOS", "Visor de Reportes");
    EXPECT_TRUE(page.shows({"Visor de Reportes", "Ctrl+P Imprimir"}));
}

} // namespace
} // namespace tavorin
