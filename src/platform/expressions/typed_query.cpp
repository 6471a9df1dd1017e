/*
 * Turns typed filters, orders and commands into functions that read records, and carries the
 * commands out. Expressions are built over the table's fields as stored texts, and triedOn runs
 * each one over the table before it is accepted. An ExpressionError on the way reaches the
 * function-try block of the public function, which returns it as a refusal. An accepted command
 * changes nothing until carryOut is called with the records.
 */
#include "platform/expressions/typed_query.h"

#include "platform/expressions/expression.h"
#include "platform/expressions/tokens.h"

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
    // Records are numbered from 1. An error here is not caught, so the first record that fails
    // refuses the text. Each accepted expression costs one reading of the whole table.
    for (int number = 1; number <= table.recordCount(); ++number)
        expression(table.record(number));
    return [expression = std::move(expression)](const Record& record) {
        try {
            return expression(record);
        } catch (const ExpressionError&) {
            // A record that fails later reads as null.
            return Value{};
        }
    };
}

bool isWord(const Token& token, std::initializer_list<const char*> spellings)
{
    // A quoted 'with' is a literal, so it is not taken for the word.
    if (token.type != Token::Type::Name)
        return false;
    for (const char* spelling : spellings)
        if (token.text.compare(QLatin1String{spelling}, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isSymbol(const Token& token, const char* symbol)
{
    return token.type == Token::Type::Symbol && token.text == QLatin1String{symbol};
}

// A value of the field's own kind; a blank one suits any field.
bool suits(const AnyField& field, Value::Kind kind)
{
    // Null passes because a kind that is not known yet can only be judged by its values, which
    // carryOut checks against the field for each record.
    switch (field.type) {
    case FieldType::Text: return kind == Value::Kind::Text || kind == Value::Kind::Null;
    case FieldType::Number: return kind == Value::Kind::Number || kind == Value::Kind::Null;
    case FieldType::Date: return kind == Value::Kind::Date || kind == Value::Kind::Null;
    case FieldType::DateTime: return kind == Value::Kind::DateTime || kind == Value::Kind::Null;
    case FieldType::Logical: return kind == Value::Kind::Logical || kind == Value::Kind::Null;
    }
    return false;
}

// The settings of a replace, from the token after "replace" (and "all") on.
std::vector<Command::Setting> settingsOf(const QString& text, const std::vector<Token>& tokens,
                                         std::size_t at, const Table& table)
{
    // Each round reads one "field with expression" and leaves at on the comma or the End after it.
    std::vector<Command::Setting> settings;
    const Scope scope = scopeOf(table);
    while (true) {
        const Token& name = tokens[at];
        if (name.type != Token::Type::Name)
            throw ExpressionError{"Falta el nombre de un campo", name.position};
        const AnyField* field = table.field(name.text);
        if (!field)
            throw UnknownName{name.text, name.position};
        // Stepping on is within bounds, because a name is never the last token: the End follows
        // it.
        if (!isWord(tokens[++at], {"with"}))
            throw ExpressionError{"Falta «with»", tokens[at].position};
        const int start = tokens[++at].position;
        int depth = 0;
        // A comma inside parentheses belongs to the value. In "nota with round(x, 2), curso with
        // 'A'" the first comma is met at depth 1 and the second at depth 0, so the first value is
        // "round(x, 2)". A quoted comma is part of a literal and does not count.
        while (tokens[at].type != Token::Type::End && (depth > 0 || !isSymbol(tokens[at], ","))) {
            depth += isSymbol(tokens[at], "(") ? 1 : isSymbol(tokens[at], ")") ? -1 : 0;
            ++at;
        }
        // Cut from the typed text by token positions, so that the expression does its own parsing.
        const QString valueText = text.mid(start, tokens[at].position - start);
        if (valueText.trimmed().isEmpty())
            throw ExpressionError{"Falta el valor", start};
        const Expression value{valueText, scope};
        if (!suits(*field, value.kind()))
            throw ExpressionError{QString{"El valor no es del tipo del campo «%1»"}.arg(field->title()),
                                  start};
        // The trial covers every record of the table, not only those that the command will act on.
        settings.push_back({*field, triedOn(table, value)});
        if (tokens[at].type == Token::Type::End)
            return settings;
        // Another field must follow, so a comma at the end is refused for lack of a name.
        ++at; // the comma
    }
}

} // namespace

Typed<Command> typedCommand(const QString& text, const Table& table)
try {
    const std::vector<Token> tokens = tokensOf(text);
    Command command;
    if (isWord(tokens[0], {"replace", "repl"}))
        command.kind = Command::Kind::Replace;
    else if (isWord(tokens[0], {"delete", "dele"}))
        command.kind = Command::Kind::Delete;
    else if (isWord(tokens[0], {"recall", "reca"}))
        command.kind = Command::Kind::Recall;
    else
        throw ExpressionError{"Solo se admiten replace, delete y recall", tokens[0].position};
    // The second token exists, since the first was a name and the End comes after it. The word
    // "all" is skipped and changes nothing.
    std::size_t at = isWord(tokens[1], {"all"}) ? 2 : 1;
    // Only replace takes anything further, so "delete 5" is refused and not carried out in part.
    if (command.kind == Command::Kind::Replace)
        command.settings = settingsOf(text, tokens, at, table);
    else if (tokens[at].type != Token::Type::End)
        throw ExpressionError{"Sobra texto", tokens[at].position};
    return {std::move(command)};
} catch (const ExpressionError& error) {
    return {.refusal = "El comando no es válido: " + error.message()};
}

QString carryOut(const Command& command, const std::vector<Record>& records)
{
    // One row for each record and one value for each setting, in the same order. Delete and recall
    // have no settings, so their rows stay empty and nothing is refused.
    std::vector<std::vector<Value>> values;
    for (const Record& record : records) {
        std::vector<Value>& own = values.emplace_back();
        for (const Command::Setting& setting : command.settings) {
            // Values are read before anything is written, so "a with b, b with a" swaps the two
            // fields.
            own.push_back(setting.value(record));
            if (!record.fits(setting.field, own.back()))
                return QString{"El valor de «%1» no cabe en el registro %2"}
                    .arg(setting.field.title())
                    .arg(record.number());
        }
    }
    // The second pass only writes what the first has worked out.
    for (std::size_t row = 0; row < records.size(); ++row) {
        const Record& record = records[row];
        switch (command.kind) {
        case Command::Kind::Delete: record.markDeleted(); break;
        case Command::Kind::Recall: record.recall(); break;
        case Command::Kind::Replace:
            for (std::size_t number = 0; number < command.settings.size(); ++number)
                record.setValue(command.settings[number].field, values[row][number]);
        }
    }
    return {};
}

Typed<Condition> typedFilter(const QString& text, const Table& table)
try {
    const auto read = triedOn(table, Expression::condition(text, scopeOf(table)));
    // The reader is captured by copy, so the condition does not depend on this call.
    return {Condition{[read](const Record& record) { return read(record).flag(); }}};
} catch (const ExpressionError& error) {
    return {.refusal = "El filtro no es válido: " + error.message()};
}

Typed<Order> typedOrder(const QString& text, const Table& table)
try {
    // There is a single key, so a text orders by several fields by joining them.
    return {Order{SortKey{triedOn(table, Expression{text, scopeOf(table)})}}};
} catch (const ExpressionError& error) {
    return {.refusal = "El orden no es válido: " + error.message()};
}

} // namespace tavorin
