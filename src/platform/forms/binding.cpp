/*
 * Gives controls a getter and setter for a record's field, a view's current row or a plain
 * variable, and gives drop-down lists their rows. A binding to a view asks for the current record
 * again at each read, write and width check, so it follows the view as it moves.
 */
#include "platform/forms/binding.h"

namespace tavorin {

Binding::Binding(const AnyField& field, Getter get, Setter set)
    : field_{field}, get_{std::move(get)}, set_{std::move(set)}
{}

Binding::Binding(const AnyField& field, std::function<Record()> record)
    : field_{field}, get_{[=] { return record().value(field); }},
      set_{[=](const Value& value) { record().setValue(field, value); }}, record_{record}
{}

Binding::Binding(const Record& record, const AnyField& field) : Binding{field, [record] { return record; }} {}

Binding::Binding(View& view, const AnyField& field) : Binding{field, [&view] { return view.current(); }} {}

// Without a record there is no table to narrow by, so the declared field is returned unchanged.
AnyField Binding::field() const
{
    const Record record = record_ ? record_() : Record{};
    return record ? asStoredIn(record.table(), field_) : field_;
}

Binding padded(QString& variable, const AnyField& field)
{
    return {field, [&variable] { return Value{variable}; },
            [&variable, width = field.width](const Value& typed) {
                variable = typed.text().leftJustified(width);
            }};
}

AnyField asStoredIn(const Table& table, AnyField field)
{
    // Both title and type must match, and a width can only shrink: 30 declared over 20 stored
    // gives 20, while 30 over 40 stays 30.
    if (const AnyField* stored = table.field(field.title()); stored && stored->type == field.type) {
        field.width = std::min(field.width, stored->width);
        field.decimals = std::min(field.decimals, stored->decimals);
    }
    return field;
}

std::vector<ListRow> rowsOf(const View& view, const Fields& fields)
{
    std::vector<ListRow> rows;
    for (const Record record : view) {
        // The first field is read twice, as the row's value and again as its first cell.
        ListRow& row = rows.emplace_back(ListRow{record.value(fields.front())});
        for (const AnyField& field : fields)
            row.cells << record.value(field).text();
    }
    return rows;
}

ListRows listOf(const View& view, Fields fields)
{
    return [&view, fields = std::move(fields)] { return rowsOf(view, fields); };
}

ListRows listOf(Table table, Fields fields)
{
    return [table = std::move(table), fields = std::move(fields)] { return rowsOf(View{table}, fields); };
}

ListRows listOf(const QStringList& texts)
{
    std::vector<ListRow> rows;
    for (const QString& text : texts)
        rows.push_back({text, {text}});
    return [rows] { return rows; };
}

} // namespace tavorin
