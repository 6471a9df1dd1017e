/*
 * Checks that SubjectsByStudent, given a table, a set of student numbers and a condition, hands
 * each student his own matching records sorted by code.
 */
#include "grades/calculations/rules/calculation.h"

#include "core/rules/tables/grade_records.h"
#include "support/gradebook.h"

namespace tavorin {
namespace {

using Gathering = Gradebook;

// Keeps the order in which the records come, so that comparing the text also checks the sorting.
QString codesOf(Subjects subjects)
{
    QStringList codes;
    for (const Record& subject : subjects)
        codes << subject[mates::cod_mat];
    return codes.join(", ");
}

TEST_F(Gathering, EachOwnerGetsHisRecordsInCodeOrderWhateverLettersHisCodeHolds)
{
    const Record ana = student();
    const Record accented = student("B1A", {{estno::num_mat, "Ñ€-2"}});
    const Record notAsked = student();
    grades(ana, "B1 02");
    grades(accented, "B1 03");
    grades(notAsked, "B1 01");
    grades(ana, "B1 05");
    grades(ana, "B1 01");
    grades(ana, "B1 00").markDeleted();
    grades(accented, "B1 04", {{mates::curso, "B2"}});

    // The last owner matches no student and must not disturb the others. Ana's records are stored
    // as 02, 05, 01 with others' in between, and her deleted B1 00 must not appear.
    const QSet<QString> owners{ana[estno::num_mat], accented[estno::num_mat], "Ω"};
    const SubjectsByStudent subjects{run.open(tables::G_MATES), owners, mates::curso == "B1"};

    EXPECT_EQ(codesOf(subjects.of(ana)), "B1 01, B1 02, B1 05");
    EXPECT_EQ(codesOf(subjects.of(accented)), "B1 03");
    EXPECT_EQ(codesOf(subjects.of(notAsked)), "");
}

} // namespace
} // namespace tavorin
