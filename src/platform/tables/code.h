#pragma once

#include "platform/tables/field.h"

#include <QString>

#include <optional>

namespace tavorin {

template <class E>
struct CodeLetters {
    E code;
    const char* letters;
};

// A stored code of letters whose meanings rules test, such as "S" and "N", or a student's result. Its
// enumeration declares the letters by a function that argument lookup finds:
//
//     enum class YesNoLetter { Yes, No };
//     constexpr std::array<CodeLetters<YesNoLetter>, 2> lettersOf(YesNoLetter) { return {{{Yes, "S"}, {No,
//     "N"}}}; }
//
// A stored text that the enumeration does not know (an old code, a letter typed by hand) is kept as it
// is: it equals none of the codes, and a record that is read and written back holds it still.
template <class E>
class Code {
public:
    using Known = E;

    Code() = default; // blank
    Code(E known)
    {
        for (const auto& [code, letters] : lettersOf(E{}))
            if (code == known)
                text_ = QString::fromLatin1(letters);
    }
    static Code stored(QString text)
    {
        Code code;
        code.text_ = std::move(text);
        return code;
    }

    std::optional<E> known() const
    {
        for (const auto& [code, letters] : lettersOf(E{}))
            if (text_ == QLatin1StringView{letters})
                return code;
        return std::nullopt;
    }

    bool operator==(E code) const { return known() == code; }
    bool operator==(const Code&) const = default;

    bool isBlank() const { return text_.trimmed().isEmpty(); }
    const QString& text() const { return text_; } // as stored, trailing blanks aside

private:
    QString text_;
};

template <class E>
struct CodeField : Field<Code<E>> {
    constexpr CodeField(std::string_view name, int width, std::string_view mask = {})
        : Field<Code<E>>{name, FieldType::Text, width, 0, mask}
    {}
};

} // namespace tavorin
