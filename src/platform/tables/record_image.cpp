/*
 * Grows a table's record image by whole blocks, cuts ranges of records at block borders and
 * duplicates a block before it changes.
 */
#include "platform/tables/record_image.h"

#include <cstring>

namespace tavorin {

void RecordImage::resize(int count)
{
    // Blocks are only added, so a smaller count keeps its memory; 257 records need a second block.
    while (std::ssize(blocks_) * blockSize < count)
        blocks_.push_back({std::make_unique_for_overwrite<char[]>(blockSize * recordLength_)});
    count_ = count;
}

char* RecordImage::append(const char* record)
{
    resize(count_ + 1);
    return static_cast<char*>(std::memcpy(at(count_), record, recordLength_));
}

std::vector<RecordImage::Run> RecordImage::runs(int first, int last)
{
    std::vector<Run> runs;
    while (first <= last) {
        // A run ends at its block's border: runs(250, 520) gives {250, 7}, {257, 256} and {513,
        // 8}.
        runs.push_back({first, std::min(blockSize - (first - 1) % blockSize, last - first + 1)});
        first += runs.back().count;
    }
    return runs;
}

char* RecordImage::saved(int number) const
{
    return hasUnsaved(number) ? blocks_[blockOf(number)].saved.get() + placeOf(number) : at(number);
}

void RecordImage::copyToSaved(Block& block) const
{
    block.saved = std::make_unique_for_overwrite<char[]>(blockSize * recordLength_);
    std::memcpy(block.saved.get(), block.current.get(), blockSize * recordLength_);
}

} // namespace tavorin
