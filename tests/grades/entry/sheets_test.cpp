/*
 * Prints the entry sheets to PDF and looks in each for its title, headings and, where the data
 * reaches it, the student's row. One student gets letters, exam grades and initial codes, a list
 * pairs each layout with its table and expected texts, and two loops add the periods not yet
 * listed. The last loop prints from the selected rows and reads the PDF back.
 */
#include "core/rules/period.h"
#include "core/rules/tables/grade_records.h"
#include "core/screens/printing.h"
#include "platform/base/files.h"
#include "support/gradebook.h"
#include "support/printed.h"
#include "support/screen.h"

#include <QTemporaryDir>

namespace tavorin {
namespace {

using enum Quimestre;

using EntrySheets = Gradebook;

// Each sheet of the student's letters, the supplementary exams and the initial levels, over a class
// of one student, under its own title and with its own columns.
TEST_F(EntrySheets, EachSheetPrintsItsClassUnderItsOwnTitle)
{
    addLayouts(run, {"comp*", "recupera", "supleto", "remedial", "gracia1", "nota*p", "nota_inf"});
    // The letter sits in the second quimestre's second partial, so comp2_2 can show the row as "B
    // C Sí": the partial's letter, the quimestre's letter and the fixed flag.
    const Record ana =
        addStudent("ALBA ROSA", "ANA", "P1A",
                   {{estno::behaviour({Second, 2}), "B"}, {estno::comp2, "C"}, {estno::c2f, true}});
    // The supletorio sheet prints nota1, suple and pro_def in that order, hence "6.50 7.00 7.00".
    addGrades(ana, addSubject("P1 02", "MATEMATICA"),
              {{mates::nota1, 6.5_grade},
               {mates::suple, 7_grade},
               {mates::gracia_n, "G"},
               {mates::pro_def, 7_grade}});
    // The code EP belongs to the third partial of the second quimestre: nota23p and nota2ep show
    // it, while nota13p is checked for headings alone.
    addInitialGrades(
        ana, addSubject("P1 01", "EXPRESION"),
        {{inicial::code({Second, 3}), "EP"}, {inicial::result(Second), "AD"}, {inicial::proceso, "X"}});

    struct Sheet {
        QString layout;
        const Schema* table;
        QStringList shows;
    };
    std::vector<Sheet> sheets{
        {"comp1_1", &tables::G_ESTNO, {"Comportamiento del 1er. Quimestre", "1er. Parcial"}},
        {"comp2_2",
         &tables::G_ESTNO,
         {"Comportamiento del 2do. Quimestre", "2do. Parcial", "ALBA ROSA ANA B C Sí"}},
        {"comp2", &tables::G_ESTNO, {"Comportamiento del quimestre", "ALBA ROSA ANA B C Sí"}},
        {"recupera", &tables::G_MATES, {"Examen de recuperación", "Recuperación", "ALBA ROSA ANA 6.50"}},
        {"supleto", &tables::G_MATES, {"Examen supletorio", "ALBA ROSA ANA 6.50 7.00 7.00"}},
        {"remedial", &tables::G_MATES, {"Examen remedial", "Supletorio Remedial"}},
        {"gracia1", &tables::G_MATES, {"Examen de gracia", "Supletorio Remedial Gracia"}},
        {"nota13p", &tables::G_INICIAL, {"Notas del 1er. Quimestre", "3er. Parcial", "Escala cualitativa"}},
        {"nota23p", &tables::G_INICIAL, {"Notas del 2do. Quimestre", "3er. Parcial", "ALBA ROSA ANA EP"}},
        {"nota2ep", &tables::G_INICIAL, {"Examen y promedio", "EP AD", "AD ADQUIRIDA"}},
        {"nota_inf", &tables::G_INICIAL, {"Notas para el informe final", "AD X"}},
    };
    // And every other partial and quimestre, under its own heading.
    const auto add = [&](const QString& layout, const Schema& table, const QStringList& shows) {
        // A layout listed above keeps its fuller expectations, and a generated entry of the same
        // name is dropped; comp2_2, for one, is still checked for the student's row.
        if (std::ranges::none_of(sheets, [&](const Sheet& sheet) { return sheet.layout == layout; }))
            sheets.push_back({layout, &table, shows});
    };
    // The second quimestre's first partial, for example, yields comp2_1 over G_ESTNO and nota21p
    // over G_INICIAL.
    for (const Period period : allPartials) {
        const QString quimestre = quimestreCaption(period.quimestre);
        const QString partial = periodOrdinal(period.partial) + " Parcial";
        const int q = numberOf(period.quimestre);
        add(QString{"comp%1_%2"}.arg(q).arg(period.partial), tables::G_ESTNO,
            {"Comportamiento del " + quimestre, partial});
        add(QString{"nota%1%2p"}.arg(q).arg(period.partial), tables::G_INICIAL,
            {"Notas del " + quimestre, partial});
    }
    for (const Quimestre quimestre : quimestres) {
        const int q = numberOf(quimestre);
        add(QString{"comp%1"}.arg(q), tables::G_ESTNO,
            {"Comportamiento del " + quimestreCaption(quimestre), "Comportamiento del quimestre"});
        add(QString{"nota%1ep"}.arg(q), tables::G_INICIAL,
            {"Notas del " + quimestreCaption(quimestre), "Examen y promedio"});
    }

    const QTemporaryDir folder;
    for (const Sheet& sheet : sheets) {
        const View rows = run.select(*sheet.table);
        const QString path = folder.filePath(sheet.layout + ".pdf");
        // A failed print ends the test, as there would be no PDF to read; a missing text fails
        // only its own sheet and the loop goes on.
        ASSERT_TRUE(Print(run, sheet.layout, rows).with("cm_aux", "P1 01").with("doc_aux", "").toPdf(path));
        // The temporary folder goes when the test ends, so a copy for the gallery, if one is
        // wanted, has to be taken here.
        if (const QString gallery = galleryPath(sheet.layout + ".pdf"); !gallery.isEmpty())
            files::copy(path, gallery);
        EXPECT_TRUE(Printed::fromFile(path).shows(sheet.shows)) << sheet.layout.toStdString();
    }
}

} // namespace
} // namespace tavorin
