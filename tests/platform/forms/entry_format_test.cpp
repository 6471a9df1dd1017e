/*
 * Checks how a field's type, width and mask govern what can be typed in it. `conformed` gives the
 * text as the entry should hold it, or nullopt to refuse it, and lets an unfinished one such as
 * "2020-001" through; `parsed` turns a text into a value and is the one that demands a real date.
 */
#include "platform/forms/entry_format.h"
#include "support/printers.h"

namespace tavorin {

TEST(EntryFormat, LetsInOnlyWhatTheFieldTakes)
{
    // Fixed characters of a mask fall into place by themselves, and digits close up when one is
    // missing. A decimal of width 5 with 2 decimals leaves room for two whole digits beside the
    // point, so "1000" becomes 10.00.
    const struct {
        AnyField field;
        QString typed;
        std::optional<QString> conformed;
    } cases[] = {
        {TextField{"a", 9, "9999-9999"}, "20260001", "2026-0001"},
        {TextField{"a", 9, "9999-9999"}, "2026-0001", "2026-0001"},
        {TextField{"a", 9, "9999-9999"}, "202-0001", "2020-001"},
        {TextField{"a", 9, "9999-9999"}, "20a", std::nullopt},
        {TextField{"a", 2, "!9"}, "p2", "P2"},
        {TextField{"a", 5, "!"}, "ñandú", "ÑANDÚ"},
        {TextField{"a", 1, "U"}, "7", std::nullopt},
        {TextField{"a", 3}, "abcd", std::nullopt},
        {DecimalField{"a", 5, 2}, "7,5", "7.5"},
        {DecimalField{"a", 5, 2}, "1000", "10.00"},
        {DecimalField{"a", 5, 2}, "7.555", std::nullopt},
        {DecimalField{"a", 5, 2}, "-7", std::nullopt},
        {IntField{"a", 2}, "123", std::nullopt},
        {DateField{"a"}, "29022012", "29/02/2012"},
        {DateField{"a"}, "1-2-2012", "1/2/2012"},
    };
    for (const auto& [field, typed, conformed] : cases)
        EXPECT_EQ(EntryFormat{field}.conformed(typed), conformed) << typed.toStdString();
}

TEST(EntryFormat, ReadsOnlyDatesThatExist)
{
    const EntryFormat date{DateField{"a"}};
    EXPECT_EQ(date.parsed("1/2/12"), Value{QDate(2012, 2, 1)});
    // An empty entry is a valid empty date, unlike an incomplete one, which is refused.
    EXPECT_EQ(date.parsed(""), Value{QDate{}});
    EXPECT_EQ(date.parsed("29/02/2013"), std::nullopt);
    EXPECT_EQ(date.parsed("29/02"), std::nullopt);
}

// A grid measures these by the width of a figure, the rest by that of a letter.
TEST(EntryFormat, ShowsInFiguresWhatOnlyFiguresFill)
{
    // The last mask character serves for the rest of the width, so "9" covers ten places. A mask
    // without a place for a digit, such as "-", does not count as figures.
    const struct {
        AnyField field;
        bool figures;
    } cases[] = {
        {TextField{"a", 9, "9999-9999"}, true}, {TextField{"a", 10, "9"}, true},
        {TextField{"a", 2, "!9"}, false},       {TextField{"a", 5, "!"}, false},
        {TextField{"a", 3, "-"}, false},        {TextField{"a", 3}, false},
        {DecimalField{"a", 5, 2}, true},        {DateField{"a"}, true},
    };
    for (const auto& [field, figures] : cases)
        EXPECT_EQ(EntryFormat{field}.inFigures(), figures) << field.width << " " << field.mask;
}

} // namespace tavorin
