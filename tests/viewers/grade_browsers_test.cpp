/*
 * Works the two grade browsers through the menu as a user would, then reads the tables afresh from
 * the folder to see what was really stored. Each test queues a script for the form and only then
 * calls choose(), which opens the form and so runs the script; checks after choose() see the
 * finished result. The fixtures give the records different marks or leave target fields empty, so
 * that a copy reaching too many or too few of them shows.
 */
#include "core/rules/tables/all.h"
#include "support/school.h"

namespace tavorin {
namespace {

using testing::ElementsAre;

constexpr Period first{Quimestre::First, 1};
constexpr Period second{Quimestre::First, 2};

// Three students with two subjects each make six records. The first partial is filled and the
// second differs from it, so a copy from one to the other can be seen; the criterion of the second
// partial has no counterpart in the first.
class GradeBrowsers : public School, public testing::Test {
protected:
    GradeBrowsers()
    {
        const Record maths = addSubject("B1 01", "MATEMATICA");
        const Record language = addSubject("B1 02", "LENGUA");
        const Record ana = addStudent("CANO PAZ", "ANA");
        const Record beto = addStudent("ABAD", "BETO", "B1B");
        const Record carlos = addStudent("ARIAS", "CARLOS", "B1A", {{estno::cod_ext, "002"}});
        for (const Record& student : {ana, beto, carlos})
            for (const Record& subject : {maths, language})
                addGrades(student, subject,
                          {{mates::partial(first), 8.5_grade},
                           {mates::component(first, 3), 9_grade},
                           {mates::behaviour(first), "B"},
                           {mates::partial(second), 6_grade},
                           {mates::criterion(second, 1), "A"}});
    }

    // The records of a student, in the order of their subjects, as another desktop reads them.
    QStringList marksOf(const QString& num_mat, const Fields& fields) const
    {
        QStringList held;
        // A new DataFolder reads the files again, so the result does not depend on what the form
        // or the test's own run holds in memory.
        for (const Record record :
             DataFolder{path()}.select(tables::G_MATES, mates::num_mat == num_mat, {mates::cod_mat})) {
            QStringList values;
            for (const AnyField& field : fields)
                values << record.value(field).text().trimmed();
            // An empty value still takes its place between the blanks: marks 6 and 0, no behaviour
            // and criterion A read "6 0  A", with two blanks.
            held << values.join(' ');
        }
        return held;
    }
};

// The steps build on one another, and each filter decides which records the next command touches.
// Moving a step changes the marks that are checked after the form has closed.
TEST_F(GradeBrowsers, TheFiltersTheCopyTheTypedLinesAndTheDeletionWorkOnTheView)
{
    const Fields copied{mates::partial(second), mates::component(second, 3), mates::behaviour(second),
                        mates::criterion(second, 1)};
    user.expectForm("notas_ver", [&](Screen& browser) {
        EXPECT_EQ(browser.caption(), "Ver Notas (G_mates.dbf)");
        EXPECT_EQ(browser.headings().size(), 108u);
        EXPECT_EQ(browser.headings().front(), "cod_ext");
        EXPECT_EQ(browser.text("cm_aux"), "B1 01");
        EXPECT_FALSE(browser.isEnabled("1er. --> 2do. Parcial"));

        // With the preset subject and no parallel, Beto of B1B appears beside the two of B1A. The
        // copy stays disabled until a parallel is chosen as well.
        browser.fill("pa_aux", "").click("Filtrar");
        EXPECT_THAT(browser.cells("apellid"), ElementsAre("ABAD", "ARIAS", "CANO PAZ")) << "across parallels";
        EXPECT_FALSE(browser.isEnabled("1er. --> 2do. Parcial"));
        browser.fill("pa_aux", "A").click("Filtrar");
        EXPECT_THAT(browser.cells("apellid"), ElementsAre("ARIAS", "CANO PAZ")) << "of every campus";
        // A failed ASSERT leaves the script and not the test: showModal() then closes the form,
        // and the checks after choose() still run.
        ASSERT_TRUE(browser.isEnabled("1er. --> 2do. Parcial"));

        // Narrows the class from two records to Ana's maths, so the copy below must leave Carlos
        // alone although he is in the same parallel.
        browser.fill("var1", "apellid='CANO PAZ'").click("filtrar");
        EXPECT_EQ(browser.rows(), 1);
        EXPECT_TRUE(browser.isEnabled("1er. --> 2do. Parcial"))
            << "a typed filter with records keeps the copy";
        user.expectMessage("Sacar Respaldos antes de esta operación");
        user.expectQuestion("Seguro de copiar notas del 1.Quimestre\n1er. al 2do. Parcial ?", Answer::Yes);
        user.expectMessage("Listo copiado");
        browser.click("1er. --> 2do. Parcial");

        browser.click("Quitar Filtro");
        // Ana's two subjects remain, so the exam mark typed next goes into both of her records.
        EXPECT_EQ(browser.rows(), 2) << "the typed filter stays";
        EXPECT_FALSE(browser.isEnabled("1er. --> 2do. Parcial"));
        browser.fill("var2", "replace nota1ex with 9.5").click("ejecutar");
        // Expected only after the first command, which therefore has to pass without a message;
        // text for a number field is refused.
        user.expectMessage("El comando no es válido");
        browser.fill("var2", "replace nota1ex with 'x'").click("ejecutar");

        user.expectMessage("No existe filtro : apellid='NADIE'");
        browser.fill("var1", "apellid='NADIE'").click("filtrar");
        // A typed filter that finds nothing is dropped, and all six records are back, Ana's
        // included.
        EXPECT_EQ(browser.rows(), 6);

        browser.clickCell(0, "cod_mat").click("nm_aux");
        EXPECT_EQ(browser.text("cm_aux"), "B1");
        user.expectMessage("No existe filtro: B1 0");
        browser.fill("cm_aux", "B1 0").click("Filtrar");

        user.expectQuestion("Desea eliminar materia ?\nB1 02LENGUA", Answer::Yes);
        // The rows go by subject here, so rows 3 to 5 hold B1 02 and the last is that of Carlos.
        browser.clickCell(5, "cod_mat").click("Eliminar Materia");
        EXPECT_EQ(browser.rows(), 5);
    });
    choose("ACADEMICO", "Ver G_MATES.dbf");
    Fields withExam = copied;
    withExam.push_back(mates::nota1ex);
    // Her maths took 8.5, 9 and B from the first partial and kept criterion A; her language kept
    // its 6 and still has no behaviour.
    EXPECT_THAT(marksOf("2026-0001", withExam), ElementsAre("8.5 9 B A 9.5", "6 0  A 9.5"))
        << "only Ana's maths was copied, with the criteria left";
    EXPECT_THAT(marksOf("2026-0003", copied), ElementsAre("6 0  A")) << "his other record was deleted";
    EXPECT_EQ(DataFolder{path()}.open(tables::G_MATES).count(), 5);
}

// A composite subject comes first in the table, so that the subject box starts on it, and its
// component shares its first five characters.
class ACompositeInTheBrowser : public School, public testing::Test {
protected:
    // Seven records: three subjects for each of two students, and one in another course. Only the
    // second partial is filled, so the first and third read 0 until a copy reaches them, and the
    // marks within a subject differ by student.
    ACompositeInTheBrowser()
    {
        const Record composite = addSubject("B1 03", "CIENCIAS", {{mater::subg, "S"}});
        const Record component = addSubject("B1 03A1", "BIOLOGIA");
        const Record history = addSubject("B1 04", "HISTORIA");
        const Record ana = addStudent("ABAD", "ANA");
        const Record beto = addStudent("BRAVO", "BETO");
        for (const auto& [subject, forAna, forBeto] : {std::tuple{composite, 8_grade, 9_grade},
                                                       {component, 7_grade, 5_grade},
                                                       {history, 6_grade, 4_grade}}) {
            addGrades(ana, subject, {{mates::partial(second), forAna}});
            addGrades(beto, subject, {{mates::partial(second), forBeto}});
        }
        addGrades(addStudent("CANO", "CIRO", "B2A"), addSubject("B2 03", "CIENCIAS"),
                  {{mates::partial(second), 10_grade}});
    }

    // A partial of every record, in the table's own order, as another desktop reads it.
    QStringList partialOf(Period period) const
    {
        // One text for each record, such as "B1 03 8", ordered by subject and then by student
        // number, so a test can check the untouched records along with the copied ones.
        QStringList held;
        for (const Record record :
             DataFolder{path()}.select(tables::G_MATES, {}, {mates::cod_mat, mates::num_mat}))
            held << record[mates::cod_mat] + u' ' + record[mates::partial(period)].decimal().toString(0);
        return held;
    }

    // Queues the warning, the question and the closing notice in the order in which the click
    // brings them. The partials must be worded as in the question's second line.
    void copy(Screen& browser, const QString& button, const QString& partials)
    {
        user.expectMessage("Sacar Respaldos antes de esta operación");
        user.expectQuestion("Seguro de copiar notas del 1.Quimestre\n" + partials, Answer::Yes);
        user.expectMessage("Listo copiado");
        browser.click(button);
    }
};

// Guards against matching a subject by the start of its code: B1 03 is also how B1 03A1 begins,
// and a loose match would copy marks into the component too.
TEST_F(ACompositeInTheBrowser, TheSubjectBoxTakesTheWholeCodeAndTheStudentBoxTheWholeClass)
{
    constexpr Period third{Quimestre::First, 3};
    user.expectForm("notas_ver", [&](Screen& browser) {
        EXPECT_EQ(browser.text("cm_aux"), "B1 03");
        browser.fill("pa_aux", "A").click("Filtrar");
        EXPECT_THAT(browser.cells("cod_mat"), ElementsAre("B1 03", "B1 03")) << "as preset";
        copy(browser, "2do. --> 1er. Parcial", "2do. al 1er. Parcial ?");
        // Only the composite took its 8 and 9. The component and the history stay at 0, as does
        // the record of B2 03.
        EXPECT_THAT(partialOf(first), ElementsAre("B1 03 8", "B1 03 9", "B1 03A1 0", "B1 03A1 0", "B1 04 0",
                                                  "B1 04 0", "B2 03 0"));

        browser.fill("cm_aux", "B1 03").click("Filtrar");
        EXPECT_THAT(browser.cells("cod_mat"), ElementsAre("B1 03", "B1 03")) << "as typed";
        // This copy starts from the first partial, which was empty until the copy above filled it,
        // so the same 8 and 9 arrive in the third.
        copy(browser, "1er. --> 3er. Parcial", "1er. al 3er. Parcial ?");
        EXPECT_THAT(partialOf(third), ElementsAre("B1 03 8", "B1 03 9", "B1 03A1 0", "B1 03A1 0", "B1 04 0",
                                                  "B1 04 0", "B2 03 0"));
        // Small letters find the subject as well, and the longer code leaves the composite out.
        browser.fill("cm_aux", "b1 03a1").click("Filtrar");
        EXPECT_THAT(browser.cells("cod_mat"), ElementsAre("B1 03A1", "B1 03A1"));

        // The course and the blank of the specialty, three characters: every subject of the class.
        browser.clickCell(0, "cod_mat").click("nm_aux");
        EXPECT_EQ(browser.text("cm_aux"), "B1");
        browser.click("Filtrar");
        // Six records of the class, without the one of B2A. The order is left open because only
        // the selection matters here.
        EXPECT_THAT(browser.cells("cod_mat"),
                    testing::UnorderedElementsAre("B1 03", "B1 03", "B1 03A1", "B1 03A1", "B1 04", "B1 04"));
        EXPECT_TRUE(browser.isEnabled("1er. --> 2do. Parcial"));

        // A course is a whole course too.
        user.expectMessage("No existe curso / paralelo: B A");
        // "B" begins both B1 and B2 but is no course itself, so the filter is refused and all
        // seven records are shown.
        browser.fill("cu_aux", "B").click("Filtrar#3");
        EXPECT_EQ(browser.rows(), 7);
    });
    choose("ACADEMICO", "Ver G_MATES.dbf");
}

// Opens the same form under two accounts: the first sees neither the deleted record nor the button
// for changing data, the second sees both.
TEST_F(GradeBrowsers, TheSupportModeShowsTheDeletedAndOpensTheGrid)
{
    // Records count from 1 and were added student by student, so the second is Ana's B1 02.
    run.open(tables::G_MATES).record(2).markDeleted();
    user.expectForm("notas_ver", [&](Screen& browser) {
        EXPECT_FALSE(browser.has("modifica datos"));
        EXPECT_EQ(browser.rows(), 5);
    });
    choose("ACADEMICO", "Ver G_MATES.dbf");

    logInAs(addAccount("KVDT", "A"));
    user.expectForm("notas_ver", [&](Screen& browser) {
        EXPECT_EQ(browser.rows(), 6);
        // The grid goes by subject: three records of B1 01 fill rows 0 to 2, and hers is the first
        // of B1 02.
        EXPECT_EQ(browser.cell(3, "Borrado"), "x") << "B1 02 of the first student";
        // The Tab ends the entry in the cell. Row 0 is record 1, which is read back below.
        browser.click("modifica datos").clickCell(0, "nom_mat").type("ALGEBRA\t");
        // A click on the tick takes the deletion back.
        browser.clickCell(3, "Borrado");
    });
    choose("ACADEMICO", "Ver G_MATES.dbf");
    const Table grades = DataFolder{path()}.open(tables::G_MATES);
    EXPECT_EQ(grades.record(1)[mates::nom_mat], "ALGEBRA");
    EXPECT_FALSE(grades.record(2).isDeleted());
}

// The one record added here goes to the initial level's own table; the six of the fixture are in
// the other and must not show up.
TEST_F(GradeBrowsers, TheInitialLevelBrowserHasItsOwnColumnsAndNoCopy)
{
    const Record p1 = addStudent("VERA", "LUZ", "P1A");
    addInitialGrades(p1, addSubject("P1 01", "EXPRESION"));
    user.expectForm("notas_ver_i", [&](Screen& browser) {
        EXPECT_EQ(browser.caption(), "Ver Notas (G_inicial.dbf)");
        EXPECT_EQ(browser.headings().size(), 30u);
        EXPECT_EQ(browser.headings().last(), "promocion");
        EXPECT_FALSE(browser.has("1er. --> 2do. Parcial"));
        browser.click("Num_mat");
        EXPECT_EQ(browser.rows(), 1);
    });
    choose("ACADEMICO", "Ver G_INICIAL.dbf");
}

} // namespace
} // namespace tavorin
