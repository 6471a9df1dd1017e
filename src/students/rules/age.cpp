#include "students/rules/age.h"

#include "platform/base/decimal.h"

namespace tavorin {

QString ageInYears(QDate birth, QDate today)
{
    if (!birth.isValid())
        return {};
    return (Decimal{birth.daysTo(today)} / 365.2421_dec).toString(1).rightJustified(4);
}

} // namespace tavorin
