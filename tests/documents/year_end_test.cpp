/*
 * Drives the certificado screen through a class's year-end calculation, and the certif_ver form
 * opened from it, where one pupil's subjects are recalculated and letters typed. Tests store raw
 * marks, open the screen with a script, then compare the cells shown or the fields stored. The
 * calculation needs a filtered class first, and its result reaches the pupil's record, which can
 * be read after the screen closes.
 */
#include "support/gradebook.h"

namespace tavorin {
namespace {

using namespace estno;
using enum Quimestre;

class YearEndScreen : public Gradebook {
protected:
    void open(const User::Script& script)
    {
        user.expectForm("certificado", script);
        choose("LISTADOS", "MINISTERIO", "Promoción / Hoja / Registro");
    }

    // The question is announced before the click that raises it. The closing notice "Listo" proves
    // that the calculation ran to its end, so callers need a class already filtered and without
    // errors.
    void calculateGrades(Screen& screen)
    {
        user.expectQuestion("Seguro de Calcular \neste Paralelo ?", Answer::Yes);
        screen.click("Calcular Notas");
        EXPECT_EQ(user.notices.last(), "Listo");
    }

    // Opens one form from within another: certif_ver is announced inside the running script of
    // certificado, just before the button that brings it up.
    void checkSubjects(const User::Script& script)
    {
        open([&](Screen& screen) {
            user.expectForm("certif_ver", script);
            screen.click("Ver todas las notas");
        });
    }

    static QString row(const Screen& screen, int number, const QStringList& columns)
    {
        QStringList cells;
        for (const QString& column : columns)
            cells << screen.cell(number, column);
        return cells.join(u'|');
    }

    // Stores quimestre marks without any result, leaving pass or fail for the screen to work out.
    // Fields in more are added after the two marks.
    Record unclassified(const Record& student, const QString& cod_mat, Grade first, Grade second,
                        const FieldValues& more = {})
    {
        return grades(student, cod_mat, FieldValues{{mates::nota1, first}, {mates::nota2, second}} + more);
    }
};

TEST_F(YearEndScreen, AClassGetsItsBehaviourResultsAndAverages)
{
    const Record ana = addStudent("ANDRADE MONTENEGRO", "ANA LUCÍA");
    // The mean 6.25 fails, but suple 8 lifts the subject to 7, so the pupil's year is (7 + 9) / 2
    // = 8.00.
    unclassified(ana, "B1 01", 6_grade, 6.5_grade, partialLetters("AAABBB") + FieldValues{{mates::suple, 8}});
    // Marked subg S and without grades, it must not pull the averages down; the marks come from B1
    // 08A1. The first quimestre is thus (6 + 9) / 2 = 7.50.
    grades(ana, "B1 08", partialLetters("AAAAAA") + FieldValues{{mates::subg, "S"}});
    const std::array nines{9_grade, 9_grade, 9_grade, 9_grade};
    unclassified(ana, "B1 08A1", 9_grade, 9_grade,
                 partialsAndExam(First, nines) + partialsAndExam(Second, nines) + partialLetters("AAAAAA"));
    // Fails on marks and, with 19 unjustified absences in one partial, gets SI for absences too.
    unclassified(addStudent("BRAVO", "LUIS"), "B1 01", 4_grade, 5_grade,
                 {{mates::unjustified(allPartials[4]), 19}});
    addStudent("CANO", "EVA", "B1A", {{reti, "S"}});
    // The fourth pupil has no subjects, which raises "Error en: 2026-0004" yet does not stop the
    // others from being calculated.
    addStudent("DÍAZ", "IVO");
    const Record ofAnotherClass = addStudent("ABAD", "RITA", "B1B");

    open([&](Screen& screen) {
        EXPECT_EQ(screen.rows(), 5);
        EXPECT_FALSE(screen.isEnabled("Calcular Notas"));
        screen.click("Filtrar Paral");
        user.expectQuestion("Seguro de Calcular Comportamiento", Answer::Yes);
        screen.click("Calcular Comp.").clickCell(2, "CEP");
        // Part of the question is enough for a match; calculateGrades spells out more of the same
        // text.
        user.expectQuestion("este Paralelo ?", Answer::Yes);
        user.expectMessage("Error en: 2026-0004");
        screen.click("Calcular Notas");

        const QStringList results{"Comp Gen", "Aprov 1Q", "Aprov 2Q", "Prom. Quim.", "Sup",
                                  "Aprov",    "Ap",       "Ap2",      "Fal tas"};
        // The quimestres 7.50 and 7.75 average 7.625, shown cut to 7.62.
        EXPECT_EQ(row(screen, 0, results), "B|7.50|7.75|7.62|SI|8.00|A|S|-");
        EXPECT_EQ(row(screen, 1, results), "|4.00|5.00|4.50|NO||R|S|SI");
        EXPECT_EQ(row(screen, 2, results), "||||||I|I|");
        EXPECT_EQ(row(screen, 3, results), "||||NO||N|N|-");
        EXPECT_EQ(screen.currentRow(), 0);
        EXPECT_EQ(screen.paper(1, "Ap"), QColor(210, 210, 210));
        screen.click("Salir");
    });
    // Was listed before filtering, but belongs to B1B and so keeps its untouched mark.
    EXPECT_EQ(ofAnotherClass[ap_re].text(), "-");
}

TEST_F(YearEndScreen, GradesAreCalculatedForTheChosenClassAndCampusWhateverIsListed)
{
    add(tables::G_EXTEN, {{cod_ext, "002"}, {extensiones::nom_ext, "NORTE"}});
    const Record first = addStudent("ABAD", "RITA", "D1AA");
    // North and central share class, subjects and marks and differ only in campus, so a difference
    // in result can come only from the campus chosen.
    const Record north = addStudent("MORA", "ANA", "P4A", {{cod_ext, "002"}});
    const Record central = addStudent("VERA", "LUIS", "P4A");
    for (const Record& each : {north, central}) {
        unclassified(each, "P4 01", 6_grade, 6_grade);
        unclassified(each, "P4 02", 9_grade, 9_grade);
    }

    run.context = {"D1", "B", "LUNA RIOS PEDRO"};
    open([&](Screen& screen) {
        screen.fill("Curso:", "p4").pick("Extensión:", "002").click("Filtrar Paral");
        EXPECT_TRUE(screen.shows("NORTE"));
        EXPECT_EQ(screen.cells("Apellidos / Nombres"), QStringList{"MORA ANA"});
        // The filter is removed before calculating, so three pupils are listed while only P4 A of
        // campus 002 may be calculated. The lower-case p4 typed above counts as P4.
        calculateGrades(screen.click("Quitar filtro"));
        EXPECT_EQ(screen.rows(), 3);
    });
    // The class, not the campus, stays chosen for the screens opened next.
    EXPECT_EQ(run.context, (Context{"P4", "A", "LUNA RIOS PEDRO"}));

    EXPECT_EQ(held(north, {ap_re, aprov}), "A 7.5");
    EXPECT_EQ(central[ap_re].text(), "-");
    EXPECT_EQ(first[ap_re].text(), "-");
}

TEST_F(YearEndScreen, AFailedComponentFailsTheStudentOnlyWhenTheSettingSaysSo)
{
    const Record ana = student();
    unclassified(ana, "B1 01", 8_grade, 8_grade);
    // The component fails with 5 while the main subject passes with 8, so the setting alone
    // decides the result.
    unclassified(ana, "B1 08A1", 5_grade, 5_grade);

    for (const auto& [setting, result] : {std::pair{"SI", "R"}, {"NO", "A"}}) {
        run.settings.set(it::sup_com, setting);
        // Saved before the screen is opened again. Both passes use the same pupil, so the second
        // must overwrite the stored R with A.
        run.settings.save(run.folder);
        open([&](Screen& screen) { calculateGrades(screen.click("Filtrar Paral")); });
        EXPECT_EQ(ana[ap_re].text(), result);
    }
}

TEST_F(YearEndScreen, AWholeCourseIsListedButNotCalculatedAndAnEmptyClassIsRefused)
{
    addStudent("ABAD", "RITA", "B1B");
    addStudent("VERA", "LUIS", "B1A");
    addStudent("MORA", "ANA", "D1CA", {{cod_ext, "002"}});

    open([&](Screen& screen) {
        // A blank class letter selects the whole course, which can be listed but not calculated.
        screen.fill("Paral:", " ").click("Filtrar Paral");
        EXPECT_EQ(screen.cells("CEP"), (QStringList{"B1 A", "B1 B"}));
        user.expectMessage("Ingrese el paralelo");
        screen.click("Calcular Notas");

        user.expectMessage("No existe curso / paralelo: B1 Z");
        screen.fill("Paral:", "z").click("Filtrar Paral");
        // After the refusal all pupils are back, ordered by surname and not by class, and the
        // calculation buttons stay off.
        EXPECT_EQ(screen.cells("CEP"), (QStringList{"B1 B", "D1CA", "B1 A"}));
        EXPECT_FALSE(screen.isEnabled("Calcular Comp."));
    });
}

TEST_F(YearEndScreen, TheSubjectCheckStoresWhatItRecalculatesAndShowsTheTotals)
{
    using namespace mates;
    const Record ana = addStudent("ANDRADE MONTENEGRO", "ANA LUCÍA");
    const FieldValues firstQuimestre =
        partialsAndExam(First, {7_grade, 8_grade, 8_grade, 9_grade}) + partialLetters("ABAACB");
    const FieldValues marks = firstQuimestre + partialsAndExam(Second, {7_grade, 7_grade, 8.1_grade, 8_grade})
                              + FieldValues{{pro_def, 10}};
    const Record complete =
        grades(ana, "B1 01", marks + FieldValues{{f_tot, 18}, {nom_mat, "LENGUA Y LITERATURA"}});
    // The later nota2ex of 0 replaces the exam mark. It brings the second quimestre, the average
    // and even the stored 10 in pro_def to 0.
    const Record withoutExam = grades(ana, "B1 02", marks + FieldValues{{nota2ex, 0}});
    grades(ana, "B1 03", marks + FieldValues{{cuan, "S"}, {f_tot, 19}});
    grades(addStudent("BRAVO", "LUIS"), "B1 01", marks);

    checkSubjects([&](Screen& screen) {
        EXPECT_EQ(screen.rows(), 3);
        EXPECT_EQ(screen.text("Promedio 1Q:"), "");
        screen.click("Calcular Totales");

        EXPECT_EQ(screen.text("Promedio 1Q:"), "7.93");
        // The subject with cuan S is left out, so this is (7.49 + 0) / 2 = 3.745, cut to 3.74. The
        // annual figure comes from the two totals: (7.93 + 3.74) / 2 = 5.835, shown as 5.83.
        EXPECT_EQ(screen.text("Promedio 2Q:"), "3.74");
        EXPECT_EQ(screen.text("Promedio anual:"), "5.83");
        EXPECT_EQ(screen.text("Promedio definitivo:"), "5.00");
        EXPECT_NE(screen.ink(0, "Codigo"), screen.ink(1, "Codigo"));
        EXPECT_EQ(screen.ink(1, "Codigo"), screen.ink(2, "Codigo"));
        screen.click("Salir");
    });

    EXPECT_EQ(held(complete, {nota1, nota2, pro_not, pro_def}), "7.93 7.49 7.71 10");
    EXPECT_EQ(held(withoutExam, {nota1, nota2, pro_not, pro_def}), "7.93 0 0 0");
}

TEST_F(YearEndScreen, TheSubjectCheckTakesLettersAsTypedOnceItIsAskedTo)
{
    const Record subject = grades(student(), "B1 01", {{mates::cuan, "S"}});
    const Fields letters{mates::behaviour(First), mates::behaviour({First, 1})};

    checkSubjects([&](Screen& screen) {
        screen.clickCell(0, "Com 1er").type("A\t");
        // Typing has no effect until the edit button is clicked.
        EXPECT_EQ(held(subject, letters), "_ _");
        // Each Enter moves on to the next letter cell. Case and value are kept as typed, even a Z.
        screen.click("Modificar Comportamiento").type("b\nZ\n");

        // The only subject has cuan S and no marks, so nothing can be averaged: an error is raised
        // and the total reads 0.00.
        user.expectMessage("Error en: 2026-0001");
        EXPECT_EQ(screen.click("Calcular Totales").text("Promedio anual:"), "0.00");
    });

    EXPECT_EQ(held(subject, letters), "b Z");
}

} // namespace
} // namespace tavorin
