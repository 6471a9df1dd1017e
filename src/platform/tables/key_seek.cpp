#include "platform/tables/key_seek.h"

#include "platform/tables/field_coding.h"
#include "platform/tables/index_file.h"
#include "platform/tables/sort_bytes.h"
#include "platform/tables/table_store.h"

#include <unordered_map>

namespace tavorin {

namespace {

// Of the key as an index file holds it.
struct Part {
    std::size_t offset;
    std::size_t width;
    char type;
};

// The smallest key past every key that starts with these bytes.
std::optional<std::string> following(std::string_view start)
{
    std::string next{start};
    while (!next.empty() && next.back() == '\xFF')
        next.pop_back();
    if (next.empty())
        return std::nullopt;
    next.back() = static_cast<char>(next.back() + 1);
    return next;
}

} // namespace

struct KeySeek::State {
    Table table;
    Order order;
    std::vector<Part> parts;
    std::optional<IndexReader> index;
    int listed = 0;                             // the records from the first that the index lists
    std::unordered_map<std::string, int> later; // the first record of each key past them
    std::optional<View> whole;

    TableStore& store() const { return TableStore::of(table); }

    // As an index file holds it.
    std::string storedKey(int number) const
    {
        std::string key;
        for (const SortKey& step : order)
            appendKeyPart(key, store().field(*step.field), store().bytes(number));
        return key;
    }

    std::optional<std::string> storedKey(const Key& key) const
    {
        std::string bytes;
        for (std::size_t i = 0; i < order.size(); ++i)
            if (!appendKeyPart(bytes, store().field(*order[i].field), key[i]))
                return std::nullopt;
        return bytes;
    }

    std::string sortKey(const Record& record) const
    {
        std::string key;
        appendSortBytes(key, order, record);
        return key;
    }

    // The records that the index lists under any bytes of the key sought, each record being listed
    // under its own. Another program pads a text with zeros where we pad it with blanks: in the index's
    // order, all the ways of padding a text lie between the one with zeros and the one sought, with
    // blanks. A date of damaged bytes reads blank, and those bytes may lie anywhere among the dates.
    std::optional<std::vector<int>> listedUnder(const std::string& stored) const
    {
        std::string lowest = stored, highest = stored;
        for (const Part& part : parts) {
            const std::string_view own = std::string_view{stored}.substr(part.offset, part.width);
            if (part.type == 'C') {
                const std::size_t text = coding::withoutPadding(own).size();
                std::fill_n(lowest.begin() + part.offset + text, part.width - text, '\0');
            } else if (part.type == 'D' && !coding::parseDate(own).isValid()) {
                std::fill_n(lowest.begin() + part.offset, part.width, '\0');
                std::fill_n(highest.begin() + part.offset, part.width, '\xFF');
            }
        }
        std::vector<int> numbers;
        const auto visit = [&](std::string_view there, int number) -> std::optional<std::string> {
            bool same = true;
            bool atHighest = true; // every part so far at the highest bytes that it may have
            for (const Part& part : parts) {
                const std::string_view own = there.substr(part.offset, part.width);
                if (own < std::string_view{lowest}.substr(part.offset, part.width))
                    return std::string{there.substr(0, part.offset)} + lowest.substr(part.offset);
                const std::string_view high = std::string_view{highest}.substr(part.offset, part.width);
                if (own > high)
                    return atHighest ? std::nullopt : following(there.substr(0, part.offset));
                atHighest = atHighest && own == high;
                same = same && holds(part, own, std::string_view{stored}.substr(part.offset, part.width));
            }
            if (same)
                numbers.push_back(number);
            return std::string{};
        };
        if (!index->walk(lowest, visit))
            return std::nullopt;
        return numbers;
    }

    // Whether the bytes of a part of an index entry hold the value sought, as a View's order takes them.
    static bool holds(const Part& part, std::string_view own, std::string_view sought)
    {
        if (part.type == 'C')
            return own == sought
                   || (own.ends_with('\0') && coding::withoutPadding(own) == coding::withoutPadding(sought));
        if (part.type == 'D' && !coding::parseDate(sought).isValid())
            return !coding::parseDate(own).isValid();
        return own == sought;
    }

    bool lists(int number)
    {
        const auto numbers = index->numbersOf(storedKey(number));
        if (!numbers)
            index.reset();
        return numbers && std::ranges::find(*numbers, number) != numbers->end();
    }

    // The index lists the records that the table had when it was written, and perhaps some appended
    // since: a run from the first. A record whose key was changed since is not where the index puts
    // it; a look-up of either key then goes to the whole table.
    void findListed()
    {
        int low = 0;
        int high = store().count();
        while (low < high && index) {
            const int middle = low + (high - low + 1) / 2;
            if (lists(middle))
                low = middle;
            else
                high = middle - 1;
        }
        listed = index ? low : 0;
    }

    void readLater()
    {
        const int count = store().count();
        // Reading so much is reading the table: better in its order, once.
        if (count - listed > std::max(count / 4, 1000)) {
            index.reset();
            return;
        }
        for (int number = listed + 1; number <= count; ++number) {
            const Record record = table.record(number);
            if (!record.isDeleted())
                later.try_emplace(sortKey(record), number);
        }
    }

    const View& wholeTable()
    {
        index.reset();
        if (!whole)
            whole.emplace(table, Condition{}, order);
        return *whole;
    }

    // The record, read again, still under this key. False when the index cannot be believed.
    bool stillHolds(int number, const std::string& sought, int& first)
    {
        if (number < 1 || number > store().count())
            return false;
        const Record record = table.record(number);
        record.reload();
        if (record.isDeleted())
            return true;
        if (sortKey(record) != sought)
            return false;
        first = first == 0 ? number : std::min(first, number);
        return true;
    }

    Record find(const Key& key)
    {
        if (!index || key.size() != order.size())
            return wholeTable().find(key);
        const std::optional<std::string> sought = sortBytesOfKey(store(), order, key);
        if (!sought)
            return {};
        const std::optional<std::string> stored = storedKey(key);
        auto numbers = stored ? listedUnder(*stored) : std::nullopt;
        if (!numbers)
            return wholeTable().find(key);
        if (const auto after = later.find(*sought); after != later.end())
            numbers->push_back(after->second);
        int first = 0;
        for (const int number : *numbers)
            if (!stillHolds(number, *sought, first))
                return wholeTable().find(key);
        return first != 0 ? table.record(first) : wholeTable().find(key);
    }
};

namespace {

// Text or a date, or a number, which the file holds as STR() gives it.
bool isPlain(const TableStore& store, const AnyField& field)
{
    const StoredField* stored = store.structure().find(field.key);
    return stored && std::string_view{"CNFD"}.find(stored->type) != std::string_view::npos
           && stored->nullBit < 0;
}

} // namespace

KeySeek::KeySeek(Table table, Fields key, const QString& indexPath)
    : state_{new State{.table = std::move(table)}}
{
    State& state = *state_;
    int length = 0;
    bool plain = !key.empty();
    for (const AnyField& field : key) {
        state.order.push_back(field);
        plain = plain && isPlain(state.store(), field);
        if (!plain)
            continue;
        const StoredField& stored = state.store().field(field);
        state.parts.push_back({std::size_t(length), std::size_t(stored.width), stored.type});
        length += stored.width;
    }
    if (plain && state.store().file())
        state.index = IndexReader::open(indexPath, keyExpression(state.table, key), length);
    if (state.index) {
        state.findListed();
        state.readLater();
    }
}

KeySeek::KeySeek(KeySeek&&) noexcept = default;
KeySeek::~KeySeek() = default;

Record KeySeek::find(const Key& key) const
{
    return state_->find(key);
}

bool KeySeek::readWholeTable() const
{
    return state_->whole.has_value();
}

} // namespace tavorin
