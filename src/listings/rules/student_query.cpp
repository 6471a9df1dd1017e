/*
 * Turns the codes of a student record into the Spanish texts of the student query, each function
 * reading the record on its own.
 */
#include "listings/rules/student_query.h"

#include "core/rules/codes.h"
#include "core/rules/tables/students.h"

namespace tavorin {

using namespace estno;

QString enrolmentText(const Record& student)
{
    return student[matri] == Enrolment::Enrolled ? "SI Matriculado" : "NO Matriculado";
}

QString withdrawalText(const Record& student)
{
    using enum Withdrawal;
    const std::optional code = student[reti].known();
    if (!code)
        return {};
    // There is no default: a value outside these cases falls through to the empty text below.
    switch (*code) {
    case Withdrawn: return "Retirado";
    case WithFolder: return "Retiro Carpeta";
    case WithTransfer: return "Retiro Carpeta con Pase";
    case ToMorning: return "Retirado a Matutina";
    case ToAfternoon: return "Retirado a Vespertina";
    case ToEvening: return "Retirado a Nocturna";
    }
    return {};
}

QString resultText(const Record& student)
{
    // A result in `ap_re` wins over the enrolment; `matri` decides only when none of the three
    // codes is there.
    const Code<Result> result = student[ap_re];
    if (result == Result::Approved)
        return "APROBADO";
    if (result == Result::Failed)
        return "REPROBADO";
    if (result == Result::Withdrawn)
        return "RETIRADO";
    return student[matri] == Enrolment::Enrolled ? "MATRICULADO" : "NO MATRICULADO";
}

} // namespace tavorin
