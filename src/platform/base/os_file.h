#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>

// The system calls behind `files` and the table engine. Every failure is an Error that names the file.
namespace tavorin {

// What tells one state of a file from another without reading it.
struct FileStamp {
    std::int64_t size = -1;
    std::chrono::nanoseconds written{};
    std::chrono::nanoseconds touched{}; // renaming or removing the file moves this one too

    bool operator==(const FileStamp&) const = default;
};

struct ByteRange {
    std::int64_t start;
    std::int64_t length = 1;
};

enum class LockMode { Shared, Sole };

class OsFile {
public:
    static OsFile openToRead(const QString& path);
    static OsFile openToUpdate(const QString& path); // only to read, where writing is not allowed

    OsFile(OsFile&& other) noexcept;
    OsFile& operator=(OsFile&& other) noexcept;
    ~OsFile();

    const QString& path() const { return path_; }
    bool isStillAtPath() const;
    FileStamp stamp() const;
    void trySetWritten(std::chrono::nanoseconds time) const;

    void read(std::int64_t offset, char* into, std::int64_t length) const; // all of it, or an Error
    QByteArray read(std::int64_t offset, std::int64_t length) const;
    // Into pieces that follow each other in the file, in one step where the system allows.
    void read(std::int64_t offset, std::span<const std::span<char>> pieces) const;
    // What the reads of every file have brought in since the program started: what a step costs.
    static std::int64_t bytesRead();
    void write(std::int64_t offset, QByteArrayView bytes) const;
    // Pieces that follow each other in the file, in one step where the system allows.
    void write(std::int64_t offset, std::span<const QByteArrayView> pieces) const;
    void truncate(std::int64_t size) const;
    void sync() const;

    // Locks belong to this very opening of the file: closing another one leaves them alone, and they
    // end with the process. A lock that cannot be had leaves the range as it was.
    bool tryLock(ByteRange range, LockMode mode) const;
    void unlock(ByteRange range) const noexcept;

    // Closes it on a thread of its own, its locks with it. The last closing of a file that is gone
    // from its folder frees its room on the disk, which takes a while for a large one.
    static void closeAside(OsFile file) noexcept;

private:
    friend class StagedFile;
    OsFile(int descriptor, QString path) : descriptor_{descriptor}, path_{std::move(path)} {}

    [[noreturn]] void failToWrite(const char* action) const;

    int descriptor_;
    QString path_;
    int cannotWrite_ = 0; // why it was opened only to read
};

// A file that is written beside its target and takes the target's name only when it is whole. While
// it is written, it is locked; one that a killed program left behind is unlocked, and is removed by
// the next program that starts in its folder or stages a file there.
class StagedFile {
public:
    explicit StagedFile(const QString& target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;

    OsFile& file() { return file_; }
    void append(QByteArrayView bytes);

    void replaceTarget();
    bool createTarget(); // false when the name is taken

    // Each takes its target's place as `replaceTarget` does, but none is renamed before all are
    // synced, and each folder is synced once at the end.
    static void replaceTargets(std::span<StagedFile* const> staged);

    // Its draft while it is written; empty once it has taken its target's place.
    const QString& draft() const { return temporary_; }

    static void removeAbandoned(const QString& folder, const QStringList& alsoNamed = {});

private:
    static void sweepOnce(const QString& folder);

    QString temporary_;
    OsFile file_;
    std::int64_t size_ = 0;
    std::int64_t startedOut_ = 0; // the bytes before it are on their way to the disk
};

// A folder for files on their way elsewhere, made inside `parent` and removed with all that it holds
// when the object goes. A staged file beside it holds its lock while it is used; one that a killed
// program left behind is removed by the next program that starts in its parent or stages there, as
// staged files are.
class StagingFolder {
public:
    explicit StagingFolder(const QString& parent);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;

    const QString& path() const { return path_; }
    QString path(const QString& name) const { return path_ + u'/' + name; }

private:
    StagedFile lock_;
    QString path_;
};

namespace os {

// Why a step on a file failed, from the system's error number, worded for a message.
QString reasonFor(int code);

void rename(const QString& from, const QString& to);
void remove(const QString& path);
void makeFolder(const QString& path);

// Removes the staged files and staging folders of the folder whose writer has gone: nobody holds
// their lock. Files whose names match a pattern of `alsoNamed` count as staged files too.
void removeAbandonedStagedFiles(const QString& folder, const QStringList& alsoNamed = {});

// Sets what is called ahead of each step that changes a file, and ahead of each write of records
// before it locks them, and gives back what was set before. The hook may throw; if it throws
// DiskFull ahead of a write, half of the bytes reach the file and the write fails as it does on a
// full disk. If it throws ReadOnly, nothing is done and the step fails as it does on a read-only
// medium. Either failure is a WriteRefused.
enum class Step {
    Change, // a system call that changes the file
    Lock,   // a write of records is about to lock them: until then another desktop may write there
};
using StepHook = std::function<void(const QString& path, Step step)>;
StepHook exchangeStepHook(StepHook hook);
// Tells the hook that the records of a write of `path` are about to be locked.
void beforeLocking(const QString& path);
struct DiskFull {};
struct ReadOnly {};

} // namespace os

} // namespace tavorin
