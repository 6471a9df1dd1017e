#pragma once

#include "platform/base/decimal.h"

#include <QDate>

namespace tavorin {

// "14.8", " 9.5"; blank without a birth date.
QString ageInYears(QDate birth, QDate today, Decimal daysInYear = 365.2421_dec);

} // namespace tavorin
