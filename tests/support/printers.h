/*
 * Printers that GoogleTest finds through the namespace of each type when an expectation fails:
 * those for Qt's types stand in the global namespace and those for the project's own in tavorin.
 * One matcher, for a text within a text, stands beside them.
 */
#pragma once

#include "platform/base/value.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <gmock/gmock.h>
#include <ostream>

// How a failed expectation shows our values.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

// A JSON document holds an array or an object at its top, so the value goes into an array of one:
// 5 prints as [5].
inline void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << QJsonDocument{QJsonArray{value}}.toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const QJsonArray& array, std::ostream* out)
{
    *out << QJsonDocument{array}.toJson(QJsonDocument::Compact).toStdString();
}

namespace tavorin {

template <Numeric T>
void PrintTo(const T& number, std::ostream* out)
{
    *out << number.decimal().toString().toStdString();
}

inline void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.toString().toStdString();
}

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << value.text().toStdString();
}

MATCHER_P(Mentions, part, "contains " + testing::PrintToString(QString{part}))
{
    return QString{arg}.contains(part);
}

} // namespace tavorin
