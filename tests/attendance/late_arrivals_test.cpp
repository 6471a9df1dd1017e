/*
 * Checks late arrivals from the daily tick to the printed lists. Ticks are rows of G_ATRASO by
 * student, date and period, the calculation counts them into the counters by partial of the
 * student record, and both printed lists show those counters. The students of the fixture differ
 * in withdrawal, campus and enrolment, so who is missing from a grid or list tells which of these
 * rules it applies.
 */
#include "attendance/rules/day_register.h"
#include "core/rules/institution.h"
#include "core/rules/tables/all.h"
#include "support/printed.h"
#include "support/school.h"

namespace tavorin {
namespace {

using testing::ElementsAre;

class LateArrivals : public School, public testing::Test {
protected:
    LateArrivals()
    {
        // Numbers follow the order of creation: Ana is 2026-0001, Beto, withdrawn, 2026-0002,
        // Carlos, of campus 002, 2026-0003 and Dora, not enrolled, 2026-0004. The tests use these
        // numbers, so a student added in between would shift those after.
        addStudent("CANO PAZ", "ANA");
        addStudent("ABAD", "BETO", "B1A", {{estno::reti, "R"}});
        addStudent("ARIAS", "CARLOS", "B1A", {{estno::cod_ext, "002"}});
        addStudent("BRAVO", "DORA", "B1A", {{estno::matri, ""}});
        addTeacher("LUNA SOL", {{profesor::curso, "B1"}, {profesor::paral, "A"}, {profesor::cod_ext, "002"}});
        add(tables::G_ESPEC, {{espec::simbolo, "B1"}, {espec::descrip, "EDUCACION BASICA"}});
    }

    Record student(const QString& num_mat) const
    {
        return DataFolder{path()}.open(tables::G_ESTNO).first(estno::num_mat == num_mat);
    }

    // Joins the stored counters in order of period, so in 0 3 0 7 0 0 the 3 belongs to period 2
    // and the 7 to period 4.
    QString arrivals(const QString& num_mat) const
    {
        QStringList counts;
        for (const Period period : allPartials)
            counts << QString::number(student(num_mat)[estno::lateArrivals(period)]);
        return counts.join(' ');
    }

    void addMark(const QString& num_mat, int period, int day)
    {
        add(tables::G_ATRASO, {{atrasos::num_mat, num_mat},
                               {atrasos::parcial, period},
                               {atrasos::fecha, QDate{2026, 12, day}},
                               {atrasos::atraso, 1}});
    }
};

TEST_F(LateArrivals, ADayOfAClassTakesEveryCampusAndATickIsStoredAtOnce)
{
    user.expectForm("atraso", [&](Screen& launcher) {
        EXPECT_TRUE(launcher.isEnabled("Ingresar"));
        // The suffix #2 takes the second control with this label, that of the second quimestre, so
        // the stored period is 3 + 3 = 6.
        launcher.click("3er. Parcial#2");
        user.expectForm("atraso1", [&](Screen& grid) {
            EXPECT_TRUE(grid.shows("2do. Quimestre") && grid.shows("3er. Parcial"));
            EXPECT_THAT(grid.cells("Apellidos"), ElementsAre("ABAD", "ARIAS", "CANO PAZ"));
            grid.clickCell(2, "Atraso");
            // Read through another folder while the grid is still open: the tick must reach the
            // table without waiting for the form to close.
            EXPECT_EQ(DataFolder{path()}
                          .open(tables::G_ATRASO)
                          .first(atrasos::num_mat == "2026-0001")[atrasos::atraso],
                      1);
        });
        launcher.click("Ingresar");
        user.expectForm("atraso1",
                        [&](Screen& grid) { EXPECT_THAT(grid.cells("Atraso"), ElementsAre("", "", "x")); });
        launcher.click("Ingresar");
    });
    choose("ACADEMICO", "Ingreso de Faltas", "Ingresar Atrasos Diarios");
    const Table rows = DataFolder{path()}.open(tables::G_ATRASO);
    // One row for each listed student, ticked or not, and opening the grid a second time has added
    // none.
    EXPECT_EQ(rows.recordCount(), 3);
    EXPECT_EQ(rows.record(1)[atrasos::parcial], 6);
    EXPECT_EQ(rows.record(1)[atrasos::fech], "09/12/2026");
}

TEST_F(LateArrivals, TheTotalsCountEachPeriodOfTheQuimestreForTheEnrolledAlone)
{
    for (const int day : {1, 2, 3})
        addMark("2026-0001", 2, day);
    // Period 5 is of the second quimestre, so this mark is not counted when the first is
    // calculated, and the 7 typed for period 4 stays too. Dora's typed 2 is cleared although her
    // own mark does not count.
    addMark("2026-0001", 5, 4);
    addMark("2026-0004", 1, 4); // Dora is not enrolled
    student("2026-0001").set(estno::lateArrivals(Period::fromCode(4)), 7);
    student("2026-0004").set(estno::lateArrivals(Period::fromCode(1)), 2);

    user.expectForm("atraso_lista", [&](Screen& screen) {
        user.expectQuestion("Seguro de Calcular Atrasos ?", Answer::Yes);
        user.expectMessage("Ok!  Calculado Atrasos");
        screen.click("Calcular Atrasos 1er. Quimestre");
        EXPECT_TRUE(screen.isOpen());

        addLayouts(run, {"atrasos"});
        const Printed report = expectPreview(user, "atrasos");
        screen.click("Imprimir");
        EXPECT_TRUE(report.shows({"2026-0002 ABAD BETO", "2026-0003 ARIAS CARLOS",
                                  "2026-0001 CANO PAZ ANA 3 7", "Total de estudiantes: 3"}));
    });
    choose("ACADEMICO", "Ingreso de Faltas", "Listar Atrasos");
    EXPECT_EQ(arrivals("2026-0001"), "0 3 0 7 0 0");
    EXPECT_EQ(arrivals("2026-0004"), "0 0 0 0 0 0");
}

TEST_F(LateArrivals, TheSummaryTakesTheCampusOfTheRunWithItsSpecialtyAndTutor)
{
    addLayouts(run, {"atrasos"});
    // At 2 the summary leaves out Beto, who is withdrawn; Carlos is left out by campus. Enrolment
    // plays no part here, so Dora is listed and the total is 2.
    run.settings.set(it::reti, 2);
    run.settings.save(run.folder);
    student("2026-0001").set(estno::lateArrivals(Period::fromCode(2)), 4);
    user.expectForm("f_lis_atraso", [&](Screen& screen) {
        screen.click("Docente / Tutor :");
        EXPECT_EQ(screen.text("Docente / Tutor :"), "LUNA SOL") << "of any campus";
        const Printed summary = expectPrint(user, "atrasos");
        screen.click("Imprimir");
        EXPECT_TRUE(summary.shows({"EDUCACION BASICA", "LUNA SOL", "2026-0004 BRAVO DORA",
                                   "2026-0001 CANO PAZ ANA 4", "Total de estudiantes: 2"}));
        EXPECT_FALSE(summary.has("ABAD") || summary.has("ARIAS"));

        // A specialty of the course is not the class's own.
        run.open(tables::G_ESPEC).first(espec::simbolo == "B1").markDeleted();
        add(tables::G_ESPEC, {{espec::simbolo, "B1A"}, {espec::descrip, "DE UNA ESPECIALIDAD"}});
        const Printed without = expectPrint(user, "atrasos");
        screen.click("Imprimir");
        EXPECT_FALSE(without.has("ESPECIALIDAD"));

        user.expectMessage("No existe curso / paralelo: B2 A");
        screen.click("9no. (B2)").click("Imprimir");
    });
    choose("LISTADOS", "Resumen de Atrasos");
}

} // namespace
} // namespace tavorin
