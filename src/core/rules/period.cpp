/*
 * Words quimestres and partials for captions, both from one list of ordinals.
 */
#include "core/rules/period.h"

#include <QStringList>

namespace tavorin {

QString periodOrdinal(int number)
{
    // number must be 1 to 3, as at() does not accept others.
    return QStringList{"1er.", "2do.", "3er."}.at(number - 1);
}

QString quimestreCaption(Quimestre quimestre)
{
    return periodOrdinal(numberOf(quimestre)) + " Quimestre";
}

QString periodCaption(Period period)
{
    return period.isExam() ? QString{"Examen"} : periodOrdinal(period.partial) + " Parcial";
}

} // namespace tavorin
