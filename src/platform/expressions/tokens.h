#pragma once

#include "platform/base/value.h"

#include <vector>

namespace tavorin {

struct Token {
    enum class Type { Literal, Name, Symbol, End };

    Type type;
    int position;
    QString text; // a symbol in its plainest spelling: "and" for .AND., "<>" for #
    Value value;  // of a literal
};

// The last token is the End. Throws an ExpressionError.
std::vector<Token> tokensOf(const QString& text);

} // namespace tavorin
