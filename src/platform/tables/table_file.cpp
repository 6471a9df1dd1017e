#include "platform/tables/table_file.h"

#include "platform/base/error.h"

#include <thread>

namespace tavorin {

namespace {

using namespace std::chrono_literals;

// Other programs lock the header and the records at one of two places far past the data, depending
// on their age. We take both.
constexpr std::int64_t newerLocks = 0x7FFFFFFE;
constexpr std::int64_t olderLocks = 0x40000000;

// These two are ours alone. Every desktop shares the first for as long as it has the table open,
// and takes the second for each read or write.
constexpr ByteRange presence{0x7FFFFFFF};
constexpr ByteRange turn{0x80000001};

constexpr auto longestWait = 30s;
constexpr auto coarsestFileClock = 2s;

Error busy(const QString& path, std::source_location where = std::source_location::current())
{
    return Error{QString{"El archivo %1 está en uso por otro usuario."}.arg(path), ErrorCode::FileBusy,
                 where};
}

void waitFor(const OsFile& file, ByteRange range, LockMode mode)
{
    const auto deadline = std::chrono::steady_clock::now() + longestWait;
    for (auto pause = 50us; !file.tryLock(range, mode); pause = std::min(2 * pause, 2000us)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw busy(file.path());
        std::this_thread::sleep_for(pause);
    }
}

void lockHeaderOf(const OsFile& file)
{
    waitFor(file, {newerLocks}, LockMode::Sole);
    try {
        waitFor(file, {olderLocks}, LockMode::Sole);
    } catch (const Error&) {
        file.unlock({newerLocks});
        throw;
    }
}

// The file may be replaced between opening and locking it; then the new one is the table.
OsFile enter(const QString& path, LockMode mode)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        OsFile file = OsFile::openToUpdate(path);
        if (!file.tryLock(presence, mode))
            break;
        if (file.isStillAtPath())
            return file;
    }
    throw busy(path);
}

} // namespace

RangeLock::RangeLock(const OsFile& file, ByteRange range, LockMode mode) : file_{file}, range_{range}
{
    waitFor(file, range, mode);
}

// A lock belongs to the opening of the file, so taking it again inside would change its mode, and
// letting go of the inner one would let go of both.
class TableFile::Turn {
public:
    Turn(const TableFile& file, LockMode mode) : file_{file}
    {
        if (file_.turns_ == 0)
            lock_.emplace(file_.file_, turn, mode);
        ++file_.turns_;
    }
    ~Turn() { --file_.turns_; }
    Turn(const Turn&) = delete;

private:
    const TableFile& file_;
    std::optional<RangeLock> lock_;
};

TableFile::TableFile(const QString& path) : file_{enter(path, LockMode::Shared)} {}

// The records go in windows, and the header, whose count is known only at the end, goes first and
// again last.
int TableFile::stage(StagedFile& staged, const Structure& structure, const Records& records)
{
    constexpr qsizetype windowSize = 1 << 20;
    staged.append(structure.header(0));
    // Its room is taken once: it is emptied, never let go, between windows.
    QByteArray window;
    window.reserve(windowSize + structure.recordLength() + 1);
    int count = 0;
    records([&](const char* record) {
        window.append(record, structure.recordLength());
        ++count;
        if (window.size() >= windowSize) {
            staged.append(window);
            window.resize(0);
        }
    });
    if (count > 0) {
        staged.append(window.append(endOfFileMark));
        staged.file().write(0, structure.header(count));
    }
    return count;
}

bool TableFile::tryExclusive()
{
    return exclusive_ = file_.tryLock(presence, LockMode::Sole);
}

void TableFile::share() noexcept
{
    exclusive_ = false;
    try {
        file_.tryLock(presence, LockMode::Shared);
    } catch (const Error&) {
        // The share is gone, and the lock with it. The next use of the table says so.
    }
}

void TableFile::lockHeader()
{
    lockHeaderOf(file_);
    headerLocked_ = true;
}

void TableFile::unlockHeader() noexcept
{
    file_.unlock({olderLocks});
    file_.unlock({newerLocks});
    headerLocked_ = false;
}

int TableFile::replace(const Structure& structure, const Records& records)
{
    return replace(structure, records, {}, {}).first;
}

std::pair<int, bool> TableFile::replace(const Structure& structure, const Records& records,
                                        const std::function<bool()>& unchanged,
                                        const std::function<void()>& beforeReplacing)
{
    StagedFile staged{path()};
    waitFor(staged.file(), presence, LockMode::Sole);
    if (headerLocked_)
        lockHeaderOf(staged.file());
    const int count = stage(staged, structure, records);
    carryCountersOver(staged.file(), structure);
    if (unchanged && unchanged() && holdsAsStaged(staged.file(), structure, count)) {
        write([&] { file_.write(Structure::changeOffset, staged.file().read(Structure::changeOffset, 3)); });
        return {count, false};
    }
    if (beforeReplacing)
        beforeReplacing();
    staged.replaceTarget();
    takeOver(std::move(staged.file()));
    remember(file_.stamp());
    return {count, true};
}

// Whether the file has the staged bytes, the day of the last change apart, given that it has the
// same records: the header and what follows the records are compared.
bool TableFile::holdsAsStaged(const OsFile& staged, const Structure& structure, int count) const
{
    const std::int64_t size = staged.stamp().size;
    const std::int64_t end = count > 0 ? structure.offsetOf(count + 1) : structure.headerLength();
    if (file_.stamp().size != size || end > size)
        return false;
    const auto headerOf = [&](const OsFile& file) {
        QByteArray header = file.read(0, structure.headerLength());
        header.replace(Structure::changeOffset, 3, QByteArray(3, '\0'));
        return header;
    };
    return headerOf(file_) == headerOf(staged) && file_.read(end, size - end) == staged.read(end, size - end);
}

void TableFile::reopen()
{
    OsFile file = enter(path(), exclusive_ ? LockMode::Sole : LockMode::Shared);
    if (headerLocked_)
        lockHeaderOf(file);
    takeOver(std::move(file));
}

void TableFile::takeOver(OsFile file)
{
    std::swap(file_, file);
    // The file that it takes the place of is gone from the folder.
    OsFile::closeAside(std::move(file));
    forgetStamp();
}

bool TableFile::hasNews() const
{
    return file_.stamp() != known_ || (recheckAt_ && Clock::now() >= *recheckAt_);
}

void TableFile::readWhole(const std::function<void()>& read)
{
    const Turn lock{*this, LockMode::Shared};
    const FileStamp stamp = file_.stamp();
    const auto started = Clock::now();
    read();
    remember(stamp);

    // The margin allows for a server whose clock is behind ours.
    const bool longAgo = stamp.written < std::chrono::system_clock::now().time_since_epoch() - 1h;
    recheckAt_ = longAgo || started >= settledAt_ ? std::nullopt : std::optional{settledAt_};
}

bool TableFile::settle(const std::function<void()>& read) const
{
    const Turn lock{*this, LockMode::Shared};
    if (!mayBeSettled())
        return false;
    read();
    recheckAt_.reset();
    return true;
}

void TableFile::readPart(const std::function<void()>& read) const
{
    const Turn lock{*this, LockMode::Shared};
    read();
}

void TableFile::write(const std::function<void()>& write)
{
    const Turn lock{*this, LockMode::Sole};
    const FileStamp before = file_.stamp();
    const bool wasKnown = before == known_;
    if (!wasKnown && !file_.isStillAtPath())
        throw Error{QString{"El archivo %1 fue reemplazado o borrado."}.arg(path()), ErrorCode::FileMissing};

    forgetStamp();
    write();
    if (const FileStamp after = stampAfter(before); wasKnown)
        remember(after);
}

void TableFile::write(const Structure& structure, RecordImage::Run run, const std::function<void()>& write)
{
    os::beforeLocking(path());
    const RangeLock newer{file_, {newerLocks - (run.first + run.count - 1), run.count}};
    const RangeLock older{file_,
                          {olderLocks + structure.offsetOf(run.first),
                           std::int64_t{run.count - 1} * structure.recordLength() + 1}};
    this->write(write);
}

// Two writes within one tick of the file's clock would look like one to the other desktops, so the
// second moves the file's time on by hand.
FileStamp TableFile::stampAfter(const FileStamp& before) const
{
    const FileStamp after = file_.stamp();
    if (after.written > before.written || after.written < before.written - coarsestFileClock)
        return after;
    file_.trySetWritten(before.written + 1us);
    return file_.stamp();
}

void TableFile::remember(const FileStamp& stamp)
{
    if (std::exchange(known_, stamp) == stamp)
        return;
    settledAt_ = Clock::now() + coarsestFileClock;
    recheckAt_ = recheckAt_.value_or(settledAt_);
}

} // namespace tavorin
