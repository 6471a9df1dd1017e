#pragma once

#include "platform/tables/structure.h"

#include <cstring>
#include <vector>

namespace tavorin {

// Where two runs of bytes of the same length differ: from the first byte that differs to past the
// last one, or {length, length} where none does. Eight bytes are compared at a time.
std::pair<std::int64_t, std::int64_t> differingBytes(const char* before, const char* after,
                                                     std::int64_t length);

// The bytes of a field, copied or compared without a call to the library: a field is seldom wider
// than a word, and a batch copies and compares hundreds of thousands of them. Two words that overlap
// cover up to sixteen bytes.
template <class Word>
Word wordAt(const char* bytes)
{
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

inline void copyFieldBytes(char* to, const char* from, int width)
{
    const auto copy = [&]<class Word>(Word) {
        const Word head = wordAt<Word>(from), tail = wordAt<Word>(from + width - sizeof(Word));
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + width - sizeof(Word), &tail, sizeof tail);
    };
    if (width > 16) {
        std::memcpy(to, from, width);
    } else if (width >= 8) {
        copy(std::uint64_t{});
    } else if (width >= 4) {
        copy(std::uint32_t{});
    } else if (width > 0) {
        const char first = from[0], middle = from[width / 2], last = from[width - 1];
        to[0] = first;
        to[width / 2] = middle;
        to[width - 1] = last;
    }
}

inline bool sameFieldBytes(const char* a, const char* b, int width)
{
    const auto same = [&]<class Word>(Word) {
        return wordAt<Word>(a) == wordAt<Word>(b)
               && wordAt<Word>(a + width - sizeof(Word)) == wordAt<Word>(b + width - sizeof(Word));
    };
    if (width > 16)
        return std::memcmp(a, b, width) == 0;
    if (width >= 8)
        return same(std::uint64_t{});
    if (width >= 4)
        return same(std::uint32_t{});
    return width <= 0 || (a[0] == b[0] && a[width / 2] == b[width / 2] && a[width - 1] == b[width - 1]);
}

// The fields that a batch set in records of a table, each with the value that it had before and the
// one that the batch gave it. The deleted mark counts as a field.
class FieldChanges {
public:
    explicit FieldChanges(const Structure& structure);

    bool empty() const { return entries_.empty(); }
    bool touches(int number) const { return number < std::ssize(first_) && first_[number] != 0; }

    // Notes the fields in which `after` differs from `before`. A field set twice keeps its first
    // value before.
    void note(int number, const char* before, const char* after);
    // The same where only this field can differ, and does: the two need hold only its bytes and its
    // flags.
    void note(int number, const StoredField& field, const char* before, const char* after);

    // Puts the values that the batch gave over `record`.
    void applyTo(int number, char* record) const;

    // Puts the batch's values over `record` as the file holds it now, except in the fields that
    // changed in the file since the batch first read them: there the other desktop's value stays.
    // Whether `record` changed.
    bool mergeInto(int number, char* record) const;

    // Puts back the values from before the batch.
    void undoIn(int number, char* record) const;

    void forget(int number)
    {
        if (touches(number))
            first_[number] = 0;
        if (number == seenRecord_)
            seenRecord_ = 0;
    }
    void clear();

    // The records touched, in order of number.
    std::vector<int> numbers() const;

private:
    // A field, its bits among the null flags included.
    struct Unit {
        int offset;
        int width;
        int nullBit;
        int shortBit;
    };
    struct Entry {
        std::uint32_t unit;
        std::uint32_t next;  // 0 ends the record's list
        std::uint32_t place; // of the value before in `values_`, followed by the value after
    };

    int sizeOf(const Unit& unit) const { return unit.width + 1; }
    void copyOut(const Unit& unit, const char* record, char* into) const;
    void copyIn(const Unit& unit, const char* from, char* record) const;
    static bool differs(const Unit& unit, const char* before, const char* after);
    // Where the unit differs.
    void noteUnit(int number, std::uint32_t u, const char* before, const char* after);

    int recordLength_;
    std::pair<int, int> flags_{0, 0}; // where the null flags lie
    std::vector<Unit> units_;
    std::vector<std::uint32_t> first_; // by record number: 1 + the place of its first entry
    std::vector<Entry> entries_;
    std::string values_;
    std::size_t valuesEnd_ = 0; // past the last value; the rest of `values_` is room

    // The entries of the record noted last, by unit, so that a record whose fields are set one by
    // one does not walk its list for each. Those of an earlier turn do not count.
    struct Seen {
        std::uint32_t turn = 0;
        std::uint32_t entry = 0;
    };
    std::vector<Seen> seen_;
    int seenRecord_ = 0;
    std::uint32_t turn_ = 0;
    std::uint32_t& seenEntry(int number, std::uint32_t unit);
    std::vector<std::uint32_t> unitAt_; // by offset in the record: the unit that starts there
};

} // namespace tavorin
