/*
 * Turns the steps of an order into one byte string whose plain comparison gives that order. Each
 * step appends its bytes, and a descending step then has just those bytes inverted. Records, keys
 * and text prefixes go through the same encodings, so that the bytes made from a search line up
 * with those made from the records. A change to one encoding must therefore be made for all three.
 */
#include "platform/tables/sort_bytes.h"

#include "platform/base/error.h"
#include "platform/tables/code_page.h"
#include "platform/tables/field_coding.h"
#include "platform/tables/table_store.h"

#include <QtEndian>

namespace tavorin {

namespace {

// It ends a computed text, which has no fixed width, and sorts ahead of any character.
constexpr char endOfText = '\0';

// Flipping the sign bit puts negative numbers before positive ones, and the big-endian order makes
// the first byte weigh most: -1 becomes 7F FF ... FF, 0 becomes 80 00 ... 00 and 1 becomes 80 00
// ... 01.
void appendNumber(std::string& bytes, std::int64_t number)
{
    const quint64 ordered = qToBigEndian(static_cast<quint64>(number) ^ (1ULL << 63));
    bytes.append(reinterpret_cast<const char*>(&ordered), sizeof ordered);
}

void appendAs(std::string& bytes, FieldType type, const Value& value)
{
    // An invalid date counts as day 0, which puts blank dates ahead of the usual ones.
    const auto day = [&] { return value.date().isValid() ? value.date().toJulianDay() : 0; };
    switch (type) {
    case FieldType::Text:
        (bytes += coding::withoutPadding(code_page::encode(value.text()))) += endOfText;
        break;
    case FieldType::Number: bytes += value.number().sortKey(); break;
    case FieldType::Date: appendNumber(bytes, day()); break;
    case FieldType::DateTime:
        // Seconds since day 0; times that differ only in milliseconds sort as equal.
        appendNumber(bytes, day() * 86'400 + value.dateTime().time().msecsSinceStartOfDay() / 1000);
        break;
    case FieldType::Logical: bytes += value.flag() ? 'T' : 'F'; break;
    }
}

FieldType typeOf(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Number: return FieldType::Number;
    case Value::Kind::Date: return FieldType::Date;
    case Value::Kind::DateTime: return FieldType::DateTime;
    case Value::Kind::Logical: return FieldType::Logical;
    default: return FieldType::Text;
    }
}

// Inverting each byte reverses the comparison, also between texts of different length, thanks to
// the end mark: "AB" ends in FF after inversion and so comes after "ABC", whose third byte becomes
// BC.
void applyDirection(std::string& bytes, std::size_t from, const SortKey& step)
{
    if (step.descending)
        std::for_each(bytes.begin() + from, bytes.end(), [](char& c) { c = static_cast<char>(~c); });
}

void appendField(std::string& bytes, const StoredField& field, const char* record)
{
    if (field.type == 'C') {
        // Some programs pad with zeros.
        const std::string_view text = coding::bytesOf(field, record);
        // The padding is replaced by blanks up to the full width, so that a text sorts alike
        // whichever way it was padded and the next step starts at a fixed place.
        const std::string_view kept = text.ends_with('\0') ? coding::withoutPadding(text) : text;
        bytes.append(kept).append(text.size() - kept.size(), ' ');
    } else {
        appendAs(bytes, field.readAs().value_or(FieldType::Text), coding::value(field, record));
    }
}

} // namespace

void appendSortBytes(std::string& bytes, const Order& order, const Record& record)
{
    for (const SortKey& step : order) {
        const std::size_t start = bytes.size();
        // A computed step runs even for no record, whereas a field step then adds nothing.
        if (!step.field) {
            const Value value = step.computed(record);
            appendAs(bytes, typeOf(value), value);
        } else if (const TableStore* store = TableStore::of(record)) {
            appendField(bytes, store->field(*step.field), store->bytes(record.number()));
        }
        applyDirection(bytes, start, step);
    }
}

// A key may have fewer values than the order has steps; its bytes are then the start of those of
// the matching records.
std::optional<std::string> sortBytesOfKey(const TableStore& store, const Order& order, const Key& key)
{
    if (key.size() > order.size())
        throw Error{QString{"La búsqueda no corresponde al orden de la tabla %1."}.arg(store.name())};
    std::string bytes;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const std::size_t start = bytes.size();
        const StoredField* field = order[i].field ? &store.field(*order[i].field) : nullptr;
        if (field && field->type == 'C') {
            // The text is filled to the field's width, so the key matches whole values only. With
            // width 3, "P2" becomes "P2 ", and "P234" can match no record.
            bytes += coding::withoutPadding(code_page::encode(key[i].text()));
            if (bytes.size() > start + field->width)
                return std::nullopt;
            bytes.resize(start + field->width, ' ');
        } else {
            appendAs(bytes, field ? field->readAs().value_or(FieldType::Text) : typeOf(key[i]), key[i]);
        }
        applyDirection(bytes, start, order[i]);
    }
    return bytes;
}

// Spreads the prefix over consecutive character fields, each taking as much as its width. With
// widths 3 and 2, "P2 A" is split into "P2 " and "A"; the last piece is not padded, so that longer
// values still match.
std::vector<std::string> sortBytesOfPrefix(const TableStore& store, const Order& order, const QString& prefix)
{
    const std::string text = code_page::encode(prefix);
    std::string_view rest = text;
    std::string bytes;
    for (const SortKey& step : order) {
        const std::size_t start = bytes.size();
        if (!step.field && !rest.empty()) {
            // A computed text has lost its trailing blanks, so the prefix may also be all of it.
            std::string whole = bytes + std::string{coding::withoutPadding(rest)} + endOfText;
            bytes += rest;
            applyDirection(whole, start, step);
            applyDirection(bytes, start, step);
            // For the prefix "AB ", the text "AB" lies at "AB" plus the end mark and "AB C" lies
            // at "AB C", so there are two places to look. They are ordered after inversion because
            // a descending step swaps them.
            return {std::min(whole, bytes), std::max(whole, bytes)};
        }
        if (!step.field || store.field(*step.field).type != 'C')
            break;
        bytes += rest.substr(0, store.field(*step.field).width);
        rest.remove_prefix(bytes.size() - start);
        applyDirection(bytes, start, step);
    }
    // Characters left over when the text fields run out can match nothing, unless they are blanks.
    return coding::withoutPadding(rest).empty() ? std::vector{bytes} : std::vector<std::string>{};
}

} // namespace tavorin
