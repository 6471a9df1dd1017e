/*
 * Checks the generation of the records that join students to their subjects in G_MATES and, for
 * course P1, also in G_INICIAL. A test first fills the school's tables, then runs the generation
 * and reads the tables back. Five of the six tests start it from the menu through the fixture, and
 * the one about simultaneous desktops calls the rule directly from child processes. The cases
 * cover who gets records, what a repeated run keeps or resets, which leftovers go, and what
 * happens when the tables are shared or the process is killed.
 */
#include "core/rules/generation.h"

#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "support/failures.h"
#include "support/processes.h"
#include "support/school.h"
#include "support/tools.h"

#include <QDir>

namespace tavorin {
namespace {

using testing::ElementsAre;

struct Generating : testing::Test, School {
    void generate() { choose("ACADEMICO", "Genera Materia-Estudiante"); }

    // Gives one string per record, such as "2:D1A01", sorted by student and then subject. Only the
    // last character of num_mat is kept, so a test with ten or more students could not tell them
    // apart by it.
    QStringList keys(const Schema& table)
    {
        QStringList all;
        for (const Record record : run.select(table, {}, {mates::num_mat, mates::cod_mat}))
            all += record[mates::num_mat].right(1) + ':' + record[mates::cod_mat];
        return all;
    }

    // Takes the first match for the subject whoever the student is, so it suits subjects with a
    // single record or tests about the first student. With no match the result is a record that
    // tests false.
    Record grades(const QString& cod_mat)
    {
        return run.open(tables::G_MATES).first(mates::cod_mat == cod_mat);
    }
};

TEST_F(Generating, GivesEachEnrolledStudentTheSubjectsOfHisCourseAndSpecialty)
{
    // Without this table the generation has to create it, and its index too, which is checked at
    // the end.
    QFile::remove(path("G_INICIAL.dbf"));
    for (const char* code : {"B1 01", "B1 01A1", "B2 01", "D1A01", "D1B01", "P1 01"})
        addSubject(code, "MATERIA");
    // The third letter decides the D1 subjects: D1AB is expected to get D1A01 and not D1B01, while
    // D1A, which has no fourth letter, gets nothing. Belonging to campus 002 does not keep a
    // student out, but matri X does.
    addStudent("UNO", "ANA", "B1A", {{estno::reti, "S"}});
    addStudent("DOS", "ANA", "D1AB", {{estno::cod_ext, "002"}});
    addStudent("TRES", "ANA", "P1A");
    addStudent("SIN", "ESPECIALIDAD", "D1A");
    addStudent("SIN", "MATRICULA", "B1A", {{estno::matri, "X"}});

    // The second pass finds the records of the first and must neither add nor drop a key.
    for (int time = 0; time < 2; ++time) {
        generate();
        EXPECT_THAT(keys(tables::G_MATES), ElementsAre("1:B1 01", "1:B1 01A1", "2:D1A01", "3:P1 01"));
        EXPECT_THAT(keys(tables::G_INICIAL), ElementsAre("3:P1 01"));
    }
    EXPECT_EQ(grades("B1 01")[mates::reti].text(), "S");
    EXPECT_EQ(grades("B1 01A1")[mates::subg].text(), "P1");
    EXPECT_EQ(grades("D1A01")[mates::suple_n].text(), "-");
    EXPECT_EQ(grades("P1 01")[mates::suple_n].text(), "");
    EXPECT_TRUE(run.folder.has("g_inicial.idx"));
    EXPECT_EQ(user.notices.last(), "Proceso Terminado");
}

TEST_F(Generating, KeepsMarksRefreshesCopiesAndResetsTheResultsOfTheEnrolled)
{
    const FieldValues results{{estno::ap_re, "A"}, {estno::aprov, 9}, {estno::remed, "SI"}};
    const Record student = addStudent("UNO", "ANA", "B1A", results);
    const Record left = addStudent("DOS", "ANA", "B1A", results);
    // Ended only after the results are stored, so that both students start with the same ones and
    // enrolment alone explains why this one keeps his "A".
    left.set(estno::matri, Enrolment::Ended);
    const Record subject = addSubject("B1 01", "LENGUA");
    // Two records under one key: the first has no marks, the second holds 8.25. One must remain,
    // and it must be the one with the mark, whatever their order in the file.
    const Record twin = addGrades(student, subject);
    addGrades(student, subject, {{mates::nota1, 8.25_grade}, {mates::suple_n, "S"}});
    student.set(estno::paral, "C");
    subject.set(mater::nom_mat, "LITERATURA");

    generate();

    // recordCount() also counts records marked as deleted, so 1 means that the duplicate was
    // packed out of the file and not merely marked.
    EXPECT_EQ(run.open(tables::G_MATES).recordCount(), 1);
    const Record record = grades("B1 01");
    EXPECT_EQ(record[mates::nota1], 8.25_grade);
    EXPECT_EQ(record[mates::paral] + record[mates::nom_mat] + record[mates::suple_n].text(), "CLITERATURA-");
    EXPECT_EQ(student[estno::ap_re].text() + student[estno::remed].text(), "-");
    EXPECT_TRUE(student[estno::aprov].missing());
    EXPECT_EQ(left[estno::ap_re].text(), "A");
}

TEST_F(Generating, RemovesARecordThatIsNoLongerCalledForOnlyWhenNothingWasEnteredInIt)
{
    const Record left = addStudent("UNO", "ANA", "P1A", {{estno::matri, "X"}});
    const auto subject = [&](int number) { return addSubject(QString{"P1 %1"}.arg(10 + number), "MATERIA"); };
    const Period last{Quimestre::Second, 3};
    // One value per record, so that each kind of entry has to save its record alone. Even 0.01 in
    // the fifth component of the last period is enough.
    const FieldValues entries{{mates::component(last, 5), 0.01_grade},
                              {mates::nota2ex, 7},
                              {mates::remedial, 7},
                              {mates::behaviour(last), "A"},
                              {mates::criterion(last, 2), "B"},
                              {mates::justified(last), 1}};
    const FieldValues initialEntries{{inicial::code(Period::exam(Quimestre::Second)), "AD"},
                                     {inicial::behaviour(last), "A"},
                                     {inicial::adquirida, "X"}};
    int number = 0;
    // Asterisks and a zero mark do not count as entered, so P1 10 must go. The running number
    // gives P1 11 to the empty initial record, P1 12 to P1 17 to the entries and P1 18 to P1 20 to
    // the initial entries.
    addGrades(left, subject(number++), {{mates::suple_n, "*"}, {mates::gracia_n, "*"}, {mates::nota1, 0}});
    addInitialGrades(left, subject(number++));
    for (const auto& entry : entries)
        addGrades(left, subject(number++), {entry});
    for (const auto& entry : initialEntries)
        addInitialGrades(left, subject(number++), {entry});

    generate();

    EXPECT_FALSE(grades("P1 10"));
    EXPECT_EQ(run.open(tables::G_MATES).recordCount(), 6);
    EXPECT_EQ(run.open(tables::G_INICIAL).recordCount(), 3);
}

TEST_F(Generating, GoesOnWithoutPackingWhileAnotherDesktopIsTyping)
{
    const Record subject = addSubject("B1 01", "LENGUA");
    addGrades(addStudent("UNO", "ANA"), subject);
    addGrades(addStudent("DOS", "ANA", "B1A", {{estno::matri, ""}}), subject);
    addStudent("TRES", "ANA");
    DataFolder other{path()};
    // Taken by record number before the generation and written after it. If the file were packed
    // in between, that number might no longer stand for the same student.
    const Record beingTyped = other.open(tables::G_MATES).record(1);

    user.expectMessage("Existen mas usuarios ocupando el sistema");
    generate();
    beingTyped.set(mates::nota1ex, 9_grade);

    // The empty record of the second student is no longer listed even though the file was not
    // packed.
    EXPECT_THAT(keys(tables::G_MATES), ElementsAre("1:B1 01", "3:B1 01"));
    EXPECT_EQ(grades("B1 01")[mates::nota1ex], 9_grade);
}

TEST_F(Generating, DesktopsThatRunItAtOnceNeverAppendAKeyTwice)
{
    for (int number = 0; number < 20; ++number) {
        addSubject(QString{"P1 %1"}.arg(10 + number), "MATERIA");
        addStudent("UNO", "ANA", "P1A");
    }
    const auto desktop = [&] {
        DataFolder folder{path()};
        // Held open until the child ends, so that each desktop generates while the other has the
        // table in use.
        const Table inUse = folder.open(tables::G_MATES);
        ChildProcess::pause();
        Progress progress;
        generateGradeRecords(folder, progress);
    };
    ChildProcess one{desktop};
    ChildProcess two{desktop};
    // Neither child goes on before both have the table open, which makes the two generations
    // overlap as far as possible.
    ASSERT_TRUE(one.waitUntilPaused() && two.waitUntilPaused());
    const Table grades = run.open(tables::G_MATES);
    const Table initial = run.open(tables::G_INICIAL);
    one.resume();
    two.resume();

    EXPECT_TRUE(one.succeeds());
    EXPECT_TRUE(two.succeeds());
    // 20 students with 20 subjects make 400 keys. More would mean a key appended twice, fewer a
    // record lost. The count is read through a table opened before the children wrote.
    EXPECT_EQ(grades.count(), 400);
    EXPECT_EQ(initial.count(), 400);
}

// Killed at any step, the generation leaves every table read alike by dbfread, pgdbf and us, and
// no staged file behind once the program starts again.
TEST_F(Generating, KilledAtAnyStepLeavesEveryReaderTheSameRecords)
{
    for (const char* code : {"B1 01", "B1 02", "P1 01"})
        addSubject(code, "MATERIA");
    for (const char* course : {"B1A", "B1A", "P1A"})
        addStudent("ALUMNO", "ANA", course);
    const TemporaryFolder saved;
    files::copyFolder(path(), saved.path());
    // The tables that it writes.
    const auto tables = [&] {
        return QDir{path()}.entryList({"G_ESTNO.dbf", "G_MATES.dbf", "G_INICIAL.dbf"});
    };
    // Before a round the folder is put back as saved, and files that the saved copy lacks are
    // removed, so that nothing left by one kill reaches the next.
    killAtEachStep({[&] {
                        for (const QString& name : QDir{path()}.entryList(QDir::Files | QDir::Hidden))
                            if (!files::exists(saved.path(name)))
                                files::remove(path(name));
                        files::copyFolder(saved.path(), path());
                    },
                    [&] { generate(); },
                    [&](bool) {
                        // Opened before the listing because opening the folder is what must clear
                        // the staged files.
                        const DataFolder startingAgain{path()};
                        EXPECT_THAT(QDir{path()}.entryList({".tavorin-*"}, QDir::Files | QDir::Hidden),
                                    testing::IsEmpty());
                        for (const QString& table : tables()) {
                            const Listings listed = listingsOf(path(table));
                            EXPECT_EQ(listed.dbfread, listed.ours) << table.toStdString();
                            EXPECT_EQ(listed.pgdbf, listed.ours) << table.toStdString();
                        }
                    }});
    // The last round must leave a complete generation. The local lambda called tables does not get
    // in the way here, since a name before :: is looked up only among namespaces and types.
    EXPECT_THAT(keys(tables::G_MATES), ElementsAre("1:B1 01", "1:B1 02", "2:B1 01", "2:B1 02", "3:P1 01"));
}

} // namespace
} // namespace tavorin
