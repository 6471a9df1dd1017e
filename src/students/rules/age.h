#pragma once

#include <QDate>

namespace tavorin {

QString ageInYears(QDate birth, QDate today); // "14.8", " 9.5"; blank without a birth date

} // namespace tavorin
