/*
 * Checks the names and order of table columns, the selection and sorting of class lists, and how
 * coded fields treat letters they do not know. Column names are compared as one joined string, so
 * a changed order fails as well as a changed name. The tests of codes use tables in memory and
 * write raw text past the typed fields to get letters that no enumerator has.
 */
#include "core/rules/class_lists.h"
#include "support/school.h"

namespace tavorin {
namespace {

QStringList namesOf(const Fields& fields)
{
    QStringList names;
    for (const AnyField& field : fields)
        names += field.title();
    return names;
}

TEST(Tables, NumberedFieldsHaveTheirNames)
{
    // The digits in a name are quimestre, partial and component, so the fourth component of this
    // period is nota214. Late arrivals count partials through the year: with three to a quimestre,
    // the first of the second is at4.
    const Period period{Quimestre::Second, 1};
    EXPECT_EQ(namesOf({mates::component(period, 4), mates::criterion(period, 3), mates::unjustified(period),
                       mates::justified(period.quimestre), estno::lateArrivals(period), estno::pri_1(7),
                       inicial::code(Period::exam(Quimestre::First)), historial::singleMark(3, 12),
                       *secre::courseFlag("P0"), *secre::courseFlag("D2")})
                  .join(u' '),
              "nota214 d213 f21in f2ju at4 pri7_1 n1e ag12 p0 d2");
    // An exam period has no partial, so asking for that column is an error and not a made-up name.
    EXPECT_THROW(mates::partial(Period::exam(Quimestre::First)), Error);
}

// Teachers' programs read these columns in this order.
TEST(Tables, HistoryHasTheColumnsOfTheClassFiles)
{
    const QStringList partial = namesOf(tables::history({Quimestre::First, 2}).fields());
    // The count covers all the columns, while only the first 27 are compared by name.
    ASSERT_EQ(partial.size(), 88);
    EXPECT_EQ(partial.first(27).join(u' '),
              "num_mat cod_mat nom_mat apellid nombres curso espec paral matri n_parc n_subp n_subp2 nota12 "
              "nota121 nota122 nota123 nota124 nota125 disc12 d121 d122 d123 cod_ext f12ju f12in cuan ta1");

    // Skips the 12 leading columns and compares the 14 after them. That makes 26, against 23 for
    // the first quimestre.
    const Schema& exam = tables::history(Period::exam(Quimestre::Second));
    EXPECT_EQ(exam.name, "notas2q");
    EXPECT_EQ(
        namesOf(exam.fields()).mid(12).join(u' '),
        "nota2ex nota21 nota22 nota23 nota2 cod_ext cuan nota1 pro_not suple_n recome plande fecha inicial");
    EXPECT_EQ(tables::history(Period::exam(Quimestre::First)).fields().size(), 23U);
}

TEST(ClassList, FollowsTheSettingsForOrderAndWithdrawals)
{
    // The last three students never belong in the list: one has X in `matri`, one is of another
    // campus and one of another parallel. CUEVA has a letter in `reti` and depends on the
    // settings.
    School school;
    school.addStudent("MORA", "ANA");
    school.addStudent("ABAD", "LUIS", "B1A", {{estno::sexo, "M"}});
    school.addStudent("CUEVA", "EVA", "B1A", {{estno::reti, "P"}});
    school.addStudent("ANULADA", "INÉS", "B1A", {{estno::matri, "X"}});
    school.addStudent("LEJANA", "SOL", "B1A", {{estno::cod_ext, "002"}});
    school.addStudent("VECINA", "LUZ", "B1B");
    // Builds the list anew on each call, so a changed setting shows in the next one.
    const auto surnames = [&] {
        QStringList list;
        for (const Record student : classList(school.run, "B1", "A"))
            list += student[estno::apellid];
        return list.join(u' ');
    };

    EXPECT_EQ(surnames(), "ABAD CUEVA MORA");
    // With this setting surnames no longer decide alone: ABAD, entered as M, comes after MORA.
    school.run.settings.set(it::sexo, "SI");
    // A value of 2 leaves out those with a withdrawal letter, here CUEVA.
    school.run.settings.set(it::reti, 2);
    EXPECT_EQ(surnames(), "MORA ABAD");
}

// A code that its type does not know is neither lost nor taken for another when it is read and written back.
TEST(Tables, CodesPassUnknownLettersThrough)
{
    const Table students = Table::inMemory({estno::ap_re, estno::ap_su});
    const Record approved = students.append();
    approved.set(estno::ap_re, Result::Approved);
    EXPECT_EQ(approved.value(estno::ap_re).text(), "A");
    EXPECT_TRUE(approved[estno::ap_re] == Result::Approved);
    EXPECT_EQ(approved[estno::ap_re].known(), Result::Approved);

    const Record odd = students.append();
    // setValue stores the text as it is, which a typed set with a Result could not do for "P".
    odd.setValue(estno::ap_re, "P");
    const Code<Result> read = odd[estno::ap_re];
    // An unknown letter has no enumerator and equals none of them, so code that switches on
    // known() must handle the empty case.
    EXPECT_EQ(read.known(), std::nullopt);
    EXPECT_FALSE(read == Result::Approved || read == Result::GradesMissing);
    odd.set(estno::ap_su, read);
    EXPECT_EQ(odd.value(estno::ap_su).text(), "P");

    EXPECT_TRUE(students.append()[estno::ap_re].isBlank());
    // Of the three records only the approved one matches; neither the unknown letter nor the blank
    // may.
    EXPECT_EQ(View(students, estno::ap_re == Result::Approved).size(), 1);
}

// Any letter in `reti` is a withdrawal, a known one or not, and one that is copied keeps its letter.
TEST(Tables, AnUnknownWithdrawalLetterStillWithdrawsAndIsCopiedAsItIs)
{
    const Table students = Table::inMemory({estno::reti, estno::matri});
    const Record known = students.append();
    known.set(estno::reti, Withdrawal::WithFolder);
    const Record odd = students.append();
    odd.setValue(estno::reti, "R");
    const Record attends = students.append();
    // Only the third record has a blank `reti`, so it alone attends.
    EXPECT_EQ(View(students, attending()).size(), 1);
    EXPECT_FALSE(attending()(odd));
    EXPECT_EQ(odd[estno::reti].known(), std::nullopt);

    const Table grades = Table::inMemory({mates::reti});
    const Record copy = grades.append();
    copy.set(mates::reti, odd[estno::reti]);
    EXPECT_EQ(copy.value(mates::reti).text(), "R");
    // Copying a blank has to clear the R written before, or the copy would stay withdrawn.
    copy.set(mates::reti, attends[estno::reti]);
    EXPECT_TRUE(copy.isBlank(mates::reti));
    EXPECT_EQ(known.value(estno::reti).text(), "C");
}

} // namespace
} // namespace tavorin
