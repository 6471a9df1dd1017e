#include "platform/tables/field_changes.h"

#include <gtest/gtest.h>

#include <string>

namespace tavorin {
namespace {

// Every width up to past the words that the copy and the comparison take at once, and a difference
// at every place of the field.
TEST(FieldBytes, AreCopiedAndComparedWholeAtEveryWidth)
{
    for (int width = 0; width <= 20; ++width) {
        SCOPED_TRACE(width);
        std::string from(width + 2, '.'), to(width + 2, '-');
        for (int place = 0; place < width; ++place)
            from[place + 1] = static_cast<char>('a' + place);
        copyFieldBytes(to.data() + 1, from.data() + 1, width);
        EXPECT_EQ(to, '-' + from.substr(1, width) + '-');
        EXPECT_TRUE(sameFieldBytes(to.data() + 1, from.data() + 1, width));
        for (int place = 0; place < width; ++place) {
            std::string other = to;
            other[place + 1] = '?';
            EXPECT_FALSE(sameFieldBytes(other.data() + 1, from.data() + 1, width)) << place;
        }
    }
}

} // namespace
} // namespace tavorin
