/*
 * Builds conditions as closures that test one record, and marks sort keys as descending. The text
 * to look for is encoded once, when the condition is made, and then compared with the stored bytes
 * of a character field; other types are read from the record as typed values. Combined conditions
 * hold their parts by value and call them in turn, so the operands need not outlive the result.
 */
#include "platform/tables/query.h"

#include "platform/tables/code_page.h"
#include "platform/tables/field_coding.h"
#include "platform/tables/table_store.h"

namespace tavorin {

namespace {

// Whether `text`, padded with blanks without end, begins with `start`.
bool paddedStartsWith(std::string_view text, std::string_view start)
{
    // The end that `text` lacks counts as blanks: start "AB  " matches text "AB", while start
    // "ABC" does not.
    if (start.size() > text.size())
        return start.starts_with(text) && coding::withoutPadding(start.substr(text.size())).empty();
    return text.starts_with(start);
}

// Tests the stored bytes, so that a scan decodes no text.
template <class Test>
Condition onStoredText(const AnyField& field, Test test)
{
    return [field, test](const Record& record) {
        if (const TableStore* store = TableStore::of(record)) {
            if (const StoredField& stored = store->field(field); stored.type == 'C')
                return test(coding::bytesOf(stored, store->bytes(record.number())));
        }
        // Reached for no record, whose text is blank, and for text that is not in a character
        // field; encoding gives the test the same kind of bytes.
        return test(code_page::encode(record.value(field).text()));
    };
}

template <class T>
Condition equalsAs(const AnyField& field, const Value& value)
{
    const Field<T> typed{field.name, field.type, field.width};
    return [typed, wanted = value.as<T>()](const Record& record) { return record[typed] == wanted; };
}

} // namespace

// An empty operand accepts, so the other one decides. The result holds a test of its own, so
// takesAll() is false even for two empty operands.
Condition operator&&(Condition a, Condition b)
{
    return [a = std::move(a), b = std::move(b)](const Record& record) { return a(record) && b(record); };
}

Condition operator||(Condition a, Condition b)
{
    return [a = std::move(a), b = std::move(b)](const Record& record) { return a(record) || b(record); };
}

Condition operator!(Condition a)
{
    return [a = std::move(a)](const Record& record) { return !a(record); };
}

Condition equals(const AnyField& field, const Value& value)
{
    switch (field.type) {
    case FieldType::Number: return equalsAs<Decimal>(field, value);
    case FieldType::Date: return equalsAs<QDate>(field, value);
    case FieldType::DateTime: return equalsAs<QDateTime>(field, value);
    case FieldType::Logical: return equalsAs<bool>(field, value);
    case FieldType::Text: break;
    }
    const std::string wanted{coding::withoutPadding(code_page::encode(value.text()))};
    return onStoredText(field, [wanted](std::string_view text) {
        // Stored "P2   " equals "P2" because only blanks follow, and "P2B" does not. An empty text
        // equals only a blank field.
        return text.starts_with(wanted) && coding::withoutPadding(text.substr(wanted.size())).empty();
    });
}

Condition storedTextStartsWith(const AnyField& field, const QString& prefix)
{
    return onStoredText(field, [start = code_page::encode(prefix)](std::string_view text) {
        return paddedStartsWith(text, start);
    });
}

Condition startsWith(const Field<QString>& field, const QString& prefix)
{
    return storedTextStartsWith(field, prefix);
}

SortKey descending(SortKey key)
{
    key.descending = true;
    return key;
}

} // namespace tavorin
