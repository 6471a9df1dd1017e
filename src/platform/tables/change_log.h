#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tavorin {

// The numbers of the records that changed lately, from which views catch up when they are next used.
class ChangeLog {
public:
    using Position = std::int64_t;

    void add(int number)
    {
        if (number == unreadLast_)
            return;
        if (numbers_.size() == 2 * kept) {
            numbers_.erase(numbers_.begin(), numbers_.begin() + kept);
            start_ += kept;
        }
        numbers_.push_back(number);
        unreadLast_ = number;
    }

    Position end() const { return start_ + std::ssize(numbers_); }

    // The end, for a reader who is about to take in everything before it.
    Position mark()
    {
        unreadLast_ = 0;
        return end();
    }

    // Nothing when the log no longer reaches that far back.
    std::optional<std::vector<int>> since(Position position) const
    {
        if (position < start_)
            return std::nullopt;
        return std::vector<int>(numbers_.begin() + (position - start_), numbers_.end());
    }

private:
    static constexpr std::size_t kept = 32'768;

    std::vector<int> numbers_;
    Position start_ = 0;
    int unreadLast_ = 0; // several fields of one record make one entry
};

} // namespace tavorin
