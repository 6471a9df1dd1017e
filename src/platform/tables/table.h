#pragma once

#include "platform/tables/query.h"

#include <optional>

namespace tavorin {

// A handle on a .dbf file that other desktops may have open too, or on rows that live only in
// memory. The file stays open while any Table, View or Record of it is left.
class Table {
public:
    // For print copies and other scratch rows. Names and texts may be longer than a file allows.
    static Table inMemory(const Fields& fields, const QString& name = {});

    // The contents of a .dbf file as rows in memory.
    static Table parse(QByteArrayView bytes, const QString& nameForErrors);

    QString name() const; // of its file, without ".dbf"
    QString path() const;

    // As the file has them, without those of types that we cannot read. The names live as long as
    // the table.
    const Fields& fields() const;
    const AnyField* field(QStringView name) const;
    bool has(const AnyField& field) const;
    // Whether it has the field's column, and of the field's type: what a file from outside must hold
    // where a reader takes the column as ours.
    bool hasOfType(const AnyField& field) const;
    // How many of the file's columns bear the field's name, case ignored. Of two, the first is read
    // here, where other programs read the last.
    int columnsNamed(const AnyField& field) const;

    int recordCount() const; // deleted ones included
    Record record(int number) const;

    // Look-ups among the records that are not deleted, in stored order. Each reads the whole table:
    // in a loop, build a View and use its `find`.
    Record first(const Condition& where = {}) const;
    int count(const Condition& where = {}) const;

    // The new record reaches the file whole, after `fill` has set its fields.
    Record append(const std::function<void(const Record&)>& fill = {}) const;

    // Appends, by field name, the records of another table that are not deleted.
    void appendFrom(const Table& source, const Condition& where = {}) const;

    // The file's contents at one instant, with no other desktop's write half done.
    QByteArray bytes() const;
    void copyFileTo(const QString& path) const; // the same, a window at a time

    // Writes a file with the same fields and with these records, deleted ones included. The memo
    // file of a table from elsewhere goes along.
    void copyTo(const QString& path, const Condition& where = {}) const;

    void refresh() const; // takes in what other desktops wrote
    void sync() const;    // waits until our writes are on the disk
    // What `refresh` takes in, but record by record as each is read again, for a look at a few
    // records that must not wait for the whole table; the next `refresh` reads it whole. It answers a
    // count that changes each time news are taken so, after which no record read before is trusted.
    std::uint32_t refreshLazily() const;

    // These need an Exclusive. Each replaces the file whole or not at all, and ends the life of the
    // table's Records; its Views build themselves anew.
    void pack() const;
    void zap() const;
    void restructure(const Fields& fields) const; // adds or resizes these; keeps every other field
    void replaceWith(const Table& source) const;  // takes its fields and all its records

    // Writes the table anew as `restructure` would, but with only the records `numbers`, in that
    // order, or without them every record not marked deleted, in stored order. Each run of them passes
    // through `fix` first, as the rows of a table in memory with the new structure; the file is read and
    // written a window at a time, whatever its size. When the new file would hold what the old one holds,
    // only the day of the last change is written into it, and false comes back; else `beforeReplacing` is
    // called just before the new file takes the old one's place.
    bool rewrite(const Fields& addedOrResized, const std::optional<std::vector<int>>& numbers,
                 const std::function<void(const Table& rows)>& fix = {},
                 const std::function<void()>& beforeReplacing = {}) const;

    // Sets `to` in every record by `change`, which reads no field but `from` and writes no field but
    // `to`. It is called once for each value that `from` holds; the other records with that value
    // take the same bytes. What it worked out may be kept in `known` for the next table of the same
    // fields, as the runs of a rewrite are.
    class Derived;
    void derive(const AnyField& to, const AnyField& from, const std::function<void(const Record&)>& change,
                Derived* known = nullptr) const;

private:
    friend class TableStore;
    explicit Table(std::shared_ptr<TableStore> store) : store_{std::move(store)} {}

    std::shared_ptr<TableStore> store_;
};

// The file of the table at `path` as `zap` would leave it: the same fields, and no records.
QByteArray emptiedTableFile(const QString& path);

// The short lock of a find-then-append or next-number step. It waits for its turn, keeps other
// desktops from appending or taking the same lock, and starts from what the file holds now.
// Never ask the user anything while it is held.
class TableLock {
public:
    explicit TableLock(Table table);
    ~TableLock();
    TableLock(const TableLock&) = delete;

private:
    Table table_;
};

// The bytes that `derive` gave the values it met.
class Table::Derived {
public:
    Derived();
    ~Derived();
    Derived(Derived&&) noexcept;

private:
    friend class Table;
    struct Values;
    std::unique_ptr<Values> values_;
};

// The table for this desktop alone. False, at once, while another has it open; and while it is
// held, no other can open it.
class Exclusive {
public:
    explicit Exclusive(Table table);
    Exclusive(Exclusive&&) noexcept;
    ~Exclusive();

    explicit operator bool() const { return table_.has_value(); }

private:
    std::optional<Table> table_;
};

// Gathers the writes to a table and sends them in runs, each read again and written under one short
// lock. Only the fields that the batch changed are written, and a field that another desktop changed
// meanwhile keeps that desktop's value. Appends are gathered too while a TableLock is held.
// What was not committed is dropped when the batch ends. A batch inside another joins it: only the
// outer one commits or drops. Until then look-ups do not read the file again.
class WriteBatch {
public:
    explicit WriteBatch(Table table);
    // For a change of this record alone, such as a typed cell's, which reads it again now: whatever
    // other desktops wrote meanwhile, only the record is read, not the table.
    explicit WriteBatch(const Record& record);
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;

    void commit(); // writes and syncs; the batch goes on
    // Writes, and leaves the disk to take the writes in its time, as a single edit does: for a change
    // that must reach the file whole, but not wait for the disk each time the user moves on.
    void commitUnsynced();
    // Forgets what the batch set in that record, which reads again as the file holds it. Inside
    // another batch, what that one set there goes too.
    void drop(const Record& record);

private:
    Table table_;
};

} // namespace tavorin
