#pragma once

#include "exchange/rules/package.h"

// The tutor's package: the list of the class that he tutors, comporta.dbf, with the students' own
// behaviour letters of one period, for his program to fill in. It travels on a drive only.
namespace tavorin {

inline constexpr auto behaviourListName = "comporta.dbf";

// A teacher tutors up to two classes: the first in `cod_ext`, `curso` and `paral`, the second in
// `cod_ext1`, `curso1` and `paral1`.
enum class Tutorship { First, Second };
QString tutorshipFolder(Tutorship tutorship); // "G_Comp", "G_Comp2"

struct TutoredClass {
    QString cod_ext;
    QString curso;
    QString paral;
    static TutoredClass of(const Record& teacher, Tutorship tutorship);
};

// Every field of the teacher's records, and the period; the header always names the packaged class.
void writeBehaviourHeader(Run& run, const Record& teacher, Tutorship tutorship, Period period,
                          const QString& path);

Fields behaviourListFields(Period period);
void writeBehaviourList(Run& run, const TutoredClass& tutored, Period period, const QString& path);

// A partial's letter where it is not blank; an exam's quimestre letter and its flag where the letter is
// not blank. Students that are no longer in the table are passed over. Gives the rows left out for a
// letter with a control character in it.
int mergeBehaviourList(Run& run, const Table& list, Period period);

QString behaviourProofLayout(Period period); // d_comp11 .. d_comp23, d_comp1, d_comp2

} // namespace tavorin
