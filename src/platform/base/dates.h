#pragma once

#include <QDate>
#include <QLocale>

namespace tavorin {

// "4 de octubre de 2016", whatever the desktop's locale; nothing for an empty date.
inline QString longDate(QDate date)
{
    return QLocale{QLocale::Spanish}.toString(date, u"d 'de' MMMM 'de' yyyy");
}

} // namespace tavorin
