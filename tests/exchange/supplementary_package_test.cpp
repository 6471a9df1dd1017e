/*
 * Runs the supletorio and remedial exchange as a round trip on a temporary folder that stands for
 * drive E:. The fixture sets up one group drawn from two parallels, send() writes its package, the
 * tests edit the returned tables, and receive() prints a proof and then merges. The menu entry
 * chosen decides which of the two exams a package is for. Tests about refusals or row counts go
 * around receive(), with their own form handlers or a direct call of mergeSupplementaryPackage. In
 * the end the grade records are compared with the values they had before.
 */
#include "exchange/rules/supplementary_package.h"
#include "exchange/teacher_program.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/tables/memory_file.h"
#include "support/gradebook.h"
#include "support/printed.h"

#include <QJsonArray>

namespace tavorin {
namespace {

constexpr auto gradesMenu = "Notas 2º Grado a 3º Bachiller";

// A specialty subject taught to a group of 1st bachillerato, whose students sit the supletorio.
class SupplementaryPackage : public Gradebook {
protected:
    SupplementaryPackage()
    {
        run.configuration.drives['E'] = usb.path();
        // The sender's address has a bearing on the package: with this one no g_memo.mem is
        // expected in it.
        run.account.email = "secretaria@otro.example";
        addLayouts(run, {"d_suple", "d_remed"});
        const Record teacher = addTeacher("LIC. ROSA MODELO");
        const Record physics = addSubject("D1C03", "FÍSICA");
        // The load has an empty parallel and a group instead, so its class is whoever is in group
        // X, and its file is 001D1C03X.dbf.
        assign(teacher, physics, "").set(pro_mat::grupo, "X");
        // Supplies the grid row that must stay unmarked when the form opens.
        assign(teacher, addSubject("P1 01", "CONVIVENCIA"));
        using namespace mates;
        // Ana's mean is (6 + 6.5) / 2 = 6.25 with the mark S, and Luis's is (4 + 5) / 2 = 4.5 with
        // R. Both are in the same class, so either kind of package carries both rows.
        ana = grades(anaStudent, "D1C03",
                     {{nota1, 6_grade},
                      {nota2, 6.5_grade},
                      {pro_not, 6.25_grade},
                      {suple_n, "S"},
                      {pro_def, 0_grade}});
        luis = grades(
            luisStudent, "D1C03",
            {{nota1, 4_grade}, {nota2, 5_grade}, {pro_not, 4.5_grade}, {suple_n, "R"}, {remedial, 3_grade}});
    }

    QString package(const QString& folder, const QString& name) const
    {
        return files::resolve(usb.path(), folder + '/' + name);
    }

    // The bar is the menu entry and the button the one it should leave enabled; they must be of
    // the same exam, since the other button is expected to be disabled.
    void send(const QString& bar, const QString& button)
    {
        user.expectForm("suple_carga", [&](Screen& screen) {
            EXPECT_EQ(screen.grid(2).cells("Marca"), (QStringList{"x", ""}));
            EXPECT_FALSE(
                screen.isEnabled(button == "Cargar Supletorio" ? "Cargar Remedial" : "Cargar Supletorio"));
            screen.fill("Unidad USB:", "E:");
            user.expectMessage("Comprobando espacio Libre");
            user.expectMessage("Creada la información para Profesor");
            screen.click(button);
        });
        choose("ACADEMICO", gradesMenu, bar);
    }

    // Prints before it merges, so the proof can only show marks from the returned file: the 8.00
    // of the first test is not stored yet when it is printed.
    void receive(const QString& bar, const QString& mergeButton, const QString& printButton,
                 const QString& layout, const QStringList& shown)
    {
        user.expectForm("suple_descarga", [&](Screen& screen) {
            user.expectForm("suple_descargar", [&](Screen& merge) {
                // The expectation has to stand before the click that prints.
                const Printed proof = expectPrint(user, layout);
                merge.click(printButton);
                EXPECT_TRUE(proof.shows(shown));
                user.expectMessage("Descargada toda la informacion de");
                merge.click(mergeButton);
            });
            // The drive is given here without its colon, unlike when sending; both forms are
            // accepted.
            screen.fill("Unidad origuen del USB :", "E").click("Procesar");
        });
        choose("ACADEMICO", gradesMenu, bar);
    }

    const TemporaryFolder usb;
    // Ana and Luis sit in parallels A and B but share group X. The tests address them by student
    // number, 2026-0001 and 2026-0002.
    const Record anaStudent = addStudent("ANDRADE", "ANA", "D1CA", {{estno::grupo, "X"}});
    const Record luisStudent = addStudent("BRAVO", "LUIS", "D1CB", {{estno::grupo, "X"}});
    // In Ana's parallel but in no group, so she must not appear in the file.
    const Record other = addStudent("CANO", "EVA", "D1CA");
    Record ana;
    Record luis;
};

TEST_F(SupplementaryPackage, TheGroupsSupletorioMarksAndDefinitiveGradesComeBack)
{
    send("Cargar Archivo Supletorio", "Cargar Supletorio");
    EXPECT_EQ(columnNames(columnsOf(package("G_Suple", "g_prof_tmp.dbf"))),
              (QStringList{"marca", "cod_ext", "cod_mat", "curso", "paral", "grupo", "nom_mat", "descrip",
                           "cod_pro", "nom_pro"}));
    EXPECT_EQ(columnsOf(package("G_Suple", "g_prof_tmp.dbf"))[9], QJsonArray({"nom_pro", "C", 30, 0, false}));
    const QString file = package("G_Suple", "001D1C03X.dbf");
    EXPECT_EQ(columnNames(columnsOf(file)),
              (QStringList{"num_mat", "cod_mat", "nom_mat", "apellid", "nombres", "curso", "espec", "paral",
                           "matri", "cod_ext", "nota1", "nota2", "suple", "suple_n", "pro_not", "pro_def"}));
    EXPECT_EQ(rowsOf(file).size(), 2);                             // the group, of both parallels
    EXPECT_FALSE(files::exists(package("G_Suple", "g_memo.mem"))); // a sender of no provider
    EXPECT_TRUE(pgdbfReads(file));

    // Luis's 11 keeps back his whole row: the 7 beside it would be a valid definitive grade, yet
    // it is not stored either.
    teacherFills(file, {{"2026-0001", QJsonObject{{"suple", "8"}, {"pro_def", "7"}}},
                        {"2026-0002", QJsonObject{{"suple", "11"}, {"pro_def", "7"}}}});
    receive("Descargar Supletorio", "Descargar Supletorio", " Imp. Supletorio", "d_suple",
            {"ANDRADE ANA", "6.00 6.50 6.25 8.00 7.00"});
    // Passing with 8 leaves the mark S as it was; the merge changes the exam mark and the
    // definitive grade.
    EXPECT_EQ(held(ana, {mates::suple, mates::pro_def, mates::suple_n}), "8 7 S");
    EXPECT_EQ(held(luis, {mates::suple, mates::pro_def}), "0 0"); // 11 is beyond the highest mark
}

TEST_F(SupplementaryPackage, ARemedialMarkBringsItsDefinitiveGradeEvenWhenThatIsZero)
{
    // A grade other than 0, so that the returned 0 is seen to overwrite it.
    luis.set(mates::pro_def, 4_grade);
    send("Cargar Archivos Remedial", "Cargar Remedial");
    const QString file = package("G_Remed", "001D1C03X.dbf");
    // Skips the twelve columns from num_mat to nota2.
    EXPECT_EQ(columnNames(columnsOf(file)).mid(12, 3), (QStringList{"suple", "suple_n", "remedial"}));
    // Ana's row is the opposite case: with a remedial mark of 0 there is nothing to bring, so her
    // 9 is ignored.
    teacherFills(file, {{"2026-0002", QJsonObject{{"remedial", "6.5"}, {"pro_def", "0"}}},
                        {"2026-0001", QJsonObject{{"remedial", "0"}, {"pro_def", "9"}}}});
    receive("Descargar Remedial", "Descargar Remedial", " Imp. Remedial", "d_remed", {"BRAVO LUIS", "6.50"});
    EXPECT_EQ(held(luis, {mates::remedial, mates::pro_def}), "6.5 0");
    EXPECT_EQ(held(ana, {mates::remedial, mates::pro_def}), "0 0");
}

// The teacher's program of another version widens its columns: a mark or a definitive grade too large
// for a grade leaves its row out, counted, and never becomes another grade.
TEST_F(SupplementaryPackage, AMarkTooLargeForAGradeLeavesItsRowOut)
{
    send("Cargar Archivo Supletorio", "Cargar Supletorio");
    const QString file = package("G_Suple", "001D1C03X.dbf");
    // Widened before the filling, to make room for numbers of eleven characters.
    teacherRetypes(file, {{"suple", QJsonArray{"N", 12, 2}}, {"pro_def", QJsonArray{"N", 12, 2}}});
    // The amounts are chosen to wrap round in 32 bits when counted in hundredths: 4294968100 less
    // 4294967296 leaves 804, a plausible 8.04, and 4294967300 leaves 4. Each row has the excess in
    // a different column.
    teacherFills(file, {{"2026-0001", QJsonObject{{"suple", "42949681.00"}, {"pro_def", "7"}}},   // 8.04
                        {"2026-0002", QJsonObject{{"suple", "6"}, {"pro_def", "42949673.00"}}}}); // 0.04
    receive("Descargar Supletorio", "Descargar Supletorio", " Imp. Supletorio", "d_suple", {"ANDRADE ANA"});
    EXPECT_THAT(user.prompts.back().text.toStdString(), testing::EndsWith("\nFilas omitidas: 2"));
    EXPECT_EQ(held(ana, {mates::suple, mates::pro_def}), "0 0");
    EXPECT_EQ(held(luis, {mates::suple, mates::pro_def}), "0 0");
}

// A row of the file changes only the class that it was sent for: a student who has left the group since,
// or one who was never of it, is left out and counted. Of the rows that find no record the first three
// ask in a box and the others get their line on the main window.
TEST_F(SupplementaryPackage, ARowOutsideTheGroupOrWithoutARecordIsLeftOutAndCounted)
{
    // Eva has a record in the subject, so only the check of the group can keep her row out.
    const Record eva = grades(other, "D1C03");
    send("Cargar Archivo Supletorio", "Cargar Supletorio");
    // Moved after the package was made; had he left earlier, his row would not be in the file.
    luisStudent.set(estno::grupo, "Y");
    const QString file = package("G_Suple", "001D1C03X.dbf");
    const QJsonObject eight{{"suple", "8"}, {"pro_def", "7"}};
    // Luis's row is of another group and its definitive grade is no number: it is counted once.
    teacherFills(file,
                 {{"2026-0001", eight}, {"2026-0002", QJsonObject{{"suple", "8"}, {"pro_def", "*****"}}}});
    QJsonArray added{QJsonObject{{"num_mat", other[estno::num_mat]}, {"cod_mat", "D1C03"}, {"suple", "8"}}};
    for (const QString& stranger : {"2027-0001", "2027-0002", "2027-0003", "2027-0004"})
        added.append(QJsonObject{{"num_mat", stranger}, {"cod_mat", "D1C03"}, {"suple", "8"}});
    teacherAddsRows(file, added);

    QStringList boxes;
    QStringList lines;
    run.printLine = [&](const QString& line) { lines << line; };
    const Table header = DataFolder{package("G_Suple", "")}.open(prof_tmp::fileName);
    const Skipped skipped =
        mergeSupplementaryPackage(run, ReturnedPackage{package("G_Suple", "")}, header, ExamKind::Supletorio,
                                  [&](const QString& text, Tone) { boxes << text; });
    // Luis and Eva do have records, so they use up none of the three boxes, and the fourth
    // stranger is the first to get a line.
    EXPECT_EQ(boxes, (QStringList{"hay un error en : D1C03  2027-0001", "hay un error en : D1C03  2027-0002",
                                  "hay un error en : D1C03  2027-0003"}));
    EXPECT_EQ(lines.filter("no encuentro"), QStringList{"no encuentro D1C03  2027-0004"});
    // Luis and Eva, who are outside the group, and the four strangers.
    EXPECT_EQ(skipped.rows, 2 + 4);
    EXPECT_EQ(held(ana, {mates::suple, mates::pro_def}), "8 7");
    EXPECT_EQ(held(luis, {mates::suple, mates::pro_def}), "0 0");
    EXPECT_EQ(held(eva, {mates::suple, mates::pro_def}), "0 0");
}

// A mark or a definitive grade that is no number, or of more decimals than a grade, leaves its row
// out, counted: "*****" never overwrites the definitive grade with 0.
TEST_F(SupplementaryPackage, AMarkThatIsNoNumberOrNotWholeLeavesItsRowOut)
{
    // Definitive grades other than 0, so that an unreadable value stored as 0 would show.
    ana.set(mates::pro_def, 6.25_grade);
    luis.set(mates::pro_def, 4.5_grade);
    send("Cargar Archivo Supletorio", "Cargar Supletorio");
    const QString file = package("G_Suple", "001D1C03X.dbf");
    // A third decimal is needed to hold 7.125, which is 712.5 hundredths and so cannot be kept
    // exactly as a grade.
    teacherRetypes(file, {{"pro_def", QJsonArray{"N", 6, 3}}});
    const QByteArray retyped = files::read(file);
    // The first round spoils the definitive grade beside a good mark, the second the mark beside a
    // good definitive grade. Either way the row is left out as a whole.
    const std::vector<QJsonObject> returns{
        {{"2026-0001", QJsonObject{{"suple", "8"}, {"pro_def", "*****"}}},
         {"2026-0002", QJsonObject{{"suple", "8"}, {"pro_def", "7.125"}}}},
        {{"2026-0001", QJsonObject{{"suple", "*****"}, {"pro_def", "7"}}},
         {"2026-0002", QJsonObject{{"suple", "NaN"}, {"pro_def", "7"}}}},
    };
    for (const QJsonObject& rows : returns) {
        // Brings back the file as retyped but unfilled, so that no value of the previous round
        // remains.
        files::write(file, retyped);
        teacherFills(file, rows);
        receive("Descargar Supletorio", "Descargar Supletorio", " Imp. Supletorio", "d_suple",
                {"ANDRADE ANA"});
        EXPECT_THAT(user.prompts.back().text.toStdString(), testing::EndsWith("\nFilas omitidas: 2"));
        EXPECT_EQ(held(ana, {mates::suple, mates::pro_def}), "0 6.25");
        EXPECT_EQ(held(luis, {mates::suple, mates::pro_def}), "0 4.5");
    }
}

// A file that names twice a column the merge reads is refused whole, with its message.
TEST_F(SupplementaryPackage, AFileNamingTheMarkTwiceIsRefused)
{
    send("Cargar Archivo Supletorio", "Cargar Supletorio");
    const QString file = package("G_Suple", "001D1C03X.dbf");
    // The second name is in capitals: column names count as the same whatever their case.
    teacherRetypes(file, {{"nota2", QJsonArray{"N", 5, 2, "SUPLE"}}});
    teacherFills(file, {{"2026-0001", QJsonObject{{"suple", "8"}, {"pro_def", "7"}}}});
    // receive() does not fit here, since it prints first and expects no refusal message.
    user.expectForm("suple_descarga", [&](Screen& screen) {
        user.expectForm("suple_descargar", [&](Screen& merge) {
            user.expectMessage("Existe error en la carpeta origen\nubicar en una carpeta mas corta\n" + file);
            user.expectMessage("Descargada toda la informacion de");
            merge.click("Descargar Supletorio");
            EXPECT_THAT(user.prompts.back().text.toStdString(), testing::EndsWith("\nArchivos omitidos: 1"));
        });
        screen.fill("Unidad origuen del USB :", "E").click("Procesar");
    });
    choose("ACADEMICO", gradesMenu, "Descargar Supletorio");
    EXPECT_EQ(held(ana, {mates::suple, mates::pro_def}), "0 0");
}

// The header claims only the teacher's own load: a group that nobody assigned him is left out,
// counted and told, though a student of his list has moved into it since, while the assigned group
// merges and the name shown is the school's. A header of a teacher that the school does not have is
// refused whole.
TEST_F(SupplementaryPackage, TheHeaderClaimsOnlyTheTeachersOwnGroups)
{
    send("Cargar Archivo Supletorio", "Cargar Supletorio");
    // Luis now belongs to group Y, so his row in the file of that group would pass the check of
    // the student. Only the missing assignment keeps it out.
    luisStudent.set(estno::grupo, "Y");
    const QString header = package("G_Suple", "g_prof_tmp.dbf");
    const QString file = package("G_Suple", "001D1C03X.dbf");
    const QString otherGroup = package("G_Suple", "001D1C03Y.dbf");
    // Copied before either file is filled, so each carries only its own marks.
    files::copy(file, otherGroup);
    teacherFills(file, {{"2026-0001", QJsonObject{{"suple", "8"}, {"pro_def", "7"}}}});
    teacherFills(otherGroup, {{"2026-0002", QJsonObject{{"suple", "9"}, {"pro_def", "8"}}}});
    QJsonObject unassigned = rowsOf(header)[0].toObject();
    unassigned["grupo"] = "Y";
    // The package holds a single load, so this becomes row "#2" of the header.
    teacherAddsRows(header, {unassigned});
    const QByteArray claimed = files::read(header);
    QStringList lines;
    run.printLine = [&](const QString& line) { lines << line; };
    // The pair with an empty refusal is the one that must merge; the other puts the unknown
    // teacher in both header rows, so that the header still names one teacher.
    for (const auto& [name, refusal] :
         {std::pair{QString{"OTRO DOCENTE"}, QString{}},
          std::pair{QString{}, QString{"No existe el docente con cédula 9999999999"}}}) {
        SCOPED_TRACE(refusal.toStdString());
        files::write(header, claimed);
        teacherFills(header,
                     {{"#1", refusal.isEmpty() ? QJsonObject{{"nom_pro", name}}
                                               : QJsonObject{{"cod_pro", "9999999999"}}},
                      {"#2", refusal.isEmpty() ? QJsonObject{} : QJsonObject{{"cod_pro", "9999999999"}}}});
        // Taken anew in each round, because the first one changes the table by merging Ana's
        // marks.
        const QByteArray grades = files::read(path("G_MATES.dbf"));
        user.expectForm("suple_descarga", [&](Screen& screen) {
            if (!refusal.isEmpty()) {
                user.expectMessage(refusal);
            } else {
                user.expectForm("suple_descargar", [&](Screen& merge) {
                    EXPECT_EQ(merge.text("Nombre:"), "LIC. ROSA MODELO");
                    user.expectMessage("Descargada toda la informacion de\nLIC. ROSA MODELO\n desde: ");
                    merge.click("Descargar Supletorio");
                    // Luis's row of his old group too, which is no longer his.
                    EXPECT_THAT(user.prompts.back().text.toStdString(),
                                testing::EndsWith("\nArchivos omitidos: 1\nFilas omitidas: 1"));
                });
            }
            screen.fill("Unidad origuen del USB :", "E").click("Procesar");
        });
        choose("ACADEMICO", gradesMenu, "Descargar Supletorio");
        // Holds in both rounds: his row in the file of X is no longer of that group, and the file
        // of Y is not read into the records.
        EXPECT_EQ(held(luis, {mates::suple, mates::pro_def}), "0 0");
        if (!refusal.isEmpty()) {
            EXPECT_EQ(files::read(path("G_MATES.dbf")), grades);
            continue;
        }
        EXPECT_EQ(held(ana, {mates::suple, mates::pro_def}), "8 7");
        // The two blanks before "grupo" stand around the empty parallel of the load. The list is
        // kept across rounds, and only the merging round gets this far.
        EXPECT_EQ(lines.filter("La asignatura D1C03 paralelo  grupo Y no está en la carga horaria").size(),
                  1);
    }
}

} // namespace
} // namespace tavorin
