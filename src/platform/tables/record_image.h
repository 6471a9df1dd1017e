#pragma once

#include <QByteArrayView>

#include <algorithm>
#include <memory>
#include <vector>

namespace tavorin {

// The bytes of a table's records, numbered from 1. They lie in blocks, so that a record never moves
// and a large table grows without being copied.
class RecordImage {
public:
    static constexpr int blockSize = 256;

    // Consecutive records of one block.
    struct Run {
        int first;
        int count;
    };

    explicit RecordImage(int recordLength) : recordLength_{recordLength} {}

    int count() const { return count_; }
    void resize(int count); // new records hold junk
    char* append(const char* record);

    char* at(int number) const { return blocks_[blockOf(number)].current.get() + placeOf(number); }
    QByteArrayView bytes(Run run) const { return {at(run.first), run.count * recordLength_}; }
    static std::vector<Run> runs(int first, int last);

    // While writes are gathered, a changed block also keeps its records as the file has them.
    void keepSaved(int number)
    {
        if (!hasUnsaved(number))
            copyToSaved(blocks_[blockOf(number)]);
    }
    bool hasUnsaved(int number) const { return blocks_[blockOf(number)].saved != nullptr; }
    char* saved(int number) const;
    void dropSaved(int number) { blocks_[blockOf(number)].saved.reset(); }

private:
    struct Block {
        std::unique_ptr<char[]> current;
        std::unique_ptr<char[]> saved;
    };

    static std::size_t blockOf(int number) { return static_cast<std::size_t>(number - 1) / blockSize; }
    std::size_t placeOf(int number) const
    {
        return static_cast<std::size_t>(number - 1) % blockSize * recordLength_;
    }
    void copyToSaved(Block& block) const;

    qsizetype recordLength_;
    int count_ = 0;
    std::vector<Block> blocks_;
};

} // namespace tavorin
