/*
 * Exercises the alu_consulta form in the two modes its menu entries open: a consultation sorted by
 * surname, and an observations mode that lists the enrolled by code and saves changes. Both keep
 * the row marked in the list apart from the student shown, and the tests move one without the
 * other to see which of them an action uses. Changes are checked in the table through the live
 * records of the fixture.
 */
#include "core/rules/procedures.h"
#include "core/rules/tables/grade_records.h"
#include "platform/base/files.h"
#include "support/school.h"
#include "support/screen.h"

#include <QImage>

namespace tavorin {
namespace {

using namespace estno;

struct StudentQuery : testing::Test, School {
    // The three students cover the states the form has to word: withdrawn to another section, not
    // enrolled, and on a course, P0, that has no level name.
    StudentQuery()
    {
        addArtwork();
        perez = addStudent("PEREZ LUNA", "ANA", "B1A",
                           {{fec_nac, run.today().addDays(-365)}, {reti, "V"}, {direcc1, "AV. SUCRE 12"}});
        pereira = addStudent("PEREIRA", "LUIS", "D1A", {{matri, "N"}, {vivecon, 1}, {estado_p, 2}});
        andrade = addStudent("ANDRADE", "EVA", "P0A", {{ap_re, "N"}});
    }

    // The picture is found by the enrolment number, so it is saved under that name. The folder
    // comes first because QImage::save does not create one. The function returns void because
    // ASSERT_TRUE leaves it with a bare return.
    void savePhoto(const Record& student, QSize size)
    {
        files::makeFolder(path("fotos"));
        QImage photo{size, QImage::Format_RGB32};
        photo.fill(Qt::darkCyan);
        ASSERT_TRUE(photo.save(path("fotos/" + student[num_mat] + ".JPG"), "JPG"));
    }

    Record perez, pereira, andrade;
};

TEST_F(StudentQuery, TheSearchMovesTheListAndOnlyAChosenRowIsShown)
{
    savePhoto(perez, {130, 154});
    savePhoto(pereira, {131, 154});
    user.expectForm("alu_consulta", [&](Screen& query) {
        // By surname: ANDRADE comes first and is shown.
        EXPECT_EQ(query.text("apellid"), "ANDRADE");
        EXPECT_EQ(query.text("nivel"), "error");
        EXPECT_EQ(query.text("matriculado"), "SI Matriculado");
        EXPECT_TRUE(query.isEnabled("NOTAS"));

        // PEREIRA sorts before PEREZ LUNA, so he is the first match for PERE.
        query.click("Buscar Alumno").type("PERE");
        EXPECT_EQ(query.cell(query.currentRow(), "Apellidos"), "PEREIRA");
        EXPECT_EQ(query.text("apellid"), "ANDRADE"); // the search moves the list alone

        query.press(Qt::Key_Tab).press(Qt::Key_Return); // to the list, and the row is chosen
        EXPECT_EQ(query.text("apellid"), "PEREIRA");
        EXPECT_EQ(query.text("matriculado"), "NO Matriculado");
        EXPECT_FALSE(query.isEnabled("NOTAS"));
        query.turnTo("Padres");
        // vivecon 1 ticks both parents, and estado_p 2 ticks married.
        EXPECT_TRUE(query.isChecked("Padres (ambos)"));
        EXPECT_TRUE(query.isChecked("Casado"));

        // A search with no match clears the current row. Row 2 is then the third by surname:
        // ANDRADE, PEREIRA, PEREZ LUNA.
        query.fill("Buscar Alumno", "Z");
        EXPECT_EQ(query.currentRow(), -1);
        query.clickCell(2, "Apellidos");
        EXPECT_EQ(query.text("apellid"), "PEREZ LUNA");
        EXPECT_EQ(query.text("retiro"), "Retirado a Vespertina");
        // His 365 days are a little under a year and round to 1.0.
        EXPECT_EQ(query.text("edad").trimmed(), "1.0");
        EXPECT_EQ(query.text("nivel"), niv_(run.settings, "B1").trimmed());

        // In this mode a choice reaches the copy only.
        query.turnTo("Padres").click("Solo Papá");
        EXPECT_TRUE(query.isChecked("Solo Papá"));
        query.press(Qt::Key_Escape);
    });
    // The menu entry decides the mode. The click on Solo Papá showed in the form, yet the record
    // still holds 0 afterwards.
    choose("LISTADOS", "Consultas x Alumno");
    EXPECT_EQ(perez[vivecon], 0);
}

TEST_F(StudentQuery, ObservationsActOnTheStudentShownAndNotesShowHisGrades)
{
    // The grades are added in reverse order of code, so the order in the notes form can come only
    // from sorting by code. CIENCIAS is marked "S" and has a grade, but gets no row there; its
    // part BIOLOGIA does.
    const Record language = addSubject("B1 01", "LENGUA");
    const Record science = addSubject("B1 02", "CIENCIAS", {{mater::subg, "S"}});
    const Record part = addSubject("B1 02A1", "BIOLOGIA", {{mater::subg, "P"}});
    addGrades(perez, part,
              {{mates::nota1, 8.5_grade},
               {mates::partial({Quimestre::First, 1}), 9_grade},
               {mates::unjustified(Quimestre::First), 2}});
    addGrades(perez, science, {{mates::nota1, 8_grade}});
    addGrades(perez, language, {{mates::nota2ex, 7.25_grade}});

    user.expectForm("alu_consulta", [&](Screen& query) {
        // By code, among the enrolled: PEREZ LUNA comes first, and PEREIRA is not there.
        EXPECT_EQ(query.rows(), 2);
        EXPECT_EQ(query.text("apellid"), "PEREZ LUNA");
        // The search works on the code in this mode, so letters of a surname match nothing.
        query.click("Buscar Alumno").type("PER");
        EXPECT_EQ(query.currentRow(), -1);
        query.fill("Buscar Alumno", andrade[num_mat]);
        EXPECT_EQ(query.cell(query.currentRow(), "Apellidos"), "ANDRADE");

        // Still PEREZ LUNA is shown, and he is the one who changes.
        query.turnTo("Padres").click("Solo Papá");
        EXPECT_EQ(perez[vivecon], 3);
        EXPECT_EQ(andrade[vivecon], 0);
        // The button copies the first address line into direcc2, and does it for the student
        // shown.
        query.turnTo("Observaciones").click("observa");
        EXPECT_EQ(perez[direcc2], "AV. SUCRE 12");

        user.expectForm("alu_notas", [&](Screen& notes) {
            EXPECT_EQ(notes.text("apro_repro"), "MATRICULADO");
            EXPECT_EQ(notes.cells("Asignaturas"), (QStringList{"LENGUA", "BIOLOGIA"}));
            EXPECT_EQ(notes.cell(1, "1Q"), "8.50");
            EXPECT_EQ(notes.cell(1, "Inj"), "2");
            // LENGUA has a grade of the second term alone, so its first-term cell stays empty.
            EXPECT_EQ(notes.cell(0, "1Q"), "");
            notes.press(Qt::Key_Escape);
        });
        query.click("NOTAS");
        EXPECT_TRUE(query.isOpen());
        EXPECT_EQ(query.text("apellid"), "PEREZ LUNA");
    });
    choose("ACADEMICO", "Observaciones");
}

} // namespace
} // namespace tavorin
