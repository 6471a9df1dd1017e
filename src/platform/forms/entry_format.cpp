/*
 * Converts between stored values and what is typed or shown for a field. While the user types,
 * conformed() tidies the whole text so far, or refuses it with nullopt; parsed() then turns the
 * finished text into a value. Texts follow a mask with one sign per place, in which 9, X, ! and U
 * stand for typed characters and anything else is fixed. Numbers and dates have rules of their own
 * and do not use the mask.
 */
#include "platform/forms/entry_format.h"

#include <algorithm>
#include <cctype>

namespace tavorin {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isFixed(QChar place)
{
    return !QStringView{u"9X!U"}.contains(place);
}

// A 9 takes digits, U letters or blanks, and X or ! anything printable. Only X keeps small letters
// as typed.
std::optional<QChar> admitted(QChar typed, QChar place)
{
    if (!typed.isPrint() || (place == u'9' && !isDigit(typed))
        || (place == u'U' && !typed.isLetter() && typed != u' '))
        return std::nullopt;
    return place == u'X' ? typed : typed.toUpper();
}

// Nobody types the colon of "E:".
QString withFixedEnd(const QString& text, const QString& mask)
{
    // The rest of the mask is added only if all of it is fixed: "12" under "99-99" stays "12". An
    // empty text stays empty, so that a field can be left blank.
    const QString rest = mask.mid(text.size());
    return !text.isEmpty() && std::ranges::all_of(rest, isFixed) ? text + rest : text;
}

// Day, month and year; the slashes may be typed or left out.
std::optional<QString> conformedDate(const QString& typed)
{
    QStringList parts{""};
    for (const QChar c : typed) {
        // A third digit in the day or month opens the next part, so "050324" becomes "05/03/24".
        // Once in the year, a separator or a fifth digit is refused.
        const bool inYear = parts.size() == 3;
        if (QStringView{u"/-."}.contains(c) && !inYear)
            parts << "";
        else if (!isDigit(c) || (inYear && parts.last().size() == 4))
            return std::nullopt;
        else if (!inYear && parts.last().size() == 2)
            parts << c;
        else
            parts.last() += c;
    }
    return parts.join(u'/');
}

std::optional<Value> parsedDate(const QString& typed)
{
    const QStringList parts = typed.split(u'/', Qt::SkipEmptyParts);
    // Nothing but slashes counts as an empty date, which is a valid answer, unlike the nullopt for
    // a wrong one.
    if (parts.isEmpty())
        return QDate{};
    if (parts.size() != 3)
        return std::nullopt;

    int year = parts[2].toInt();
    // Two figures below 50 belong to this century and the others to the last: 49 gives 2049 and 50
    // gives 1950. Years of one or three figures fail the test against 1000 below.
    if (parts[2].size() == 2)
        year += year < 50 ? 2000 : 1900;
    const QDate date{year, parts[1].toInt(), parts[0].toInt()};
    if (!date.isValid() || year < 1000)
        return std::nullopt;
    return date;
}

} // namespace

EntryFormat::EntryFormat(const AnyField& field, const QString& mask) : field_{field}, mask_{mask}
{
    if (mask_.isEmpty())
        mask_ = field.mask.empty() ? "X" : QString::fromStdString(std::string{field.mask});
    // A mask of one sign holds for every place, so "9" at width 5 becomes "99999". A longer one is
    // cut to the width, and its length limits what can be typed.
    mask_ = mask_.size() == 1 ? mask_.repeated(field.width) : mask_.left(field.width);
}

QString EntryFormat::shown(const Value& value) const
{
    if (isNumber())
        return value.number().toString(field_.decimals);
    QString text = value.text();
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

std::optional<QString> EntryFormat::conformed(const QString& typed) const
{
    switch (field_.type) {
    case FieldType::Number: return conformedNumber(typed);
    case FieldType::Date: return conformedDate(typed);
    default: return conformedText(typed);
    }
}

std::optional<QString> EntryFormat::conformedText(const QString& typed) const
{
    QString text;
    for (const QChar c : typed) {
        const auto atFixed = [&] { return text.size() < mask_.size() && isFixed(mask_[text.size()]); };
        // Fixed characters that were not typed are filled in: under "99-99", "1234" becomes
        // "12-34".
        while (atFixed() && mask_[text.size()] != c)
            text += mask_[text.size()];
        if (atFixed()) {
            text += c;
            continue;
        }
        if (text.size() == mask_.size())
            return std::nullopt;
        if (const auto character = admitted(c, mask_[text.size()]))
            text += *character;
        else if (!isFixed(c) || !mask_.contains(c)) // A fixed character that an edit has shifted is dropped.
            return std::nullopt;
    }
    return text;
}

std::optional<QString> EntryFormat::conformedNumber(const QString& typed) const
{
    // The width counts the point too: width 6 with 2 decimals leaves 3 whole digits.
    const int wholeDigits = field_.width - (field_.decimals > 0 ? field_.decimals + 1 : 0);
    QString text;
    for (const QChar c : typed) {
        const bool isPoint = c == u'.' || c == u',';
        if (!isDigit(c) && (!isPoint || text.contains(u'.')))
            return std::nullopt;
        // The point puts itself in when the whole digits are full, so "12345" turns into "123.45"
        // in that field. Without decimals, the digit too many brings in a point as well, and the
        // check below refuses it.
        if (!isPoint && !text.contains(u'.') && text.size() == wholeDigits)
            text += u'.';
        text += isPoint ? u'.' : c;
    }
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0 && (field_.decimals == 0 || text.size() - point - 1 > field_.decimals))
        return std::nullopt;
    return text;
}

std::optional<Value> EntryFormat::parsed(const QString& typed) const
{
    switch (field_.type) {
    case FieldType::Number: return Decimal::parse(typed);
    case FieldType::Date: return parsedDate(typed);
    default: return withFixedEnd(shown(typed), mask_);
    }
}

bool EntryFormat::inFigures() const
{
    if (isNumber() || field_.type == FieldType::Date || field_.type == FieldType::DateTime)
        return true;
    // A mask such as "99-99" qualifies, while "X99" does not, since its first place may hold a
    // letter.
    const std::string_view mask = field_.mask;
    return mask.find('9') != std::string_view::npos && std::ranges::none_of(mask, [](char sign) {
               return sign != '9' && (sign == '!' || std::isalnum(static_cast<unsigned char>(sign)));
           });
}

int EntryFormat::characters() const
{
    switch (field_.type) {
    case FieldType::Date: return 10;
    case FieldType::DateTime: return 19;
    default: return field_.width;
    }
}

} // namespace tavorin
