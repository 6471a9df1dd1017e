/*
 * Tries the shared controls on small forms: the two calendars, the fields that place and identify
 * a student, the class filter and the surname search. The fixture queues a script that acts as the
 * user and then opens the form, so the expectation has to come before the form. Results are read
 * from the returned date, the bound record or the variables that the controls write to.
 */
#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/screens/school_controls.h"
#include "support/school.h"

namespace tavorin {

using testing::ElementsAre;

namespace {

class SchoolControls : public testing::Test, public School {
protected:
    void show(const Item& content, const User::Script& script)
    {
        user.expectForm("controles", script);
        Form{user, "controles", "Controles"}.show(content);
    }

    QDate picked(QDate start, const User::Script& script)
    {
        user.expectForm("frmdate", script);
        return frmdate(run, start);
    }
};

} // namespace

TEST_F(SchoolControls, TheCalendarStepsByKeysAndKeepsTheDayWithinTheMonth)
{
    const auto byKeys = [](Screen& calendar) {
        // 31 January moved on a month becomes 29 February, the last day that February has in 2024.
        EXPECT_TRUE(calendar.press(Qt::Key_PageUp).shows("FEBRERO  29,  2024"));
        calendar.press(Qt::Key_Home).press(Qt::Key_Down).press(Qt::Key_Left).type("-\n");
    };
    // From 29 February 2024, Home gives 28 February 2025, Down a week later 7 March, Left 6 March,
    // and the minus sign a month earlier 6 February.
    EXPECT_EQ(picked({2024, 1, 31}, byKeys), QDate(2025, 2, 6));
    // A null start opens on the current day, which the tests hold at 9 December 2026, so one month
    // on and day 15 fall in January 2027. Escape returns a null date.
    EXPECT_EQ(picked({}, [](Screen& calendar) { calendar.click("+Mes").click("15"); }), QDate(2027, 1, 15));
    EXPECT_EQ(picked({2024, 1, 31}, [](Screen& calendar) { calendar.press(Qt::Key_Escape); }), QDate{});

    // Here PageDown moves a month forward, while in the other calendar PageUp does.
    user.expectForm("fGetdate", [](Screen& calendar) { calendar.press(Qt::Key_PageDown).type("\n"); });
    EXPECT_EQ(dateInForm(fGetdate(run), "s"), "20270109");
    EXPECT_EQ(dateInForm({}, "C"), " ");
}

TEST_F(SchoolControls, AStudentIsPlacedDatedAndIdentified)
{
    addArtwork();
    const Record student =
        addStudent("MORA", "ANA", "B1A", {{estno::ced_est, 1}, {estno::fec_nac, QDate{2014, 5, 3}}});
    const Choice course{{student, estno::curso}};
    show(Column{coursePicker(course, allCourses()),
                Row{Column{withCalendar(run, box("Nacimiento :", {student, estno::fec_nac})),
                           identityBox(user, "Cédula :", {student, estno::cedula}, {student, estno::ced_est}),
                           withCampusName(run, campusList(run, "Extensión :", {student, estno::cod_ext}))},
                    stretch, brandPicture(run), photoBox(run, student[estno::num_mat])}},
         [&](Screen& screen) {
             EXPECT_TRUE(screen.isChecked("8vo. (B1)"));
             EXPECT_EQ(screen.text("nom_ext"), run.campus.nom_ext);
             // Queued from inside the running script, because the calendar opens over this form.
             // It starts at the birth date on the record, so clicking 20 changes the day and keeps
             // May 2014.
             user.expectForm("frmdate", [](Screen& calendar) { calendar.click("20"); });
             EXPECT_TRUE(screen.click("1ro. (D1)").click("calendario").hasFocus("fec_nac"));

             user.expectMessage("Cedula erronea 1234567890");
             // The letter x is dropped, which leaves the ten digits that the check rejects. After
             // Otro, letters and a dash are accepted and stored in capitals.
             screen.type("\n12x34567890\n").click("Otro").type("ab-77\n");
         });
    EXPECT_EQ(student[estno::curso], "D1");
    EXPECT_EQ(student[estno::fec_nac], QDate(2014, 5, 20));
    EXPECT_EQ(student[estno::cedula], "AB-77");
}

TEST_F(SchoolControls, AListIsFilteredByClassAndSearchedByTheLongestBeginning)
{
    addStudent("VEGA", "ROSA", "B1A");
    addStudent("MORA", "ANA", "B1B");
    addStudent("MORALES", "LUIS", "P2A");
    View students = run.select(tables::G_ESTNO);
    QString cu_aux;
    QString pa_aux;
    QString ap_aux;
    const Grid list = grid(students, {fullNameColumn("Estudiante")});
    // The search first widens the view to the whole school. MORALES is in P2, so he could not be
    // found while the list showed only B1.
    const auto everyoneByName = [&] { students = run.select(tables::G_ESTNO, {}, byName()); };
    show(Column{classFilter(cu_aux, pa_aux, [&] { showClass(user, students, cu_aux, pa_aux, byName()); }),
                surnameSearch("Apellido:", ap_aux, list, {{"busca", everyoneByName}}), list},
         [&](Screen& screen) {
             // An empty parallel means the whole course, so both B1 students appear, sorted by
             // name.
             EXPECT_THAT(screen.type("b1\n\n\n").cells("Estudiante"), ElementsAre("MORA ANA", "VEGA ROSA"));
             user.expectMessage("No existe curso / paralelo: B1 C");
             screen.fill("pa_aux", "c").click("Filtrar");

             screen.fill("Apellido:", "moralx").click("busca");
             // "moralx" matches nobody, so it is cut back to the longest beginning that does,
             // MORAL. When not even the first letter matches, the text stays as typed and no
             // record is current.
             EXPECT_EQ(ap_aux, "MORAL");
             EXPECT_EQ(students[estno::nombres], "LUIS");
             screen.fill("Apellido:", "zz").click("busca");
             EXPECT_EQ(ap_aux, "ZZ");
             EXPECT_FALSE(students.current());
         });
}

} // namespace tavorin
