#pragma once

#include "platform/tables/change_log.h"
#include "platform/tables/field_map.h"
#include "platform/tables/table.h"
#include "platform/tables/table_file.h"

namespace tavorin {

// What the handles on one table share: its records in memory, kept equal to its file. Only the table
// engine includes this.
class TableStore : public std::enable_shared_from_this<TableStore> {
public:
    using SharedStructure = std::shared_ptr<const Structure>;

    explicit TableStore(const QString& path);
    TableStore(const QString& name, SharedStructure structure, RecordImage records);

    Table table() { return Table{shared_from_this()}; }
    Record record(int number);
    static TableStore& of(const Table& table) { return *table.store_; }

    // Nothing for "no record", and for one whose life has ended.
    static TableStore* of(const Record& record)
    {
        TableStore* store = record.store_.get();
        return store && record.generation_ == store->generation_ && record.number_ <= store->records_.count()
                   ? store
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
    int count() const { return records_.count() - drafting_; }
    const char* bytes(int number) const { return records_.at(number); }
    int generation() const { return generation_; }
    ChangeLog& changes() { return changes_; }
    const FieldMap& mapFrom(const TableStore& source);

    const StoredField& field(const AnyField& wanted) const
    {
        const StoredField* found = structure().find(wanted.key);
        if (!found)
            refuseUnknown(wanted);
        return *found;
    }

    // `change` gets the record's bytes, and leaves them alone if it throws.
    template <class Change>
    void edit(int number, const Change& change)
    {
        if (number <= savedCount_ && batches_ == 0 && file_)
            return editInFile(number, change);
        if (number <= savedCount_ && batches_ > 0)
            records_.keepSaved(number);
        change(records_.at(number));
        if (number <= count())
            changes_.add(number);
    }

    Record append(const std::function<void(const Record&)>& fill);
    void replace(SharedStructure structure, RecordImage records);

    enum class Certainty { Usual, Full };
    void refresh(Certainty certainty = Certainty::Usual);
    void reload(int number);
    void followPath();

    // Each of these pairs nests.
    void lock();
    void unlock() noexcept;
    bool tryExclusive();
    void endExclusive() noexcept;
    void beginBatch() { ++batches_; }
    void endBatch() noexcept;
    void commit();

private:
    using Run = RecordImage::Run;

    [[noreturn]] void refuseUnknown(const AnyField& field) const;
    [[noreturn]] void refuseChangedTable() const;
    void adopt(SharedStructure structure, RecordImage records);
    void lockHeader();

    void load();
    void readAgain();
    int countInFile() const;
    void readNewRecords(int countInFile);
    void takeIn(Run run);
    void takeInAlone(Run run);
    void merge(int number, const char* theirs);

    void editInFile(int number, const std::function<void(char*)>& change);
    void writeDifference(int first, QByteArrayView before, QByteArrayView after);
    void findEndOfFile();
    void saveEdits(Run run);
    void numberAutomatically(char* record);
    void saveAppended(bool synced);
    void endFileAt(int count) noexcept;
    void markAppendedSaved();
    void dropUnsaved() noexcept;

    QString name_;
    std::optional<TableFile> file_;
    std::vector<SharedStructure> structures_; // the earlier ones keep their field names alive
    RecordImage records_{1};
    int savedCount_ = 0; // records past it are appends that have not reached the file
    bool drafting_ = false;
    int generation_ = 0;
    ChangeLog changes_;
    std::string buffer_;
    std::optional<std::pair<SharedStructure, FieldMap>> lastMap_;

    int locks_ = 0;
    int exclusives_ = 0;
    int batches_ = 0;
    bool batchHoldsLock_ = false;
    bool mustLoad_ = false;
};

} // namespace tavorin
