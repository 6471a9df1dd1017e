/*
 * Prints layouts built from the list, board, record sheet, certificate and card templates, and
 * compares the resulting text, page count and page size. The fixture supplies officials, students
 * and graded subjects; a test describes a layout as a value, writes it under a name and previews
 * rows through it. The preview must be expected before printing starts, so a Printed is obtained
 * first and read afterwards.
 */
#include "core/layouts/templates.h"

#include "core/layouts/shipped.h"
#include "core/screens/printing.h"
#include "support/printed.h"
#include "support/school.h"

namespace tavorin {
namespace {

using namespace paper;

class Templates : public testing::Test, protected School {
protected:
    Templates()
    {
        addArtwork();
        run.settings.set(it::rector, "Mgs. Elena Ficticia");
        run.settings.set(it::secre, "Lcdo. Mario Ejemplo");
        // The third student goes into parallel B, so grouping by class gives one group of two and
        // one of one. The order matters as well: the second student gets number 2026-0002, which a
        // certificate is expected to print.
        const std::vector students{addStudent("ÁLVAREZ PEÑA", "MARÍA JOSÉ"), addStudent("BRAVO LUNA", "IVÁN"),
                                   addStudent("VILLAVICENCIO MONTESDEOCA", "MARÍA DE LOS ÁNGELES", "B1B")};
        // Serves twice: as the last digit of the subject code, B1 01 to B1 04, and as h_falta of
        // that subject's grades. One student's total is therefore 1 + 2 + 3 + 4 = 10.
        int number = 0;
        for (const auto& [name, mark] : {std::pair{"Lengua y Literatura", 8.2_grade},
                                         {"Matemática", 6.99_grade},
                                         {"Ciencias Naturales", 10_grade},
                                         {"Educación Física", 0_grade}}) {
            const Record subject = addSubject(QString{"B1 0%1"}.arg(++number), name);
            for (const Record& student : students)
                addGrades(student, subject,
                          {{mates::nota1, mark}, {mates::pro_def, mark}, {mates::h_falta, number}});
        }
    }

    Printed printed(const QString& name, const Layout& layout, const View& rows)
    {
        // A layout already written under this name stays as it is. The report card test relies on
        // that: its second call passes the same card again, yet the page setting changed in
        // between still holds.
        writeMissingLayouts(path(), {{name, [&] { return layout; }}});
        const Printed result = expectPreview(user, name);
        Print{run, name, rows}.withStudent().preview();
        return result;
    }

    View students(Condition where = {}) { return run.select(tables::G_ESTNO, std::move(where)); }
    // Sorting by student first keeps the four rows of a student together, so grouping on num_mat
    // gives one card or certificate per student.
    View grades() { return run.select(tables::G_MATES, {}, {mates::num_mat, mates::cod_mat}); }

    const Columns subjects{
        {"Asignatura", mates::nom_mat},
        spanning("Primer quimestre", {TableColumn{"Nota", mates::nota1}.total(meanGrade("nota1")),
                                      {"Escala", "{cuali(nota1)}", 6}}),
        TableColumn{"Faltas permitidas", mates::h_falta, 7}.total(number("sum(h_falta)")),
        TableColumn{"Nota final", mates::pro_def}.strong()};
};

TEST_F(Templates, AListNumbersAndCountsEachGroup)
{
    const Columns board =
        Columns{rowNumber(), studentName()}
        + Columns{spanning("Asignaturas", {{"Lengua y Literatura", grade("8.5")}, {"Matemática", grade("6")}})
                      .rotated()}
        + blankColumns(12);
    const List list{.title = "Junta de curso",
                    .subtitle = "Primer quimestre",
                    .landscape = true,
                    .look = {.decimalComma = true},
                    .groupBy = "curso+paral",
                    .groupHeading = classFacts(),
                    .columns = board,
                    .below = signatures({rector(), secretary()})};

    // Row numbers start again in each group, hence 1 for VILLAVICENCIO in parallel B, while the
    // closing total covers both groups. The comma in 8,50 comes from decimalComma.
    EXPECT_TRUE(printed("list_template", list, students())
                    .shows({"COLEGIO DE PRUEBA", "Junta de curso", "Paralelo: A",
                            "1 ÁLVAREZ PEÑA MARÍA JOSÉ 8,50 6,00", "2 BRAVO LUNA IVÁN",
                            "Total de estudiantes: 2", "Paralelo: B", "1 VILLAVICENCIO", "Total general: 3",
                            "Mgs. Elena Ficticia", "9 de diciembre de 2026 Página 1 de 1"}));
}

// Twelve subjects, as a board table holds them: a name, a grade and a letter for each.
TEST_F(Templates, ABoardHasAGroupOfColumnsForEachSubject)
{
    constexpr int subjects = 12;
    std::vector<std::string> names;
    // Names come out in threes, ma11, n11, d11, then ma12 and so on up to d22. Subject k thus has
    // its name at 3 * k, its grade at 3 * k + 1 and its letter at 3 * k + 2, and the loops below
    // depend on that order.
    for (int group = 11; group < 11 + subjects; ++group)
        for (const char* prefix : {"ma", "n", "d"})
            names.push_back(prefix + std::to_string(group));
    Fields fields{estno::apellid, estno::nombres, estno::curso, estno::paral};
    for (std::size_t i = 0; i < names.size(); i += 3)
        fields.insert(fields.end(), {TextField{names[i], 25}, DecimalField{names[i + 1], 5, 2},
                                     TextField{names[i + 2], 1}});
    const Table table = Table::inMemory(fields);
    std::vector<Record> rows;
    for (const auto& [surname, first] : {std::pair{"ÁLVAREZ PEÑA", 8.5}, {"BRAVO LUNA", 6.25}})
        rows.push_back(table.append([&](const Record& row) {
            row.set(estno::apellid, surname);
            row.set(estno::nombres, "ANA");
            row.set(estno::curso, "B1");
            row.set(estno::paral, "A");
            for (int k = 0; k < subjects; ++k) {
                row.set(TextField{names[3 * k], 25},
                        k == 0 ? "EDUCACIÓN CULTURAL Y ARTÍSTICA" : QString{"ASIGNATURA %1"}.arg(k + 1));
                // Grades rise by a tenth per subject, from 8.5 to 8.5 + 11 * 0.1 = 9.6 in the
                // first row, so a column printed out of place changes the expected text.
                row.set(DecimalField{names[3 * k + 1], 5, 2}, *Decimal::fromDouble(first + k * 0.1));
                row.set(TextField{names[3 * k + 2], 1}, "B");
            }
        }));

    // The group passed to columns is the suffix of the field names, starting at 11, not a position
    // from zero. The column after the subjects gives (8.5 + 8.6 + 8.7) / 3 = 8.60 in the first row
    // and 6.35 in the second.
    const Board board{
        .title = "Junta de curso",
        .subtitle = "Primer parcial",
        .subjects = subjects,
        .columns = [](int group) -> Columns {
            return {{"Prom.", grade(QString{"n%1"}.arg(group))}, {"C.", QString{"{d%1}"}.arg(group), 2}};
        },
        .after = {{"Promedio", grade("Truncar((n11+n12+n13)/3, 2)")}},
        .below = signatures({rector(), secretary()})};
    writeMissingLayouts(path(), {{"junta", [&] { return static_cast<Layout>(board); }}});
    const Printed printed = expectPreview(user, "junta");
    Print{run, "junta", table, rows}.preview();

    // The board asks for no orientation here, yet has to come out as A4 on its side.
    EXPECT_EQ(printed.millimetres().toSize(), QSize(297, 210));
    EXPECT_TRUE(
        printed.shows({"Junta de curso", "Primer parcial", "Curso: Octavo Grado", "Prom. C. Prom. C.",
                       "1 ÁLVAREZ PEÑA ANA 8.50 B 8.60 B", "9.60 B 8.60", "2 BRAVO LUNA ANA 6.25 B 6.35 B",
                       "7.35 B 6.35", "Total de estudiantes: 2", "Mgs. Elena Ficticia"}));
}

TEST_F(Templates, ReportCardsComeOneOrTwoToAPageWithTheirMeansCut)
{
    const RecordSheet card{
        .title = "Libreta de calificaciones",
        .look = {.size = 8},
        .groupBy = "num_mat",
        .halfPage = true,
        .body = {facts({{"Estudiante", "{apellid} {nombres}", 3}, {"Sexo", "{est.sexo}"}}), classFacts()},
        .columns = subjects,
        .below = {space(),
                  beside({legend("Escala", {{"DA", "Domina los aprendizajes"}, {"AA", "Los alcanza"}}),
                          writingLines("Observaciones", 1)}),
                  signatures({rector(), {"", "Representante"}})}};

    const Printed single = printed("card_template", card, grades());
    EXPECT_EQ(single.pages(), 3);
    // 25.19 / 3 is 8.3966; the subject without a grade does not count.
    EXPECT_TRUE(single.page(2).shows({"BRAVO LUNA IVÁN Sexo: F", "Matemática 6.99", "Promedio 8.39 10"}));
    EXPECT_TRUE(cardsStartNewPage(run, "card_template"));

    // A name without a layout must not stop the next one from being changed. With the setting off,
    // two half-page cards share a page, so three students need two pages instead of three.
    setCardsStartNewPage(run, {"missing", "card_template"}, false);
    EXPECT_FALSE(cardsStartNewPage(run, "card_template"));
    const Printed paired = printed("card_template", card, grades());
    EXPECT_EQ(paired.pages(), 2);
    EXPECT_TRUE(paired.page(1).shows({"ÁLVAREZ", "BRAVO"}));
}

TEST_F(Templates, ACertificateRunsItsValuesIntoTheText)
{
    const Block wording =
        paragraph("La Secretaría de **{it_nombre}** certifica que **{apellid} {nombres}**, con "
                  "matrícula {num_mat}, consta en los registros del año lectivo {it_anolec} y "
                  "asiste a clases con normalidad, según los libros de este plantel.");
    const Certificate plain{.title = "Certificado de matrícula",
                            .body = {wording, paragraph("Es todo cuanto certifico.")}};
    // Without groupBy each row gets its own certificate. The place, the date and both signatures
    // come from the template, since plain gives none of them.
    const Printed each = printed("certificate_template", plain, students());
    EXPECT_EQ(each.pages(), 3);
    EXPECT_TRUE(each.page(2).shows({"certifica que BRAVO LUNA IVÁN, con matrícula 2026-0002",
                                    "de este plantel. Es todo", "Loja, 9 de diciembre de 2026",
                                    "Mgs. Elena Ficticia Lcdo. Mario Ejemplo"}));

    // The same wording now runs over grade rows: twelve of them, grouped by num_mat, make three
    // certificates, and the student's names must still be found from a grade.
    const Certificate tabled{
        .title = "Certificado de promoción", .groupBy = "num_mat", .body = wording, .columns = subjects};
    EXPECT_TRUE(printed("promotion_template", tabled, grades())
                    .page(3)
                    .shows({"VILLAVICENCIO", "Ciencias Naturales 10.00"}));
}

TEST_F(Templates, SheetsAndCardsPrintEachRowOrSayThatThereIsNone)
{
    const Block details{boxes({{"Apellidos", estno::apellid}, {"Nombres", estno::nombres}}),
                        boxes({{"Código", estno::num_mat}, {"Curso", "{niv_()}", 2}, {"Sexo", estno::sexo}})};
    const RecordSheet sheet{
        .title = "Ficha",
        .body = {heading("Datos del estudiante"), beside({details, photo()}), note("Nota al pie.")}};
    const Cards cards{.body = {letterhead().sized(5.5), space(2), beside({photo(20), details}, 2)}};

    EXPECT_EQ(printed("sheet_template", sheet, students()).pages(), 3);
    EXPECT_TRUE(printed("cards_template", cards, students()).shows({"2026-0001", "2026-0002", "2026-0003"}));
    // No student matches this filter. The sheet must still print its title, with the notice in
    // place of the details.
    EXPECT_TRUE(
        printed("empty_template", sheet, students(estno::sexo == "M")).shows({"Ficha", "No hay datos"}));
}

} // namespace
} // namespace tavorin
