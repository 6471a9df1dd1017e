/*
 * Keeps a sorted list of record numbers over one table, with the current record's number beside
 * it, and reads the records themselves from the table when asked. Queries about rows first pass
 * through upToDate(), which replays the store's change log through follow(), or runs build() where
 * replaying is not possible. A new condition, order or filter goes through start(), which rebuilds
 * and stands on the first row. Both build() and follow() report moved rows through noteMoves(), on
 * which the revision and the loop snapshots depend.
 */
#include "platform/tables/view.h"

#include "platform/tables/sort_bytes.h"
#include "platform/tables/sorted_rows.h"
#include "platform/tables/table_store.h"

namespace tavorin {

struct View::State {
    Table table;
    Condition where;
    Order order;
    Condition filter;
    bool deletedShown = false;

    SortedRows rows;
    // A record number, not a row, so it stays valid when the list is sorted anew; 0 means no
    // current record.
    int current = 0;
    int generation = 0;
    ChangeLog::Position followed = 0;
    std::uint64_t revision = 0;
    std::shared_ptr<const std::vector<int>> snapshot;

    TableStore& store() const { return TableStore::of(table); }

    bool takes(const Record& record) const
    {
        return (deletedShown || !record.isDeleted()) && where(record) && filter(record);
    }

    // A loop under way holds its own share of the old snapshot, so dropping ours does not disturb
    // it.
    void noteMoves()
    {
        ++revision;
        snapshot.reset();
    }

    // Row 7 in a list that shrank to 5 rows gives row 4, the last; a negative row leaves nothing
    // current.
    void standNear(int row) { current = row < 0 ? 0 : rows.at(std::min(row, rows.size() - 1)); }

    void start();
    void build();
    void follow(int number);
    State& upToDate();
    int firstMatch(std::string_view prefix) const;
    std::optional<std::string> lookUp(const Key& key);
};

void View::State::start()
{
    table.refresh();
    build();
    current = rows.at(0);
}

void View::State::build()
{
    const int builtGeneration = store().generation();
    // Marked before the scan, so that a change logged meanwhile is replayed later. If the scan saw
    // it already, follow() finds the same key and does nothing.
    const ChangeLog::Position position = store().changes().mark();
    SortedRows built;
    std::string key;
    store().scan([&](const Record& record) {
        if (takes(record)) {
            key.clear();
            appendSortBytes(key, order, record);
            built.collect(record.number(), key);
        }
        return true;
    });
    built.sort();

    const int row = rows.rowOf(current);
    // In a new generation a number may mean another record, so equal lists no longer prove equal
    // rows, and the current place can be kept only by its row.
    const bool renumbered = std::exchange(generation, builtGeneration) != builtGeneration;
    if (renumbered || built.size() != rows.size() || built.numbers() != rows.numbers())
        noteMoves();
    rows = std::move(built);
    followed = position;
    if (renumbered || !rows.contains(current))
        standNear(row);
}

void View::State::follow(int number)
{
    const Record record = number <= store().count() ? table.record(number) : Record{};
    const bool belongs = record && takes(record);
    std::string key;
    if (belongs)
        appendSortBytes(key, order, record);
    // Nothing to do for a listed record whose key is unchanged, or for an unlisted one that still
    // does not belong.
    if (belongs ? rows.contains(number) && rows.keyOf(number) == key : !rows.contains(number))
        return;

    const int row = rows.rowOf(number);
    if (row >= 0)
        rows.remove(number);
    if (belongs)
        rows.insert(number, key);
    // A new key need not move the row: taken out of row 3 and put back into row 3, it leaves the
    // revision alone.
    if (rows.rowOf(number) != row)
        noteMoves();
    if (number == current && !belongs)
        standNear(row);
}

View::State& View::State::upToDate()
{
    ChangeLog& changes = store().changes();
    if (generation == store().generation() && followed == changes.end())
        return *this;

    const auto changed = changes.since(followed);
    if (generation != store().generation() || !changed) {
        build();
    } else {
        const ChangeLog::Position position = changes.mark();
        for (const int number : *changed)
            follow(number);
        followed = position;
    }
    return *this;
}

int View::State::firstMatch(std::string_view prefix) const
{
    // The search lands on the first key not below the prefix. With no key beginning "AB" that may
    // be "AC", hence the check.
    const int number = rows.at(rows.firstRowFrom(prefix));
    return number && rows.keyOf(number).starts_with(prefix) ? number : 0;
}

// The callers read rows directly afterwards, so the list has to be brought up to date here.
std::optional<std::string> View::State::lookUp(const Key& key)
{
    table.refresh();
    upToDate();
    return sortBytesOfKey(store(), order, key);
}

// The braces fill State in the order of its fields, so table, where and order must stay its first
// three.
View::View(Table table, Condition where, Order order)
    : state_{new State{std::move(table), std::move(where), std::move(order)}}
{
    state_->start();
}

View::View(View&&) noexcept = default;
View::~View() = default;

// Whoever watches the revision must see that these are other rows.
View& View::operator=(View&& other) noexcept
{
    // A view at revision 7 that takes over one at revision 3 goes on at 8.
    if (state_ && other.state_)
        other.state_->revision = std::max(other.state_->revision, state_->revision) + 1;
    state_ = std::move(other.state_);
    return *this;
}

const Table& View::table() const
{
    return state_->table;
}

void View::setCondition(Condition where)
{
    state_->where = std::move(where);
    state_->start();
}

void View::setOrder(Order order)
{
    state_->order = std::move(order);
    state_->start();
}

void View::setFilter(Condition filter)
{
    state_->filter = std::move(filter);
    state_->start();
}

void View::showDeleted(bool shown)
{
    state_->deletedShown = shown;
    state_->start();
}

void View::refresh()
{
    table().refresh();
    // The log covers this program's own writes; those of other desktops need the new scan even
    // when the log has nothing to replay.
    state_->upToDate().build();
}

int View::size() const
{
    return state_->upToDate().rows.size();
}

Record View::at(int row) const
{
    return table().record(state_->upToDate().rows.at(row));
}

int View::rowOf(const Record& record) const
{
    // Numbers repeat from table to table: record 12 of another table must not be taken for our own
    // 12.
    return TableStore::of(record) == &state_->store() ? state_->upToDate().rows.rowOf(record.number()) : -1;
}

std::vector<Record> View::records() const
{
    std::vector<Record> records;
    records.reserve(size());
    for (const Record& record : *this)
        records.push_back(record);
    return records;
}

std::uint64_t View::revision() const
{
    return state_->upToDate().revision;
}

View::Iterator View::begin() const
{
    State& state = state_->upToDate();
    if (!state.snapshot)
        state.snapshot = std::make_shared<const std::vector<int>>(state.rows.numbers());
    return {table(), state.snapshot};
}

Record View::current() const
{
    return table().record(state_->upToDate().current);
}

int View::currentRow() const
{
    const State& state = state_->upToDate();
    return state.rows.rowOf(state.current);
}

void View::goToRow(int row)
{
    state_->current = state_->upToDate().rows.at(row);
}

bool View::goTo(const Record& record)
{
    const int row = rowOf(record);
    if (row >= 0)
        goToRow(row);
    return row >= 0;
}

Record View::find(const Key& key) const
{
    const auto prefix = state_->lookUp(key);
    return prefix ? table().record(state_->firstMatch(*prefix)) : Record{};
}

std::vector<Record> View::findAll(const Key& key) const
{
    std::vector<Record> found;
    if (const auto prefix = state_->lookUp(key)) {
        const SortedRows& rows = state_->rows;
        // Rows are sorted by key, so the matches lie together and the first mismatch ends the
        // search.
        for (int row = rows.firstRowFrom(*prefix); row < rows.size(); ++row) {
            const int number = rows.at(row);
            if (!rows.keyOf(number).starts_with(*prefix))
                break;
            found.push_back(table().record(number));
        }
    }
    return found;
}

bool View::seek(const Key& key)
{
    state_->current = find(key).number();
    return state_->current != 0;
}

bool View::seekPrefix(const QString& prefix)
{
    table().refresh();
    State& state = state_->upToDate();
    // Cleared first, because the loop reads 0 as nothing found yet and keeps the first start that
    // matches.
    state.current = 0;
    for (const std::string& start : sortBytesOfPrefix(state.store(), state.order, prefix)) {
        if (state.current == 0)
            state.current = state.firstMatch(start);
    }
    return state.current != 0;
}

} // namespace tavorin
