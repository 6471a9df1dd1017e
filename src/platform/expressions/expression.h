#pragma once

#include "platform/base/error.h"
#include "platform/expressions/scope.h"

namespace tavorin {

class ExpressionError : public Error {
public:
    ExpressionError(const QString& reason, int position,
                    std::source_location where = std::source_location::current())
        : Error{QString{"%1 (posición %2)."}.arg(reason, QString::number(position + 1)),
                ErrorCode::Unexpected, where},
          position_{position}
    {}

    int position() const { return position_; } // in the expression's text, from 0

private:
    int position_;
};

struct UnknownName : ExpressionError {
    UnknownName(const QString& name, int position)
        : ExpressionError{QString{"No existe el campo o valor «%1»"}.arg(name), position}, name{name}
    {}

    QString name;
};

// The closed grammar of typed filters, typed orders and layout fields. From loose to tight:
//
//   or  .or.
//   and  .and.
//   not  .not.  !
//   =  ==  <>  !=  #  <  <=  >  >=  $       `a $ b`: the text a occurs in b
//   +  -                                    numbers; + joins texts; a date and days; two dates
//   *  /  %                                 exact; dividing by zero gives a blank
//   -x
//   7.65  'text'  "text"  [text]  {31/12/2025}  {}  .t.  .f.  name  alias.field  iif(a, b, c)  (a)
//
// Texts are compared whole, trailing blanks aside. Length, depth and the size of a result are
// bounded. Parse once, then read for as many rows as there are.
class Expression {
public:
    // Both throw an ExpressionError. A blank text is an expression whose value is null.
    Expression(const QString& text, const Scope& scope);
    Value operator()(const Record& row = {}) const { return term_.read(row); }

    // As above, but the text must give a logical value, and a blank one always holds.
    static Expression condition(const QString& text, const Scope& scope);

    Value::Kind kind() const { return term_.kind; }

private:
    Term term_;
};

// The literal that gives this text, whatever quotes it holds.
QString quoted(const QString& text);

} // namespace tavorin
