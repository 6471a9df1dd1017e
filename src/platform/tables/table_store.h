#pragma once

#include "platform/base/function_ref.h"
#include "platform/tables/block_cache.h"
#include "platform/tables/change_log.h"
#include "platform/tables/field_changes.h"
#include "platform/tables/field_map.h"
#include "platform/tables/table.h"
#include "platform/tables/table_file.h"

#include <deque>
#include <span>

namespace tavorin {

// What the handles on one table share. The records of a file are read in blocks as they are asked
// for, and only the blocks used lately stay in memory; a table without a file lies in memory whole.
// Only the table engine includes this.
class TableStore : public std::enable_shared_from_this<TableStore> {
public:
    using SharedStructure = std::shared_ptr<const Structure>;

    explicit TableStore(const QString& path);
    TableStore(const QString& name, SharedStructure structure, RecordImage records);
    // The records of a table in memory, with their room, for another use; the table is left empty.
    RecordImage takeRecords() { return std::exchange(records_, RecordImage{recordLength()}); }

    Table table() { return Table{shared_from_this()}; }
    Record record(int number);
    static TableStore& of(const Table& table) { return *table.store_; }

    // Nothing for "no record", and for one whose life has ended.
    static TableStore* of(const Record& record)
    {
        TableStore* store = record.store_.get();
        return store && record.generation_ == store->generation_ && record.number_ <= store->held() ? store
                                                                                                    : nullptr;
    }

    // Calls `visit` with each record in stored order, until it returns false.
    template <class Visit>
    void scan(Visit visit)
    {
        Record cursor = record(1);
        for (const int last = count(); cursor && cursor.number_ <= last && of(cursor); ++cursor.number_) {
            if (!visit(std::as_const(cursor)))
                return;
        }
    }

    const QString& name() const { return name_; }
    TableFile* file() { return file_ ? &*file_ : nullptr; }
    const TableFile* file() const { return file_ ? &*file_ : nullptr; }
    const Structure& structure() const { return *structures_.back(); }
    const SharedStructure& sharedStructure() const { return structures_.back(); }
    int count() const { return held() - drafting_; }

    // They hold until a few dozen other blocks of the table have been read. A record of a block
    // that is held is found here, in the caller: a batch reads a million fields this way. A held
    // record that was read before news were last taken lazily is read again with its block.
    const char* bytes(int number) const
    {
        if (file_ && number <= savedCount_) {
            const char* held = cache_.find(blockOf(number));
            if (held && readAt_[number] == newsTaken_)
                return held + std::int64_t{placeInBlock(number)} * recordLength();
        }
        return bytesApart(number);
    }

    int generation() const { return generation_; }
    // Rows in memory outside a batch, whose bytes may be written in place.
    bool writesInPlace() const { return !file_ && batches_ == 0 && !drafting_; }
    ChangeLog& changes() { return changes_; }
    const FieldMap& mapFrom(const TableStore& source);
    // Only these fields, each of which both tables must have.
    const FieldMap& mapFrom(const TableStore& source, const Fields& fields);

    const StoredField& field(const AnyField& wanted) const
    {
        const StoredField* found = structure().find(wanted.key);
        if (!found)
            refuseUnknown(wanted);
        return *found;
    }

    // `change` gets a copy of the record's bytes, and nothing is changed if it throws.
    template <class Change>
    void edit(int number, const Change& change)
    {
        if (number > savedCount_) {
            change(unsaved(number));
            if (number <= count())
                changes_.add(number);
        } else if (batches_ == 0 && file_) {
            editInFile(number, change);
        } else {
            editGathered(number, change);
        }
    }

    // The same for a change of several fields. A record that was never saved is changed in place
    // otherwise, which suits one field that is checked before it is written.
    template <class Change>
    void editAsOne(int number, const Change& change)
    {
        if (number > savedCount_) {
            char* place = unsaved(number);
            edited_.assign(place, recordLength());
            change(edited_.data());
            std::memcpy(place, edited_.data(), edited_.size());
            if (number <= count())
                changes_.add(number);
        } else {
            edit(number, change);
        }
    }

    // The same for a change that writes only the bytes of `field` and its flag bits.
    template <class Change>
    void editField(int number, const StoredField& field, const Change& change)
    {
        if (number > savedCount_ || (batches_ == 0 && file_))
            edit(number, change);
        else
            editFieldGathered(number, field, change);
    }

    Record append(const std::function<void(const Record&)>& fill);

    // Hands each record of a table that is being written whole to `take`, in order.
    using Records = TableFile::Records;
    void replace(SharedStructure structure, const Records& records);
    // The same, but the file stays, with only the day of its last change written, when `unchanged`
    // says, once the records are staged, that they are those of the file; false then.
    bool replace(SharedStructure structure, const Records& records, const std::function<bool()>& unchanged,
                 const std::function<void()>& beforeReplacing);
    Records records(const Condition& where);

    enum class Certainty { Usual, Full };
    void refresh(Certainty certainty = Certainty::Usual);
    // For a look at a few records, or a change of one, that must not wait for the whole table: what
    // other desktops wrote is taken in record by record, as each is read again, and the next usual
    // refresh reads the table whole. Only the header is read here. A table that was replaced or
    // shortened is read again as `refresh` reads it.
    void refreshLazily();
    // Changes each time news are taken so.
    std::uint32_t newsTaken() const { return newsTaken_; }
    void reload(int number);
    void followPath();

    // Each of these pairs nests.
    void lock();
    void unlock() noexcept;
    bool tryExclusive();
    void endExclusive() noexcept;
    void beginBatch() { ++batches_; }
    void endBatch() noexcept;
    void commit(bool synced = true);
    void dropEdits(int number);

private:
    using Run = RecordImage::Run;

    [[noreturn]] void refuseUnknown(const AnyField& field) const;
    [[noreturn]] void refuseChangedTable() const;
    void adopt(SharedStructure structure, int count);
    void adopt(SharedStructure structure, RecordImage records);
    void lockHeader();
    int recordLength() const { return structure().recordLength(); }
    int held() const { return file_ ? savedCount_ + records_.count() : records_.count(); }
    char* unsaved(int number) const { return records_.at(file_ ? number - savedCount_ : number); }

    const char* bytesApart(int number) const;
    const char* readBlock(std::int64_t block) const;
    void checkBeforeReading(int last, bool evenWithoutNews) const;
    // The bytes are the store's own until the next read, and may be changed.
    void forEachRun(int first, int last, const std::function<void(Run run, char* bytes)>& visit) const;
    void noteRead(Run run, const char* fresh, bool news) const;
    void noteFresh(int number, const char* record) const;
    void takeIn(Run run, const char* fresh, bool news, std::span<const int> written = {}) const;

    void load();
    void readAgain();
    void settleDoubt() const;
    int countInFile() const;
    void readNewRecords(int countInFile);
    void forgetBlocksFrom(int number) const;

    void editInFile(int number, FunctionRef<void(char*)> change);
    void editGathered(int number, FunctionRef<void(char*)> change);
    void editFieldGathered(int number, const StoredField& field, FunctionRef<void(char*)> change);
    void writeDifference(int first, QByteArrayView before, QByteArrayView after);
    void writeRecords(int first, const char* records, QByteArrayView before, std::span<const int> changed);
    void findEndOfFile();
    void saveEdits(Run run, const std::vector<int>& numbers);
    void numberAutomatically(char* record);
    void saveAppended(bool synced);
    void endFileAt(int count) noexcept;
    void markAppendedSaved();
    void dropUnsaved() noexcept;

    QString name_;
    std::optional<TableFile> file_;
    std::vector<SharedStructure> structures_; // the earlier ones keep their field names alive

    // Of a file, only the appended records that have not reached it; without a file, all of them.
    RecordImage records_{1};
    int savedCount_ = 0; // records past it are appends that have not reached the file
    bool drafting_ = false;
    int generation_ = 0;
    std::optional<FieldChanges> gathered_; // the batch's edits of saved records
    std::string unwritten_;                // kept for the commit of the next run

    // The records of the file in blocks, and a fingerprint of each record as it was last read, by
    // which a fresh read tells the views what changed.
    int blockRecords_ = 1; // a power of two
    int blockShift_ = 0;
    std::int64_t blockOf(int number) const { return (number - 1) >> blockShift_; }
    int placeInBlock(int number) const { return (number - 1) & (blockRecords_ - 1); }
    mutable BlockCache cache_{1, 0};
    mutable std::vector<std::uint64_t> fingerprints_;
    // Until the table is read whole again, a record's bytes are trusted only when they were read
    // since news were last taken lazily: by record, the count of such news when it was last read.
    mutable bool lazyNews_ = false;
    mutable std::uint32_t newsTaken_ = 0;
    mutable std::vector<std::uint32_t> readAt_;
    mutable ChangeLog changes_;
    mutable bool mustLoad_ = false;
    mutable std::string buffer_;
    mutable std::vector<std::span<char>> reading_; // the places of the blocks that a read fills
    std::string edited_;
    mutable std::int64_t lastRead_ = -2; // the last block read
    mutable int ahead_ = 1;
    std::optional<std::pair<SharedStructure, FieldMap>> lastMap_;
    struct ChosenMap {
        SharedStructure source;
        std::vector<std::uint64_t> keys;
        FieldMap map;
    };
    std::deque<ChosenMap> chosenMaps_; // the last few, newest first

    int locks_ = 0;
    int exclusives_ = 0;
    int batches_ = 0;
    bool batchHoldsLock_ = false;
};

} // namespace tavorin
