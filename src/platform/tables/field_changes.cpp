/*
 * Keeps, for each record that a batch touches, a linked list of the fields it set, with the bytes
 * before and after. Noting a change narrows it to the units that differ and stores both values in
 * values_; applying, merging and undoing walk the same list and copy one of the two back. A
 * field's null and short bits travel with its value, since they lie elsewhere in the record.
 * Record numbers start at 1, and places in entries_ are stored plus one, so that 0 can mean none.
 */
#include "platform/tables/field_changes.h"

#include "platform/tables/field_coding.h"

#include <algorithm>
#include <cstring>

namespace tavorin {

// With 20 bytes that differ only at byte 10, the front stops at 8 by words and at 10 by bytes; the
// back goes from 20 to 12 by a word and to 11 by a byte, which gives {10, 11}.
std::pair<std::int64_t, std::int64_t> differingBytes(const char* before, const char* after,
                                                     std::int64_t length)
{
    std::int64_t from = 0;
    while (from + 8 <= length && std::memcmp(before + from, after + from, 8) == 0)
        from += 8;
    while (from < length && before[from] == after[from])
        ++from;
    if (from == length)
        return {length, length};
    std::int64_t to = length;
    while (to - 8 >= from && std::memcmp(before + to - 8, after + to - 8, 8) == 0)
        to -= 8;
    // Needs no bound, because the byte at `from` is known to differ and stops it.
    while (before[to - 1] == after[to - 1])
        --to;
    return {from, to};
}

FieldChanges::FieldChanges(const Structure& structure) : recordLength_{structure.recordLength()}
{
    // The deleted mark, the first byte of the record, which has no flag bits.
    units_.push_back({0, 1, -1, -1});
    for (const StoredField& field : structure.storedFields()) {
        // The flags are no unit of their own: copying them whole would also overwrite the bits of
        // fields that the batch never set.
        if (!field.isNullFlags())
            units_.push_back({field.offset, field.width, field.nullBit, field.shortBit});
        else
            flags_ = {field.offset, field.offset + field.width};
    }
    // note relies on this order to find its first unit by halving and to stop at the first one
    // past the difference.
    std::ranges::sort(units_, {}, &Unit::offset);
    unitAt_.resize(recordLength_ + 1);
    for (std::uint32_t u = 0; u < units_.size(); ++u)
        unitAt_[units_[u].offset] = u;
    seen_.resize(units_.size());
}

// The value of a unit: its bytes, then its two flag bits in one byte.
void FieldChanges::copyOut(const Unit& unit, const char* record, char* into) const
{
    copyFieldBytes(into, record + unit.offset, unit.width);
    into[unit.width] =
        static_cast<char>(coding::bitAt(record, unit.nullBit) | coding::bitAt(record, unit.shortBit) << 1);
}

void FieldChanges::copyIn(const Unit& unit, const char* from, char* record) const
{
    copyFieldBytes(record + unit.offset, from, unit.width);
    if (unit.nullBit >= 0)
        coding::setBit(record, unit.nullBit, from[unit.width] & 1);
    if (unit.shortBit >= 0)
        coding::setBit(record, unit.shortBit, from[unit.width] & 2);
}

void FieldChanges::note(int number, const char* before, const char* after)
{
    if (number >= std::ssize(first_))
        first_.resize(std::max<std::size_t>(number + 1, first_.size() * 3 / 2), 0);
    // Only the fields that lie where the two differ, or whose flags do, can have changed.
    const auto [from, to] = differingBytes(before, after, recordLength_);
    if (from == recordLength_)
        return;
    // A changed flag can belong to a field anywhere in the record, so then the search starts at
    // the first unit and does not stop early.
    const bool flagsDiffer = from < flags_.second && to > flags_.first;

    // The units lie in the order of their places.
    const std::uint32_t first =
        flagsDiffer ? 0
                    : static_cast<std::uint32_t>(
                        std::ranges::partition_point(
                            units_, [&](const Unit& unit) { return unit.offset + unit.width <= from; })
                        - units_.begin());
    for (std::uint32_t u = first; u < units_.size(); ++u) {
        const Unit& unit = units_[u];
        if (unit.offset >= to && !flagsDiffer)
            break;
        const bool hasFlags = unit.nullBit >= 0 || unit.shortBit >= 0;
        if ((unit.offset >= to || unit.offset + unit.width <= from) && !(hasFlags && flagsDiffer))
            continue;
        // The range runs from the first difference to the last, so a unit within it may still be
        // unchanged, as may one whose neighbour's flag moved.
        if (differs(unit, before, after))
            noteUnit(number, u, before, after);
    }
}

void FieldChanges::note(int number, const StoredField& field, const char* before, const char* after)
{
    if (number >= std::ssize(first_))
        first_.resize(std::max<std::size_t>(number + 1, first_.size() * 3 / 2), 0);
    noteUnit(number, unitAt_[field.offset], before, after);
}

// Gives the unit's entry in this record by reference, so that noteUnit can fill it in. Going to
// another record raises the turn, which makes the old marks void without clearing them, and then
// marks the units already in that record's list. first_ must already reach the number.
std::uint32_t& FieldChanges::seenEntry(int number, std::uint32_t unit)
{
    if (number != seenRecord_) {
        seenRecord_ = number;
        // When the turn wraps to 0 it would match marks that were never set, so they are all reset
        // and counting starts at 1.
        if (++turn_ == 0) {
            std::ranges::fill(seen_, Seen{});
            turn_ = 1;
        }
        for (std::uint32_t at = first_[number]; at != 0; at = entries_[at - 1].next)
            seen_[entries_[at - 1].unit] = {turn_, at};
    }
    Seen& seen = seen_[unit];
    if (seen.turn != turn_)
        seen = {turn_, 0};
    return seen.entry;
}

bool FieldChanges::differs(const Unit& unit, const char* before, const char* after)
{
    return !sameFieldBytes(before + unit.offset, after + unit.offset, unit.width)
           || coding::bitAt(before, unit.nullBit) != coding::bitAt(after, unit.nullBit)
           || coding::bitAt(before, unit.shortBit) != coding::bitAt(after, unit.shortBit);
}

// The unit's values go straight to their places.
void FieldChanges::noteUnit(int number, std::uint32_t u, const char* before, const char* after)
{
    const Unit& unit = units_[u];
    const int size = sizeOf(unit);
    std::uint32_t& at = seenEntry(number, u);
    if (at != 0) {
        // Only the value after is replaced; the one before stays as first noted, which mergeInto
        // and undoIn depend on.
        copyOut(unit, after, values_.data() + entries_[at - 1].place + size);
        return;
    }
    // The room grows by halves, so that a batch of many fields neither fills nor moves it at each.
    const auto place = static_cast<std::uint32_t>(valuesEnd_);
    // Each value takes the width plus a byte for the flags. A first field of width 5 has its value
    // before at 0 and the one after at 6, and the next field starts at 12.
    valuesEnd_ += 2 * size;
    if (valuesEnd_ > values_.size())
        values_.resize(std::max(valuesEnd_ + 4096, values_.size() * 3 / 2));
    copyOut(unit, before, values_.data() + place);
    copyOut(unit, after, values_.data() + place + size);
    entries_.push_back({u, first_[number], place});
    // The new entry becomes the head of the record's list; the size after the push is its index
    // plus one.
    first_[number] = static_cast<std::uint32_t>(entries_.size());
    at = first_[number];
}

void FieldChanges::applyTo(int number, char* record) const
{
    for (std::uint32_t at = touches(number) ? first_[number] : 0; at != 0; at = entries_[at - 1].next) {
        const Entry& entry = entries_[at - 1];
        copyIn(units_[entry.unit], values_.data() + entry.place + sizeOf(units_[entry.unit]), record);
    }
}

// A field takes the batch's value only if the record still holds the value before, flags included.
// If the batch changed 5 to 7, a record with 5 gets 7 and one with 6 keeps 6. A field that the
// batch set back to its first value is skipped and does not count as a change.
bool FieldChanges::mergeInto(int number, char* record) const
{
    bool changed = false;
    for (std::uint32_t at = touches(number) ? first_[number] : 0; at != 0; at = entries_[at - 1].next) {
        const Entry& entry = entries_[at - 1];
        const Unit& unit = units_[entry.unit];
        const char* was = values_.data() + entry.place;
        const char* is = was + sizeOf(unit);
        const char flags = static_cast<char>(coding::bitAt(record, unit.nullBit)
                                             | coding::bitAt(record, unit.shortBit) << 1);
        if (flags != was[unit.width] || !sameFieldBytes(record + unit.offset, was, unit.width)
            || sameFieldBytes(was, is, sizeOf(unit)))
            continue;
        copyIn(unit, is, record);
        changed = true;
    }
    return changed;
}

// Unlike mergeInto, this does not look at what the record holds now; fields that were not noted
// stay as they are.
void FieldChanges::undoIn(int number, char* record) const
{
    for (std::uint32_t at = touches(number) ? first_[number] : 0; at != 0; at = entries_[at - 1].next) {
        const Entry& entry = entries_[at - 1];
        copyIn(units_[entry.unit], values_.data() + entry.place, record);
    }
}

void FieldChanges::clear()
{
    first_.clear();
    entries_.clear();
    values_.clear();
    valuesEnd_ = 0;
    // Forces a new turn at the next note. Otherwise the marks in seen_ would lead to entries that
    // are gone.
    seenRecord_ = 0;
}

std::vector<int> FieldChanges::numbers() const
{
    std::vector<int> numbers;
    for (int number = 1; number < std::ssize(first_); ++number) {
        // A forgotten record has 0 here and is left out, though its entries still lie in entries_.
        if (first_[number] != 0)
            numbers.push_back(number);
    }
    return numbers;
}

} // namespace tavorin
