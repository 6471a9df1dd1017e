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

} // namespace tavorin
