#pragma once

#include "platform/expressions/function.h"
#include "platform/tables/table.h"

#include <map>

namespace tavorin {

// Every name that an expression may use. Names are matched without regard to case, and a later one
// hides an earlier one. Expressions keep what they need, so they may outlive their scope.
class Scope {
public:
    // Stored texts keep the blanks that fill their field, so that `apellid+nombres` sorts by surname
    // first, and only join other texts. Printed texts come trimmed, and join any value.
    enum class Texts { Printed, Stored };

    struct Name {
        QString name;
        QString group; // under which the designer lists it
        Term term;
    };

    explicit Scope(Texts texts = Texts::Printed); // with the standard functions

    // The fields of the row for which an expression is read. Without a row they are blank.
    void addFields(const Table& table);
    // The fields of a related record, as `alias.field`.
    void addRelated(const QString& alias, const Table& table, std::function<Record(const Record& row)> find);
    void addValue(const QString& name, const Value& value, const QString& group = "Valores");
    // A value that changes while the expression lives, such as the page number.
    void addVariable(const QString& name, Term term, const QString& group = "Valores");
    void addFunction(Function function);
    void addClock(const QDateTime& now); // what date() and time() give

    Texts texts() const { return texts_; }
    const Term* term(const QString& name) const;
    const Function* function(const QString& name) const;

    // By lower-case name.
    const std::map<QString, Name>& names() const { return names_; }
    const std::map<QString, Function>& functions() const { return functions_; }

private:
    Texts texts_;
    std::map<QString, Name> names_;
    std::map<QString, Function> functions_;
};

} // namespace tavorin
