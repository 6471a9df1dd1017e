#pragma once

#include "platform/expressions/expression.h"
#include "platform/reports/document.h"

namespace tavorin {

// The text of a label, a field or a picture's path, ready to be read for any row. Values are put in
// as they are: braces and asterisks that they hold mean nothing.
class Wording {
public:
    Wording(const LayoutItem& item, const Scope& scope); // throws an Error when it cannot be parsed

    RichText operator()(const Record& row) const;

private:
    struct Piece {
        QString text;
        std::optional<Expression> value;
        ValueFormat format;
        bool bold = false;
    };

    void parse(const LayoutItem& item, const Scope& scope);

    std::vector<Piece> pieces_;
};

} // namespace tavorin
