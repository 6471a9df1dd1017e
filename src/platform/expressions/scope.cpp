/*
 * Holds what expressions may refer to, in two maps keyed by lower-case name. A variable is a term:
 * a function that reads a value from a row, together with the kind of that value. Fields, related
 * fields and fixed values go through addVariable, and functions, the clock's included, through
 * addFunction. The lookups lend pointers into the maps, or null for an unknown name.
 */
#include "platform/expressions/scope.h"

#include "platform/expressions/standard_functions.h"

namespace tavorin {

namespace {

// The term holds the table because the field's name lives in it.
Term fieldTerm(const Table& table, const AnyField& field, Scope::Texts texts)
{
    // In a stored scope, "Ana" in a text field of width 5 reads as "Ana" and two blanks, and a
    // missing row as five blanks.
    const bool padded = texts == Scope::Texts::Stored && field.type == FieldType::Text;
    const Value blank = blankOf(field.type);
    return {[table, field, padded, blank](const Record& row) {
                const Value value = row ? row.value(field) : blank;
                return padded ? Value{value.text().leftJustified(field.width)} : value;
            },
            blank.kind()};
}

} // namespace

Scope::Scope(Texts texts) : texts_{texts}
{
    for (Function& function : standardFunctions())
        addFunction(std::move(function));
}

void Scope::addFields(const Table& table)
{
    for (const AnyField& field : table.fields())
        addVariable(field.title().toLower(), fieldTerm(table, field, texts_), "Campos");
}

void Scope::addRelated(const QString& alias, const Table& table, std::function<Record(const Record&)> find)
{
    // The terms of the related fields share one finder, which lives as long as the last of them.
    const auto shared = std::make_shared<decltype(find)>(std::move(find));
    for (const AnyField& field : table.fields()) {
        Term term = fieldTerm(table, field, texts_);
        term.read = [shared, read = std::move(term.read)](const Record& row) { return read((*shared)(row)); };
        addVariable(alias + u'.' + field.title().toLower(), std::move(term), "Campos de " + alias);
    }
}

void Scope::addValue(const QString& name, const Value& value, const QString& group)
{
    addVariable(name, {[value](const Record&) { return value; }, value.kind()}, group);
}

void Scope::addVariable(const QString& name, Term term, const QString& group)
{
    names_[name.toLower()] = {name, group, std::move(term)};
}

void Scope::addFunction(Function function)
{
    // The key is taken first, because the move takes the name along with the function.
    const QString key = function.name.toLower();
    functions_[key] = std::move(function);
}

void Scope::addClock(const QDateTime& now)
{
    // The moment is copied, so every reading gives the same date and time.
    addFunction(plainFunction("date", "", "La fecha de hoy.", [now] { return now.date(); }));
    addFunction(plainFunction("time", "", "La hora actual.", [now] { return now.toString(u"HH:mm:ss"); }));
}

const Term* Scope::term(const QString& name) const
{
    const auto found = names_.find(name.toLower());
    return found == names_.end() ? nullptr : &found->second.term;
}

const Function* Scope::function(const QString& name) const
{
    const auto found = functions_.find(name.toLower());
    return found == functions_.end() ? nullptr : &found->second;
}

} // namespace tavorin
