/*
 * Drives the enrolment and initial-level certificate screens through a scripted user and checks
 * what they list, print and leave behind. Each fixture's open() first expects the form and then
 * chooses the menu entry, so the script runs while the screen is up and the lines after open() see
 * the state once it has closed. Messages, questions and nested forms are likewise expected before
 * the click that raises them. Many steps depend on the row, order and dates left by the step
 * before, so their sequence is part of the test.
 */
#include "documents/rules/certificates.h"

#include "documents/certificate_school.h"
#include "platform/base/files.h"
#include "support/tools.h"

#include <QImage>

namespace tavorin {
namespace {

using namespace estno;

class EnrolmentCertificates : public CertificateSchool {
protected:
    void open(const User::Script& script)
    {
        user.expectForm("cer_mat", script);
        choose("LISTADOS", "Libro de Matricula / Certificados");
    }

    // The screen finds a photograph by the student's number, so the file name has to be exactly
    // num_mat followed by .JPG in the fotos folder.
    void addPhoto(const Record& student, QSize size)
    {
        QImage photo{size, QImage::Format_RGB32};
        photo.fill(Qt::lightGray);
        files::makeFolder(path("fotos"));
        photo.save(path("fotos/" + student[num_mat] + ".JPG"), "JPG");
    }
};

// The argument counts earlier enrolments, so the word is one step ahead: 0 gives PRIMERA and 2
// gives TERCERA. The words end at QUINTA for 4; 5 falls back to PRIMERA.
TEST_F(EnrolmentCertificates, TheOrdinalFollowsTheTimesEnrolled)
{
    for (const auto& [times, word] : {std::pair{0, "PRIMERA"}, {2, "TERCERA"}, {4, "QUINTA"}, {5, "PRIMERA"}})
        EXPECT_EQ(enrolmentOrdinal(times), word + QString{" MATRÍCULA"});
}

TEST_F(EnrolmentCertificates, TheListFollowsTheClassTheOrderTheCampusAndTheSearch)
{
    // Each student differs in one thing the list reacts to: MORALES in class and campus, ZURITA in
    // being withdrawn, ABAD in an empty matri. The folios run against the alphabet, so the two
    // orders cannot be confused.
    add(tables::G_EXTEN, {{cod_ext, "002"}, {extensiones::nom_ext, "NORTE"}});
    addStudent("MORALES", "", "B2A", {{folio, 1}, {cod_ext, "002"}});
    addStudent("MOLINA", "", "B1A", {{folio, 3}});
    addStudent("ZURITA", "", "B1A", {{folio, 2}, {reti, "S"}});
    addStudent("ABAD", "", "B1A", {{matri, ""}});
    const QString campus = run.campus.nom_ext;
    const QString teacher = run.context.doc_aux = "LUNA RIOS PEDRO";

    open([&](Screen& screen) {
        const auto listed = [&] { return screen.cells("Apellidos / Nombres").join(u' ').simplified(); };
        // The opening list goes by class and then by surname, which puts MORALES of B2 after
        // ZURITA of B1. ABAD is left out for the empty matri, while the withdrawn ZURITA stays in.
        EXPECT_EQ(listed(), "MOLINA ZURITA MORALES");
        EXPECT_FALSE(screen.isEnabled("Continuo"));
        EXPECT_TRUE(screen.click("→").isEnabled("Continuo"));
        EXPECT_EQ(listed(), "MOLINA ZURITA");

        // The course is typed in small letters and reported as D3. As that class does not exist,
        // the screen falls back to the whole school by surname, and this time ABAD is included.
        user.expectMessage("No existe curso: D3 paralelo: A");
        screen.fill("Curso:", "d3").click("→");
        EXPECT_EQ(listed(), "ABAD MOLINA MORALES ZURITA");
        EXPECT_FALSE(screen.click("Folio").isEnabled("Solicitud Examen"));
        EXPECT_TRUE(screen.isEnabled("Imprimir#4"));
        // By folio the order is 1, 2, 3, that is MORALES, ZURITA, MOLINA, and ABAD, who has no
        // folio here, drops out.
        EXPECT_EQ(listed(), "MORALES ZURITA MOLINA");

        screen.pick("Filtrar Ext", "NORTE").click("Nombre");
        EXPECT_EQ(listed(), "MORALES");
        EXPECT_EQ(screen.click("quitar").fill("apellido:", "morxx").currentRow(), 1);
        // A search that finds nothing is shortened in the box itself: morx leaves MO. When nothing
        // fits at all, as with baca, no row stays current.
        EXPECT_EQ(screen.fill("apellido:", "morx").text("apellido:"), "MO");
        EXPECT_EQ(screen.fill("apellido:", "baca").currentRow(), -1);
    });
    // Picking NORTE filters this list, but must not move the run to another campus.
    EXPECT_EQ(run.campus.nom_ext, campus);
    // The class chosen last stays chosen for the screens opened next.
    EXPECT_EQ(run.context, (Context{"D3", "A", teacher}));
}

TEST_F(EnrolmentCertificates, APrintLeavesTheListAndItsDatesWhereTheNextOneNeedsThem)
{
    const Record ana =
        addStudent("ANDRADE", "ANA", "B1A", {{fec_mat, QDate{2026, 9, 1}}, {fec_nac, QDate{2012, 3, 3}}});
    // These three have no birth date, which the checks on an empty age further down rely on.
    for (const char* surname : {"BRAVO", "CUEVA", "DÁVILA"})
        addStudent(surname, "EVA", "B1A", {{fec_mat, QDate{2026, 9, 2}}});
    // A picture of 131 by 154 is reported below as no photograph, while the next test prints with
    // one of 130 by 154.
    addPhoto(ana, {131, 154});

    open([&](Screen& screen) {
        // From 3 March 2012 to 9 December 2026 there are 14 years, 9 months and 6 days, about
        // 14.77 years, shown with one decimal as 14.8.
        EXPECT_EQ(screen.text("edad:").trimmed(), "14.8");
        user.expectMessage("No existe formato de impresión: imp/lib_mat1");
        screen.click("Imprimir");
        user.expectMessage("No existe archivo de impresión: imp/otro1");
        screen.click("Imprimir#4");
        // With this layout in place the missing-format message no longer comes first, so the click
        // gets as far as looking for the photograph.
        addLayouts(run, {"lib_mat2"});
        user.expectMessage("No existe fotografía\nANDRADE");
        screen.click("Sup+foto").click("Imprimir").click("Superior");

        EXPECT_TRUE(print(screen, "Imprimir", "lib_mat1").has("14 años, 9 meses y 6 días"));
        EXPECT_EQ(screen.cell(0, "Fec_Mat"), "01/09/2026");
        EXPECT_TRUE(
            print(screen.click("otro2.json"), "Imprimir#4", "otro2").shows({"ANDRADE", "01/09/2026"}));
        // Unlike the two prints before it, this one moves the list on to the next student and
        // turns its dates into words. The following otro2 therefore shows BRAVO and a written
        // month, where it showed ANDRADE and 01/09/2026 before.
        EXPECT_TRUE(print(screen, "Solicitud Examen", "sol_exa").has("ANDRADE"));
        EXPECT_EQ(screen.cell(0, "Fec_Mat"), "1 de septiembre de 2026");
        EXPECT_TRUE(print(screen, "Imprimir#4", "otro2").shows({"BRAVO", "septiembre"}));
        EXPECT_EQ(screen.text("edad:"), "");
        EXPECT_FALSE(print(screen, "Imprimir", "lib_mat1").has("años"));

        screen.click("→").clickCell(1, "Curso").fill("siguientes", "2");
        const Printed two = print(screen, "Continuo#2", "cer_mat5");
        EXPECT_TRUE(two.shows({"BRAVO", "CUEVA"}));
        EXPECT_EQ(two.pages(), 2);
        // Printing two students from row 1 stops on the last one printed, row 2, not on the one
        // after.
        EXPECT_EQ(screen.currentRow(), 2);

        // Leaving the dialog without printing still moves the list on, from row 2 to row 3.
        user.expectForm("cer_mat1", [](Screen& dialog) { dialog.click("Salir"); });
        EXPECT_EQ(screen.click("Apto Escritos de Grado").currentRow(), 3);
    });
}

TEST_F(EnrolmentCertificates, EveryLayoutHoldsTheLongestNamesOnOnePage)
{
    // The values are chosen to be recognised in print: veces 1 must read SEGUNDA, and the birth
    // date gives 17 years, 0 months and 9 days on 9 December 2026. The class D3ZA leads to the
    // speciality D3Z added by the fixture.
    const Record student = addStudent(longestSurnames, longestNames, "D3ZA",
                                      {{cedula, "0102030400"},
                                       {folio, 128},
                                       {veces, 1},
                                       {fec_mat, QDate{2026, 9, 21}},
                                       {fec_nac, QDate{2009, 11, 30}},
                                       {lug_nac, "LOJA"},
                                       {naciona, "ECUATORIANA"},
                                       {n_padre, "VILLAVICENCIO ARMIJOS SEGUNDO MAXIMILIANO"},
                                       {n_madre, "MONTEALEGRE PEÑA ROSA ELENA"},
                                       {represe, "MONTEALEGRE PEÑA ROSA ELENA"}});
    addPhoto(student, {130, 154});

    open([&](Screen& screen) {
        // Looks for the surname and for one text that the layout in question has to carry, then
        // insists on a single page, which is where the long names would show up as an overflow.
        const auto check = [&](Screen& form, const QString& button, const QString& layout,
                               const QString& text) {
            const Printed printed = print(form, button, layout);
            EXPECT_TRUE(printed.shows({"VILLAVICENCIO", text})) << qPrintable(layout);
            EXPECT_EQ(printed.pages(), 1) << qPrintable(layout);
        };
        for (const QString format : {"1", "2", "3", "4"}) {
            check(screen.click("formato " + format).click("Sin foto"), "Imprimir#2", "cer_mat" + format,
                  "SEGUNDA");
            check(screen.click("Con foto"), "Imprimir#2", "cer_mat" + format + "f", "128");
        }
        const std::vector<std::array<const char*, 4>> documents{
            {"Sup+foto", "Imprimir", "lib_mat2", "ECUATORIANA"},
            {"Inferior", "Imprimir", "lib_mat3", "17 años, 0 meses y 9 días"},
            {"Inf+foto", "Imprimir", "lib_mat4", "30 de noviembre de 2009"},
            {"Superior", "Continuo", "lib_mat5", "ECUATORIANA"},
            {"Forma 1", "Continuo#2", "cer_mat5", "matriculada"},
            {"Forma 2", "Continuo#2", "cer_mat5f", "CONTABILIDAD"},
            {"cer_mat_asi.json", "Imprimir#3", "cer_mat_asi", "asiste"},
            {"cer_mat_asi2.json", "Imprimir#3", "cer_mat_asi2", "ROSA ELENA"},
            {"Superior", "Solicitud Examen", "sol_exa", "solicito"},
            {"Superior", "Titulo en tramite", "tit_tra", "trámite"},
            {"otro1.json", "Imprimir#4", "otro1", "septiembre"},
            {"otro2.json", "Imprimir#4", "otro2", "21/09/2026"},
            {"otro3.json", "Imprimir#4", "otro3", "21/09/2026"},
            {"Censo Estudiantil", "Imprimir#4", "otro4", "30/11/2009"}};
        // Clicking the arrow first reloads the list, which undoes the written dates left by
        // sol_exa; otherwise otro2 and otro3 would not show 21/09/2026.
        for (const auto& [option, button, layout, text] : documents)
            check(screen.click("→").click(option), button, layout, text);

        for (const QString layout : {"apt_gra", "apt_gra2", "apt_gra3"}) {
            user.expectForm("cer_mat1", [&](Screen& dialog) {
                // The title typed for the first layout is remembered, so the later dialogs open
                // with it instead of the xxxxx placeholder. Printing closes the dialog by itself.
                EXPECT_EQ(dialog.text("Titulo:"), layout == u"apt_gra" ? "xxxxx" : "Dra.");
                check(dialog.fill("Titulo:", "Dra.").click(layout), "Imprimir", layout, "Dra. Mgs. Inés");
                EXPECT_FALSE(dialog.isOpen());
            });
            screen.click("→").click("Apto Escritos de Grado");
        }
    });
}

TEST_F(EnrolmentCertificates, TheWordProcessorGetsACertificateToFinish)
{
    // The apostrophe, ampersand and angle brackets have to be escaped in the document's XML; the
    // comparison at the end reads them back as plain text.
    addStudent("O'NEIL & <PAZ>", "ANA", "D3ZA");
    open([&](Screen& screen) {
        user.expectMessage("Mire el resultado en Word y grabarlo");
        screen.click("Word");
        user.desktopOpens = false;
        user.expectMessage("no tiene un procesador de textos");
        screen.click("Word");
    });

    const QByteArray content = outputOf("unzip", {"-p", user.opened.value(0), "content.xml"});
    for (const char* style : {"Calibri", "16pt", "\"bold\"", "\"center\"", "12pt", "\"justify\""})
        EXPECT_TRUE(content.contains(style)) << style;
    const QString script = R"(
import zipfile, xml.etree.ElementTree as xml
content = xml.fromstring(zipfile.ZipFile(sys.argv[1]).read('content.xml'))
result = '|'.join(''.join(p.itertext()).strip() for p in content.iterfind('.//{*}p')))";
    // The script joins the paragraphs with bars, so blank paragraphs count too: four bars in a row
    // stand for three empty ones.
    EXPECT_EQ(python(script, {user.opened.value(0)}).toString(),
              "UNIDAD EDUCATIVA DE MUESTRA|Loja - Ecuador|Año lectivo 2026-2027|" + QString(40, u'-')
                  + "|CERTIFICADO DE MATRÍCULA Y ASISTENCIA||||Mgs. Inés Ejemplo Peña|RECTOR DEL UNIDAD "
                    "EDUCATIVA DE MUESTRA||"
                    "La Alumna O'NEIL & <PAZ> ANA|Tercer Curso de Bachillerato paralelo A|Especialidad "
                    "CONTABILIDAD Y ADMINISTRACIÓN");
}

class InitialCertificates : public CertificateSchool {
protected:
    void open(const User::Script& script)
    {
        user.expectForm("cert_ini", script);
        choose("LISTADOS", "MINISTERIO", "Promoción Inicial");
    }
};

TEST_F(InitialCertificates, EachDocumentTakesItsOwnStudentsAndSubjects)
{
    // The withdrawn student can still have a report of her own, but the class list below counts
    // two students without her.
    const Record withdrawn = addStudent("ANDRADE", "ANA", "I2A", {{reti, "S"}});
    const Record child =
        addStudent(longestSurnames, longestNames, "I2A", {{compor, "A"}, {fec_nac, QDate{2022, 5, 4}}});
    addStudent("ZURITA", "LUIS", "I2A");
    addTeacher("ROSA TUTORA MUESTRA", {{curso, "I2"}, {paral, "A"}});
    addInitialGrades(withdrawn, addSubject("I2 01", "CONVIVENCIA"), {{inicial::iniciada, "X"}});
    // Neither a subject with subg S nor one with promocion NO may reach the report. The loop adds
    // 18 ordinary ones, and the last line being numbered 18 shows that the other two were not
    // counted.
    addInitialGrades(child, addSubject("I2 02", "COMPUESTA", {{mater::subg, "S"}}));
    addInitialGrades(child, addSubject("I2 03", "OPTATIVA", {{mater::promocion, "NO"}}));
    for (int i = 10; i < 28; ++i)
        addInitialGrades(child,
                         addSubject("I2 " + QString::number(i), "RELACIONES CON EL MEDIO NATURAL Y SOCIAL"),
                         {{i % 3 ? inicial::adquirida : inicial::proceso, "X"}});

    open([&](Screen& screen) {
        // Before a class is chosen this button prints an empty document, whereas the first one
        // refuses with a message about P1 A.
        EXPECT_TRUE(print(screen, " Imprimir#3", "cert_ini3").has("No hay datos"));
        user.expectMessage("No existe curso / paralelo: P1 A");
        screen.click(" Imprimir").click("Inicial 2 (I2)").click("Filtrar");
        EXPECT_NE(screen.ink(0, "Grado"), screen.ink(1, "Grado"));
        EXPECT_TRUE(print(screen, " Imprimir", "cert_ini1")
                        .shows({"SUBNIVEL INICIAL 2", "ANDRADE", "CONVIVENCIA X"}));

        const Printed report = print(screen.clickCell(1, "Grado"), " Imprimir", "cert_ini1");
        EXPECT_TRUE(
            report.shows({"VILLAVICENCIO", "18 RELACIONES CON EL MEDIO NATURAL Y SOCIAL X", "ROSA TUTORA"}));
        EXPECT_FALSE(report.has("COMPUESTA") || report.has("OPTATIVA"));
        EXPECT_EQ(report.pages(), 1);

        EXPECT_TRUE(print(screen, " Imprimir#2", "cert_ini2")
                        .shows({"1 VILLAVICENCIO", "2 ZURITA", "estudiantes: 2"}));
        const Printed certificate = print(screen, " Imprimir#3", "cert_ini3");
        EXPECT_TRUE(certificate.shows({"la niña", "VILLAVICENCIO", "Nivel Inicial 2"}));
        EXPECT_EQ(certificate.pages(), 1);

        user.expectQuestion("Resetear a Impresora Predeterminada", Answer::No);
        user.expectForm("modi_repo");
        screen.click("set print#3").click("mod");
    });
}

} // namespace
} // namespace tavorin
