/*
 * Turns a .mem file into a list of entries and back. Parsing walks a view of the bytes once and
 * keeps, beside each decoded value, a copy of the bytes it came from. Setting a different value
 * encodes that entry afresh; saving joins the kept bytes in their order and closes them with the
 * end mark. So the bytes are what gets written, while the values serve look-ups and comparisons.
 */
#include "platform/tables/memory_file.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/tables/code_page.h"
#include "platform/tables/field_coding.h"

#include <QtEndian>

#include <cmath>

namespace tavorin {

namespace {

// Places in an entry's header.
constexpr int typeAt = 11, longLengthAt = 12, lengthAt = 16, decimalsAt = 17, codePageAt = 25;

constexpr int headerLength = 32;
// Ten bytes of name leave room for a closing zero within the eleven that precede the type.
constexpr int longestShortName = 10, longestShortText = 254;
constexpr double millisecondsPerDay = 86'400'000;

QString decoded(QByteArrayView bytes)
{
    return code_page::decode({bytes.data(), static_cast<std::size_t>(bytes.size())});
}

template <class T>
QByteArray littleEndian(T number)
{
    QByteArray bytes(sizeof number, '\0');
    qToLittleEndian(number, bytes.data());
    return bytes;
}

// One variable, array head or array element, as it lies in the file.
struct Item {
    QString name;
    char type;
    QByteArrayView value;
};

// The views in the items it gives point into the caller's buffer, so they are good while that
// buffer lives.
class Reader {
public:
    Reader(QByteArrayView bytes, const QString& name) : rest_{bytes}, name_{name} {}

    const char* position() const { return rest_.data(); }

    // A file that lacks its end mark was cut short.
    bool atEnd() const
    {
        if (rest_.isEmpty())
            refuse();
        return rest_.startsWith(endOfFileMark);
    }

    // A header that starts with zero has a long name: two bytes of length and the name itself lie
    // between header and value, so the name must be taken before the value.
    Item next()
    {
        const QByteArrayView header = take(headerLength);
        const QByteArrayView name = header[0] == '\0' ? take(qFromLittleEndian<quint16>(take(2).data()))
                                                      : header.first(qstrnlen(header.data(), typeAt));
        const char type = QChar{header[typeAt] & 0x7F}.toUpper().toLatin1();
        return {decoded(name).toLower(), type, take(valueLength(type, header))};
    }

    // The elements follow the array's four bytes as entries with headers of their own. Zero
    // columns means one dimension: 3 rows by 0 columns are 3 elements, 2 by 4 are 8.
    void skipElements(const Item& array)
    {
        const qint64 rows = qFromLittleEndian<quint16>(array.value.data());
        const qint64 columns = qFromLittleEndian<quint16>(array.value.data() + 2);
        for (qint64 left = rows * std::max<qint64>(columns, 1); left > 0; --left)
            next();
    }

private:
    [[noreturn]] void refuse() const
    {
        throw Error{QString{"El archivo de memoria %1 está dañado."}.arg(name_), ErrorCode::BadFile};
    }

    QByteArrayView take(qint64 length)
    {
        if (length > rest_.size())
            refuse();
        return std::exchange(rest_, rest_.sliced(length)).first(length);
    }

    // The length in a number's header does not count its bytes: numberBytes writes 10 there for a
    // whole number, yet eight follow. An unknown type is refused, since without its size the next
    // entry cannot be found.
    qint64 valueLength(char type, QByteArrayView header) const
    {
        const qint64 length = qFromLittleEndian<quint16>(header.data() + lengthAt);
        const qint64 longLength = qFromLittleEndian<quint32>(header.data() + longLengthAt);
        switch (type) {
        case 'C':
        case 'Q': return length;
        case 'H': return longLength > 0 ? longLength : length;
        case 'N':
        case 'D':
        case 'T':
        case 'Y': return 8;
        case 'A': return 4;
        case 'L':
        case '0': return 1;
        default: refuse();
        }
    }

    QByteArrayView rest_;
    QString name_;
};

// Days are Julian day numbers with the time as a fraction: 2460000.5 is noon of day 2460000. Zero,
// which dayBytes writes for a blank, gives an invalid moment, and the negated test turns away NaN
// as well.
QDateTime momentOf(double days)
{
    if (!(days > 0 && days < 1e7))
        return {};
    const double day = std::floor(days);
    return coding::momentOf(std::llround(day), std::llround((days - day) * millisecondsPerDay));
}

// Nothing means a type that is carried undecoded, such as A or Q; a stored null is a Value of its
// own.
std::optional<Value> valueOf(const Item& item)
{
    const auto real = [&] { return qFromLittleEndian<double>(item.value.data()); };
    const auto number = [](double read) -> std::optional<Value> { return Decimal::fromDouble(read); };
    switch (item.type) {
    case 'C':
    case 'H': return decoded(item.value.isEmpty() ? item.value : item.value.chopped(1));
    case 'N': return number(real());
    case 'Y': return Decimal::fromUnits(qFromLittleEndian<qint64>(item.value.data()), 4);
    case 'D': return momentOf(real()).date();
    case 'T': return momentOf(real());
    case 'L': return item.value[0] != '\0';
    case '0': return Value{};
    default: return std::nullopt;
    }
}

QByteArray textBytes(QByteArray& header, const QString& text)
{
    const QByteArray bytes = QByteArray::fromStdString(code_page::encode(text)) + '\0';
    // The closing zero counts in the stored length but not against the limit: a text of 254 bytes
    // goes as C with length 255, the most that one byte holds, and one of 255 as H with length
    // 256.
    const bool isLong = bytes.size() - 1 > longestShortText;
    header[typeAt] = isLong ? 'H' : 'C';
    if (isLong)
        qToLittleEndian(static_cast<quint32>(bytes.size()), header.data() + longLengthAt);
    else
        header[lengthAt] = static_cast<char>(bytes.size());
    return bytes;
}

QByteArray numberBytes(QByteArray& header, Decimal number)
{
    const auto decimals = number.toString().section(u'.', 1).size();
    header[typeAt] = 'N';
    // 12.5 has one decimal and gives 12: ten places, the point and the decimal.
    header[lengthAt] = static_cast<char>(decimals == 0 ? 10 : 11 + decimals);
    header[decimalsAt] = static_cast<char>(decimals);
    return littleEndian(number.toDouble());
}

QByteArray dayBytes(QByteArray& header, const Value& value)
{
    const bool withTime = value.kind() == Value::Kind::DateTime;
    header[typeAt] = withTime ? 'T' : 'D';
    if (value.isBlank())
        return littleEndian(0.0);
    // Whole seconds are kept: 18:00:00.750 becomes 64,800,000 milliseconds, a fraction of 0.75.
    const int milliseconds = withTime ? value.dateTime().time().msecsSinceStartOfDay() / 1000 * 1000 : 0;
    return littleEndian(static_cast<double>(value.date().toJulianDay()) + milliseconds / millisecondsPerDay);
}

// A currency keeps its four decimals and every digit, where a double would not.
std::optional<QByteArray> currencyBytes(QByteArray& header, Decimal number)
{
    constexpr int decimals = 4;
    const Decimal kept = number.rounded(decimals);
    const Decimal largest = Decimal::fromUnits(INT64_MAX, decimals);
    // 1.23456 would round to 1.2346, so it is turned down here and valueBytes stores it as an
    // ordinary number.
    if (kept != number || kept > largest || -kept > largest)
        return std::nullopt;
    header[typeAt] = 'Y';
    header[lengthAt] = 21;
    header[decimalsAt] = decimals;
    return littleEndian<qint64>(kept.units(decimals));
}

// Fills in the header's type and length.
QByteArray valueBytes(QByteArray& header, const Value& value, bool asCurrency)
{
    if (value.kind() == Value::Kind::Number && asCurrency)
        if (const auto bytes = currencyBytes(header, value.number()))
            return *bytes;
    switch (value.kind()) {
    case Value::Kind::Text: return textBytes(header, value.text());
    case Value::Kind::Number: return numberBytes(header, value.number());
    case Value::Kind::Date:
    case Value::Kind::DateTime: return dayBytes(header, value);
    case Value::Kind::Logical:
    case Value::Kind::Null: break;
    }
    const bool isNull = value.kind() == Value::Kind::Null;
    header[typeAt] = isNull ? '0' : 'L';
    header[lengthAt] = 1;
    return QByteArray(1, isNull ? 'L' : static_cast<char>(value.flag()));
}

QByteArray entryBytes(const QString& name, const Value& value, bool asCurrency)
{
    QByteArray header(headerLength, '\0');
    header[codePageAt] = 0x03;
    const QByteArray contents = valueBytes(header, value, asCurrency);
    const QByteArray stored = QByteArray::fromStdString(code_page::encode(name.toUpper()));
    // A short name is the entry's first byte, where a control character would mean something else.
    if (!name.isEmpty() && name.front() >= u' ' && stored.size() <= longestShortName)
        return header.replace(0, stored.size(), stored) + contents;
    // The lower-case type goes with the long form, and Reader::next folds it back. valueBytes must
    // have set it by now. An empty name comes this way too.
    header[typeAt] = QChar::fromLatin1(header[typeAt]).toLower().toLatin1();
    return header + littleEndian(static_cast<quint16>(stored.size())) + stored + contents;
}

} // namespace

MemoryFile MemoryFile::load(const QString& path)
{
    return parse(files::read(path), path);
}

MemoryFile MemoryFile::parse(QByteArrayView bytes, const QString& nameForErrors)
{
    MemoryFile file;
    for (Reader reader{bytes, nameForErrors}; !reader.atEnd();) {
        const char* start = reader.position();
        const Item item = reader.next();
        // Elements are passed over before the end is measured, so the array's copied bytes include
        // them and they do not show up as entries.
        if (item.type == 'A')
            reader.skipElements(item);
        file.entries_.push_back({item.name, valueOf(item), QByteArray{start, reader.position() - start}});
    }
    return file;
}

void MemoryFile::save(const QString& path) const
{
    files::write(path, bytes());
}

QByteArray MemoryFile::bytes() const
{
    QByteArray bytes;
    for (const Entry& entry : entries_)
        bytes += entry.bytes;
    return bytes.append(endOfFileMark);
}

QStringList MemoryFile::names() const
{
    QStringList names;
    for (const Entry& entry : entries_)
        names += entry.name;
    return names;
}

// Gives nothing both for a missing name and for an entry without a decoded value, such as an
// array. Of duplicate names the first counts.
std::optional<Value> MemoryFile::find(const QString& name) const
{
    const auto entry = std::ranges::find(entries_, name.toLower(), &Entry::name);
    return entry == entries_.end() ? std::nullopt : entry->value;
}

// A changed entry keeps its place and a new one goes last. Setting an equal value leaves the bytes
// as they were read, with their type and width. An array has no value to compare equal, so it is
// replaced whole, elements included.
void MemoryFile::set(const QString& name, const Value& value)
{
    const auto entry = std::ranges::find(entries_, name.toLower(), &Entry::name);
    // A currency stays one.
    const bool wasCurrency =
        entry != entries_.end() && entry->bytes.size() > typeAt && (entry->bytes[typeAt] & ~0x20) == 'Y';
    Entry changed{name.toLower(), value, entryBytes(name, value, wasCurrency)};
    if (entry == entries_.end())
        entries_.push_back(std::move(changed));
    else if (entry->value != changed.value)
        *entry = std::move(changed);
}

// Unlike find and set, this takes in all entries of the name; a missing one changes nothing.
void MemoryFile::remove(const QString& name)
{
    std::erase_if(entries_, [lower = name.toLower()](const Entry& entry) { return entry.name == lower; });
}

} // namespace tavorin
