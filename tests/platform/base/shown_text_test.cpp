#include "platform/base/shown_text.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

// Every control character becomes one blank, so the text keeps its length and its letters.
TEST(ShownText, EachControlCharacterShowsAsABlank)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"DÍAZ\r\nDescargada toda la informacion de", "DÍAZ  Descargada toda la informacion de"},
        {"uno\tdos", "uno dos"},
        {QString{"nu"} + QChar{0} + "lo\a\x1b[2J", "nu lo  [2J"},
        {QString{"a"} + QChar{0x85} + "b" + QChar{0x7F} + "c", "a b c"},
        {QString{"linea"} + QChar{0x2028} + "otra" + QChar{0x2029}, "linea otra "},
        {"MUÑOZ O'NEILL", "MUÑOZ O'NEILL"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(shownOnOneLine(text), shown) << text.toStdString();
}

} // namespace
} // namespace tavorin
