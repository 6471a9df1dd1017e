/*
 * Reads and writes the fields of a record through the table store that its handle leads to. Reads
 * ask TableStore::of and answer with a blank when it gives no store, while writes go through
 * storeOf and throw. The coding functions translate between values and the record's bytes, and
 * changes are made inside the store's edit calls, which hand over the bytes to change. Copies
 * between tables follow a field map first and then give the memos their own treatment.
 */
#include "platform/tables/record.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/tables/code_page.h"
#include "platform/tables/field_coding.h"
#include "platform/tables/memo_file.h"
#include "platform/tables/table_store.h"

#include <cstring>

namespace tavorin {

namespace {

TableStore& storeOf(const Record& record)
{
    TableStore* store = TableStore::of(record);
    if (!store)
        throw Error{"No hay un registro actual."};
    return *store;
}

// Changes several fields, or none when one of them is refused.
template <class Change>
void editAsOne(const Record& record, const Change& change)
{
    TableStore& store = storeOf(record);
    store.editAsOne(record.number(), [&](char* bytes) { change(store, bytes); });
}

// Writes one field with `put`, which says whether the value fits; one that does not is an Error.
template <class Shown, class Put>
void putOne(const Record& record, const AnyField& field, const Shown& value, const Put& put)
{
    TableStore& store = storeOf(record);
    const StoredField& stored = store.field(field);
    store.editField(record.number(), stored, [&](char* bytes) {
        if (!put(stored, bytes))
            coding::refuse(stored, value, store.name());
    });
}

// Each memo gets blocks of its own in the target's memo file; one that cannot be read is left out.
void copyMemos(const TableStore& from, const char* source, const TableStore& to, char* target,
               const FieldMap::Pairs& pairs)
{
    if (pairs.empty())
        return;
    // A source whose memo file does not exist stays unopened, whereas the target is opened even if
    // its file is not there yet. A store with no table file gives nothing in either role.
    const auto open = [](const TableStore& store, bool creating) {
        const TableFile* file = store.file();
        return file && (creating || files::exists(memo::pathFor(file->path())))
                   ? std::optional<memo::MemoFile>{std::in_place, file->path()}
                   : std::nullopt;
    };
    // Opened at the first memo that needs them and kept for the remaining pairs; a record whose
    // memos are all empty opens neither file.
    std::optional<memo::MemoFile> in, out;
    for (const auto& [field, copy] : pairs) {
        // Block 0 means no memo, so a null field skips the read whatever number its bytes hold.
        const std::uint32_t block = coding::bitAt(source, field->nullBit) ? 0 : memo::blockOf(*field, source);
        std::optional<memo::Contents> contents;
        if (block != 0 && (in || (in = open(from, false))))
            contents = in->read(block);
        // A block number has meaning only within its own memo file, so the target gets the number
        // that `add` returned, or 0, and not the source's.
        if (contents && (out || (out = open(to, true))))
            memo::setBlock(*copy, target, out->add(*contents));
        else
            memo::setBlock(*copy, target, 0);
    }
}

} // namespace

Value blankOf(FieldType type)
{
    switch (type) {
    case FieldType::Text: return QString{};
    case FieldType::Number: return 0;
    case FieldType::Date: return QDate{};
    case FieldType::DateTime: return QDateTime{};
    case FieldType::Logical: return false;
    }
    return {};
}

// A handle that has a store answers from it without asking whether its record is there.
Table Record::table() const
{
    return (store_ ? *store_ : storeOf(*this)).table();
}

QString Record::text(const AnyField& field) const
{
    const TableStore* store = TableStore::of(*this);
    return store ? coding::text(store->field(field), store->bytes(number_)) : QString{};
}

// Reached from operator[] once narrowing has failed. It does not return, which is why that branch
// of operator[] ends without a value.
void Record::refuseToNarrow(const AnyField& field, Decimal number) const
{
    const TableStore* store = TableStore::of(*this);
    throw Error{QString{"El valor %1 del campo %2 de %3 es demasiado grande."}.arg(
                    number.toString(), field.title(), store ? store->name() : QString{}),
                ErrorCode::Overflow};
}

Decimal Record::decimal(const AnyField& field) const
{
    const TableStore* store = TableStore::of(*this);
    return store ? coding::number(store->field(field), store->bytes(number_)) : 0;
}

// No record gives a plain Decimal and not an empty optional, so `fitting` treats it as a blank
// number. An empty result is left to mean stored bytes that hold no number.
std::optional<Decimal> Record::readableDecimal(const AnyField& field) const
{
    const TableStore* store = TableStore::of(*this);
    return store ? coding::readableNumber(store->field(field), store->bytes(number_)) : Decimal{};
}

std::optional<Value> Record::fittingValue(const AnyField& field) const
{
    // Only number fields are tested: for them `value` alone could not tell unreadable bytes from a
    // stored 0.
    if (field.type == FieldType::Number && !readableDecimal(field))
        return std::nullopt;
    return value(field);
}

// Letters of a code are plain ASCII, which the code page stores as they are.
bool Record::holdsLetters(const AnyField& field, std::string_view letters) const
{
    const TableStore* store = TableStore::of(*this);
    // No record counts as a blank field, which holds only the empty code.
    if (!store)
        return letters.empty();
    // The padding goes before the comparison, so stored "A  " holds "A" but not "AB".
    if (const StoredField& stored = store->field(field); stored.type == 'C')
        return coding::withoutPadding(coding::bytesOf(stored, store->bytes(number_))) == letters;
    return text(field) == QLatin1StringView{letters.data(), std::ssize(letters)};
}

std::string Record::storedText(const Field<QString>& field) const
{
    const TableStore* store = TableStore::of(*this);
    if (!store)
        return {};
    if (const StoredField& stored = store->field(field); stored.type == 'C')
        return std::string{coding::withoutPadding(coding::bytesOf(stored, store->bytes(number_)))};
    return code_page::encode(text(field));
}

Value Record::value(const AnyField& field) const
{
    const TableStore* store = TableStore::of(*this);
    return store ? coding::value(store->field(field), store->bytes(number_)) : blankOf(field.type);
}

void Record::setValue(const AnyField& field, const Value& value) const
{
    putOne(*this, field, value,
           [&](const StoredField& stored, char* bytes) { return coding::put(stored, bytes, value); });
}

void Record::setNumber(const AnyField& field, Decimal number) const
{
    putOne(*this, field, number,
           [&](const StoredField& stored, char* bytes) { return coding::putNumber(stored, bytes, number); });
}

bool Record::isBlank(const AnyField& field) const
{
    return value(field).isBlank();
}

bool Record::fits(const AnyField& field, const Value& value) const
{
    const TableStore* store = TableStore::of(*this);
    if (!store)
        return false;
    // The value is tried on a blank record of the same layout, so asking changes nothing in the
    // table. It takes a full record because `put` writes at the field's place within one.
    std::string trial = store->structure().blankRecord();
    return coding::put(store->field(field), trial.data(), value);
}

void Record::copyFrom(const Record& source, const Fields& fields) const
{
    copyFrom({{source, fields}});
}

void Record::copyFrom(std::initializer_list<Copied> sources) const
{
    editAsOne(*this, [&](TableStore& store, char* bytes) {
        // Sources are applied in the order given, so a field named by two of them ends with the
        // later one's value.
        for (const auto& [source, fields] : sources) {
            const TableStore* from = TableStore::of(source);
            // A source that is no record puts empty values into the listed fields instead of
            // leaving them as they were.
            if (!from) {
                for (const AnyField& field : fields)
                    coding::put(store.field(field), bytes, {});
                continue;
            }
            const FieldMap& map = store.mapFrom(*from, fields);
            const char* sourceBytes = from->bytes(source.number_);
            map.copy(sourceBytes, bytes, store.name());
            // Memos come after the map's copy, so that the block numbers set here are the ones
            // that stay.
            copyMemos(*from, sourceBytes, store, bytes, map.memos());
        }
    });
}

// Unlike the overloads with a field list, this one throws when the source is no record, since
// there is then no table whose fields could be matched. It does so before the edit starts.
void Record::copyFrom(const Record& source) const
{
    const TableStore& from = storeOf(source);
    editAsOne(*this, [&](TableStore& store, char* bytes) {
        const FieldMap& map = store.mapFrom(from);
        map.copy(from.bytes(source.number_), bytes, store.name());
        copyMemos(from, from.bytes(source.number_), store, bytes, map.memos());
    });
}

// The first byte of a record is its deletion mark.
bool Record::isDeleted() const
{
    const TableStore* store = TableStore::of(*this);
    return store && *store->bytes(number_) == deletedMark;
}

// Changes the mark alone. The fields keep their bytes, which is what lets `recall` bring the
// record back.
void Record::markDeleted() const
{
    storeOf(*this).edit(number_, [](char* bytes) { *bytes = deletedMark; });
}

void Record::recall() const
{
    storeOf(*this).edit(number_, [](char* bytes) { *bytes = liveMark; });
}

// No record is passed over without an Error, unlike in the writes.
void Record::reload() const
{
    if (TableStore* store = TableStore::of(*this))
        store->reload(number_);
}

} // namespace tavorin
