#pragma once

#include "platform/tables/structure.h"

// Between values and the bytes of a record. `record` points at the record's deleted mark.
namespace tavorin::coding {

inline bool bitAt(const char* record, int bit)
{
    return bit >= 0 && (record[bit / 8] >> bit % 8 & 1);
}

void setBit(char* record, int bit, bool on);

// A null field may hold stale bytes, and reads as blank.
inline std::string_view bytesOf(const StoredField& field, const char* record)
{
    return bitAt(record, field.nullBit) ? field.blank : std::string_view(record + field.offset, field.width);
}

bool differs(const StoredField& field, const char* record, const char* other);
std::string_view withoutPadding(std::string_view text);

Value value(const StoredField& field, const char* record);
QString text(const StoredField& field, const char* record);
Decimal number(const StoredField& field, const char* record); // 0 where it holds no number
// Nothing where the bytes are no number: asterisks, a word, an infinite double.
std::optional<Decimal> readableNumber(const StoredField& field, const char* record);

// False, and nothing is changed, when the value does not fit.
bool put(const StoredField& field, char* record, const Value& value);
bool putNumber(const StoredField& field, char* record, Decimal number); // the same, without a Value
[[noreturn]] void refuse(const StoredField& field, const Value& value, const QString& table);

// The date that the bytes of a D field hold: none where they are blank, or damaged.
QDate parseDate(std::string_view digits);

// Julian day 0 stands for a blank date.
QDate dateOfDay(std::int64_t julianDay);
QDateTime momentOf(std::int64_t julianDay, std::int64_t milliseconds);

} // namespace tavorin::coding
