#pragma once

#include "platform/tables/table.h"

namespace tavorin {

// Some records of a table, in an order, one of which may be the current one. A view follows this
// program's own writes by itself, and sees those of other desktops when it is built, refreshed or
// searched.
class View {
public:
    // Stands on its first row.
    explicit View(Table table, Condition where = {}, Order order = {});
    View(View&&) noexcept;
    View& operator=(View&&) noexcept;
    ~View();

    const Table& table() const;

    // Each of these builds the list anew and stands on its first row.
    void setCondition(Condition where);
    void setOrder(Order order);
    void setFilter(Condition filter); // narrows the condition, and can be lifted alone
    void showDeleted(bool shown);

    void refresh(); // builds the list anew, and stays on the current record if it is still there

    int size() const;
    bool empty() const { return size() == 0; }
    Record at(int row) const;              // from 0; no record outside the list
    int rowOf(const Record& record) const; // -1 when it is not in the list
    std::vector<Record> records() const;

    // Changes whenever rows come, go or move; not when a row's other fields change.
    std::uint64_t revision() const;

    // A loop runs over the rows as they were when it began, whatever it writes.
    class Iterator;
    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

    // The current record stays current when an edit moves it. When an edit or a deletion takes it
    // out of the list, the row that took its place becomes current, or else the last one.
    Record current() const;
    int currentRow() const; // -1 without a current row
    void goToRow(int row);  // outside the list: no current row
    bool goTo(const Record& record);

    template <class T>
    T operator[](const Field<T>& field) const
    {
        return current()[field];
    }

    // The first record, or all, whose order begins with these whole values. The view stays put.
    Record find(const Key& key) const;
    std::vector<Record> findAll(const Key& key) const;

    // These go to the first match, and leave no current row when there is none. A prefix runs on
    // through the order's text fields, each padded to its width.
    bool seek(const Key& key);
    bool seekPrefix(const QString& prefix);

private:
    struct State;
    std::unique_ptr<State> state_;
};

class View::Iterator {
public:
    using value_type = Record;
    using difference_type = std::ptrdiff_t;

    Iterator(Table table, std::shared_ptr<const std::vector<int>> numbers)
        : table_{std::move(table)}, numbers_{std::move(numbers)}
    {}

    Record operator*() const { return table_.record((*numbers_)[position_]); }
    Iterator& operator++()
    {
        ++position_;
        return *this;
    }
    void operator++(int) { ++position_; }
    bool operator==(std::default_sentinel_t) const { return position_ == numbers_->size(); }

private:
    Table table_;
    std::shared_ptr<const std::vector<int>> numbers_;
    std::size_t position_ = 0;
};

} // namespace tavorin
