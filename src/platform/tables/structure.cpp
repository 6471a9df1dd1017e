/*
 * Turns the header bytes of a .dbf table into the layout of its records, and a layout back into
 * header bytes. A structure starts from declared fields, from a header, or from another structure
 * with changed fields; each of these constructors fills fixed_, stored_ and tail_ and then calls
 * layOut once. That call adds the field widths onto recordLength_, hands out the flag bits,
 * completes the blank record and fills the lookup table, in that order. The table points into
 * stored_, so stored_ must not change afterwards. Header bytes without a meaning here stay in
 * fixed_, tail_ and the descriptors, and header() writes them out again.
 */
#include "platform/tables/structure.h"

#include "platform/base/error.h"
#include "platform/base/os_file.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

namespace tavorin {

namespace {

// Places in the fixed part of the header.
constexpr int countAt = 4, headerLengthAt = 8, recordLengthAt = 10, tableFlagsAt = 28, codePageAt = 29;
constexpr char hasMemoFlag = 0x02;
// Places in a field descriptor.
constexpr int typeAt = 11, offsetAt = 12, widthAt = 16, decimalsAt = 17, flagsAt = 18;

constexpr int descriptorLength = 32;
// With the terminator this makes a tail of 264 bytes, so a current header with one field takes 32
// + 32 + 264 = 328 bytes.
constexpr int backlinkLength = 263;
constexpr char endOfDescriptors = 0x0D;
constexpr char currentVersion = 0x30, oldVersion = 0x03, oldVersionWithMemo = '\xF5';
constexpr char windows1252 = 0x03;
constexpr char hiddenFlag = 0x01, nullableFlag = 0x02, binaryFlag = 0x04, autoIncrementFlags = 0x0C;
constexpr int counterAt = 19;
constexpr int longestName = 10, widestField = 255, longestRecord = 65'500, mostFields = 255;

// The default argument is evaluated at the call, so the error carries the place that found the
// damage.
Error damaged(const QString& name, std::source_location where = std::source_location::current())
{
    return Error{QString{"El archivo %1 no es una tabla o está dañado."}.arg(name), ErrorCode::BadFile,
                 where};
}

// Accepts 0x30 to 0x32. Flag bits, counters and the backlink are looked for in these versions
// alone.
bool isCurrentFamily(char version)
{
    return version >= currentVersion && version <= currentVersion + 2;
}

std::string lowerCase(std::string_view name)
{
    return QByteArray{name.data(), std::ssize(name)}.toLower().toStdString();
}

// Builds the stored form of a field that a program asks for. A width below 1 becomes 1, since a
// field without bytes would make the header unreadable to the constructor that parses it.
StoredField declared(const AnyField& field)
{
    StoredField stored{lowerCase(field.name), static_cast<char>(field.type), std::max(field.width, 1),
                       field.decimals, std::string{field.mask}};
    if (field.type == FieldType::Date || field.type == FieldType::DateTime)
        stored.width = 8;
    // The descriptor has room for ten letters and a closing zero. A longer name is cut here but
    // stays whole in stored.name, which is how descriptorOf notices it.
    const QByteArray name = QByteArray::fromStdString(stored.name).toUpper().left(longestName);
    std::ranges::copy(name, stored.descriptor.begin());
    stored.descriptor[flagsAt] = static_cast<char>((field.type == FieldType::DateTime ? binaryFlag : 0)
                                                   | (field.nullable ? nullableFlag : 0));
    return stored;
}

// The name ends at the first zero byte or after 11 bytes. Width and decimals go through uchar,
// because a width of 200 would come out negative as a signed char.
StoredField described(QByteArrayView descriptor)
{
    StoredField stored{lowerCase({descriptor.data(), qstrnlen(descriptor.data(), typeAt)}),
                       descriptor[typeAt], static_cast<uchar>(descriptor[widthAt]),
                       static_cast<uchar>(descriptor[decimalsAt])};
    std::ranges::copy(descriptor, stored.descriptor.begin());
    return stored;
}

QByteArray descriptorOf(const StoredField& field)
{
    // A zero at place 10 under a longer name means that the name was cut, and writing it would
    // rename the field. A name of 11 bytes read from a file has a letter there and passes.
    if (field.width > widestField || (field.name.size() > longestName && field.descriptor[longestName] == 0))
        throw Error{QString{"El campo %1 no cabe en un archivo."}.arg(QString::fromStdString(field.name))};
    // The name and the flags come from the kept descriptor; the values that layOut or a change of
    // width may have altered are written over it.
    QByteArray bytes{field.descriptor.data(), descriptorLength};
    bytes[typeAt] = field.type;
    qToLittleEndian<qint32>(field.offset, bytes.data() + offsetAt);
    bytes[widthAt] = static_cast<char>(field.width);
    bytes[decimalsAt] = static_cast<char>(field.decimals);
    return bytes;
}

bool isBlockNumber(const StoredField& field)
{
    return std::string_view{"MGW"}.find(field.type) != std::string_view::npos;
}

// The byte that fills an empty field: zero for binary contents, a space for text. A block number
// is binary in four bytes and text in ten, so its width decides.
char fillerOf(const StoredField& field)
{
    const bool isBinary = std::string_view{"IYBT0"}.find(field.type) != std::string_view::npos;
    return isBinary || (isBlockNumber(field) && field.width == 4) ? '\0' : ' ';
}

// A binary number's width says nothing about how many digits it shows.
AnyField asDeclared(const StoredField& field, FieldType type)
{
    const bool isBinaryNumber = type == FieldType::Number && fillerOf(field) == '\0';
    return {field.name, type, isBinaryNumber ? 20 : field.width, field.decimals, field.mask};
}

} // namespace

// Types of a fixed size are read only at that size: an 'I' of 4 bytes is a number, while one of 8
// gives nothing and is merely carried along.
std::optional<FieldType> StoredField::readAs() const
{
    const auto given = [this](int rightWidth, FieldType readType) {
        return width == rightWidth ? std::optional{readType} : std::nullopt;
    };
    switch (type) {
    case 'C': return FieldType::Text;
    case 'N':
    case 'F': return FieldType::Number;
    case 'I': return given(4, FieldType::Number);
    case 'Y':
    case 'B': return given(8, FieldType::Number);
    case 'D': return given(8, FieldType::Date);
    case 'T': return given(8, FieldType::DateTime);
    case 'L': return given(1, FieldType::Logical);
    default: return std::nullopt;
    }
}

bool StoredField::isStoredLike(const StoredField& other) const
{
    return type == other.type && width == other.width && decimals == other.decimals;
}

Structure::Structure(const Fields& fields) : fixed_(fixedLength, '\0')
{
    // This comes before the fields are added, because it clears the flags in the descriptors of
    // stored_ and would wipe out the nullable bits that declared sets.
    becomeCurrentVersion();
    fixed_[codePageAt] = windows1252;
    std::ranges::transform(fields, std::back_inserter(stored_), declared);
    // The flags of the nullable fields live in a hidden last field, one bit each.
    const auto nullables = std::ranges::count_if(fields, &AnyField::nullable);
    if (nullables > 0) {
        // The bits are rounded up to whole bytes: 8 nullable fields take (8 + 7) / 8 = 1 byte, 9
        // take 2.
        StoredField flags{"_nullflags", '0', static_cast<int>((nullables + 7) / 8)};
        std::ranges::copy(std::string_view{"_NullFlags"}, flags.descriptor.begin());
        flags.descriptor[flagsAt] = hiddenFlag | binaryFlag;
        stored_.push_back(flags);
    }
    layOut();
}

// Reads the descriptors first and judges them afterwards, since the record length can be checked
// only once layOut has added up the widths.
Structure::Structure(QByteArrayView header, const QString& nameForErrors)
{
    const int length = headerLengthIn(header, nameForErrors);
    if (header.size() < length)
        throw damaged(nameForErrors);
    fixed_ = header.first(fixedLength).toByteArray();

    int position = fixedLength;
    // The strict comparison leaves at least one byte after the last descriptor for the terminator,
    // so tail_ is not empty.
    for (; position + descriptorLength < length && header[position] != endOfDescriptors;
         position += descriptorLength)
        stored_.push_back(described(header.sliced(position, descriptorLength)));
    tail_ = header.sliced(position, length - position).toByteArray();
    layOut();

    // A header that ends before its descriptors and their backlink would have its records read from
    // the wrong place. Some writers of the current version end it at the terminator, without the
    // backlink: that is taken where the first record begins as a record does, or there is none, so
    // that a backlinked header whose length falls short by the backlink is not.
    const bool hasRecords = qFromLittleEndian<qint32>(header.data() + countAt) != 0;
    const bool withoutBacklink =
        tail_.size() == 1
        && (!hasRecords
            || (header.size() > length && (header[length] == liveMark || header[length] == deletedMark)));
    const int shortestTail = 1 + (isCurrentFamily(fixed_[0]) && !withoutBacklink ? backlinkLength : 0);
    const auto isEmpty = [](const StoredField& field) { return field.width == 0 || field.name.empty(); };
    // The sum of the widths plus the mark must equal the record length that the header states.
    // Otherwise the offsets would point into the wrong bytes.
    if (!tail_.startsWith(endOfDescriptors) || tail_.size() < shortestTail || stored_.empty()
        || std::ranges::any_of(stored_, isEmpty)
        || recordLength_ != qFromLittleEndian<quint16>(header.data() + recordLengthAt))
        throw damaged(nameForErrors);
}

// Copies the base and replaces the fields whose lower-case names match; the others are added.
// recordLength_ is not copied, since layOut counts it up again from 1.
Structure::Structure(const Structure& base, const Fields& addedOrResized)
    : fixed_{base.fixed_}, stored_{base.stored_}, tail_{base.tail_}
{
    // An old table takes the current version when it needs it: the one without memos for any
    // change, the one with memos for a type that only the current version has.
    const bool needsCurrent = std::ranges::any_of(
        addedOrResized, [](const AnyField& field) { return field.type == FieldType::DateTime; });
    // The conversion must come before the loop, so that it clears the flags of the old fields and
    // not those of the new ones.
    if (fixed_[0] == oldVersion || (fixed_[0] == oldVersionWithMemo && needsCurrent))
        becomeCurrentVersion();
    for (const AnyField& field : addedOrResized) {
        StoredField changed = declared(field);
        const auto old = std::ranges::find(stored_, changed.name, &StoredField::name);
        if (old == stored_.end()) {
            // A new field goes ahead of the hidden flags, or to the end when there are none,
            // because handOutFlagBits serves only the fields ahead of them.
            stored_.insert(std::ranges::find_if(stored_, &StoredField::isNullFlags), changed);
        } else {
            // A resized field stays nullable even when the caller did not ask for it, so that it
            // keeps its place among the flag bits.
            changed.descriptor[flagsAt] |= old->descriptor[flagsAt] & nullableFlag;
            *old = changed;
        }
    }
    layOut();
}

// Reads twice: the fixed part tells the length, and then the whole header is read. The extra byte
// lets the constructor see whether a record starts right after it.
QByteArray Structure::headerOf(const OsFile& file)
{
    const int length = headerLengthIn(file.read(0, fixedLength), file.path());
    return file.read(0, length < file.stamp().size ? length + 1 : length);
}

// A length of 32 or less is refused, since it leaves no room for a descriptor or even for the
// terminator.
int Structure::headerLengthIn(QByteArrayView header, const QString& nameForErrors)
{
    if (header.size() < fixedLength
        || !(isCurrentFamily(header[0]) || header[0] == oldVersion || header[0] == oldVersionWithMemo))
        throw damaged(nameForErrors);
    const int length = qFromLittleEndian<quint16>(header.data() + headerLengthAt);
    if (length <= fixedLength)
        throw damaged(nameForErrors);
    return length;
}

// Compares just the two lengths, so a change of names or types that keeps both goes unnoticed. The
// header needs at least its first 12 bytes.
bool Structure::agreesWith(QByteArrayView header) const
{
    return qFromLittleEndian<quint16>(header.data() + headerLengthAt) == headerLength()
           && qFromLittleEndian<quint16>(header.data() + recordLengthAt) == recordLength_;
}

int Structure::recordCountIn(QByteArrayView header, std::int64_t fileSize, const QString& nameForErrors) const
{
    const int count = qFromLittleEndian<qint32>(header.data() + countAt);
    // The sum is where the last record ends. With a count of 0 it comes to the header length, so
    // an empty table must still hold its whole header. The 64-bit offset keeps a huge count from
    // overflowing.
    if (count < 0 || offsetOf(count) + recordLength_ > fileSize)
        throw damaged(nameForErrors);
    return count;
}

// Gives the 7 bytes from changeOffset up to the header length, so that an append can write them
// without the rest. The year keeps two digits: 2031 is stored as 31.
QByteArray Structure::lastChange(int recordCount)
{
    const QDate today = QDate::currentDate();
    QByteArray bytes(headerLengthAt - changeOffset, '\0');
    bytes[0] = static_cast<char>(today.year() % 100);
    bytes[1] = static_cast<char>(today.month());
    bytes[2] = static_cast<char>(today.day());
    qToLittleEndian<qint32>(recordCount, bytes.data() + countAt - changeOffset);
    return bytes;
}

// The limits are checked here and not on construction, so a structure too large for a file can
// still exist in memory.
QByteArray Structure::header(int recordCount) const
{
    if (stored_.empty() || stored_.size() > mostFields || recordLength_ > longestRecord)
        throw Error{"Los campos de la tabla no caben en un archivo."};
    QByteArray bytes = fixed_;
    const QByteArray change = lastChange(recordCount);
    bytes.replace(changeOffset, change.size(), change);
    qToLittleEndian<quint16>(headerLength(), bytes.data() + headerLengthAt);
    qToLittleEndian<quint16>(recordLength_, bytes.data() + recordLengthAt);
    for (const StoredField& field : stored_)
        bytes += descriptorOf(field);
    return bytes + tail_;
}

int Structure::headerLength() const
{
    return static_cast<int>(fixedLength + std::ssize(stored_) * descriptorLength + tail_.size());
}

// Sets the version and the tail that goes with it, and converts the fields already in stored_.
// Widths may change, so layOut has to follow.
void Structure::becomeCurrentVersion()
{
    fixed_[0] = currentVersion;
    tail_ = endOfDescriptors + QByteArray(backlinkLength, '\0');
    // Old files may hold junk where the flags now are. Their memo fields hold the block number as
    // ten digits, where the current version holds it in four bytes.
    for (StoredField& field : stored_) {
        std::fill(field.descriptor.begin() + flagsAt, field.descriptor.end(), '\0');
        if (isBlockNumber(field)) {
            field.width = 4;
            fixed_[tableFlagsAt] = static_cast<char>(fixed_[tableFlagsAt] | hasMemoFlag);
        }
    }
}

// Must run once for each structure, as it adds to recordLength_ and fields_ without resetting
// them. Offsets begin at 1, behind the deletion mark: widths of 10 and 8 give offsets 1 and 11 and
// a length of 19.
void Structure::layOut()
{
    blankRecord_ = liveMark;
    for (StoredField& field : stored_) {
        field.key = fieldKey(field.name);
        field.offset = recordLength_;
        field.nullBit = field.shortBit = -1;
        field.blank.assign(field.width, fillerOf(field));
        blankRecord_ += field.blank;
        recordLength_ += field.width;
    }
    handOutFlagBits();
    // A blank field of varying length is empty, as its writers leave it: its last byte holds the
    // length 0, and its bit among the flags says that it is short.
    for (const StoredField& field : stored_) {
        if (field.shortBit >= 0) {
            blankRecord_[field.offset + field.width - 1] = '\0';
            // Bit 170 is bit 2 of byte 21, so the value 4 is set there.
            blankRecord_[field.shortBit / 8] =
                static_cast<char>(blankRecord_[field.shortBit / 8] | 1 << field.shortBit % 8);
        }
    }
    listFields();
}

// For place 2 this is 32 + 2 * 32 + 19 = 115.
std::int64_t Structure::counterOffset(int place)
{
    return fixedLength + std::int64_t{place} * descriptorLength + counterAt;
}

void Structure::handOutFlagBits()
{
    autoIncremented_.clear();
    for (std::size_t place = 0; isCurrentFamily(fixed_[0]) && place < stored_.size(); ++place) {
        // Both bits of autoIncrementFlags must be set; one alone does not make a counter.
        if (stored_[place].type == 'I' && stored_[place].width == 4
            && (stored_[place].descriptor[flagsAt] & autoIncrementFlags) == autoIncrementFlags)
            autoIncremented_.push_back(static_cast<int>(place));
    }
    const auto flags = std::ranges::find_if(stored_, &StoredField::isNullFlags);
    if (flags == stored_.end() || !isCurrentFamily(fixed_[0]))
        return;
    // Bits count from the start of the record, so flags at offset 21 begin with bit 168.
    int next = flags->offset * 8;
    const int end = next + flags->width * 8;
    // Bits go out in field order. A nullable field of varying length takes two, first the short
    // one and then the null one. When the bits run out, the remaining fields keep -1.
    for (StoredField& field : std::span{stored_.begin(), flags}) {
        if ((field.type == 'V' || field.type == 'Q') && next < end)
            field.shortBit = next++;
        if ((field.descriptor[flagsAt] & nullableFlag) && next < end)
            field.nullBit = next++;
    }
}

void Structure::listFields()
{
    // At least eight slots for each field keep the chains short and leave some slots empty, which
    // is what ends the search in find.
    slots_.resize(std::bit_ceil(8 * stored_.size() + 1));
    const std::size_t mask = slots_.size() - 1;
    for (const StoredField& field : stored_) {
        // Of several fields with one name the first wins, and the later ones are neither found nor
        // listed. They still take their bytes in the record.
        if (field.isNullFlags() || find(field.key))
            continue;
        std::size_t slot = slotOf(field.key) & mask;
        while (slots_[slot])
            slot = (slot + 1) & mask;
        slots_[slot] = &field;
        if (const auto type = field.readAs())
            fields_.push_back(asDeclared(field, *type));
    }
}

} // namespace tavorin
