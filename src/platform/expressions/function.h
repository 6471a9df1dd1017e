#pragma once

#include "platform/tables/record.h"

#include <functional>
#include <optional>

namespace tavorin {

// A piece of an expression, with its names already looked up.
struct Term {
    std::function<Value(const Record& row)> read;
    Value::Kind kind = Value::Kind::Null; // Null when it is only known once it is read
};

using Terms = std::vector<Term>;

// Something that an expression may call. It must change nothing.
struct Function {
    QString name;
    QString parameters; // as the designer shows them: "texto, cantidad"
    QString help;
    int fewest = 0;
    int most = 0;
    // Called once, when the expression is parsed. The term that it makes decides when, and for which
    // rows, the arguments are read: that is how a conditional or a total is written.
    std::function<Term(Terms arguments)> bind;
};

template <class T>
constexpr Value::Kind kindOf()
{
    if constexpr (std::is_same_v<T, Value>)
        return Value::Kind::Null;
    else if constexpr (std::is_same_v<T, QString>)
        return Value::Kind::Text;
    else if constexpr (std::is_same_v<T, QDate>)
        return Value::Kind::Date;
    else if constexpr (std::is_same_v<T, bool>)
        return Value::Kind::Logical;
    else
        return Value::Kind::Number;
}

namespace detail {

template <class T>
constexpr bool isOptional = false;
template <class T>
constexpr bool isOptional<std::optional<T>> = true;

template <class T>
T argument(const Terms& terms, std::size_t index, const Record& row)
{
    if constexpr (std::is_same_v<T, Record>)
        return row;
    else if constexpr (std::is_same_v<T, Value>)
        return terms[index].read(row);
    else if constexpr (isOptional<T>)
        return index < terms.size() ? T{argument<typename T::value_type>(terms, index, row)} : T{};
    else
        return terms[index].read(row).template as<T>();
}

template <class Result, class... Parameters, std::size_t... index>
Term call(std::function<Result(Parameters...)> body, Terms terms, std::index_sequence<index...>)
{
    return {[body = std::move(body), terms = std::move(terms)]([[maybe_unused]] const Record& row) {
                return Value{body(argument<std::decay_t<Parameters>>(terms, index, row)...)};
            },
            kindOf<Result>()};
}

template <class Result, class... Parameters>
Function plainFunction(Function described, std::function<Result(Parameters...)> body)
{
    described.most = (0 + ... + !std::is_same_v<std::decay_t<Parameters>, Record>);
    described.fewest = described.most - (0 + ... + isOptional<std::decay_t<Parameters>>);
    described.bind = [body = std::move(body)](Terms terms) {
        return call(body, std::move(terms), std::index_sequence_for<Parameters...>{});
    };
    return described;
}

} // namespace detail

// A Function made from an ordinary one. Each argument is converted to its parameter's type; a
// std::optional may be left out, and a last parameter of type Record receives the current row.
template <class Body>
Function plainFunction(const QString& name, const QString& parameters, const QString& help, Body body)
{
    return detail::plainFunction({name, parameters, help}, std::function{std::move(body)});
}

} // namespace tavorin
