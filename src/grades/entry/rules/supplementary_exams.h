#pragma once

#include "core/rules/grade.h"
#include "platform/tables/record.h"

// The four exams that can change a subject's definitive grade once the year is over: recuperación
// for a passed subject, and supletorio, remedial and gracia for a failed one.
namespace tavorin {

enum class SupplementaryExam { Recuperacion, Supletorio, Remedial, Gracia };

const GradeField& markOf(SupplementaryExam exam); // recupera, suple, remedial, gracia

// Whether the record sits this exam, by the states that the calculations left.
bool isCandidate(SupplementaryExam exam, const Record& subject);

// Whether its mark can be typed: a recuperación mark on a passed year mean, the others on candidates.
bool takesMark(SupplementaryExam exam, const Record& subject);

// What leaving the mark does: a mark above the maximum becomes 0, and the definitive grade follows
// for the records whose grade this exam decides. A failed exam never undoes a later one that passed:
// the grade is 7 while any of the three marks is 7 or more.
void leaveMark(SupplementaryExam exam, const Record& subject, Grade maximum);

} // namespace tavorin
