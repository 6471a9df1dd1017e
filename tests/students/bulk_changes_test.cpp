/*
 * Drives two bulk operations of the UTILITARIOS menu, replacing a text in names and importing a
 * workbook of students, through the forms that a user would click. Each test adds its students,
 * queues the messages it expects ahead of the click that raises them, and then reads the same
 * records again to see what was written. A second DataFolder on the same path plays another
 * desktop: while it holds a table open, the operation has to say so and leave the data alone.
 */
#include "platform/base/files.h"
#include "students/rules/counselling.h"
#include "support/school.h"
#include "support/tools.h"

namespace tavorin {
namespace {

using namespace estno;
using L = QStringList;

struct BulkChanges : testing::Test, School {
    // Columns A, B and D are `ip_real`, the code and the surnames; the rest is the same in every row.
    void saveWorkbook(const QString& rows)
    {
        // Text cells hold UTF-8 bytes misread as cp1252, so the Ñ (C3 91) goes in as two
        // characters that the import has to join again. Rows are split at ";" and cells at ",", so
        // no value may contain either.
        python(R"(
import datetime, xlwt
book = xlwt.Workbook()
sheet = book.add_sheet('uno')
for row, line in enumerate(sys.argv[2].split(';')):
    ip, code, surnames = line.split(',')
    cells = {0: ip, 1: code, 2: '0910000009', 3: surnames, 4: 'Iñigo', 13: 'SUCRE', 14: 'OLMEDO', 15: 12,
             21: '042000002', 23: 'PADRE', 39: '042000003'}
    for column, value in cells.items():
        sheet.write(row, column, value.encode().decode('cp1252') if isinstance(value, str) else value)
    for column in 5, 111, 124:
        sheet.write(row, column, datetime.date(2012, 2, 29), xlwt.easyxf(num_format_str='DD/MM/YYYY'))
book.save(sys.argv[1]))",
               {path("CONSEJERIA.XLS"), rows});
    }

    Screen importForm()
    {
        choose("UTILITARIOS", "Importar Datos Consejeria");
        return user.modeless("importar_consej");
    }
};

TEST_F(BulkChanges, ATextIsReplacedInEveryNameWhileNobodyElseHasTheTable)
{
    const Record twice = addStudent("GOMES GOMESA", "GOMES");
    const Record lower = addStudent("gomes", "ANA");
    // 24 letters and " GOMES" make 30 characters. With GOMEZZ they would be 31, and the check
    // below expects the last Z to be cut off.
    const Record longer = addStudent(QString(24, u'A') + " GOMES", "LUZ");

    user.expectForm("reconstruir2", [&](Screen& screen) {
        {
            // The inner scope ends the other desktop's hold on the table, so the next click on the
            // same form can go through.
            DataFolder otherDesktop{path()};
            const Table held = otherDesktop.open(tables::G_ESTNO);
            user.expectMessage("Otro usuario esta usando la base G_ESTNO");
            screen.type(" GOMES \nGOMEZZ\n\n");
            EXPECT_EQ(twice[apellid], "GOMES GOMESA");
        }
        user.expectMessage("Ok");
        EXPECT_EQ(screen.click("Cambiar Apellido").text("Buscar Apellido:"), "GOMES");
        user.expectMessage("Ok");
        // Nothing has been typed as the name to look for, so the operation says "Ok" but must not
        // put X anywhere: the name GOMES has to survive.
        screen.fill("Cambiar a:#2", "X").click("Cambiar Nombre");
    });
    choose("UTILITARIOS", "Cambiar Nombres");

    EXPECT_EQ((L{twice[apellid], twice[nombres], lower[apellid], longer[apellid].right(6)}),
              (L{"GOMEZZ GOMEZZA", "GOMES", "gomes", " GOMEZ"}));
    // The index files are read as raw bytes, because a record changed without its key would still
    // look right when read from the table.
    for (const char* index : {"G_ESTNO1.idx", "G_ESTNO2.idx"})
        EXPECT_TRUE(files::read(path(index)).contains("GOMEZZ GOMEZZA"));
}

TEST_F(BulkChanges, TheCounsellingWorkbookUpdatesThoseWhoAreNotEnrolled)
{
    const Record waiting = addStudent("A", "A", "B1A", {{matri, "X"}, {plantel, "VIEJO"}, {cedula, "1"}});
    const Record billed = addStudent("B", "B", "B1A", {{matri, ""}, {ced_rep, "9"}, {tel_rep, "8"}});
    const Record enrolled = addStudent("C", "C");
    const Record dropped = addStudent("D", "D", "B1A", {{matri, ""}});
    const Record uncoded = addStudent("E", "E", "B1A", {{matri, ""}, {num_mat, ""}});
    // The last three rows lack `ip_real`, lack the code, or carry a code that no student has. The
    // empty code must not be matched with the student whose own code is blank.
    saveWorkbook("1,2026-0001,MUÑOZ;1,2026-0002,PEñA;1,2026-0003,X;,2026-0004,X;1,,X;1,2026-0099,X");

    // The second round must give the same result as the first: no row added twice, no value
    // converted twice.
    for (int round = 0; round < 2; ++round) {
        user.expectMessage("Listo procesado");
        EXPECT_FALSE(importForm().click("Procesar").isOpen());
    }

    const auto texts = [](const Record& student, const Fields& fields) {
        L held;
        for (const AnyField& field : fields)
            held << student.value(field).text();
        return held.join(u'|');
    };
    // A small ñ comes out as Ñ while the other letters keep their case. `plantel` is emptied, but
    // `cedula` keeps its 1.
    EXPECT_EQ(texts(waiting, {apellid, nombres, fec_nac, plantel, cedula, n_padre, tel_t_m, ced_p, matri}),
              "MUÑOZ|IÑigo|29/02/2012||1|PADRE|042000003|1|X");
    // These are filled in because the student had no representative yet. The address joins columns
    // 13, 15 and 14, in that order.
    EXPECT_EQ(texts(waiting, {ced_rep, nom_rep, dir_rep, tel_rep, tpidprov, tipocomp, parterelvt}),
              "0910000009|MUÑOZ IÑigo|SUCRE 12 OLMEDO|042000002|05|18|NO");
    // This student already had a representative's number and telephone, so both stay while the
    // surnames change.
    EXPECT_EQ(texts(billed, {apellid, ced_rep, tel_rep}), "PEÑA|9|8");
    EXPECT_EQ(enrolled[apellid] + dropped[apellid] + uncoded[apellid], "CDE");

    const Table rows = run.open(tables::consejeria);
    // Six rows imported twice leave five records, so a new import replaces the rows of the last
    // one.
    EXPECT_EQ(rows.recordCount(), 5);
    EXPECT_EQ(rows.first().value(rows.fields().at(124)), Value{QDate(2012, 2, 29)});
}

TEST_F(BulkChanges, AnImportThatCannotRunSaysWhyAndChangesNothing)
{
    const Record student = addStudent("A", "A", "B1A", {{matri, ""}});
    // One record is put in beforehand, so that the count at the end shows whether a refused import
    // emptied the table.
    run.folder.openOrCreate(tables::consejeria).append();
    Screen screen = importForm();

    user.expectMessage("No existe el archivo");
    screen.click("Procesar");
    files::write(path("CONSEJERIA.XLS"), "no es una hoja");
    user.expectMessage("CONSEJERIA.XLS");
    screen.click("Procesar");

    // The workbook is now a good one, which leaves the table held by the other desktop as the one
    // obstacle.
    saveWorkbook("1,2026-0001,X;1,2026-0002,Y");
    DataFolder otherDesktop{path()};
    const Table held = otherDesktop.open(tables::consejeria);
    user.expectMessage("Otro usuario esta usando la base consejeria");
    screen.click("Procesar").click("Salir");

    EXPECT_EQ(student[apellid], "A");
    EXPECT_EQ(held.count(), 1);
}

} // namespace
} // namespace tavorin
