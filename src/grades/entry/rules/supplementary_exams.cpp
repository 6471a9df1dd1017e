/*
 * Tells which extra exam a subject's record sits and carries a typed mark through to the
 * definitive grade. The calculations must have stored suple_n and gracia_n first, because
 * candidacy is read from them and leaveMark leaves the definitive grade alone on a record that is
 * not a candidate.
 */
#include "grades/entry/rules/supplementary_exams.h"

#include "core/rules/grading.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {

using namespace mates;

const GradeField& markOf(SupplementaryExam exam)
{
    // In the order of the enumerators, whose value is the index into this array.
    static const std::array marks{&recupera, &suple, &remedial, &gracia};
    return *marks[static_cast<std::size_t>(exam)];
}

bool isCandidate(SupplementaryExam exam, const Record& subject)
{
    using enum SupplementaryState;
    const Code<SupplementaryState> state = subject[suple_n];
    switch (exam) {
    case SupplementaryExam::Recuperacion: return state.isBlank();
    case SupplementaryExam::Supletorio: return state == Supletorio;
    case SupplementaryExam::Remedial:
        return (state == Supletorio && !subject[suple].passing()) || state == Remedial;
    case SupplementaryExam::Gracia: return subject[gracia_n] == GraciaState::Candidate;
    }
    return false;
}

bool takesMark(SupplementaryExam exam, const Record& subject)
{
    return exam == SupplementaryExam::Recuperacion ? subject[pro_not].passing() : isCandidate(exam, subject);
}

void leaveMark(SupplementaryExam exam, const Record& subject, Grade maximum)
{
    const GradeField& mark = markOf(exam);
    // This comes before the candidate check, so a mark above the maximum is cleared on other
    // records too.
    if (subject[mark] > maximum)
        subject.set(mark, Grade{});
    if (!isCandidate(exam, subject))
        return;
    if (exam == SupplementaryExam::Recuperacion) {
        subject.set(pro_def, gradeAfterRecuperacion(subject));
        return;
    }
    // Marks of 5, 8 and 0 give 8, whichever of the three was left last.
    const Grade best = std::max({subject[suple], subject[remedial], subject[gracia]});
    subject.set(pro_def, gradeAfterSupplementaryExam(best));
}

} // namespace tavorin
