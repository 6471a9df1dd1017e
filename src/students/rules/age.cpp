/*
 * Turns two dates into an age with one decimal, padded to four characters.
 */
#include "students/rules/age.h"

namespace tavorin {

QString ageInYears(QDate birth, QDate today, Decimal daysInYear)
{
    if (!birth.isValid())
        return {};
    // An age under ten, such as "9.5", has three characters and gets one space in front.
    return (Decimal{birth.daysTo(today)} / daysInYear).toString(1).rightJustified(4);
}

} // namespace tavorin
