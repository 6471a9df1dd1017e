#include "platform/base/error.h"
#include "support/printers.h"

namespace tavorin {

TEST(Decimal, ReadsWhatFilesAndFingersWrite)
{
    const std::pair<std::string_view, std::optional<Decimal>> cases[] = {
        {"  7.65", Decimal::fromMillionths(7'650'000)},
        {"7,5", Decimal::fromMillionths(7'500'000)},
        {" -.5", Decimal::fromMillionths(-500'000)},
        {"     ", 0},
        {"*****", std::nullopt},
        {"1.2.3", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Decimal::parse(text), number) << text;
}

TEST(Decimal, IsExactWhereADoubleIsNot)
{
    EXPECT_EQ(((8.20_dec + 8.20_dec + 8.20_dec) / 3).truncated(2), 8.20_dec);
    EXPECT_EQ((-7.659_dec).truncated(2), -7.65_dec);
    EXPECT_EQ((1.005_dec).toString(2, u','), "1,01");
    EXPECT_EQ((-0.004_dec).toString(2), "0.00");
    EXPECT_EQ((-0.50_dec).toString(), "-0.5");
}

TEST(Decimal, RefusesWhatItCannotHold)
{
    EXPECT_THROW(Decimal{1} / 0, Error);
    EXPECT_THROW(Decimal{9'000'000'000} * 9'000'000, Error);
}

} // namespace tavorin
