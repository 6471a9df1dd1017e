/*
 * Works out once how the fields of one structure map to those of another, then applies that to
 * each record. The constructors pair fields by key and add() sorts the pairs into runs of plain
 * bytes and single fields, which copy() then carries over in that order. The map keeps pointers to
 * the fields of both structures, so these must stay in place while it is used.
 */
#include "platform/tables/field_map.h"

#include "platform/tables/field_coding.h"
#include "platform/tables/memo_file.h"

#include <cstring>

namespace tavorin {

namespace {

bool hasFlagBits(const StoredField& field)
{
    // These bits lie outside the field's own bytes, so copying the bytes alone would lose them.
    return field.nullBit >= 0 || field.shortBit >= 0;
}

} // namespace

FieldMap::FieldMap(const Structure& from, const Structure& to)
{
    for (const StoredField& target : to.storedFields())
        if (const StoredField* source = from.find(target.key))
            add(*source, target);
}

FieldMap::FieldMap(const Structure& from, const Structure& to, const Fields& only)
{
    for (const StoredField& target : to.storedFields())
        if (const StoredField* source = from.find(target.key);
            source && to.find(target.key) == &target
            && std::ranges::find(only, target.key, &AnyField::key) != only.end())
            add(*source, target);
}

void FieldMap::add(const StoredField& source, const StoredField& target)
{
    // Only noted here for memos(); the pair still goes on to be copied below.
    if (memo::isMemo(source) && memo::isMemo(target))
        memos_.emplace_back(&source, &target);
    if (!source.isStoredLike(target) || hasFlagBits(source) || hasFlagBits(target))
        singles_.emplace_back(&source, &target);
    else if (Run* last = runs_.empty() ? nullptr : &runs_.back();
             last && last->from + last->length == source.offset && last->to + last->length == target.offset)
        last->length += target.width;
    else
        runs_.push_back({source.offset, target.offset, target.width});
}

void FieldMap::copy(const char* source, char* target, const QString& tableForErrors) const
{
    for (const Run& run : runs_)
        std::memcpy(target + run.to, source + run.from, run.length);
    for (const auto& [from, to] : singles_)
        copyField(*from, source, *to, target, tableForErrors);
}

void FieldMap::copyField(const StoredField& from, const char* source, const StoredField& to, char* target,
                         const QString& tableForErrors)
{
    if (from.isStoredLike(to)) {
        coding::bytesOf(from, source).copy(target + to.offset, to.width);
        coding::setBit(target, to.nullBit, coding::bitAt(source, from.nullBit));
        coding::setBit(target, to.shortBit, coding::bitAt(source, from.shortBit));
    } else if (memo::isMemo(from) && memo::isMemo(to)) {
        // A null memo may hold a stale block number, so 0 is written in its place.
        memo::setBlock(to, target, coding::bitAt(source, from.nullBit) ? 0 : memo::blockOf(from, source));
        coding::setBit(target, to.nullBit, coding::bitAt(source, from.nullBit));
    } else if (to.readAs()) {
        // A number that was never filled in stays so, and does not become a stored zero.
        const bool unfilled = to.nullBit < 0 && coding::bytesOf(from, source) == from.blank;
        const Value value = unfilled ? Value{} : coding::value(from, source);
        if (!coding::put(to, target, value))
            coding::refuse(to, value, tableForErrors);
    }
}

} // namespace tavorin
