/*
 * Sends a tutor's list of behaviour letters to a drive, edits the files there as the teacher's
 * program would, and merges them back into the student records. The fixture lets a temporary
 * folder stand for drive E: and enrols a student with a letter, a withdrawn one and one of the
 * tutor's second class. A package must be sent before teacherFills() can change it and the
 * download form can read it. Expected forms and messages are queued before the menu call or click
 * that raises them.
 */
#include "exchange/teacher_program.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "support/gradebook.h"
#include "support/printed.h"

namespace tavorin {
namespace {

constexpr auto behaviourMenu = "Ingreso de Comportamiento";

// A tutor of 8th A at the main campus and of 9th B at the second one.
class BehaviourPackage : public Gradebook {
protected:
    BehaviourPackage()
    {
        run.configuration.drives['E'] = usb.path();
        addLayouts(run, {"d_comp*"});
        // This teacher has only a second class, B1 A. The exact tutor list in send() shows that he
        // is not offered, although Rosa's first class is the same one.
        addTeacher("ORTIZ SOLO SEGUNDA",
                   {{profesor::curso, ""}, {profesor::curso1, "B1"}, {profesor::paral1, "A"}});
        addTeacher("LIC. ROSA MODELO", {{profesor::curso, "B1"},
                                        {profesor::paral, "A"},
                                        {profesor::cod_ext1, "002"},
                                        {profesor::curso1, "B2"},
                                        {profesor::paral1, "B"}});
    }

    QString package(const QString& folder, const QString& name) const
    {
        return files::resolve(usb.path(), folder + '/' + name);
    }

    void send(const QString& period, const QString& button)
    {
        user.expectForm("comp_carga", [&](Screen& screen) {
            EXPECT_EQ(screen.cells("Tutor"), QStringList{"LIC. ROSA MODELO"});
            // No period or drive is chosen yet, so the button is still disabled; the exam test
            // clicks it once both are set.
            EXPECT_FALSE(screen.isEnabled("Cargar Tutor 2"));
            screen.click(period).fill("Unidad:", "E:");
            user.expectMessage("Comprobando espacio Libre");
            user.expectMessage("Creada la información para Profesor\nLIC. ROSA MODELO");
            screen.click(button);
        });
        choose("ACADEMICO", behaviourMenu, "Cargar Archivos");
    }

    // The proof is printed before the merge, so its letters come from the returned file: shown may
    // hold a letter, such as Z, that no student record has yet.
    void receive(const QString& button, const QString& layout, const QStringList& shown)
    {
        user.expectForm("comp_descarga", [&](Screen& screen) {
            user.expectForm("comp_descargar", [&](Screen& merge) {
                const Printed proof = expectPrint(user, layout);
                merge.click(" Imprimir");
                EXPECT_TRUE(proof.shows(shown));
                // This matches only part of the notice. A merge that leaves rows out adds a line
                // with their count, which a test can read from user.prompts.
                user.expectMessage("Proceso terminado");
                merge.click("Descargar");
            });
            screen.fill("Unidad origuen :", "E:").click(button);
        });
        choose("ACADEMICO", behaviourMenu, "Descargar Archivos");
    }

    const TemporaryFolder usb;
    // Students are numbered in member order: Ana is 2026-0001, Luis 2026-0002 and Eva 2026-0003.
    // The tests find rows by these codes, so a student inserted earlier would shift them.
    const Record ana =
        addStudent("ANDRADE", "ANA", "B1A", {{estno::behaviour(Period{Quimestre::First, 2}), "B"}});
    const Record luis = addStudent("BRAVO", "LUIS", "B1A", {{estno::reti, "S"}});
    const Record eva = addStudent("CANO", "EVA", "B2B", {{estno::cod_ext, "002"}, {estno::comp2, "C"}});
};

TEST_F(BehaviourPackage, APartialListOfTheFirstClassBringsBackItsLetters)
{
    send("Parcial 2", "Cargar Tutor 1");
    // The letter column is named by quimestre and partial: the first quimestre's partial 2 gives
    // comp12, and no other partial travels with it.
    EXPECT_EQ(columnNames(columnsOf(package("G_Comp", "comporta.dbf"))),
              (QStringList{"num_mat", "apellid", "nombres", "curso", "espec", "paral", "comp12", "cod_ext"}));
    const QJsonArray header = columnsOf(package("G_Comp", "g_prof_tmp.dbf"));
    EXPECT_EQ(header.last(), QJsonArray({"parcial", "N", 1, 0, true}));
    EXPECT_EQ(rowsOf(package("G_Comp", "comporta.dbf")).size(), 1); // the withdrawn student stays out
    EXPECT_FALSE(files::exists(package("G_Comp", "g_memo.mem")));
    EXPECT_TRUE(pgdbfReads(package("G_Comp", "comporta.dbf")));

    teacherFills(package("G_Comp", "comporta.dbf"), {{"2026-0001", QJsonObject{{"comp12", "Z"}}}});
    receive("Procesar Tutor 1", "d_comp12", {"ANDRADE ANA Z"});
    EXPECT_EQ(held(ana, {estno::behaviour(Period{Quimestre::First, 2})}), "Z"); // unchecked, as given
}

// A tutor's letter with a control character is no letter: its student keeps his own, and the closing
// notice counts the row.
TEST_F(BehaviourPackage, ALetterWithAControlCharacterIsLeftOut)
{
    const Record dora = addStudent("DÍAZ", "DORA", "B1A");
    send("Parcial 1", "Cargar Tutor 1");
    teacherFills(package("G_Comp", "comporta.dbf"), {{"2026-0001", QJsonObject{{"comp11", "\x1b"}}},
                                                     {dora[estno::num_mat], QJsonObject{{"comp11", "X"}}}});
    receive("Procesar Tutor 1", "d_comp11", {"ANDRADE ANA", "DÍAZ DORA X"});
    EXPECT_EQ(user.prompts.back().text, "Proceso terminado\nFilas omitidas: 1");
    const Period first{Quimestre::First, 1};
    // Ana's B belongs to partial 2, so her own letter for partial 1 is empty, which held() shows
    // as _.
    EXPECT_EQ(held(ana, {estno::behaviour(first)}), "_");
    EXPECT_EQ(held(dora, {estno::behaviour(first)}), "X");
}

TEST_F(BehaviourPackage, TheSecondClassTravelsInItsOwnFolderAndAnExamLetterBringsItsFlag)
{
    // Set to true first so that the F returned in c2f has something to change; otherwise the false
    // checked at the end would prove nothing.
    eva.set(estno::behaviourFixed(Quimestre::Second), true);
    user.expectForm("comp_carga", [&](Screen& screen) {
        screen.click("Exámen#2").fill("Unidad:", "E:");
        user.expectMessage("Comprobando espacio Libre");
        user.expectMessage("Creada la información para Profesor");
        screen.click("Cargar Tutor 2");
    });
    choose("ACADEMICO", behaviourMenu, "Cargar Archivos");
    const QJsonArray header = rowsOf(package("G_Comp2", "g_prof_tmp.dbf"));
    EXPECT_EQ(header.at(0)["cod_ext"], "002");
    EXPECT_EQ(header.at(0)["curso"], "B2");
    // mid(6) skips the columns from num_mat to paral, leaving the three partials, the quimestre's
    // letter and its flag.
    EXPECT_EQ(columnNames(columnsOf(package("G_Comp2", "comporta.dbf"))).mid(6),
              (QStringList{"comp21", "comp22", "comp23", "comp2", "cod_ext", "c2f"}));
    // Sending a class of campus 002 must leave the session on its own campus.
    EXPECT_EQ(run.campus.cod_ext, "001");

    teacherFills(package("G_Comp2", "comporta.dbf"),
                 {{"2026-0003", QJsonObject{{"comp2", "A"}, {"c2f", "F"}}}});
    receive("Procesar Tutor 2", "d_comp2", {"CANO EVA", "A"});
    EXPECT_EQ(held(eva, {estno::comp2, estno::behaviourFixed(Quimestre::Second)}), "A false");
}

// The tutor's list merges by student code, so of its header only the teacher is checked: the name
// shown is the school's whatever the header says, and a code that no teacher has is refused whole.
TEST_F(BehaviourPackage, TheHeaderNamesATeacherOfTheSchool)
{
    send("Parcial 2", "Cargar Tutor 1");
    const QString header = package("G_Comp", "g_prof_tmp.dbf");
    teacherFills(package("G_Comp", "comporta.dbf"), {{"2026-0001", QJsonObject{{"comp12", "A"}}}});
    // Kept to undo the unknown teacher code below, so that the second run differs from a good
    // header in the name alone.
    const QByteArray sent = files::read(header);

    teacherFills(header, {{"#1", QJsonObject{{"cod_pro", "9999999999"}}}});
    // Taken while the letter A already waits in the package: equal bytes afterwards show that the
    // refusal came before any student was changed.
    const QByteArray students = files::read(path("G_ESTNO.dbf"));
    user.expectForm("comp_descarga", [&](Screen& screen) {
        user.expectMessage("No existe el docente con cédula 9999999999");
        screen.fill("Unidad origuen :", "E:").click("Procesar Tutor 1");
        EXPECT_TRUE(screen.isOpen());
    });
    choose("ACADEMICO", behaviourMenu, "Descargar Archivos");
    EXPECT_EQ(files::read(path("G_ESTNO.dbf")), students);

    files::write(header, sent);
    teacherFills(header, {{"#1", QJsonObject{{"nombres", "OTRO DOCENTE"}}}});
    user.expectForm("comp_descarga", [&](Screen& screen) {
        user.expectForm("comp_descargar", [&](Screen& merge) {
            EXPECT_EQ(merge.text("Nombre:"), "LIC. ROSA MODELO");
            user.expectMessage("Proceso terminado");
            merge.click("Descargar");
        });
        screen.fill("Unidad origuen :", "E:").click("Procesar Tutor 1");
    });
    choose("ACADEMICO", behaviourMenu, "Descargar Archivos");
    EXPECT_EQ(held(ana, {estno::behaviour(Period{Quimestre::First, 2})}), "A");
}

} // namespace
} // namespace tavorin
