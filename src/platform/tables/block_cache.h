#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tavorin {

// The blocks of a file that were read lately, up to a budget. The place of a dropped block is taken
// first; when the budget is spent, a block that has not been used since the last round of the clock
// makes room. A pointer into a block holds until that
// block makes room, which takes at least as many loads of other blocks as there are places.
class BlockCache {
public:
    BlockCache(std::int64_t blockBytes, std::int64_t budget);

    // Nothing when the block is not held. The block found last is found again at once: it stays
    // marked used until a block is taken in, which forgets it.
    char* find(std::int64_t block)
    {
        if (block == lastFound_)
            return lastBytes_;
        if (!holds(block))
            return nullptr;
        Place& place = places_[placeOf_[block]];
        place.used = true;
        lastFound_ = block;
        lastBytes_ = place.bytes.get();
        return lastBytes_;
    }
    bool holds(std::int64_t block) const
    {
        return block >= 0 && block < std::ssize(placeOf_) && placeOf_[block] >= 0;
    }

    // A place for the block, whose bytes are junk until they are read.
    char* take(std::int64_t block);
    void drop(std::int64_t block);
    void clear();

    std::int64_t blockBytes() const { return blockBytes_; }

private:
    struct Place {
        std::int64_t block = -1;
        bool used = false;
        std::unique_ptr<char[]> bytes;
    };

    std::int64_t blockBytes_;
    std::size_t most_;
    std::vector<Place> places_;
    std::vector<int> placeOf_; // by block; -1 when it is not held
    std::vector<int> free_;    // places whose block was dropped
    std::size_t hand_ = 0;
    std::int64_t lastFound_ = -1;
    char* lastBytes_ = nullptr;
};

} // namespace tavorin
