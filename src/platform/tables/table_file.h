#pragma once

#include "platform/base/os_file.h"
#include "platform/tables/record_image.h"
#include "platform/tables/structure.h"

namespace tavorin {

// Holds a range of a file for a moment. It waits for its turn; an Error when that never comes.
class RangeLock {
public:
    RangeLock(const OsFile& file, ByteRange range, LockMode mode = LockMode::Sole);
    ~RangeLock() { file_.unlock(range_); }
    RangeLock(const RangeLock&) = delete;

private:
    const OsFile& file_;
    ByteRange range_;
};

// An open .dbf file as the desktops share it: who may use it when, and whether another wrote to it.
class TableFile {
    using Clock = std::chrono::steady_clock;

public:
    explicit TableFile(const QString& path);

    // Hands each record of a table that is being written whole to `take`, in order.
    using Records = std::function<void(const std::function<void(const char* record)>& take)>;

    // Each gives the number of records written.
    static int stage(StagedFile& staged, const Structure& structure, const Records& records);

    const OsFile& os() const { return file_; }
    const QString& path() const { return file_.path(); }

    bool tryExclusive();
    void share() noexcept;
    void lockHeader();
    void unlockHeader() noexcept;

    // Each puts another file in this one's place, with the locks that we hold already on it.
    int replace(const Structure& structure, const Records& records);
    // Unless `unchanged` says, once they are staged, that the records are those of the file: then the
    // staged file has the same bytes but for the day of the last change, which alone is written into
    // this one. The count, and whether the file was replaced.
    std::pair<int, bool> replace(const Structure& structure, const Records& records,
                                 const std::function<bool()>& unchanged,
                                 const std::function<void()>& beforeReplacing);
    void reopen();

    // Whether the file may hold something that we have not read. A write by another program within
    // the same tick of the file's clock leaves no trace, so a fresh stamp stays in doubt, and the
    // file is read once more when that tick is surely over.
    bool hasNews() const;
    bool isInDoubt() const { return recheckAt_.has_value(); }
    // Once the tick is surely over and the stamp is still the one we know: runs `read`, which takes in
    // again what was read within the tick, while no desktop writes, and the file is in doubt no more.
    // False, and nothing run, otherwise.
    bool settle(const std::function<void()>& read) const;
    bool mayBeSettled() const { return recheckAt_ && Clock::now() >= *recheckAt_ && file_.stamp() == known_; }
    void forgetStamp() { known_ = {}; }

    // Runs `read` while no desktop writes. What the file holds then counts as read.
    void readWhole(const std::function<void()>& read);
    void readPart(const std::function<void()>& read) const;

    // Runs `write` while no other desktop reads or writes, and no other program holds the records.
    // A read or write inside another one needs no turn of its own.
    void write(const std::function<void()>& write);
    void write(const Structure& structure, RecordImage::Run run, const std::function<void()>& write);

private:
    class Turn;

    void takeOver(OsFile file);
    void carryCountersOver(const OsFile& staged, const Structure& structure) const;
    bool holdsAsStaged(const OsFile& staged, const Structure& structure, int count) const;
    FileStamp stampAfter(const FileStamp& before) const;
    void remember(const FileStamp& stamp);

    OsFile file_;
    bool exclusive_ = false;
    bool headerLocked_ = false;
    mutable int turns_ = 0; // our reads and writes under way
    FileStamp known_;
    Clock::time_point settledAt_;
    mutable std::optional<Clock::time_point> recheckAt_;
};

} // namespace tavorin
