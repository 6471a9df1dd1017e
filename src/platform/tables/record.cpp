#include "platform/tables/record.h"

#include "platform/base/error.h"
#include "platform/tables/code_page.h"
#include "platform/tables/field_coding.h"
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
    store.edit(record.number(), [&](char* bytes) {
        std::string changed(bytes, store.structure().recordLength());
        change(store, changed.data());
        changed.copy(bytes, changed.size());
    });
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

Table Record::table() const
{
    return (store_ ? *store_ : storeOf(*this)).table();
}

QString Record::text(const AnyField& field) const
{
    const TableStore* store = TableStore::of(*this);
    return store ? coding::text(store->field(field), store->bytes(number_)) : QString{};
}

Decimal Record::decimal(const AnyField& field) const
{
    const TableStore* store = TableStore::of(*this);
    return store ? coding::number(store->field(field), store->bytes(number_)) : 0;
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
    TableStore& store = storeOf(*this);
    const StoredField& stored = store.field(field);
    store.edit(number_, [&](char* bytes) {
        if (!coding::put(stored, bytes, value))
            coding::refuse(stored, value, store.name());
    });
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
    std::string trial = store->structure().blankRecord();
    return coding::put(store->field(field), trial.data(), value);
}

void Record::copyFrom(const Record& source, const Fields& fields) const
{
    const TableStore* from = TableStore::of(source);
    editAsOne(*this, [&](const TableStore& store, char* bytes) {
        for (const AnyField& field : fields) {
            if (from)
                FieldMap::copyField(from->field(field), from->bytes(source.number_), store.field(field),
                                    bytes, store.name());
            else
                coding::put(store.field(field), bytes, {});
        }
    });
}

void Record::copyFrom(const Record& source) const
{
    const TableStore& from = storeOf(source);
    editAsOne(*this, [&](TableStore& store, char* bytes) {
        store.mapFrom(from).copy(from.bytes(source.number_), bytes, store.name());
    });
}

bool Record::isDeleted() const
{
    const TableStore* store = TableStore::of(*this);
    return store && *store->bytes(number_) == deletedMark;
}

void Record::markDeleted() const
{
    storeOf(*this).edit(number_, [](char* bytes) { *bytes = deletedMark; });
}

void Record::recall() const
{
    storeOf(*this).edit(number_, [](char* bytes) { *bytes = liveMark; });
}

void Record::reload() const
{
    if (TableStore* store = TableStore::of(*this))
        store->reload(number_);
}

} // namespace tavorin
