/*
 * Spells out the names of a pattern and refuses numbers outside its ranges. The names stand in the
 * order in which placeOf counts, so a place worked out from numbers finds its own name.
 */
#include "core/rules/tables/field_family.h"

#include "platform/base/error.h"

#include <QStringList>

namespace tavorin {

NumberedNames::NumberedNames(std::string_view pattern)
{
    // Split at the braces, the pattern is a text, then a range and a text in turn.
    const QStringList parts = QString::fromStdString(std::string{pattern}).replace(u'}', u'{').split(u'{');
    names_ = {parts[0].toStdString()};
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        const Range range{parts[i].section("..", 0, 0).toInt(), parts[i].section("..", 1).toInt()};
        ranges_.push_back(range);
        // std::exchange empties names_ while the loop runs over the old stems: "f" becomes f1 and
        // f2, and these in turn f11 to f23.
        for (const std::string& stem : std::exchange(names_, {}))
            for (int number = range.first; number <= range.last; ++number)
                names_.push_back(stem + std::to_string(number) + parts[i + 1].toStdString());
    }
}

void NumberedNames::refuseNumber(int number) const
{
    throw Error{QString{"No existe el número %1 entre los campos %2 a %3"}.arg(number).arg(
                    names_.front().c_str(), names_.back().c_str()),
                ErrorCode::UnknownField};
}

} // namespace tavorin
