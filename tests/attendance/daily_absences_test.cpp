/*
 * Checks how absences entered day by day become the counts in a student's grade records. Day rows
 * reach G_FALTAS through the entry screen, addDay or enterAbsenceDay, and totalAbsences sums them
 * by partial into G_MATES, replacing what was typed there for that quimestre. Stored results are
 * read back through a newly opened folder, as another desktop would see them. Further tests stop a
 * totalling part way, overflow a sum, list one student's rows and let two processes enter the same
 * days at once.
 */
#include "attendance/rules/day_register.h"
#include "core/rules/absences.h"
#include "core/rules/tables/all.h"
#include "support/absences.h"
#include "support/printed.h"
#include "support/processes.h"
#include "support/school.h"

#include <list>

namespace tavorin {
namespace {

using namespace std::chrono_literals;
using enum Quimestre;
using enum AbsenceKind;
using testing::ElementsAre;

class DailyAbsences : public School, public testing::Test {
protected:
    DailyAbsences()
    {
        const Record maths = addSubject("B1 01", "MATEMATICA");
        const Record language = addSubject("B1 02", "LENGUA");
        // Neither ARTES nor Carlos, who is of campus 002, is given grades, so the loops below add
        // two records each for Ana and Beto.
        addSubject("B1 03", "ARTES", {{mater::subg, "S"}});
        const Record ana = addStudent("CANO PAZ", "ANA");
        const Record beto = addStudent("ABAD", "BETO", "B1A", {{estno::reti, "R"}});
        addStudent("ARIAS", "CARLOS", "B1A", {{estno::cod_ext, "002"}});
        for (const Record& student : {ana, beto})
            for (const Record& subject : {maths, language})
                addGrades(student, subject);
    }

    Table grades() const { return DataFolder{path()}.open(tables::G_MATES); }
    Table days() const { return DataFolder{path()}.open(tables::G_FALTAS); }

    // The record of a student and subject, as another desktop reads it.
    Record gradesOf(const QString& num_mat, const QString& cod_mat) const
    {
        return grades().first(mates::num_mat == num_mat && mates::cod_mat == cod_mat);
    }

    // Writes a day row straight to the table, past the entry screen and its weekend question. The
    // period is the plain stored code: 1 to 3 are the partials of the first quimestre and 4 to 6
    // those of the second. Rows of one partial are kept apart by passing another day.
    void addDay(const QString& num_mat, const QString& cod_mat, int period, int inj, int jus, int day = 7)
    {
        add(tables::G_FALTAS, {{faltas::num_mat, num_mat},
                               {faltas::cod_mat, cod_mat},
                               {faltas::nom_mat, cod_mat == u"B1 01" ? "MATEMATICA" : "LENGUA"},
                               {faltas::parcial, period},
                               {faltas::fecha, QDate{2026, 12, day}},
                               {faltas::fech, dateText(QDate{2026, 12, day})},
                               {faltas::inj, inj},
                               {faltas::jus, jus}});
    }
};

TEST_F(DailyAbsences, ADayIsEnteredOnceAndItsCountsAreTotalledIntoTheirPartial)
{
    // The totalling of the first quimestre must wipe this 5, since it replaces the counts with the
    // sums of the day rows. The 4 below belongs to the second quimestre and must survive.
    gradesOf("2026-0001", "B1 01").set(mates::unjustified({First, 1}), 5); // typed by partial
    gradesOf("2026-0001", "B1 02").set(mates::unjustified({Second, 1}), 4);
    const auto enterDay = [&](Screen& launcher, const User::Script& grid) {
        user.expectForm("falta_dia1", grid);
        launcher.click("Ingresar");
    };
    user.expectForm("falta_dia", [&](Screen& launcher) {
        EXPECT_FALSE(launcher.isEnabled("Ingresar"));
        EXPECT_TRUE(launcher.shows("escojer materia"));
        launcher.pick("Materia:", "B1 02");
        EXPECT_TRUE(launcher.shows("LENGUA"));
        EXPECT_TRUE(launcher.shows("9 de diciembre de 2026"));
        launcher.click("2do. Parcial");
        enterDay(launcher, [&](Screen& grid) {
            EXPECT_TRUE(grid.shows("Octavo Grado de Educación General Básica paralelo A"));
            EXPECT_TRUE(grid.shows("09/12/2026") && grid.shows("1er. Quimestre")
                        && grid.shows("2do. Parcial"));
            EXPECT_THAT(grid.cells("Apellidos"), ElementsAre("ABAD", "CANO PAZ"))
                << "the withdrawn too, not Carlos";
            // Each tab moves on to the next cell: Beto gets 2 unjustified and 1 justified, Ana 3
            // unjustified. Her justified count is not typed and shows blank when the grid is
            // opened again.
            grid.type("2\t1\t3\t");
        });
        enterDay(launcher, [&](Screen& grid) {
            EXPECT_THAT(grid.cells("Injust."), ElementsAre("2", "3")) << "the same rows again";
            EXPECT_THAT(grid.cells("Justif."), ElementsAre("1", ""));
        });
        EXPECT_EQ(days().recordCount(), 2);

        // 12 December 2026 is a Saturday. After the answer No nothing may be entered, so the table
        // keeps the two rows of the 9th.
        user.expectQuestion("Fin de Semana\nSeguro de la fecha 12/12/2026", Answer::No);
        launcher.fill("Fecha :", "12/12/2026").click("Ingresar");
        EXPECT_EQ(days().recordCount(), 2);

        launcher.fill("Grado/Curso:", "B2");
        EXPECT_FALSE(launcher.isEnabled("Ingresar")) << "another class chooses its subject again";
        EXPECT_TRUE(launcher.shows("escojer materia"));
    });
    choose("ACADEMICO", "Ingreso de Faltas", "Ingresar Faltas Diarias");
    EXPECT_EQ(run.context.cu_aux + run.context.pa_aux, "B2A") << "the class stays chosen for the next screen";
    const Record row = days().record(1);
    EXPECT_EQ(row[faltas::nom_mat], "LENGUA");
    EXPECT_EQ(row[faltas::fech], "09/12/2026");
    EXPECT_EQ(row[faltas::parcial], 2);

    user.expectForm("cal_falta", [&](Screen& screen) {
        EXPECT_TRUE(
            screen.shows("este proceso acumula las faltas diarias por parcial y elimina faltas existentes "
                         "desde otros ingresos"));
        user.expectQuestion("Seguro de Calcular Faltas diarias ?", Answer::Yes);
        user.expectMessage("Ok!  Calculado Faltas");
        screen.click("Calcular Faltas 1er. Quimestre");
        EXPECT_FALSE(screen.isOpen());
    });
    choose("ACADEMICO", "Ingreso de Faltas", "Calcular Faltas Diarias");
    // absenceCounters gives the three partials of a quimestre and then its total after the equals
    // sign, first for unjustified and then for justified. Beto's line is the 2 and the 1 typed for
    // the second partial.
    EXPECT_EQ(absenceCounters(gradesOf("2026-0001", "B1 02"), First), "0 3 0 =3 0 0 0 =0");
    EXPECT_EQ(absenceCounters(gradesOf("2026-0002", "B1 02"), First), "0 2 0 =2 0 1 0 =1");
    EXPECT_EQ(absenceCounters(gradesOf("2026-0001", "B1 01"), First), "0 0 0 =0 0 0 0 =0")
        << "no rows: all 0";
    EXPECT_EQ(gradesOf("2026-0001", "B1 02")[mates::unjustified({Second, 1})], 4);
}

TEST_F(DailyAbsences, TheTotallingTakesEachPeriodIntoItsOwnPartialOfItsQuimestre)
{
    // The two rows of period 1 add up to 2 + 1 unjustified and 0 + 1 justified, and period 3
    // brings 4, which makes 3 0 4 =7 and 1 0 0 =1. The nines of period 4 wait for the second
    // totalling, and those of period 7 enter neither.
    addDay("2026-0001", "B1 01", 1, 2, 0);
    addDay("2026-0001", "B1 01", 1, 1, 1, 8);
    addDay("2026-0001", "B1 01", 3, 4, 0);
    addDay("2026-0001", "B1 01", 4, 9, 9);
    addDay("2026-0001", "B1 01", 7, 9, 9); // no period of the year
    gradesOf("2026-0001", "B1 01").set(mates::unjustified({Second, 2}), 6);
    Progress progress;

    EXPECT_TRUE(totalAbsences(run.folder, First, progress).isEmpty());
    EXPECT_EQ(absenceCounters(gradesOf("2026-0001", "B1 01"), First), "3 0 4 =7 1 0 0 =1");
    // The typed 6 stands and the total beside it is still 0, so totalling one quimestre does not
    // even refresh the sum of the other.
    EXPECT_EQ(absenceCounters(gradesOf("2026-0001", "B1 01"), Second), "0 6 0 =0 0 0 0 =0");

    EXPECT_TRUE(totalAbsences(run.folder, Second, progress).isEmpty());
    EXPECT_EQ(absenceCounters(gradesOf("2026-0001", "B1 01"), Second), "9 0 0 =9 9 0 0 =9");
    EXPECT_EQ(absenceCounters(gradesOf("2026-0001", "B1 01"), First), "3 0 4 =7 1 0 0 =1");
}

TEST_F(DailyAbsences, AStoppedTotallingLeavesEachRecordOldOrNewAndKeepsWhatAnotherDesktopTyped)
{
    for (const char* code : {"B1 01", "B1 02"})
        for (const char* student : {"2026-0001", "2026-0002"}) {
            addDay(student, code, 2, 1, 1);
            gradesOf(student, code).set(mates::unjustified({First, 1}), 8);
        }
    const Table theirs = grades();
    // Called during the totalling. Once one record is done, the other desktop types a count into
    // Beto's first record, B1 01, and returning false on reaching that same record stops the run.
    // A record is reported before it is written, so Ana's two are new and Beto's two stay old.
    Progress progress{
        [&](const QString& reached, int done, int) {
            if (done == 1)
                theirs.first(mates::num_mat == "2026-0002").set(mates::unjustified({Second, 3}), 7);
            return reached != u"2026-0002 B1 01";
        },
        0ms};

    totalAbsences(run.folder, First, progress);

    EXPECT_EQ(absenceCounters(gradesOf("2026-0001", "B1 01"), First), "0 1 0 =1 0 1 0 =1");
    EXPECT_EQ(absenceCounters(gradesOf("2026-0001", "B1 02"), First), "0 1 0 =1 0 1 0 =1");
    EXPECT_EQ(absenceCounters(gradesOf("2026-0002", "B1 01"), First), "8 0 0 =0 0 0 0 =0") << "as it was";
    EXPECT_EQ(absenceCounters(gradesOf("2026-0002", "B1 02"), First), "8 0 0 =0 0 0 0 =0");
    // The count typed meanwhile would be lost if the totalling wrote back, or restored on
    // stopping, the table as it was at the start.
    EXPECT_EQ(gradesOf("2026-0002", "B1 01")[mates::unjustified({Second, 3})], 7);
}

TEST_F(DailyAbsences, ASumThatDoesNotFitIsReportedAndItsRecordLeftAsItWas)
{
    // Eleven days of 99 come to 1089, more than the count can hold. The record must keep its 3
    // rather than a cut sum, and the returned list names it by student and subject.
    for (int day = 1; day <= 11; ++day)
        addDay("2026-0001", "B1 01", 1, 99, 0, day);
    gradesOf("2026-0001", "B1 01").set(mates::unjustified({First, 1}), 3);
    Progress progress;
    EXPECT_THAT(totalAbsences(run.folder, First, progress), ElementsAre("2026-0001 B1 01"));
    EXPECT_EQ(gradesOf("2026-0001", "B1 01")[mates::unjustified({First, 1})], 3);
}

TEST_F(DailyAbsences, TheListingOfAStudentShowsEveryRowAndPrintsThoseThatCount)
{
    addLayouts(run, {"faltas"});
    // The row of B1 01 is added last and has the later date, yet it is listed first: the order is
    // by subject and then by period, not by entry or date.
    addDay("2026-0001", "B1 02", 4, 0, 0);
    addDay("2026-0001", "B1 02", 1, 2, 0);
    addDay("2026-0001", "B1 01", 1, 0, 3, 8);
    user.expectForm("falta_dia_ver", [&](Screen& picker) {
        EXPECT_THAT(picker.cells("Apellidos"), ElementsAre("ABAD", "ARIAS", "CANO PAZ"));
        picker.fill("Grado/Curso:", "B1").click("Filtrar");
        picker.clickCell(2, "Num_mat");
        user.expectForm("falta_dia_ver1", [&](Screen& listing) {
            EXPECT_TRUE(listing.shows("CANO PAZ")
                        && listing.shows("Octavo Grado de Educación General Básica A"));
            EXPECT_THAT(listing.cells("Cod_mat"), ElementsAre("B1 01", "B1 02", "B1 02"));
            EXPECT_THAT(listing.cells("Parcial"), ElementsAre("1", "1", "4"));
            const Printed printed = expectPrint(user, "faltas");
            listing.click("Imprimir");
            EXPECT_TRUE(printed.shows({"CANO PAZ ANA", "Octavo Grado de Educación General Básica A",
                                       "1 1 B1 01 MATEMATICA 08/12/2026 3", "2 1 B1 02 LENGUA 07/12/2026 2",
                                       "Total 2 3"}));
            EXPECT_FALSE(printed.has("4 B1 02")) << "a row without counts is not printed";
            EXPECT_TRUE(printed.has("Total de días: 2"));
        });
        picker.click("Ver Faltas");
    });
    choose("ACADEMICO", "Ingreso de Faltas", "Listar Faltas por Estudiante");
}

// Two desktops enter the same days of the same class and subject at the same moment: every student
// ends with one row for each day and period, not one from each desktop.
TEST_F(DailyAbsences, TwoDesktopsEnteringTheSameDaysAtOnceMakeOneRowEach)
{
    std::list<ChildProcess> desktops;
    for (int desktop = 0; desktop < 2; ++desktop) {
        desktops.emplace_back([&] {
            // Each process has a run of its own on the shared folder and must choose its campus
            // itself. The campus is what keeps Carlos out, hence two students and not three.
            tavorin::Run own{user, path()};
            own.campus = Campus::from(own.open(tables::G_EXTEN).first());
            const View students = absenceStudents(own, "B1", "A");
            ASSERT_EQ(students.size(), 2);
            // Both children wait here with their students already read. The parent resumes them
            // only when both have arrived, so that their writing can overlap instead of one
            // finishing before the other starts.
            ChildProcess::pause();
            for (int date = 1; date <= 20; ++date)
                for (const Period period : partialsOf(Quimestre::First))
                    enterAbsenceDay(own.open(tables::G_FALTAS), students,
                                    {"B1", "A", QDate{2026, 12, date}, period, "B1 02", "LENGUA"});
        });
        ASSERT_TRUE(desktops.back().waitUntilPaused());
    }
    std::ranges::for_each(desktops, &ChildProcess::resume);
    for (ChildProcess& desktop : desktops)
        EXPECT_TRUE(desktop.succeeds());

    QMap<QString, int> rows; // by student, date and period
    for (const Record row : View{days()})
        ++rows[row[faltas::num_mat] + ' ' + row[faltas::fecha].toString(Qt::ISODate) + ' '
               + QString::number(row[faltas::parcial])];
    EXPECT_EQ(rows.size(), 2 * 20 * 3) << "Ana and Beto, twenty days, three periods";
    // As many records as distinct keys, 120, means that no day was entered twice. The loop below
    // then names the key at fault if one was.
    EXPECT_EQ(days().recordCount(), rows.size());
    for (const auto& [day, count] : rows.asKeyValueRange())
        EXPECT_EQ(count, 1) << day.toStdString();
}

} // namespace
} // namespace tavorin
