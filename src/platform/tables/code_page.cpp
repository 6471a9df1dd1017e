#include "platform/tables/code_page.h"

#include <algorithm>

namespace tavorin::code_page {

namespace {

// The bytes 0x80 to 0x9F, the only ones that differ from Latin-1. The five that stand for nothing
// keep their number, so that they survive being read and written.
constexpr char16_t firstSpecial = 0x80;
constexpr std::u16string_view specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specials.size() == 32);

bool isSpecial(char16_t c)
{
    return c >= firstSpecial && c < firstSpecial + specials.size();
}

bool isOwnByte(QChar c)
{
    return c.unicode() <= 0xFF && !isSpecial(c.unicode());
}

std::string encodeUnusual(QStringView text)
{
    std::string bytes;
    // Pasted text may bring its accents as characters of their own.
    for (const QChar c : text.toString().normalized(QString::NormalizationForm_C)) {
        if (isOwnByte(c))
            bytes += static_cast<char>(c.unicode());
        else if (const auto position = specials.find(c.unicode()); position != specials.npos)
            bytes += static_cast<char>(firstSpecial + position);
        else if (!c.isLowSurrogate())
            bytes += '?';
    }
    return bytes;
}

} // namespace

QString decode(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    QString text = QString::fromLatin1(bytes.data(), std::ssize(bytes));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const auto byte = static_cast<unsigned char>(bytes[i]); isSpecial(byte))
            text[i] = specials[byte - firstSpecial];
    }
    return text;
}

std::string encode(QStringView text)
{
    std::string bytes(text.size(), ' ');
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isOwnByte(text[i]))
            return encodeUnusual(text);
        bytes[i] = static_cast<char>(text[i].unicode());
    }
    return bytes;
}

bool shows(QStringView text)
{
    return std::ranges::none_of(
        text, [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); });
}

} // namespace tavorin::code_page
