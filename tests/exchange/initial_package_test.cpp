/*
 * Runs the initial-level grade exchange as a round trip. A small school is built, its package is
 * written to a temporary folder that stands for drive E:, the class files and the header are
 * edited as a teacher's program would leave them, and the result is merged back. Control goes
 * through the menus and their forms, except in one test that calls mergeInitialPackage directly to
 * catch its boxes and lines. The order matters: send() must create the files before they are
 * edited, and the edits must be in place before receive() merges them.
 */
#include "core/rules/tables/grade_records.h"
#include "exchange/rules/initial_package.h"
#include "exchange/teacher_program.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/tables/memory_file.h"
#include "support/gradebook.h"
#include "support/printed.h"

#include <QJsonArray>

namespace tavorin {
namespace {

constexpr auto initialMenu = "Notas Inicial y 1º Grado";

// A first-grade teacher whose class has one student with his initial-level records and one without.
class InitialPackage : public Gradebook {
protected:
    // The members declared further down are built before this body runs, so the subjects and
    // students it assigns and grades already exist.
    InitialPackage()
    {
        // Forms that are given E: then read and write in the temporary folder.
        run.configuration.drives['E'] = usb.path();
        addLayouts(run, {"d_nota*"});
        const Record teacher = addTeacher("LIC. ROSA MODELO", {{profesor::email, "rosa@escuela.example"}});
        assign(teacher, convivencia);
        // A load of another level: it supplies the grid row that starts without a mark, and later
        // a class file without rows.
        assign(teacher, addSubject("B1 01", "LENGUA"));
        using namespace inicial;
        const Period second{Quimestre::First, 2};
        // Zapata starts with EP and B in the second partial and Ortiz with no record at all, so
        // one package holds both a row that can merge and one that finds nothing to change.
        leo = addInitialGrades(zapata, convivencia, {{code(second), "EP"}, {behaviour(second), "B"}});
    }

    // An empty name gives the package folder itself, which is what the direct merge and the zip
    // need.
    QString package(const QString& name) const { return files::resolve(usb.path(), "G_Inicial/" + name); }

    // The period is the caption of the button to click, such as "Parcial 2" or "Exámen#2". Pass
    // again as true once an earlier call in the same test has left G_Inicial on the drive, because
    // the form then asks before it overwrites.
    void send(const QString& period, bool again = false)
    {
        user.expectForm("nota_carga_ini", [&](Screen& screen) {
            EXPECT_EQ(screen.grid(2).cells("Marca"), (QStringList{"x", ""}));
            EXPECT_FALSE(screen.has("Con Faltas"));
            // Rows count from 0: row 0 is P1 01, marked from the start, and this click adds B1 01.
            screen.grid(2).clickCell(1, "Marca");
            screen.click(period).fill("Unidad USB", "E:");
            user.expectMessage("Comprobando espacio Libre");
            if (again)
                user.expectQuestion("Ya existe esta carpeta " + files::resolve(usb.path(), "G_Inicial")
                                        + "\ndesea Sobrescribir ?",
                                    Answer::Yes);
            user.expectMessage("Creada la información para Profesor");
            screen.click("Cargar");
        });
        // The handler above is only registered. This call opens the form and makes it run, so the
        // expectation has to come first.
        choose("ACADEMICO", initialMenu, "Cargar Archivos a USB");
    }

    // Merges from the drive and expects the caller's messages. A part of the text is enough for a
    // match, so the counts at the end of the last message go unchecked here; tests that care read
    // them from user.prompts.
    void receive(const QStringList& messages)
    {
        // The two form names differ by one letter: the menu opens nota_descarga_i, and its
        // Procesar opens nota_descargar_i, where the merge is started. The inner form must be
        // expected before that click.
        user.expectForm("nota_descarga_i", [&](Screen& screen) {
            user.expectForm("nota_descargar_i", [&](Screen& merge) {
                for (const QString& message : messages)
                    user.expectMessage(message);
                merge.click("Descargar");
            });
            screen.fill("Unidad origuen USB", "E:").click("Procesar");
        });
        choose("ACADEMICO", initialMenu, "Descargar Archivos USB");
    }

    const TemporaryFolder usb;
    const Record convivencia = addSubject("P1 01", "CONVIVENCIA");
    const Record zapata = addStudent("ZAPATA", "LEO", "P1A");
    const Record ortiz = addStudent("ORTIZ", "ANA", "P1A");
    // Filled in by the constructor, hence not const. It reads the stored row, so a test sees what
    // a merge wrote without fetching the record again.
    Record leo;
};

TEST_F(InitialPackage, APartialsCodesAndLettersComeBackAndABlankLetterClearsTheStoredOne)
{
    send("Parcial 2");
    // The last columns follow the period: for the second partial of the first quimestre the code
    // is n12 and the behaviour letter comp12.
    EXPECT_EQ(columnNames(columnsOf(package("001P1_01A.dbf"))),
              (QStringList{"num_mat", "cod_mat", "nom_mat", "apellid", "nombres", "curso", "paral", "matri",
                           "n12", "cod_ext", "comp12"}));
    EXPECT_EQ(columnsOf(package("g_prof_tmp.dbf"))[2], QJsonArray({"nom_mat", "C", 25, 0, false}));
    EXPECT_EQ(columnsOf(package("g_prof_tmp.dbf")).size(), 9);
    const QJsonArray rows = rowsOf(package("001P1_01A.dbf"));
    // An assertion that ends the test, since the next checks index both rows.
    ASSERT_EQ(rows.size(), 2);
    // The rows are in order of surname, not of enrolment: Ortiz is row 0 although she was added
    // after Zapata.
    EXPECT_EQ(rows[1].toObject()["n12"], "EP");
    EXPECT_EQ(rows[0].toObject()["cod_ext"], "");          // ORTIZ has no initial-level record
    EXPECT_EQ(rowsOf(package("001B1_01A.dbf")).size(), 0); // marked by hand, of another level
    EXPECT_FALSE(MemoryFile::load(package("g_memo.mem")).find("em_falt"));
    EXPECT_EQ(MemoryFile::load(package("g_memo.mem")).find("em_mail")->as<QString>(), " ");
    EXPECT_TRUE(pgdbfReads(package("001P1_01A.dbf")));

    // Rows are found by student number and only the named columns change. The blank comp12 is
    // there to show that a blank is merged like a letter.
    teacherFills(package("001P1_01A.dbf"),
                 QJsonObject{{zapata[estno::num_mat], QJsonObject{{"n12", "DA"}, {"comp12", ""}}},
                             {ortiz[estno::num_mat], QJsonObject{{"n12", "AA"}}}});
    receive({"hay un error en : P1 01  " + ortiz[estno::num_mat], "Descargada toda la informacion de"});
    // held() joins the fields with spaces and shows a blank one as _, so EP has become DA and the
    // letter B is gone.
    EXPECT_EQ(held(leo, {inicial::code({Quimestre::First, 2}), inicial::behaviour({Quimestre::First, 2})}),
              "DA _");
}

// Codes and letters are merged unchecked, but one with a control character is no code: its row is
// left out, and counted.
TEST_F(InitialPackage, ACodeOrLetterWithAControlCharacterLeavesItsRowOut)
{
    using namespace inicial;
    const Period second{Quimestre::First, 2};
    // Ana needs a record here; without one her row would be left out for that reason and the
    // control character would prove nothing.
    const Record ana = addInitialGrades(ortiz, convivencia, {{code(second), "IN"}, {behaviour(second), "C"}});
    send("Parcial 2");
    // XY is stored as it comes. The bell character in the letter keeps back the whole row, with
    // the valid AD beside it.
    teacherFills(package("001P1_01A.dbf"),
                 QJsonObject{{zapata[estno::num_mat], QJsonObject{{"n12", "XY"}, {"comp12", "X"}}},
                             {ortiz[estno::num_mat], QJsonObject{{"n12", "AD"}, {"comp12", "\a"}}}});
    receive({"Descargada toda la informacion de"});
    EXPECT_THAT(user.prompts.back().text.toStdString(), testing::EndsWith("\nFilas omitidas: 1"));
    EXPECT_EQ(held(leo, {code(second), behaviour(second)}), "XY X");
    EXPECT_EQ(held(ana, {code(second), behaviour(second)}), "IN C");

    // The folder of the first send is still there, so the overwrite question comes up.
    send("Exámen", true);
    // Each row pairs one bad value with one good one, in either column. U+0081 lies above the
    // ASCII range, so a test for characters below 32 alone would let it through.
    teacherFills(package("001P1_01A.dbf"),
                 QJsonObject{{zapata[estno::num_mat], QJsonObject{{"n1e", "A\x1b"}, {"n1", "AD"}}},
                             {ortiz[estno::num_mat], QJsonObject{{"n1e", "EP"}, {"n1", "\u0081"}}}});
    receive({"Descargada toda la informacion de"});
    EXPECT_THAT(user.prompts.back().text.toStdString(), testing::EndsWith("\nFilas omitidas: 2"));
    const Period exam = Period::exam(Quimestre::First);
    EXPECT_EQ(held(leo, {code(exam), result(Quimestre::First)}), "_ _");
    EXPECT_EQ(held(ana, {code(exam), result(Quimestre::First)}), "_ _");
}

// A row of the file changes only the class that it was sent for: a student of another parallel, or a
// row of another subject, is left out and counted. Of the rows that find no record the first three ask
// in a box and the others get their line on the main window.
TEST_F(InitialPackage, ARowOfAnotherClassIsLeftOutAndManyUnknownRowsAskThreeTimes)
{
    using namespace inicial;
    const Period second{Quimestre::First, 2};
    // Vera does have a record in P1 01, but in parallel B. Only the check of the class can keep
    // her row out, not a failed search.
    const Record vera = addStudent("VERA", "SARA", "P1B");
    const Record sara = addInitialGrades(vera, convivencia, {{code(second), "IN"}});
    const Record leoOther =
        addInitialGrades(zapata, addSubject("P1 02", "EXPRESIÓN"), {{code(second), "IN"}});
    send("Parcial 2");
    const QString file = package("001P1_01A.dbf");
    teacherFills(file, QJsonObject{{zapata[estno::num_mat], QJsonObject{{"n12", "DA"}}}});
    // Two rows that match a record outside this class, then three student numbers that the school
    // does not have.
    QJsonArray added{QJsonObject{{"num_mat", vera[estno::num_mat]}, {"cod_mat", "P1 01"}, {"n12", "AA"}},
                     QJsonObject{{"num_mat", zapata[estno::num_mat]}, {"cod_mat", "P1 02"}, {"n12", "AA"}}};
    for (const QString& stranger : {"2027-0001", "2027-0002", "2027-0003"})
        added.append(QJsonObject{{"num_mat", stranger}, {"cod_mat", "P1 01"}, {"n12", "AA"}});
    teacherAddsRows(file, added);

    QStringList boxes;
    QStringList lines;
    run.printLine = [&](const QString& line) { lines << line; };
    const Table header = DataFolder{package("")}.open(prof_tmp::fileName);
    // Called without the forms, so that boxes and printed lines land in two separate lists.
    const Skipped skipped = mergeInitialPackage(run, ReturnedPackage{package("")}, header,
                                                [&](const QString& text, Tone) { boxes << text; });
    // Ortiz, who has no record, and the first two strangers.
    EXPECT_EQ(boxes,
              (QStringList{"hay un error en : P1 01  " + ortiz[estno::num_mat],
                           "hay un error en : P1 01  2027-0001", "hay un error en : P1 01  2027-0002"}));
    EXPECT_EQ(lines.filter("no encuentro"), QStringList{"no encuentro P1 01  2027-0003"});
    // Ortiz without a record, the two rows of other classes, and the three strangers.
    EXPECT_EQ(skipped.rows, 1 + 2 + 3);
    EXPECT_EQ(leo[code(second)], "DA");
    EXPECT_EQ(sara[code(second)], "IN");
    EXPECT_EQ(leoOther[code(second)], "IN");
}

// A file whose behaviour letter is a number, or that names its code twice, is refused whole.
TEST_F(InitialPackage, AFileWithALetterOfAnotherTypeOrACodeNamedTwiceIsRefused)
{
    using namespace inicial;
    const Period second{Quimestre::First, 2};
    const Record ana = addInitialGrades(ortiz, convivencia, {{code(second), "IN"}, {behaviour(second), "C"}});
    send("Parcial 2");
    const QString file = package("001P1_01A.dbf");
    teacherFills(file, QJsonObject{{ortiz[estno::num_mat], QJsonObject{{"n12", "AD"}}}});
    // Each round starts again from these bytes; otherwise the second would still carry the damage
    // of the first.
    const QByteArray filled = files::read(file);
    // The array gives type, width and decimals, and a fourth entry renames the column: cod_ext
    // becomes a second n12.
    for (const QJsonObject& spoil : {QJsonObject{{"comp12", QJsonArray{"N", 1, 0}}},
                                     QJsonObject{{"cod_ext", QJsonArray{"C", 3, 0, "n12"}}}}) {
        SCOPED_TRACE(spoil.keys().front().toStdString());
        files::write(file, filled);
        teacherRetypes(file, spoil);
        receive({"Existe error en la carpeta origen\n" + file, "Descargada toda la informacion de"});
        // The refused file counts once as a file, and none of its rows is counted.
        EXPECT_THAT(user.prompts.back().text.toStdString(), testing::EndsWith("\nArchivos omitidos: 1"));
        EXPECT_EQ(held(ana, {code(second), behaviour(second)}), "IN C");
    }
}

TEST_F(InitialPackage, AnExamFileWithoutItsExamCodeLeavesTheWholeRowAsItWas)
{
    using namespace inicial;
    // A stored result that the first merge must not touch and the second must clear.
    leo.set(result(Quimestre::Second), "AA");
    send("Exámen#2");
    // Skips the eight columns of student and subject, from num_mat to matri.
    EXPECT_EQ(columnNames(columnsOf(package("001P1_01A.dbf"))).mid(8),
              (QStringList{"cod_ext", "n2", "n21", "n22", "n23", "n2e"}));
    // Only the result n2 is filled. With n2e blank the row is passed over, so EP does not replace
    // AA.
    teacherFills(package("001P1_01A.dbf"), QJsonObject{{zapata[estno::num_mat], QJsonObject{{"n2", "EP"}}}});
    receive({"hay un error en : ", "Descargada"});
    EXPECT_EQ(leo[result(Quimestre::Second)], "AA");

    // The next package backs this one up under its period, and a filled exam code brings a blank result.
    send("Exámen#2", true);
    EXPECT_TRUE(files::exists(files::resolve(usb.path(), "G_Inicial_2Q.respaldo/001P1_01A.dbf")));
    teacherFills(package("001P1_01A.dbf"),
                 QJsonObject{{zapata[estno::num_mat], QJsonObject{{"n2e", "AA"}, {"n2", ""}}}});
    receive({"hay un error en : ", "Descargada"});
    EXPECT_EQ(held(leo, {code(Period::exam(Quimestre::Second)), result(Quimestre::Second)}), "AA _");
}

// The header claims only the teacher's own load, by the drive and by the zip: a class that nobody
// assigned him is left out, counted and told, the good class merges, and the name shown is the
// school's. A header of a teacher that the school does not have, or of two, is refused whole.
TEST_F(InitialPackage, TheHeaderClaimsOnlyTheTeachersOwnClasses)
{
    using namespace inicial;
    const Period second{Quimestre::First, 2};
    const Record leoOther =
        addInitialGrades(zapata, addSubject("P1 02", "EXPRESIÓN"), {{code(second), "IN"}});
    // Gives the school a second teacher, so that the last case can mix two known ones in a header.
    addTeacher("MORA PEDRO");
    send("Parcial 2");
    const QString header = package("g_prof_tmp.dbf");
    teacherFills(package("001P1_01A.dbf"), QJsonObject{{zapata[estno::num_mat], QJsonObject{{"n12", "DA"}}}});
    const QString other = package("001P1_02A.dbf");
    // The copy becomes the file of the unassigned class. Zapata has a record in P1 02, so AA would
    // be stored there if the file were merged.
    files::copy(package("001P1_01A.dbf"), other);
    teacherFills(other,
                 QJsonObject{{zapata[estno::num_mat], QJsonObject{{"cod_mat", "P1 02"}, {"n12", "AA"}}}});
    QJsonObject unassigned = rowsOf(header)[0].toObject();
    unassigned["cod_mat"] = "P1 02";
    // Kept apart from the drive, so the zip is not written into the folder that it packs.
    const TemporaryFolder mail;
    // Keys such as "#1" name header rows by position, counted from 1. An empty refusal means that
    // the merge must go through.
    struct Case {
        const char* what;
        QJsonObject header; // by row, as the teacher's program leaves it
        bool byZip;
        QString refusal;
    };
    // "#3" changes nothing by itself; its presence makes the loop add the unassigned row. The
    // unknown teacher is put in both rows, because in one alone the header would name two teachers
    // and meet the other refusal.
    const std::vector<Case> cases{
        {"a class that nobody assigned him, and another teacher's name",
         {{"#1", QJsonObject{{"nom_pro", "OTRO DOCENTE"}}}, {"#3", QJsonObject{}}},
         true,
         {}},
        {"a teacher that the school does not have",
         {{"#1", QJsonObject{{"cod_pro", "9999999999"}}}, {"#2", QJsonObject{{"cod_pro", "9999999999"}}}},
         false,
         "No existe el docente con cédula 9999999999"},
        {"a second row of another teacher",
         {{"#2", QJsonObject{{"cod_pro", "0000000002"}}}},
         true,
         "trae asignaturas de más de un docente"},
    };
    const QByteArray sent = files::read(header);
    QStringList lines;
    run.printLine = [&](const QString& line) { lines << line; };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        files::write(header, sent);
        if (each.header.contains("#3"))
            teacherAddsRows(header, {unassigned});
        teacherFills(header, each.header);
        // Undoes an earlier merge, so DA can only come from this round. It has to precede the
        // snapshot of the table, or the comparison after a refusal would see this change.
        leo.set(code(second), "EP");
        const QByteArray records = files::read(path("G_INICIAL.dbf"));
        // Zipped only now, after the header has been edited, so that the archive carries the
        // edited one.
        const QString zip = each.byZip ? zipped(package(""), mail.path("inicial.zip")) : QString{};
        user.expectForm(each.byZip ? "nota_descarga_imail" : "nota_descarga_i", [&](Screen& screen) {
            // A refusal comes before the merge form would open, so only its message is expected.
            if (!each.refusal.isEmpty()) {
                user.expectMessage(each.refusal);
            } else {
                user.expectForm("nota_descargar_i", [&](Screen& merge) {
                    EXPECT_EQ(merge.text("Nombre:"), "LIC. ROSA MODELO");
                    user.expectMessage("hay un error en : P1 01  " + ortiz[estno::num_mat]);
                    user.expectMessage("Descargada toda la informacion de\nLIC. ROSA MODELO\n desde: " + zip);
                    merge.click("Descargar");
                    // The file of P1 02 is the one omitted, and Ortiz's row in P1 01 is the one
                    // row.
                    EXPECT_THAT(user.prompts.back().text.toStdString(),
                                testing::EndsWith("\nArchivos omitidos: 1\nFilas omitidas: 1"));
                });
            }
            if (each.byZip)
                screen.fill("Archivo ZIP :", zip).click("Ver Información");
            else
                screen.fill("Unidad origuen USB", "E:").click("Procesar");
        });
        choose("ACADEMICO", initialMenu,
               each.byZip ? "Recibir Archivos desde Email" : "Descargar Archivos USB");
        EXPECT_EQ(leoOther[code(second)], "IN");
        if (!each.refusal.isEmpty()) {
            EXPECT_EQ(files::read(path("G_INICIAL.dbf")), records);
            continue;
        }
        EXPECT_EQ(leo[code(second)], "DA");
        // The list is not emptied between cases. The count of 1 holds because a single case
        // merges; another one would need its own list.
        EXPECT_EQ(
            lines.filter("La asignatura P1 02 paralelo A no está en la carga horaria del docente").size(), 1);
    }
}

} // namespace
} // namespace tavorin
