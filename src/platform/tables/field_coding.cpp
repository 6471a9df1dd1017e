/*
 * Turns values into the fixed-width bytes of a table field and back, one field at a time. Readers
 * start from the bytes that bytesOf gives, which are the field's blank while its null bit is set,
 * and value() picks among them by the type that readAs names. Writers are reached through put or
 * putNumber, which touch the null bit only once the bytes are written. N and F fields hold digits
 * as text, while I, Y and B fields hold little-endian binary, so each kind has its own path.
 */
#include "platform/tables/field_coding.h"

#include "platform/base/error.h"
#include "platform/tables/code_page.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace tavorin::coding {

namespace {

constexpr int currencyDecimals = 4;
constexpr std::int64_t firstDay = 1'721'426, lastDay = 5'373'484; // the years 1 to 9999

// Other programs write an exponent where a number is too wide, or asterisks, which are no number.
// Blanks and NULs alone are an empty number.
std::optional<Decimal> parseNumber(std::string_view digits)
{
    // The usual field, blanks alone or blanks and then up to 18 digits with a minus or a point or
    // both, is read in one go: batches read thousands of them. Anything else takes the long way below.
    const char* at = digits.data();
    const char* const end = at + digits.size();
    while (at != end && *at == ' ')
        ++at;
    if (at == end)
        return Decimal{};
    const bool negative = *at == '-';
    at += negative;
    std::int64_t units = 0;
    int count = 0;
    int decimals = -1;
    for (; at != end; ++at) {
        if (const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'}; digit <= 9) {
            // Eighteen digits always fit in 64 bits. A nineteenth leaves the count at 19, which
            // fails the test below and sends the field the long way.
            if (++count > 18)
                break;
            units = units * 10 + digit;
            // Counts only after a point has set it to 0: "12.50" ends with units 1250 and decimals
            // 2, while "12" keeps -1, taken as 0.
            decimals += decimals >= 0;
        } else if (*at == '.' && decimals < 0) {
            decimals = 0;
        } else {
            break;
        }
    }
    // Only blanks or NULs may follow the number, so "12 3", "1E5" and a second point fall through,
    // as does a minus without digits.
    if (count > 0 && count <= 18 && withoutPadding({at, end}).empty())
        return Decimal::fromUnits(negative ? -units : units, std::max(decimals, 0));
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\0'))
        digits.remove_prefix(1);
    digits = withoutPadding(digits);
    if (digits.empty())
        return Decimal{};
    if (const auto plain = Decimal::parse(digits))
        return plain;
    return Decimal::parseWithExponent(digits);
}

void putText(char* into, int width, std::string_view text)
{
    // Text longer than the field is cut at its width, not refused.
    const std::size_t length = std::min<std::size_t>(text.size(), width);
    std::memcpy(into, text.data(), length);
    std::memset(into + length, ' ', width - length);
}

// The number in so many decimals, rounded, as a count of their units, where that fits a machine
// word, as a grade or a count does; nothing otherwise. A number of no more decimals needs no rounding.
std::optional<std::int64_t> unitsOf(Decimal number, int decimals)
{
    if (decimals < 0 || decimals > Decimal::places)
        return std::nullopt;
    // An exponent of -2 with 2 decimals gives 0 and the number is taken as it is; -3 gives -1 and
    // is rounded first.
    const std::optional<std::int64_t> units =
        (number.exponent() + decimals >= 0 ? number : number.rounded(decimals))
            .unitsAs<std::int64_t>(decimals);
    // digitsOf negates the units, and the lowest 64-bit number has no positive counterpart.
    return units && *units != INT64_MIN ? units : std::nullopt;
}

// The digits that Decimal::toDigits(decimals) gives for a number of these units, written backwards
// from `end`.
std::string_view digitsOf(std::int64_t units, int decimals, char* end)
{
    auto rest = static_cast<std::uint64_t>(units < 0 ? -units : units);
    char* first = end;
    int written = 0;
    // Goes on until a digit stands before the point: units -5 with 2 decimals give 5, 0, the point
    // and 0, then the minus, which reads "-0.05".
    do {
        if (written++ == decimals && decimals > 0)
            *--first = '.';
        *--first = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0 || written <= decimals);
    if (units < 0)
        *--first = '-';
    return {first, end};
}

// Where space is short, zeros that end the decimals are given up: 10.00 fits four places as "10.0".
bool putFitting(char* into, int width, int decimals, std::string_view digits)
{
    std::size_t length = digits.size();
    // The last decimal takes the point with it: "10.00" in two places becomes "10.0" and then
    // "10". A decimal other than zero ends the loop, and a number still too wide is refused before
    // anything is written.
    for (int left = decimals;
         length > static_cast<std::size_t>(width) && left > 0 && digits[length - 1] == '0'; --left)
        length -= left == 1 ? 2 : 1;
    if (length > static_cast<std::size_t>(width))
        return false;
    std::memset(into, ' ', width - length);
    std::memcpy(into + width - length, digits.data(), length);
    return true;
}

// The usual number, whose digits fit the field as they are, goes straight into it.
bool putDigits(char* into, int width, int decimals, Decimal number)
{
    const std::optional<std::int64_t> units = unitsOf(number, decimals);
    if (!units)
        return putFitting(into, width, decimals, number.toDigits(decimals));
    char room[24]; // a sign, 19 digits and a point, or a sign, "0." and 18 decimals
    const std::string_view digits = digitsOf(*units, decimals, std::end(room));
    if (std::ssize(digits) > width)
        return putFitting(into, width, decimals, digits);
    char* at = into + width;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        *--at = *digit;
    while (at != into)
        *--at = ' ';
    return true;
}

// Tests both signs against one limit, so the lowest value of a binary type, which is one further
// from zero than the highest, does not fit.
bool fitsWithin(Decimal number, Decimal largest)
{
    return number <= largest && -number <= largest;
}

bool putNumberInto(const StoredField& field, char* into, Decimal number)
{
    switch (field.type) {
    case 'I':
        // Rounded before the test, since rounding can pass the limit: 2147483647.6 becomes
        // 2147483648 and is refused.
        if (!fitsWithin(number.rounded(0), INT32_MAX))
            return false;
        qToLittleEndian(static_cast<qint32>(number.rounded(0).whole()), into);
        return true;
    case 'Y':
        if (!fitsWithin(number.rounded(currencyDecimals), Decimal::fromUnits(INT64_MAX, currencyDecimals)))
            return false;
        // Stored as a count of ten-thousandths: 12.5 is 125000.
        qToLittleEndian<qint64>(number.rounded(currencyDecimals).units(currencyDecimals), into);
        return true;
    case 'B': qToLittleEndian(number.toDouble(), into); return true;
    default: return putDigits(into, field.width, field.decimals, number);
    }
}

bool putDay(const StoredField& field, char* into, const Value& value)
{
    const QDate day = value.date();
    if (!day.isValid()) {
        field.blank.copy(into, field.width);
    } else if (!dateOfDay(day.toJulianDay()).isValid()) {
        return false;
    } else if (field.type == 'D') {
        // 5 March 2024 becomes 20240305, laid down from the last digit to the first, with zeros
        // before a short year.
        int packed = day.year() * 10'000 + day.month() * 100 + day.day();
        for (int place = field.width - 1; place >= 0; --place, packed /= 10)
            into[place] = static_cast<char>('0' + packed % 10);
    } else {
        qToLittleEndian(static_cast<qint32>(day.toJulianDay()), into);
        // Parts of a second are cut off: 1999 milliseconds are stored as 1000.
        qToLittleEndian<qint32>(value.dateTime().time().msecsSinceStartOfDay() / 1000 * 1000, into + 4);
    }
    return true;
}

bool putValue(const StoredField& field, char* into, const Value& value)
{
    if (value.kind() == Value::Kind::Null) {
        field.blank.copy(into, field.width);
        return true;
    }
    switch (field.type) {
    case 'C': putText(into, field.width, code_page::encode(value.text())); return true;
    case 'L': *into = value.flag() ? 'T' : 'F'; return true;
    case 'N': return putDigits(into, field.width, field.decimals, value.number());
    }
    // Types not named above go by what they are read as. One that readAs gives nothing for is
    // refused, and what is not a number goes to putDay.
    const auto type = field.readAs();
    return type
           && (type == FieldType::Number ? putNumberInto(field, into, value.number())
                                         : putDay(field, into, value));
}

} // namespace

QDate parseDate(std::string_view digits)
{
    int packed = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return {};
        packed = packed * 10 + (c - '0');
    }
    // "20240305" splits into 2024, 3 and 5; QDate makes an impossible month or day invalid.
    return {packed / 10'000, packed / 100 % 100, packed % 100};
}

void setBit(char* record, int bit, bool on)
{
    // A negative bit means that the field has none. The flip is right only because the bit is
    // known to differ; bit 10 is the 4 in byte 1.
    if (bit >= 0 && bitAt(record, bit) != on)
        record[bit / 8] ^= static_cast<char>(1 << bit % 8);
}

// Compares what would be read, so stale bytes under a null bit make no difference. A null and a
// blank give the same bytes and are told apart by their bits.
bool differs(const StoredField& field, const char* record, const char* other)
{
    return bytesOf(field, record) != bytesOf(field, other)
           || bitAt(record, field.nullBit) != bitAt(other, field.nullBit)
           || bitAt(record, field.shortBit) != bitAt(other, field.shortBit);
}

std::string_view withoutPadding(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return text;
}

Value value(const StoredField& field, const char* record)
{
    const auto type = field.readAs();
    if (!type || bitAt(record, field.nullBit))
        return {};
    const std::string_view bytes = bytesOf(field, record);
    switch (*type) {
    case FieldType::Text: return text(field, record);
    case FieldType::Number: return number(field, record);
    case FieldType::Date: return parseDate(bytes);
    case FieldType::DateTime:
        return momentOf(qFromLittleEndian<qint32>(bytes.data()), qFromLittleEndian<qint32>(bytes.data() + 4));
    case FieldType::Logical: return bytes.find_first_of("TtYy") == 0;
    }
    return {};
}

QString text(const StoredField& field, const char* record)
{
    // value() comes back here for a field read as Text, so C has to be the only such type, or the
    // two would call each other without end.
    if (field.type != 'C')
        return value(field, record).text();
    return code_page::decode(withoutPadding(bytesOf(field, record)));
}

Decimal number(const StoredField& field, const char* record)
{
    return readableNumber(field, record).value_or(0);
}

std::optional<Decimal> readableNumber(const StoredField& field, const char* record)
{
    const std::string_view bytes = bytesOf(field, record);
    if (field.type == 'N' || field.type == 'F')
        return parseNumber(bytes);
    if (field.readAs() != FieldType::Number)
        return value(field, record).number();
    if (field.type == 'I')
        return qFromLittleEndian<qint32>(bytes.data());
    return field.type == 'Y' ? Decimal::fromUnits(qFromLittleEndian<qint64>(bytes.data()), currencyDecimals)
                             : Decimal::fromDouble(qFromLittleEndian<double>(bytes.data()));
}

bool put(const StoredField& field, char* record, const Value& value)
{
    // The bit follows the bytes, so a refused value leaves the old null mark as it was.
    if (!putValue(field, record + field.offset, value))
        return false;
    if (field.nullBit >= 0)
        setBit(record, field.nullBit, value.kind() == Value::Kind::Null);
    return true;
}

bool putNumber(const StoredField& field, char* record, Decimal number)
{
    if (field.type != 'N' && field.readAs() != FieldType::Number)
        return put(field, record, number);
    if (!putNumberInto(field, record + field.offset, number))
        return false;
    // Without this a field that was null would go on reading as blank, since bytesOf looks at the
    // bit first.
    setBit(record, field.nullBit, false);
    return true;
}

void refuse(const StoredField& field, const Value& value, const QString& table)
{
    throw Error{QString{"El valor %1 no cabe en el campo %2 de %3."}.arg(
                    value.text(), code_page::decode(field.name), table),
                ErrorCode::Overflow};
}

QDate dateOfDay(std::int64_t julianDay)
{
    return julianDay < firstDay || julianDay > lastDay ? QDate{} : QDate::fromJulianDay(julianDay);
}

// Other programs store about half of their times a millisecond short.
QDateTime momentOf(std::int64_t julianDay, std::int64_t milliseconds)
{
    constexpr std::int64_t secondsPerDay = 86'400;
    // Rounds to the nearest second: 3599999 milliseconds give 3600, one o'clock exactly. A
    // negative time counts as midnight.
    const std::int64_t seconds = (std::max<std::int64_t>(milliseconds, 0) + 500) / 1000;
    // Rounding may reach the next midnight: 86399999 milliseconds give 86400 seconds, which is one
    // more day at 0:00.
    const QDate day = dateOfDay(julianDay + seconds / secondsPerDay);
    return day.isValid() ? QDateTime{day, QTime{0, 0}.addSecs(static_cast<int>(seconds % secondsPerDay))}
                         : QDateTime{};
}

} // namespace tavorin::coding
