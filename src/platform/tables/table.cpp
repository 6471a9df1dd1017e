/*
 * Works on a table through its TableStore, whether or not a file stands behind it. Changes to the
 * whole table describe the new records as a function that hands them one by one to a take
 * callback, and pass that function to the store's replace. derive fills one field from another and
 * calls the caller's code once for each distinct value where it can. The guards at the end pair a
 * store call in their constructor with its counterpart in their destructor, so that a lock or a
 * batch also ends when an exception passes. Committing a batch is a separate call.
 */
#include "platform/tables/table.h"

#include "platform/base/files.h"
#include "platform/tables/code_page.h"
#include "platform/tables/memo_file.h"
#include "platform/tables/table_store.h"

#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace tavorin {

namespace {

// An empty path stands for a table in memory, which has no memo file to copy from or to. The
// header of the source is checked before anything is copied.
void copyMemoFile(const QString& fromTable, const QString& toTable)
{
    if (fromTable.isEmpty() || toTable.isEmpty() || !files::exists(memo::pathFor(fromTable)))
        return;
    memo::checkHeader(fromTable);
    files::copy(memo::pathFor(fromTable), memo::pathFor(toTable));
}

} // namespace

Table Table::inMemory(const Fields& fields, const QString& name)
{
    auto structure = std::make_shared<const Structure>(fields);
    return Table{std::make_shared<TableStore>(name, structure, RecordImage{structure->recordLength()})};
}

// Builds a table in memory from the bytes of a whole table file. Its name is the file name without
// folder and last extension.
Table Table::parse(QByteArrayView bytes, const QString& nameForErrors)
{
    auto structure = std::make_shared<const Structure>(bytes, nameForErrors);
    RecordImage records{structure->recordLength()};
    // recordCountIn refuses a count that the bytes cannot hold, which keeps the copies below
    // inside them.
    records.resize(structure->recordCountIn(bytes, bytes.size(), nameForErrors));
    for (const auto run : RecordImage::runs(1, records.count()))
        std::memcpy(records.at(run.first), bytes.data() + structure->offsetOf(run.first),
                    records.bytes(run).size());
    return Table{std::make_shared<TableStore>(QFileInfo{nameForErrors}.completeBaseName(), structure,
                                              std::move(records))};
}

QString Table::name() const
{
    return store_->name();
}

QString Table::path() const
{
    return store_->file() ? store_->file()->path() : QString{};
}

const Fields& Table::fields() const
{
    return store_->structure().fields();
}

// Compares keys of the encoded name, so the name has to go through the code page first. The
// pointer leads into the structure's own list.
const AnyField* Table::field(QStringView name) const
{
    const auto found = std::ranges::find(fields(), fieldKey(code_page::encode(name)), &AnyField::key);
    return found == fields().end() ? nullptr : &*found;
}

// A field of a type that is only carried is in the structure but cannot be read, and counts as
// missing.
bool Table::has(const AnyField& field) const
{
    const StoredField* stored = store_->structure().find(field.key);
    return stored && stored->readAs();
}

bool Table::hasOfType(const AnyField& wanted) const
{
    const AnyField* theirs = field(wanted.title());
    return theirs && theirs->type == wanted.type;
}

// Counts the stored fields, because fields() lists a repeated name once. A result above 1 tells of
// duplicates.
int Table::columnsNamed(const AnyField& field) const
{
    return static_cast<int>(
        std::ranges::count(store_->structure().storedFields(), field.key, &StoredField::key));
}

int Table::recordCount() const
{
    return store_->count();
}

Record Table::record(int number) const
{
    return store_->record(number);
}

Record Table::first(const Condition& where) const
{
    refresh();
    Record found;
    // The scan goes on while the callback returns true, so it ends at the first match. Deleted
    // records are ruled out before the condition sees them.
    store_->scan([&](const Record& record) {
        if (!record.isDeleted() && where(record))
            found = record;
        return !found;
    });
    return found;
}

int Table::count(const Condition& where) const
{
    refresh();
    int found = 0;
    store_->scan([&](const Record& record) {
        found += !record.isDeleted() && where(record);
        return true;
    });
    return found;
}

// The store makes the record and lets fill set its values.
Record Table::append(const std::function<void(const Record&)>& fill) const
{
    return store_->append(fill);
}

// Guards are undone in reverse order, so the batch ends while the table is still locked. If a
// condition or a copy throws, commit is not reached.
void Table::appendFrom(const Table& source, const Condition& where) const
{
    source.refresh();
    const TableLock lock{*this};
    WriteBatch batch{*this};
    source.store_->scan([&](const Record& record) {
        if (!record.isDeleted() && where(record))
            append([&](const Record& added) { added.copyFrom(record); });
        return true;
    });
    batch.commit();
}

// Copies the table file as it stands, deleted records included, and leaves the memo file alone. A
// table in memory is written from bytes().
void Table::copyFileTo(const QString& path) const
{
    TableFile* file = store_->file();
    if (!file) {
        files::write(path, bytes());
        return;
    }
    constexpr std::int64_t windowSize = 1 << 20;
    StagedFile staged{path};
    {
        const TableLock lock{*this};
        file->readPart([&] {
            const std::int64_t size = file->os().stamp().size;
            // Windows of 1 MiB bound the memory needed: a file of 2.5 MiB goes in two full windows
            // and one of half the size.
            for (std::int64_t offset = 0; offset < size; offset += windowSize)
                staged.append(file->os().read(offset, std::min(windowSize, size - offset)));
        });
    }
    // The target is replaced after the lock is released, once the copy is complete.
    staged.replaceTarget();
}

QByteArray Table::bytes() const
{
    QByteArray bytes;
    if (TableFile* file = store_->file()) {
        const TableLock lock{*this};
        file->readPart([&] { bytes = file->os().read(0, file->os().stamp().size); });
        return bytes;
    }
    bytes = store_->structure().header(recordCount());
    for (int number = 1; number <= recordCount(); ++number)
        bytes.append(store_->bytes(number), store_->structure().recordLength());
    // The closing mark is added only behind records; an empty table ends with its header.
    return recordCount() > 0 ? bytes.append(endOfFileMark) : bytes;
}

void Table::copyTo(const QString& path, const Condition& where) const
{
    const TableStore::Records records = store_->records(where);
    StagedFile staged{path};
    TableFile::stage(staged, store_->structure(), records);
    // The memo file is copied before the table takes its place, so that a failure here leaves the
    // target table as it was.
    copyMemoFile(this->path(), path);
    staged.replaceTarget();
}

// Reads just the header and writes it again with a record count of 0; the records are not read.
QByteArray emptiedTableFile(const QString& path)
{
    const OsFile file = OsFile::openToRead(path);
    return Structure{Structure::headerOf(file), path}.header(0);
}

void Table::refresh() const
{
    store_->refresh();
}

std::uint32_t Table::refreshLazily() const
{
    store_->refreshLazily();
    return store_->newsTaken();
}

void Table::sync() const
{
    if (const TableFile* file = store_->file())
        file->os().sync();
}

// Replaces the records with those not marked as deleted, so the numbers of the ones behind a gap
// move up.
void Table::pack() const
{
    store_->replace(store_->sharedStructure(),
                    store_->records([](const Record& record) { return !record.isDeleted(); }));
}

// The function hands over no record at all, which leaves the structure with an empty table.
void Table::zap() const
{
    store_->replace(store_->sharedStructure(), [](const auto&) {});
}

// Each record starts as a blank one of the new structure, so added fields are empty, and the
// fields that both have are then copied in. The references blank and map stay good after the move,
// since it moves the pointer and not the structure.
void Table::restructure(const Fields& fields) const
{
    auto structure = std::make_shared<const Structure>(store_->structure(), fields);
    const FieldMap map{store_->structure(), *structure};
    const TableStore::Records old = store_->records({});
    const std::string& blank = structure->blankRecord();
    std::string record;
    store_->replace(std::move(structure), [&](const auto& take) {
        old([&](const char* bytes) {
            record = blank;
            // The first byte is the deletion mark and belongs to no field, so it is carried over
            // by hand.
            record[0] = *bytes;
            map.copy(bytes, record.data(), name());
            take(record.data());
        });
    });
}

// Builds the new records in runs, each a small table in memory that fix may edit before its rows
// are handed on. With numbers given, exactly those records are taken, in that order; without them,
// all that are not deleted.
bool Table::rewrite(const Fields& addedOrResized, const std::optional<std::vector<int>>& numbers,
                    const std::function<void(const Table& rows)>& fix,
                    const std::function<void()>& beforeReplacing) const
{
    // A few blocks of the new records at a time.
    constexpr int runLength = 4 * RecordImage::blockSize;
    auto structure = std::make_shared<const Structure>(store_->structure(), addedOrResized);
    const FieldMap map{store_->structure(), *structure};
    const std::string& blank = structure->blankRecord();
    refresh();
    const int count = recordCount();
    // The number of the next record to take, or 0 after the last one.
    std::size_t listed = 0;
    int stored = 0;
    const auto next = [&] {
        if (numbers)
            return listed < numbers->size() ? (*numbers)[listed++] : 0;
        while (++stored <= count)
            if (!record(stored).isDeleted())
                return stored;
        return 0;
    };
    // Whether each new record is the old one of its place, byte for byte.
    bool same = structure->recordLength() == store_->structure().recordLength();
    int place = 0;
    // This can run only once, since listed, stored and place live outside it and are not wound
    // back.
    const auto records = [&](const auto& take) {
        // The room of one run is taken once and filled again for the next.
        RecordImage rows{structure->recordLength()};
        // Holds the old number of each row of the run. A fix may change the rows but must not add
        // any, or from would have no number for them.
        std::vector<int> from;
        for (int number = next(); number != 0;) {
            from.clear();
            for (; number != 0 && std::ssize(from) < runLength; number = next()) {
                const char* bytes = store_->bytes(number);
                char* row = rows.append(blank.data());
                row[0] = *bytes;
                map.copy(bytes, row, name());
                from.push_back(number);
            }
            const auto run = std::make_shared<TableStore>(name(), structure, std::move(rows));
            if (fix)
                fix(run->table());
            for (int i = 1; i <= run->count(); ++i) {
                ++place;
                // The order of the tests matters: bytes are compared only while the lengths agree
                // and the row comes from its own place, so place is a number that the old table
                // has.
                same = same && from[i - 1] == place
                       && std::memcmp(run->bytes(i), store_->bytes(place), structure->recordLength()) == 0;
                take(run->bytes(i));
            }
            // The run gives its memory back, and resizing to 0 makes it ready for the next one.
            rows = run->takeRecords();
            rows.resize(0);
        }
    };
    // Asked through a function because same and place are settled only after records has run. The
    // count matters too: if record 5 of 5 is dropped, places 1 to 4 still match but 4 is not 5.
    return store_->replace(
        structure, records, [&] { return same && place == count; }, beforeReplacing);
}

// By the bytes of `from`, the bytes that `change` gave `to`. Keys and results are kept apart, since a
// record's bytes may change. A deque never moves what it holds, and a narrow field's bytes fit in
// the string itself.
struct Table::Derived::Values {
    // Most fields are narrow: their bytes, as a number, find their result in a small table first.
    struct Narrow {
        std::uint64_t key = 0;
        std::string_view made;
    };
    // Gives 1 << 12 = 4096 slots. A slot holds one value, and a later one with the same slot
    // pushes it out; made still has both.
    static constexpr int placesShift = 12;

    int from = -1; // the offsets and widths that the values are of
    int to = -1;
    int fromWidth = -1;
    int toWidth = -1;
    // Keys and results are views into held, so held must live as long as this map and must not
    // lose an entry.
    std::unordered_map<std::string_view, std::string_view> made;
    std::deque<std::string> held;
    std::vector<Narrow> narrow;

    bool isFor(const StoredField& source, const StoredField& target) const
    {
        return from == source.offset && fromWidth == source.width && to == target.offset
               && toWidth == target.width;
    }
    // The top 12 bits of the product choose the slot, as they depend on all the bits of the key.
    Narrow& slotOf(std::uint64_t key) { return narrow[(key * 0x9E3779B97F4A7C15u) >> (64 - placesShift)]; }
};

Table::Derived::Derived() : values_{std::make_unique<Values>()} {}
Table::Derived::~Derived() = default;
Table::Derived::Derived(Derived&&) noexcept = default;

// The result in `to` must depend on the bytes of `from` alone, since change is not called again
// for a value already met. Whoever passes the same known to several calls must pass the same
// change as well: only offsets and widths are compared.
void Table::derive(const AnyField& to, const AnyField& from, const std::function<void(const Record&)>& change,
                   Derived* known) const
{
    const StoredField& target = store_->field(to);
    const StoredField& source = store_->field(from);
    const auto hasBits = [](const StoredField& field) { return field.nullBit >= 0 || field.shortBit >= 0; };
    // Such fields keep part of their value in the flag bits, outside their own bytes. Equal bytes
    // may then mean different values, so change runs for each record.
    if (hasBits(target) || hasBits(source)) {
        for (int number = 1; number <= recordCount(); ++number)
            change(record(number));
        return;
    }
    Derived here;
    Derived::Values& values = *(known ? known : &here)->values_;
    if (!values.isFor(source, target)) {
        // Assigning afresh also drops the values kept for other fields. The order is that of the
        // members: both offsets, then both widths.
        values = {source.offset, target.offset, source.width, target.width};
        values.narrow.resize(source.width <= 8 ? std::size_t{1} << Derived::Values::placesShift : 0);
    }
    const bool narrow = !values.narrow.empty();
    // At most 8 bytes are copied, as the narrow table is empty for wider fields. The rest stays
    // zero, and as the width is the same for all values, different ones give different keys.
    const auto narrowKey = [&](std::string_view value) {
        std::uint64_t key = 0;
        std::memcpy(&key, value.data(), value.size());
        return key;
    };
    const bool inPlace = store_->writesInPlace();
    for (int number = 1; number <= recordCount(); ++number) {
        const std::string_view value{store_->bytes(number) + source.offset, std::size_t(source.width)};
        std::string_view result;
        std::uint64_t key = 0;
        if (narrow) {
            key = narrowKey(value);
            // An unused slot has key 0, as has a value of zero bytes, so only a slot with a result
            // counts.
            if (const auto& slot = values.slotOf(key); slot.key == key && !slot.made.empty())
                result = slot.made;
        }
        if (result.empty()) {
            if (const auto found = values.made.find(value); found != values.made.end()) {
                result = found->second;
            } else {
                // The value is copied before change runs, because change may alter or move the
                // bytes it points to. For the same reason the result is fetched from the store
                // again afterwards.
                const std::string& kept = values.held.emplace_back(value);
                change(record(number));
                result = values.held.emplace_back(store_->bytes(number) + target.offset,
                                                  std::size_t(target.width));
                values.made.emplace(kept, result);
                if (narrow)
                    values.slotOf(key) = {key, result};
                // change has already written this record, so there is nothing left to store.
                continue;
            }
            // Found in the map but not in its slot: it was pushed out by another value, and is put
            // back for the next records.
            if (narrow)
                values.slotOf(key) = {key, result};
        }
        if (inPlace) {
            char* into = const_cast<char*>(store_->bytes(number)) + target.offset;
            // Records that already hold the result are not reported as changed.
            if (std::memcmp(into, result.data(), result.size()) != 0) {
                std::memcpy(into, result.data(), result.size());
                store_->changes().add(number);
            }
        } else {
            // The callback gets the start of the record, so the offset is added here, whereas
            // above it is already in the pointer.
            store_->editField(number, target,
                              [&](char* into) { result.copy(into + target.offset, result.size()); });
        }
    }
}

// The records are replaced first and the memo file follows; where either table is in memory no
// memo file is copied.
void Table::replaceWith(const Table& source) const
{
    store_->replace(source.store_->sharedStructure(), source.store_->records({}));
    copyMemoFile(source.path(), path());
}

TableLock::TableLock(Table table) : table_{std::move(table)}
{
    TableStore::of(table_).lock();
}

TableLock::~TableLock()
{
    TableStore::of(table_).unlock();
}

// Does not throw when the table cannot be had alone: table_ stays empty, and the destructor then
// ends nothing.
Exclusive::Exclusive(Table table)
{
    if (TableStore::of(table).tryExclusive())
        table_ = std::move(table);
}

// A moved optional would still hold a value, so the other one is emptied here; otherwise both
// destructors would call endExclusive.
Exclusive::Exclusive(Exclusive&& other) noexcept : table_{std::exchange(other.table_, std::nullopt)} {}

Exclusive::~Exclusive()
{
    if (table_)
        TableStore::of(*table_).endExclusive();
}

// The table is refreshed before the batch begins, so that its edits start from the current
// records.
WriteBatch::WriteBatch(Table table) : table_{std::move(table)}
{
    table_.refresh();
    TableStore::of(table_).beginBatch();
}

// Begins a batch for the edit of one record, which is reloaded inside the batch.
WriteBatch::WriteBatch(const Record& record) : table_{record.table()}
{
    TableStore& store = TableStore::of(table_);
    store.refreshLazily();
    store.beginBatch();
    try {
        record.reload();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the batch is
        // ended by hand.
        store.endBatch();
        throw;
    }
}

WriteBatch::~WriteBatch()
{
    TableStore::of(table_).endBatch();
}

void WriteBatch::commit()
{
    TableStore::of(table_).commit();
}

// Commits as commit() does, but passes false to the store.
void WriteBatch::commitUnsynced()
{
    TableStore::of(table_).commit(false);
}

void WriteBatch::drop(const Record& record)
{
    // A record of another table is ignored, since its number would mean a different record in this
    // one.
    if (TableStore::of(record) == &TableStore::of(table_))
        TableStore::of(table_).dropEdits(record.number());
}

} // namespace tavorin
