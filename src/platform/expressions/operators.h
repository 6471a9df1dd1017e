#pragma once

#include "platform/expressions/scope.h"

// What the operators mean. Operands that do not go together are an Error: at once when their kinds
// are known, and otherwise when they are read.
namespace tavorin::operators {

Term binary(const QString& symbol, Term left, Term right, Scope::Texts texts);
Term negative(Term number);
Term opposite(Term condition);

// The same term, which must give a logical value or null.
Term logical(Term term);

// Below, at or above zero. Null stands for the blank of the other value's kind.
int compare(const Value& a, const Value& b);

// Refuses a text of this many characters when it is more than any page could use.
void checkLength(qint64 length);

} // namespace tavorin::operators
