#include "platform/tables/block_cache.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

// The block found last is found again without a look-up: it must go with its place, and still count
// as used.
TEST(BlockCache, TheBlockFoundLastGoesWithItsPlace)
{
    constexpr int places = 64; // the fewest that a cache has
    BlockCache cache{8, 0};
    for (int block = 0; block < places; ++block)
        *cache.take(block) = static_cast<char>(block);
    ASSERT_EQ(*cache.find(0), 0);

    // Every block was used since the clock last went round: it clears them all and takes the first.
    *cache.take(places) = 'x';
    EXPECT_EQ(cache.find(0), nullptr);
    EXPECT_EQ(*cache.find(places), 'x');
    // Block 1, found since, is passed over; block 2 makes room.
    ASSERT_EQ(*cache.find(1), 1);
    *cache.take(places + 1) = 'y';
    EXPECT_EQ(*cache.find(1), 1);
    EXPECT_EQ(cache.find(2), nullptr);

    cache.drop(1);
    EXPECT_EQ(cache.find(1), nullptr);
    ASSERT_EQ(*cache.find(places + 1), 'y');
    cache.clear();
    EXPECT_EQ(cache.find(places + 1), nullptr);
}

} // namespace
} // namespace tavorin
