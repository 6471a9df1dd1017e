#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin {

// Record numbers in the order of their sort bytes, ties by number. The rows lie in pages, so that one
// comes or goes at little cost however many there are.
class SortedRows {
public:
    // A list is built by collecting its records, in stored order, and then sorting them.
    void collect(int number, std::string_view key);
    void sort();

    void insert(int number, std::string_view key);
    void remove(int number);

    int size() const { return size_; }
    bool contains(int number) const { return number < std::ssize(keyPlaces_) && keyPlaces_[number] != 0; }
    std::string_view keyOf(int number) const;
    int at(int row) const;       // 0 outside the list
    int rowOf(int number) const; // -1 when it is not in the list
    std::vector<int> numbers() const;

    int firstRowFrom(std::string_view key) const { return lowerBound(key, 0); }

private:
    struct Page {
        int firstRow;
        std::vector<int> numbers;
    };

    void storeKey(int number, std::string_view key);
    int lowerBound(std::string_view key, int number) const;
    std::size_t pageOf(int row) const;
    void shiftPagesAfter(std::size_t page, int rows);

    std::vector<Page> pages_; // none is empty
    int size_ = 0;
    std::string keys_ = " ";               // each key behind its length; place 0 means none
    std::vector<std::uint32_t> keyPlaces_; // by record number
    std::vector<int> collected_;
};

} // namespace tavorin
