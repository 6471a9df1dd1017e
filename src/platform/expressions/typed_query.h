#pragma once

#include "platform/tables/table.h"

namespace tavorin {

// What a typed text asks for, or why it cannot be used.
template <class T>
struct Typed {
    std::optional<T> value;
    QString refusal;
};

// Both are tried on every record of the table before they are accepted, and never throw afterwards.
Typed<Condition> typedFilter(const QString& text, const Table& table); // curso='D1'.and.espec='A'
Typed<Order> typedOrder(const QString& text, const Table& table);      // sexo+str(veces,1)+apellid

// A typed command acts on the records of a view of the browsed table, and on nothing else:
//
//   replace [all] field with expression {, field with expression}
//   delete [all]
//   recall [all]
struct Command {
    enum class Kind { Replace, Delete, Recall };
    struct Setting {
        AnyField field;
        std::function<Value(const Record&)> value;
    };

    Kind kind = Kind::Replace;
    std::vector<Setting> settings;
};

Typed<Command> typedCommand(const QString& text, const Table& table);

// Every value is worked out and checked before the first is written, so that a value that some
// record cannot take refuses the whole command and leaves every record as it was. Empty when done.
QString carryOut(const Command& command, const std::vector<Record>& records);

} // namespace tavorin
