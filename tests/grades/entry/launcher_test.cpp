/*
 * Tests the launcher for the grades above the initial levels: which subjects it offers, when
 * Continuar becomes available and what is checked before a grid opens. A class and a subject have
 * to be chosen first; then come the access of the account and the presence of grade records, each
 * with its own message. Some refusals leave the launcher open and others close it, so the scripts
 * try the former first. The checks on the catalogue of subjects happen earlier still, when the
 * menu bar is chosen.
 */
#include "core/rules/tables/grade_records.h"
#include "support/gradebook.h"

namespace tavorin {
namespace {

using testing::ElementsAre;

constexpr auto gradesMenu = "Notas 2º Grado a 3º Bachiller";

class Launcher : public Gradebook {
protected:
    // The script is registered first because choose() opens the form. The caller changes bar and
    // form together, since each bar opens its own launcher.
    void open(const User::Script& script, const QString& bar = "Notas Parciales / Exámen",
              const QString& form = "nota")
    {
        user.expectForm(form, script);
        choose("ACADEMICO", gradesMenu, bar);
    }
};

TEST_F(Launcher, OffersTheSubjectsOfTheFirstStudentsSpecialtyAndNamesTheTeacher)
{
    // D1A02 is flagged as a group by subg, so the list leaves it out and offers its part D1A02P1.
    // D1B01 belongs to the other specialty.
    for (const auto& [code, name] : std::vector<std::pair<QString, QString>>{
             {"D1A01", "FISICA"}, {"D1A02", "CIENCIAS"}, {"D1A02P1", "BIOLOGIA"}, {"D1B01", "CONTABILIDAD"}})
        addSubject(code, name, code == "D1A02" ? FieldValues{{mater::subg, "S"}} : FieldValues{});
    // The class code reads as course D1, specialty A, parallel B. ARIAS comes first by name, so
    // her specialty decides the list although BRAVO, in the same parallel, has another.
    const Record first = addStudent("ARIAS", "EVA", "D1AB");
    addStudent("BRAVO", "LUIS", "D1BB");
    addStudent("CRUZ", "ELENA", "D1AC", {{estno::cod_ext, "002"}}); // the other campus's parallel C
    // Grades are stored for ARIAS alone, which is why the grid shows her and not BRAVO.
    addGrades(first, run.open(tables::G_MATER).first(mater::cod_mat == "D1A01"));
    add(tables::G_PRO_MAT, {{pro_mat::cod_mat, "D1A01"},
                            {pro_mat::paral, "B"},
                            {pro_mat::cod_ext, "001"},
                            {pro_mat::nom_pro, "LUNA RIOS PEDRO"}});

    open([&](Screen& launcher) {
        EXPECT_FALSE(launcher.isEnabled("Continuar"));
        EXPECT_TRUE(launcher.shows("escojer materia"));
        // After the click on the course the cursor is in the parallel, so b can be typed at once.
        launcher.click("1ro. (D1)").type("b").click("Codigo materia:");
        EXPECT_THAT(launcher.openList(), ElementsAre("D1A01", "D1A02P1"));
        launcher.pick("D1A01");
        EXPECT_TRUE(launcher.shows("MATEMATICA") || launcher.shows("FISICA"));
        EXPECT_TRUE(launcher.shows("Docente: LUNA RIOS PEDRO"));

        // Entering the list again puts it back on its first subject, which must then be chosen.
        launcher.pick("Codigo materia:", "D1A02P1").click("Codigo materia:").press(Qt::Key_Escape);
        EXPECT_FALSE(launcher.isEnabled("Continuar"));
        EXPECT_TRUE(launcher.shows("escojer materia"));
        EXPECT_FALSE(launcher.shows("BIOLOGIA"));
        launcher.pick("Codigo materia:", "D1A01");

        // Another class needs its subject chosen again.
        user.expectMessage("No existe curso / paralelo: D1 C");
        launcher.fill("Paralelo:", "c");
        EXPECT_FALSE(launcher.isEnabled("Continuar"));
        launcher.fill("Paralelo:", "b").pick("D1A01");
        launcher.click("Examen#2");

        // The grid is registered before Continuar, and when its script ends it closes and the
        // launcher is still there for another choice.
        user.expectForm("nota_e2", [&](Screen& grid) {
            EXPECT_EQ(grid.text("Docente :"), "LUNA RIOS PEDRO");
            EXPECT_THAT(grid.cells("Apellidos"), ElementsAre("ARIAS"));
        });
        launcher.click("Continuar");
        EXPECT_TRUE(launcher.isOpen());
    });
    // The class and its teacher stay chosen for the screens opened next.
    EXPECT_EQ(run.context, (Context{"D1", "B", "LUNA RIOS PEDRO"}));
}

TEST_F(Launcher, RefusesWhatTheAccountMayNotEnterAndClassesWithoutGradeRecords)
{
    const Record maths = addSubject("B1 01", "MATEMATICA");
    addGrades(addStudent("BRAVO", "LUIS"), maths);
    addStudent("ARIAS", "EVA"); // first by name, and without grade records yet
    // Two separate limits are set: the flag shuts out the whole course B2, and the rows of
    // G_SECRE1 name the parallels allowed within a course, at first B1 B alone.
    const Record secretary = addAccount("AB", "S", {{*secre::courseFlag("B2"), false}});
    add(tables::G_SECRE1,
        {{secre1::inicial, "AB"}, {secre1::cod_ext, "001"}, {secre1::curso, "B1"}, {secre1::paral, "B"}});
    logInAs(secretary);

    open([&](Screen& launcher) {
        launcher.click("8vo. (B1)").pick("Codigo materia:", "B1 01");
        user.expectMessage("Lo siento, No tiene acceso a este paralelo B1A");
        launcher.click("Continuar");
        EXPECT_TRUE(launcher.isOpen());

        // The new row takes effect at the next click, so access is looked up each time and not
        // kept from login. The next check then fails on ARIAS, number 2026-0002: the first student
        // by name is the one examined, even though BRAVO has records.
        add(tables::G_SECRE1,
            {{secre1::inicial, "AB"}, {secre1::cod_ext, "001"}, {secre1::curso, "B1"}, {secre1::paral, "A"}});
        user.expectMessage("No existe relación\nB1 01   2026-0002");
        launcher.click("Continuar");

        launcher.fill("Grado/Curso:", "x9").click("1er. Parcial");
        EXPECT_FALSE(launcher.isEnabled("Continuar"));
        addSubject("I1 01", "EXPRESION");
        addStudent("DIAZ", "ROSA", "I1A");
        // Here a course without an access flag is refused, whereas the launcher of the initial
        // levels lets it through. The launcher stays open after this message, but the one for B2
        // closes it.
        user.expectMessage("Las claves no tienen acceso definido al curso: I1");
        launcher.fill("Grado/Curso:", "i1").pick("Codigo materia:", "I1 01").click("Continuar");

        addStudent("CANO", "ANA", "B2A");
        addSubject("B2 01", "MATEMATICA");
        user.expectMessage("Con su clave NO hay acceso a: B2");
        launcher.click("9no. (B2)").pick("Codigo materia:", "B2 01").click("Continuar");
        EXPECT_FALSE(launcher.isOpen());
    });

    // The averages alone write the same grades, and are guarded alike.
    addStudent("DUQUE", "RAUL", "B1C");
    // DUQUE has no grade records either, yet the message is about the parallel, so access is
    // checked before the records. The rows added so far allow A and B, not C.
    open(
        [&](Screen& launcher) {
            user.expectMessage("Lo siento, No tiene acceso a este paralelo B1C");
            launcher.click("8vo. (B1)").type("c").pick("Codigo materia:", "B1 01").click("Continuar");
        },
        "Solo Notas Promedio", "nota_prom");
}

TEST_F(Launcher, OpensOnlyWhenTheCatalogueHasThreePartials)
{
    // An empty catalogue, then one whose first subject has two partials, whatever the others hold.
    for (const bool empty : {true, false}) {
        if (!empty) {
            addSubject("B1 01", "MATEMATICA", {{mater::n_parc, 2}});
            addSubject("B1 02", "LENGUAJE", {{mater::n_parc, 3}});
        }
        // In the second pass the first subject has 2 and the other has 3, and it is still refused:
        // one subject with three partials is not enough if it is not the first.
        user.expectMessage("Chequear Nro de parciales en materias!!!");
        choose("ACADEMICO", gradesMenu, "Notas Parciales / Exámen");
    }
    // The averages open with the same catalogue that was just refused, so the check on three
    // partials does not apply to that bar.
    open([](Screen& launcher) { EXPECT_TRUE(launcher.shows("1er. Quimestre")); }, "Solo Notas Promedio",
         "nota_prom");
}

} // namespace
} // namespace tavorin
