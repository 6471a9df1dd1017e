#include "core/rules/student.h"

#include "core/rules/tables/students.h"

namespace tavorin {

QString fullName(const Record& student)
{
    return student[estno::apellid].trimmed() + u' ' + student[estno::nombres].trimmed();
}

QString enrolmentOrdinal(int veces)
{
    const QStringList ordinals{"PRIMERA", "SEGUNDA", "TERCERA", "CUARTA", "QUINTA"};
    return ordinals.value(veces, ordinals.first()) + " MATRÍCULA";
}

void fillCrossStreet(const Record& student)
{
    if (student.isBlank(estno::direcc2))
        student.set(estno::direcc2, student[estno::direcc1]);
}

void stampChange(const Run& run, const Record& student)
{
    student.set(estno::ini_cambio, run.account.inicial);
    student.set(estno::fec_cambio, run.now());
}

QStringList disabilities()
{
    return {"No",
            "Si",
            "Intelectual",
            "Física",
            "Visual",
            "Auditiva",
            "Motriz",
            "Por Síndromes",
            "Síndrome de Down",
            "Sordoceguera",
            "Retos Multiples - Multidiscapa",
            "Psicológico"};
}

} // namespace tavorin
