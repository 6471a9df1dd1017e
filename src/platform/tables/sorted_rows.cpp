/*
 * Keeps record numbers in the order of their byte keys and finds the row of a number or the number
 * at a row. A table is loaded by calling `collect` for its records and then `sort` once; after
 * that `insert` and `remove` change single rows. The numbers lie in pages that know their first
 * row, so a change moves only part of one page and adjusts the later pages' first rows. The keys
 * lie one after another in `keys_`, found by record number through `keyPlaces_`.
 */
#include "platform/tables/sorted_rows.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <utility>

namespace tavorin {

namespace {

constexpr int pageSize = 512;

// Carries the start of its key, so that sorting seldom has to look anywhere else.
struct SortItem {
    // The first 16 bytes of the key as two big-endian numbers, which compare as the bytes do.
    quint64 high;
    quint64 low;
    int number;
};

SortItem itemFor(int number, std::string_view key)
{
    std::array<char, 16> start{};
    key.copy(start.data(), start.size());
    return {qFromBigEndian<quint64>(start.data()), qFromBigEndian<quint64>(start.data() + 8), number};
}

} // namespace

void SortedRows::collect(int number, std::string_view key)
{
    storeKey(number, key);
    collected_.push_back(number);
}

void SortedRows::sort()
{
    std::vector<SortItem> items;
    items.reserve(collected_.size());
    bool longKeys = false;
    for (const int number : std::exchange(collected_, {})) {
        items.push_back(itemFor(number, keyOf(number)));
        // Sixteen bytes settle the order only if no key is longer and all have one length. A
        // shorter key is filled with zeros, so "A" and "A" plus a zero byte would look equal.
        longKeys |= keyOf(number).size() > 16 || keyOf(number).size() != keyOf(items[0].number).size();
    }

    const auto precedes = [&](const SortItem& a, const SortItem& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        return longKeys && keyOf(a.number) < keyOf(b.number);
    };
    // Equal keys keep the order in which they were collected. lowerBound expects them by ascending
    // number, so records must be collected in that order.
    if (!std::ranges::is_sorted(items, precedes))
        std::ranges::stable_sort(items, precedes);

    for (const SortItem& item : items) {
        // The rows are appended after those already present, so `sort` belongs before the first
        // `insert`.
        if (size_ % pageSize == 0)
            pages_.emplace_back(Page{size_}).numbers.reserve(std::min<std::size_t>(items.size(), pageSize));
        pages_.back().numbers.push_back(item.number);
        ++size_;
    }
}

// The number must not have a row yet, as nothing here looks for an old one.
void SortedRows::insert(int number, std::string_view key)
{
    const int row = lowerBound(key, number);
    storeKey(number, key);
    if (pages_.empty())
        pages_.push_back({0});
    const std::size_t page = pageOf(row);
    std::vector<int>& numbers = pages_[page].numbers;
    numbers.insert(numbers.begin() + (row - pages_[page].firstRow), number);
    shiftPagesAfter(page, 1);

    // A page that reaches 1024 numbers is split into two of 512. The later pages already have
    // their new first rows, and the split does not change them.
    if (numbers.size() == 2 * pageSize) {
        Page second{pages_[page].firstRow + pageSize, {numbers.begin() + pageSize, numbers.end()}};
        numbers.resize(pageSize);
        pages_.insert(pages_.begin() + page + 1, std::move(second));
    }
}

// The number must have a row. Its key has to stay in place until the row is found, since rowOf
// searches by it.
void SortedRows::remove(int number)
{
    const int row = rowOf(number);
    const std::size_t page = pageOf(row);
    std::vector<int>& numbers = pages_[page].numbers;
    numbers.erase(numbers.begin() + (row - pages_[page].firstRow));
    shiftPagesAfter(page, -1);
    // An empty page cannot stay, because lowerBound reads the last number of the pages it visits.
    if (numbers.empty())
        pages_.erase(pages_.begin() + page);
    keyPlaces_[number] = 0;
}

// The view points into `keys_`, so storing another key may invalidate it. The length before each
// key can lie at an odd address, hence the unaligned read.
std::string_view SortedRows::keyOf(int number) const
{
    const char* place = keys_.data() + keyPlaces_[number];
    return {place + sizeof(quint32), qFromUnaligned<quint32>(place)};
}

int SortedRows::at(int row) const
{
    if (row < 0 || row >= size_)
        return 0;
    const Page& page = pages_[pageOf(row)];
    return page.numbers[row - page.firstRow];
}

int SortedRows::rowOf(int number) const
{
    return contains(number) ? lowerBound(keyOf(number), number) : -1;
}

std::vector<int> SortedRows::numbers() const
{
    std::vector<int> all;
    all.reserve(size_);
    for (const Page& page : pages_)
        all.insert(all.end(), page.numbers.begin(), page.numbers.end());
    return all;
}

void SortedRows::storeKey(int number, std::string_view key)
{
    // The spare 1024 places keep a run of rising numbers from resizing at each call.
    if (number >= std::ssize(keyPlaces_))
        keyPlaces_.resize(number + 1024);
    keyPlaces_[number] = static_cast<std::uint32_t>(keys_.size());
    const auto length = static_cast<quint32>(key.size());
    keys_.append(reinterpret_cast<const char*>(&length), sizeof length).append(key);
}

// Finds the first page whose last number does not precede the key, then the row within it. Equal
// keys are told apart by number; past the last row the result is `size_`.
int SortedRows::lowerBound(std::string_view key, int number) const
{
    const auto precedes = [&](int other) {
        const int order = keyOf(other).compare(key);
        return order < 0 || (order == 0 && other < number);
    };
    const auto page =
        std::ranges::partition_point(pages_, [&](const Page& each) { return precedes(each.numbers.back()); });
    if (page == pages_.end())
        return size_;
    return page->firstRow
           + static_cast<int>(std::ranges::partition_point(page->numbers, precedes) - page->numbers.begin());
}

std::size_t SortedRows::pageOf(int row) const
{
    // The page before the first one that starts after `row`; with pages starting at 0 and 512, row
    // 600 is in the second. A row equal to `size_` falls in the last page, where `insert` appends.
    return std::ranges::upper_bound(pages_, row, {}, &Page::firstRow) - pages_.begin() - 1;
}

// Also adjusts `size_`, so it must run exactly once for each row added or removed.
void SortedRows::shiftPagesAfter(std::size_t page, int rows)
{
    while (++page < pages_.size())
        pages_[page].firstRow += rows;
    size_ += rows;
}

} // namespace tavorin
