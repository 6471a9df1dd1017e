/*
 * Builds the column lists of the account tables. The flags for each course are drawn from numbered
 * families, and the list of flagged courses decides both which codes have a flag and in which
 * order the flags stand.
 */
#include "core/rules/tables/users.h"

#include "core/rules/course.h"
#include "core/rules/tables/field_family.h"

namespace tavorin {

const BoolField* secre::courseFlag(const QString& course)
{
    static const FieldFamily<BoolField> primary{"p{0..7}"};
    static const FieldFamily<BoolField> superior{"b{1..3}"};
    static const FieldFamily<BoolField> bachillerato{"d{1..3}"};
    if (!flaggedCourses().contains(course))
        return nullptr;
    // The digit picks the flag, so "D2" asks the d family for 2.
    const auto& level = isPrimary(course) ? primary : isBachillerato(course) ? bachillerato : superior;
    return &level(course[1].digitValue());
}

QStringList secre::flaggedCourses()
{
    return QStringList{"P0"} + coursesBetween("P1", "D3");
}

Fields secre::fields()
{
    Fields all{inicial, nombre, clave, tipo, gen, email, passw, clave_hash};
    // Dereferencing is sound because courseFlag returns null just for codes outside this same
    // list.
    for (const QString& course : flaggedCourses())
        all += {*courseFlag(course)};
    return all;
}

Fields secre1::fields()
{
    return {inicial, cod_ext, curso, paral};
}

} // namespace tavorin
