/*
 * Hands out buffers for the blocks of a file and chooses which one to reuse. A block goes into a
 * dropped place, a new one or the one where the clock hand stops; dropping and clearing put places
 * on the free list with their buffers kept. placeOf_ and the block noted in each held place must
 * agree, or a lookup would return another block's bytes.
 */
#include "platform/tables/block_cache.h"

#include <algorithm>

namespace tavorin {

namespace {

constexpr std::size_t fewestPlaces = 64;

} // namespace

// A budget of 1,000,000 with blocks of 50,000 bytes gives 20, so the floor of 64 places holds and
// the budget is exceeded.
BlockCache::BlockCache(std::int64_t blockBytes, std::int64_t budget)
    : blockBytes_{blockBytes}, most_{std::max(fewestPlaces, static_cast<std::size_t>(budget / blockBytes))}
{}

char* BlockCache::take(std::int64_t block)
{
    if (char* held = find(block))
        return held;
    // find answers from lastFound_ before it looks at placeOf_, so a remembered block whose place
    // is reused below would be given the new block's bytes.
    lastFound_ = -1;
    std::size_t chosen = places_.size();
    if (!free_.empty()) {
        chosen = free_.back();
        free_.pop_back();
    } else if (places_.size() < most_) {
        places_.push_back({-1, false, std::make_unique_for_overwrite<char[]>(blockBytes_)});
    } else {
        // Past those used lately, each of which is passed over once.
        while (places_[hand_].used) {
            places_[hand_].used = false;
            hand_ = (hand_ + 1) % places_.size();
        }
        chosen = hand_;
        hand_ = (hand_ + 1) % places_.size();
        // No place is free here, so each holds a block.
        placeOf_[places_[chosen].block] = -1;
    }
    if (block >= std::ssize(placeOf_))
        placeOf_.resize(block + 1, -1);
    Place& place = places_[chosen];
    place.block = block;
    place.used = true;
    placeOf_[block] = static_cast<int>(chosen);
    return place.bytes.get();
}

void BlockCache::drop(std::int64_t block)
{
    if (!holds(block))
        return;
    if (block == lastFound_)
        lastFound_ = -1;
    places_[placeOf_[block]].block = -1;
    places_[placeOf_[block]].used = false;
    free_.push_back(placeOf_[block]);
    placeOf_[block] = -1;
}

void BlockCache::clear()
{
    free_.clear();
    lastFound_ = -1;
    for (int place = 0; place < std::ssize(places_); ++place) {
        places_[place].block = -1;
        places_[place].used = false;
        free_.push_back(place);
    }
    placeOf_.clear();
}

} // namespace tavorin
