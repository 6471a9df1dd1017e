#pragma once

#include "platform/tables/field.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <span>
#include <string>

namespace tavorin {

class OsFile;

// A field as one table stores it.
struct StoredField {
    std::string name; // in lower case
    char type = 'C';
    int width = 0;
    int decimals = 0;
    std::string mask;
    std::array<char, 32> descriptor{}; // as the file had it

    std::uint64_t key = 0;
    int offset = 0;
    int nullBit = -1;  // counted from the start of the record
    int shortBit = -1; // of a field of varying length
    std::string blank;

    std::optional<FieldType> readAs() const; // nothing for the types that we only carry
    bool isNullFlags() const { return type == '0'; }
    bool isStoredLike(const StoredField& other) const;
};

// The header of a .dbf file: which fields a record has, and where.
class Structure {
public:
    static constexpr int fixedLength = 32; // the part ahead of the field descriptors
    static constexpr int changeOffset = 1; // of the date of the last change and the record count

    explicit Structure(const Fields& fields);
    Structure(QByteArrayView header, const QString& nameForErrors);
    Structure(const Structure& base, const Fields& addedOrResized);
    Structure(const Structure&) = delete;

    // The header of a file, with the first byte of its first record where it has one.
    static QByteArray headerOf(const OsFile& file);
    // From the fixed part of a header.
    static int headerLengthIn(QByteArrayView header, const QString& nameForErrors);
    bool agreesWith(QByteArrayView header) const;
    int recordCountIn(QByteArrayView header, std::int64_t fileSize, const QString& nameForErrors) const;

    static QByteArray lastChange(int recordCount);
    QByteArray header(int recordCount) const;

    int headerLength() const;
    int recordLength() const { return recordLength_; }
    std::int64_t offsetOf(int number) const { return headerLength() + (number - 1LL) * recordLength_; }
    const std::string& blankRecord() const { return blankRecord_; }

    const Fields& fields() const { return fields_; }

    // The fields that take the table's next number on an append, by their place; and where the
    // file holds that number.
    const std::vector<int>& autoIncremented() const { return autoIncremented_; }
    static std::int64_t counterOffset(int place);
    std::span<const StoredField> storedFields() const { return stored_; }

    const StoredField* find(std::uint64_t key) const
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = slotOf(key) & mask;
        while (slots_[slot] && slots_[slot]->key != key)
            slot = (slot + 1) & mask;
        return slots_[slot];
    }

private:
    // Names that differ in their last letters, as "nota111" and "nota112", differ in the low bits of
    // their keys: the multiplication brings those bits to the ones that choose the slot.
    static std::size_t slotOf(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15u) >> 32; }
    void becomeCurrentVersion();
    void layOut();
    void handOutFlagBits();
    void listFields();

    QByteArray fixed_;
    std::vector<StoredField> stored_;
    QByteArray tail_; // from the mark that ends the descriptors
    int recordLength_ = 1;
    std::string blankRecord_;
    Fields fields_;
    std::vector<const StoredField*> slots_; // an open hash table by key
    std::vector<int> autoIncremented_;
};

inline constexpr char liveMark = ' ';
inline constexpr char deletedMark = '*';
inline constexpr QByteArrayView endOfFileMark{"\x1A", 1};

} // namespace tavorin
