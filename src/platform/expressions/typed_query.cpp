#include "platform/expressions/typed_query.h"

#include "platform/expressions/expression.h"

namespace tavorin {

namespace {

Scope scopeOf(const Table& table)
{
    Scope scope{Scope::Texts::Stored};
    scope.addFields(table);
    return scope;
}

// A view reads its condition and order in the middle of other work, such as a write, which must not
// fail because a record has changed into one that the expression cannot take.
std::function<Value(const Record&)> triedOn(const Table& table, Expression expression)
{
    for (int number = 1; number <= table.recordCount(); ++number)
        expression(table.record(number));
    return [expression = std::move(expression)](const Record& record) {
        try {
            return expression(record);
        } catch (const ExpressionError&) {
            return Value{};
        }
    };
}

} // namespace

Typed<Condition> typedFilter(const QString& text, const Table& table)
try {
    const auto read = triedOn(table, Expression::condition(text, scopeOf(table)));
    return {Condition{[read](const Record& record) { return read(record).flag(); }}};
} catch (const ExpressionError& error) {
    return {.refusal = "El filtro no es válido: " + error.message()};
}

Typed<Order> typedOrder(const QString& text, const Table& table)
try {
    return {Order{SortKey{triedOn(table, Expression{text, scopeOf(table)})}}};
} catch (const ExpressionError& error) {
    return {.refusal = "El orden no es válido: " + error.message()};
}

} // namespace tavorin
