/*
 * Wraps the system calls for reading, writing, locking and replacing files, and turns their error
 * numbers into exceptions with Spanish texts. New contents go into a hidden staged file beside the
 * target, which is synced, renamed over it and made lasting by a sync of the folder. A lock held
 * on the staged file tells other programs that its maker is alive; the first staging in a folder
 * clears away those that nobody holds. Steps that change the disk first pass through a hook of the
 * calling thread, which can make them fail as a full or read-only disk would.
 */
#include "platform/base/os_file.h"

#include "platform/base/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <sys/uio.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tavorin {

namespace {

// One for each thread, so a hook sees only the steps of the thread that set it.
thread_local os::StepHook stepHook;

// The default reads errno at the call, so no other system call may come between the failure and
// this one.
[[noreturn]] void fail(const char* action, const QString& path, int code = errno,
                       std::source_location where = std::source_location::current());
[[noreturn]] void failToWrite(const char* action, const QString& path, int code = errno,
                              std::source_location where = std::source_location::current());

// What the hook says of the step ahead: 0 to go on, else the error of the medium from here on.
int beforeWrite(const QString& path)
{
    // Only these two exceptions stand for an error of the disk; whatever else the hook throws goes
    // on to the caller.
    try {
        if (stepHook)
            stepHook(path, os::Step::Change);
        return 0;
    } catch (const os::DiskFull&) {
        return ENOSPC;
    } catch (const os::ReadOnly&) {
        return EROFS;
    }
}

void beforeStep(const QString& path)
{
    if (const int refusal = beforeWrite(path))
        failToWrite("escribir", path, refusal);
}

// Whoever makes a staged file holds this range for as long as the file is a draft. A sweep that
// gets the lock knows that the maker is gone.
constexpr ByteRange stagingLock{0};
// The leading dot hides these files, so listings without QDir::Hidden, such as files::namesIn,
// pass over them.
constexpr auto stagedPrefix = ".tavorin-", stagedSuffix = ".tmp";
constexpr auto folderSuffix = ".d"; // a staging folder is named as the staged file that holds its lock

} // namespace

// The system's own texts are in the desktop's language, if in any; the user reads these.
QString os::reasonFor(int code)
{
    switch (code) {
    case ENOENT: return "no existe el archivo o su carpeta";
    case EACCES:
    case EPERM:
    // A write through a descriptor opened only to read gives this number, which to the user is a
    // matter of permission.
    case EBADF: return "no hay permiso";
    case EROFS: return "la unidad es de solo lectura";
    case ENOSPC:
    case EDQUOT: return "no queda espacio en el disco";
    case EEXIST: return "ya existe un archivo con ese nombre";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case EISDIR: return "es una carpeta";
    case ENOTEMPTY: return "la carpeta no está vacía";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    case ELOOP: return "la ruta pasa por demasiados enlaces";
    case EBUSY:
    case ETXTBSY: return "está en uso";
    case EAGAIN: return "otro programa lo tiene bloqueado";
    case EIO: return "falló el disco al leer o escribir";
    case EXDEV: return "está en otra unidad";
    case EMFILE:
    case ENFILE: return "hay demasiados archivos abiertos";
    case ENOMEM: return "no queda memoria";
    case EFBIG: return "el archivo es demasiado grande";
    case EMLINK: return "la carpeta no admite más entradas";
    case ENOLCK: return "la unidad no admite bloqueos";
    case EINVAL:
    case ENOTSUP: return "la unidad no admite esta operación";
    case ESTALE:
    case ENODEV:
    case ENXIO: return "la unidad ya no está disponible";
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
    case ECONNABORTED: return "la unidad de red no responde";
    default: return QString{"error del sistema número %1"}.arg(code);
    }
}

namespace {

void fail(const char* action, const QString& path, int code, std::source_location where)
{
    // Only ENOENT gets a code of its own, so that callers can tell a missing file from one that
    // failed.
    throw Error{QString{"No se pudo %1 %2: %3."}.arg(action, path, os::reasonFor(code)),
                code == ENOENT ? ErrorCode::FileMissing : ErrorCode::InputOutput, where};
}

// These hold for the whole medium and become WriteRefused. Others, such as EIO or EBUSY, may
// concern one file and stay a plain Error.
bool refusedByTheMedium(int code)
{
    return code == EROFS || code == EACCES || code == EPERM || code == ENOSPC || code == EDQUOT;
}

void failToWrite(const char* action, const QString& path, int code, std::source_location where)
{
    if (!refusedByTheMedium(code))
        fail(action, path, code, where);
    const QString reason = os::reasonFor(code);
    throw WriteRefused{QString{"No se pudo %1 %2: %3."}.arg(action, path, reason), path, reason, where};
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Without O_NONBLOCK, a named pipe in a file's place would hang the program.
int openPath(const QString& path, int flags)
{
    return ::open(native(path).constData(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
}

std::chrono::nanoseconds sinceEpoch(const timespec& time)
{
    // Nanoseconds in 64 bits reach about 9.22e18. The limit gives 9e18, which leaves room for
    // tv_nsec, so an absurd time on the disk is cut short instead of overflowing.
    constexpr std::int64_t limit = 9'000'000'000;
    return std::chrono::seconds{std::clamp<std::int64_t>(time.tv_sec, -limit, limit)}
           + std::chrono::nanoseconds{time.tv_nsec};
}

// The lock belongs to this opening of the file, not to the process: a second opening in the same
// program conflicts with it, and closing that one does not release it. The call does not wait; a
// range held elsewhere fails at once.
int setLock(int descriptor, ByteRange range, short type)
{
    struct flock lock = {.l_type = type, .l_whence = SEEK_SET, .l_start = range.start, .l_len = range.length};
    return ::fcntl(descriptor, F_OFD_SETLK, &lock);
}

// Makes a new name last. Some network shares cannot sync a folder, and the name is in place by now.
void syncFolder(const QString& path)
{
    // Failures are passed over here, both of the opening and of the sync.
    const int folder = openPath(path, O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void syncFolderOf(const QString& path)
{
    syncFolder(QFileInfo{path}.path());
}

// The rename swaps the name in one step, so a reader finds the old file or the new one. It does
// not sync the folder; callers do that, once for several files if they can.
void renameInPlace(const QString& from, const QString& to)
{
    beforeStep(to);
    if (::rename(native(from).constData(), native(to).constData()) != 0)
        failToWrite("reemplazar", to);
}

} // namespace

OsFile OsFile::openToRead(const QString& path)
{
    const int descriptor = openPath(path, O_RDONLY);
    if (descriptor < 0)
        fail("abrir", path);
    // Owns the descriptor before the check, so that the throw below closes it. The check also
    // turns away folders and pipes, which can be opened to read.
    OsFile file{descriptor, path};
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        throw Error{QString{"%1 no es un archivo."}.arg(path), ErrorCode::InputOutput};
    return file;
}

OsFile OsFile::openToUpdate(const QString& path)
{
    const int descriptor = openPath(path, O_RDWR);
    if (descriptor >= 0)
        return {descriptor, path};
    // Kept because openToRead makes system calls of its own that overwrite errno.
    const int refusal = errno;
    if (refusal != EACCES && refusal != EPERM && refusal != EROFS)
        fail("abrir", path);
    // The file can still be read; the first write, or a sole lock, then reports the reason kept
    // here.
    OsFile file = openToRead(path);
    file.cannotWrite_ = refusal;
    return file;
}

// A file opened only to read refuses a write with EBADF; the reason why it could not be opened to
// write is the one that the user can act on.
void OsFile::failToWrite(const char* action) const
{
    tavorin::failToWrite(action, path_, errno == EBADF && cannotWrite_ != 0 ? cannotWrite_ : errno);
}

// The source is left with -1, which its destructor takes for nothing to close.
OsFile::OsFile(OsFile&& other) noexcept
    : descriptor_{std::exchange(other.descriptor_, -1)}, path_{other.path_}, cannotWrite_{other.cannotWrite_}
{}

// The old descriptor passes to the other object and is closed when that one goes, not here.
OsFile& OsFile::operator=(OsFile&& other) noexcept
{
    std::swap(descriptor_, other.descriptor_);
    std::swap(path_, other.path_);
    std::swap(cannotWrite_, other.cannotWrite_);
    return *this;
}

OsFile::~OsFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

// A close can take long, on a network share for instance, so a thread of its own does it and the
// caller goes on.
void OsFile::closeAside(OsFile file) noexcept
{
    if (file.descriptor_ < 0)
        return;
    try {
        std::thread{[descriptor = file.descriptor_] { ::close(descriptor); }}.detach();
        // Given up only once the thread exists. If its start throws, the parameter still owns the
        // descriptor and closes it on the way out.
        file.descriptor_ = -1;
    } catch (const std::system_error&) {
        // Without a thread it closes here.
    }
}

// Compares device and inode. A file that was deleted, or replaced by a rename, stays open here
// while its path leads to another or to none, and the answer is then false.
bool OsFile::isStillAtPath() const
{
    struct stat ours = {};
    struct stat named = {};
    return ::fstat(descriptor_, &ours) == 0 && ::stat(native(path_).constData(), &named) == 0
           && ours.st_dev == named.st_dev && ours.st_ino == named.st_ino;
}

FileStamp OsFile::stamp() const
{
    struct stat status = {};
    if (::fstat(descriptor_, &status) != 0)
        fail("leer", path_);
    return {status.st_size, sinceEpoch(status.st_mtim), sinceEpoch(status.st_ctim)};
}

void OsFile::trySetWritten(std::chrono::nanoseconds time) const
{
    // Rounded down, not toward zero, as the nanoseconds must not be negative: one nanosecond
    // before 1970 becomes second -1 and 999,999,999 nanoseconds. The access time stays as it was,
    // and a refusal is ignored.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const timespec times[] = {{0, UTIME_OMIT}, {seconds.count(), (time - seconds).count()}};
    ::futimens(descriptor_, times);
}

namespace {

// Counts for all files and threads together. Relaxed order is enough, since no other data depends
// on it.
std::atomic<std::int64_t> readSoFar{0};

} // namespace

std::int64_t OsFile::bytesRead()
{
    return readSoFar.load(std::memory_order_relaxed);
}

void OsFile::read(std::int64_t offset, char* into, std::int64_t length) const
{
    // A call may return fewer bytes than asked, so the loop goes on from where it stopped; an
    // interrupted call is repeated. Zero bytes means that the file ends before the range does,
    // which is an error and not a short result.
    for (std::int64_t done = 0; done < length;) {
        const ssize_t got = ::pread(descriptor_, into + done, length - done, offset + done);
        if (got == 0)
            throw Error{QString{"El archivo %1 está incompleto."}.arg(path_), ErrorCode::BadFile};
        if (got > 0) {
            done += got;
            readSoFar.fetch_add(got, std::memory_order_relaxed);
        } else if (errno != EINTR)
            fail("leer", path_);
    }
}

QByteArray OsFile::read(std::int64_t offset, std::int64_t length) const
{
    QByteArray bytes{length, Qt::Uninitialized};
    read(offset, bytes.data(), length);
    return bytes;
}

namespace {

// Moves past the bytes that one step of a vectored read or write took, which may end inside a
// piece; how many that was.
std::int64_t passOver(std::vector<iovec>& vectors, std::size_t& next, ssize_t done)
{
    // An interrupted call arrives as -1, passes over nothing and is repeated by the caller's loop
    // as it was.
    const std::int64_t passed = std::max<ssize_t>(done, 0);
    for (; done > 0 && next < vectors.size();) {
        iovec& piece = vectors[next];
        // With pieces of 4 and 6 bytes and 7 done, the first is used up and next moves to the
        // second, which is left with its last 3 bytes.
        const auto taken = std::min<std::size_t>(piece.iov_len, static_cast<std::size_t>(done));
        piece.iov_base = static_cast<char*>(piece.iov_base) + taken;
        piece.iov_len -= taken;
        done -= static_cast<ssize_t>(taken);
        next += piece.iov_len == 0;
    }
    return passed;
}

} // namespace

void OsFile::read(std::int64_t offset, std::span<const std::span<char>> pieces) const
{
    std::vector<iovec> vectors;
    for (const std::span<char> piece : pieces) {
        // Empty pieces are left out: a call with nothing but empty ones returns 0, which would be
        // taken for the end of the file.
        if (!piece.empty())
            vectors.push_back({piece.data(), piece.size()});
    }
    for (std::size_t next = 0; next < vectors.size();) {
        // One call takes at most IOV_MAX pieces. With a limit of 1024, 2500 pieces need at least
        // three calls.
        const int count = static_cast<int>(std::min<std::size_t>(vectors.size() - next, IOV_MAX));
        const ssize_t got = ::preadv(descriptor_, vectors.data() + next, count, offset);
        if (got == 0)
            throw Error{QString{"El archivo %1 está incompleto."}.arg(path_), ErrorCode::BadFile};
        if (got < 0 && errno != EINTR)
            fail("leer", path_);
        // What a short read left goes on in the next step.
        const std::int64_t passed = passOver(vectors, next, got);
        readSoFar.fetch_add(passed, std::memory_order_relaxed);
        offset += passed;
    }
}

void OsFile::write(std::int64_t offset, QByteArrayView bytes) const
{
    for (std::int64_t done = 0; done < bytes.size();) {
        // Asked before each call, so a hook can also stop a write that has gone halfway.
        if (const int refusal = beforeWrite(path_)) {
            // A disk that fills up may take part of a write before it refuses. So half of the rest
            // is really written, 5 bytes of 10, and the caller meets a torn record.
            if (refusal == ENOSPC)
                std::ignore =
                    ::pwrite(descriptor_, bytes.data() + done, (bytes.size() - done) / 2, offset + done);
            // The free function, with the hook's own number; the member of that name would read
            // errno, which says nothing of this refusal.
            tavorin::failToWrite("escribir", path_, refusal);
        }
        const ssize_t put = ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done, offset + done);
        if (put >= 0)
            done += put;
        else if (errno != EINTR)
            failToWrite("escribir");
    }
}

void OsFile::write(std::int64_t offset, std::span<const QByteArrayView> pieces) const
{
    std::vector<iovec> vectors;
    for (const QByteArrayView piece : pieces) {
        // A call with only empty pieces would write 0 bytes, move nothing forward and repeat
        // without end.
        if (!piece.isEmpty())
            vectors.push_back({const_cast<char*>(piece.data()), static_cast<std::size_t>(piece.size())});
    }
    for (std::size_t next = 0; next < vectors.size();) {
        const int count = static_cast<int>(std::min<std::size_t>(vectors.size() - next, IOV_MAX));
        if (const int refusal = beforeWrite(path_)) {
            const iovec& first = vectors[next];
            // Here the torn part is half of the first piece that is still waiting; the pieces
            // after it are not touched.
            if (refusal == ENOSPC)
                std::ignore = ::pwrite(descriptor_, first.iov_base, first.iov_len / 2, offset);
            tavorin::failToWrite("escribir", path_, refusal);
        }
        const ssize_t put = ::pwritev(descriptor_, vectors.data() + next, count, offset);
        if (put < 0 && errno != EINTR)
            failToWrite("escribir");
        // What a short write left goes on in the next step.
        offset += passOver(vectors, next, put);
    }
}

void OsFile::truncate(std::int64_t size) const
{
    // Refused by the hook, the file keeps its size.
    beforeStep(path_);
    if (::ftruncate(descriptor_, size) != 0)
        failToWrite("escribir");
}

void OsFile::sync() const
{
    beforeStep(path_);
    if (::fsync(descriptor_) != 0)
        failToWrite("guardar");
}

// False means that another holds the range, or that a signal interrupted the call; the caller may
// try again. Anything else that goes wrong throws.
bool OsFile::tryLock(ByteRange range, LockMode mode) const
{
    if (setLock(descriptor_, range, mode == LockMode::Sole ? F_WRLCK : F_RDLCK) == 0)
        return true;
    // Only a file open to write takes a sole lock.
    if (errno == EBADF && mode == LockMode::Sole && cannotWrite_ != 0)
        failToWrite("bloquear");
    if (errno != EAGAIN && errno != EACCES && errno != EINTR)
        fail("bloquear", path_);
    return false;
}

void OsFile::unlock(ByteRange range) const noexcept
{
    // The result is not looked at; closing the last descriptor of this opening releases the lock
    // as well.
    setLock(descriptor_, range, F_UNLCK);
}

// The file_ member carries the path of the target but the descriptor of the draft, so that errors
// name the file the user knows. Its -1 keeps the loop below going until a draft is made, locked
// and still in place.
StagedFile::StagedFile(const QString& target) : file_{-1, target}
{
    const QString folder = QFileInfo{target}.path();
    sweepOnce(folder);
    beforeStep(target);
    // Another program that is clearing away abandoned files may have taken this one between its
    // creation and our lock: then there is a new one.
    for (int attempt = 0; file_.descriptor_ < 0; ++attempt) {
        // The random name sits in the target's own folder, since a rename cannot cross to another
        // file system.
        temporary_ = QString{"%1/%2%3%4"}.arg(folder, stagedPrefix,
                                              QString::number(QRandomGenerator::system()->generate64(), 36),
                                              stagedSuffix);
        // O_EXCL refuses a name that exists, so a draft never opens the file of another.
        const int descriptor = openPath(temporary_, O_RDWR | O_CREAT | O_EXCL);
        if (descriptor < 0)
            failToWrite("crear", target);
        OsFile created{descriptor, temporary_};
        // The lock alone does not prove enough: a sweep may have locked, deleted and let go of the
        // file just before. Then our lock is on a file without a name, and only the look at the
        // path shows it.
        if (created.tryLock(stagingLock, LockMode::Sole) && created.isStillAtPath())
            std::swap(file_.descriptor_, created.descriptor_);
        else if (attempt == 10)
            fail("crear", target, EBUSY);
    }

    // Whoever could use the old file can use the new one, as far as we are allowed to arrange it.
    struct stat old = {};
    if (::stat(native(target).constData(), &old) == 0) {
        // Giving a file to another owner usually needs privileges. When that is refused, -1 leaves
        // the owner alone and only the group is tried.
        if (::fchown(file_.descriptor_, old.st_uid, old.st_gid) != 0)
            std::ignore = ::fchown(file_.descriptor_, static_cast<uid_t>(-1), old.st_gid);
        ::fchmod(file_.descriptor_, old.st_mode & 0777);
    }
}

void StagedFile::sweepOnce(const QString& folder)
{
    static std::mutex guard;
    static std::set<QString> swept;
    // Held during the sweep as well, so a second thread that stages a file waits until it is over.
    const std::lock_guard lock{guard};
    // The absolute path makes "." and the full name of the same folder one entry; insert reports
    // true only the first time.
    if (swept.insert(QFileInfo{folder}.absoluteFilePath()).second)
        os::removeAbandonedStagedFiles(folder);
}

// An empty temporary_ means that the draft has become the target and has no other name. Otherwise
// the draft goes, and the target stays as it was.
StagedFile::~StagedFile()
{
    if (!temporary_.isEmpty())
        ::unlink(native(temporary_).constData());
}

void StagedFile::append(QByteArrayView bytes)
{
    // The size grows only after the write has succeeded, so it is also the offset of the next
    // piece.
    file_.write(size_, bytes);
    size_ += bytes.size();
    // What is written starts on its way to the disk while the rest is made, so that the sync at the
    // end waits only for the last of it. Only a hint: the sync still makes sure.
    constexpr std::int64_t writtenBehind = 4 << 20;
    // Pieces of 1 MiB, as a copy appends them, start the disk at every fourth one.
    if (size_ - startedOut_ >= writtenBehind) {
        ::sync_file_range(file_.descriptor_, startedOut_, size_ - startedOut_, SYNC_FILE_RANGE_WRITE);
        startedOut_ = size_;
    }
}

void StagedFile::replaceTarget()
{
    StagedFile* const self = this;
    replaceTargets({&self, 1});
}

// Puts the draft in place only if the name is free. False means that the target exists and was not
// touched; the draft then goes with this object.
bool StagedFile::createTarget()
{
    // The contents must be on the disk before the name is, or a crash could leave the target empty
    // or cut short.
    file_.sync();
    beforeStep(file_.path());
    const QByteArray from = native(temporary_);
    const QByteArray to = native(file_.path());
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        temporary_.clear();
    else if (errno != EINVAL || ::link(from.constData(), to.constData()) != 0) { // NFS can only link.
        if (errno != EEXIST)
            failToWrite("crear", file_.path());
        return false;
    }
    syncFolderOf(file_.path());
    file_.unlock(stagingLock);
    return true;
}

void StagedFile::replaceTargets(std::span<StagedFile* const> staged)
{
    // All are synced before the first rename, so a disk that fills up now leaves each target as it
    // was. A rename that fails later does not bring back those already replaced.
    for (const StagedFile* file : staged)
        file->file_.sync();
    std::vector<QString> folders;
    for (StagedFile* file : staged) {
        renameInPlace(file->temporary_, file->file_.path());
        file->temporary_.clear();
        // The lock went with the file to its new name and would stay on the target while this
        // object lives.
        file->file_.unlock(stagingLock);
        // Targets a/x, a/y and b/z give two syncs, one of a and one of b.
        if (QString folder = QFileInfo{file->file_.path()}.path();
            std::ranges::find(folders, folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    for (const QString& folder : folders)
        syncFolder(folder);
}

void os::rename(const QString& from, const QString& to)
{
    // The sync comes after the rename, as it is the new entry that has to last.
    renameInPlace(from, to);
    syncFolderOf(to);
}

void os::remove(const QString& path)
{
    beforeStep(path);
    // A file that is already gone counts as removed.
    if (::unlink(native(path).constData()) != 0 && errno != ENOENT)
        failToWrite("borrar", path);
}

void os::makeFolder(const QString& path)
{
    beforeStep(path);
    if (::mkdir(native(path).constData(), 0777) != 0) {
        // Saved before isDir, which may change errno. A folder that exists already, perhaps made
        // by another program a moment ago, is no failure.
        const int code = errno;
        if (!QFileInfo{path}.isDir())
            failToWrite("crear la carpeta", path, code);
    }
}

void os::removeAbandonedStagedFiles(const QString& folder, const QStringList& alsoNamed)
{
    StagedFile::removeAbandoned(folder, alsoNamed);
}

// A folder cannot carry the lock that the sweep looks for, so a staged file beside it does. The
// target name given to that file serves only to choose the parent and to word errors; nothing here
// puts it in place.
StagingFolder::StagingFolder(const QString& parent)
    : lock_{QDir{parent}.absoluteFilePath(".tavorin-carpeta")}, path_{lock_.draft() + folderSuffix}
{
    os::makeFolder(path_);
}

// The members go after this body, so the lock is held until the folder has been emptied and
// removed.
StagingFolder::~StagingFolder()
{
    QDir{path_}.removeRecursively();
}

// Deletes the drafts whose makers are gone. What cannot be opened or locked is left alone, as it
// may still be in use.
void StagedFile::removeAbandoned(const QString& folder, const QStringList& alsoNamed)
{
    // Each folder first, while the file that stands for it is still there to be locked.
    const QStringList folders =
        QDir{folder}.entryList({QString{stagedPrefix} + '*' + stagedSuffix + folderSuffix},
                               QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : folders) {
        // The name without its last two characters is the lock's: .tavorin-x.tmp.d belongs to
        // .tavorin-x.tmp.
        const QString lock = folder + u'/' + name.chopped(std::char_traits<char>::length(folderSuffix));
        const int descriptor = openPath(lock, O_RDWR);
        // Only a lock file that is truly missing marks the folder as abandoned; after any other
        // refusal its state is unknown and it stays.
        if (descriptor < 0 && errno != ENOENT)
            continue;
        // Without its file, the folder was left between the two.
        if (descriptor >= 0) {
            const OsFile staged{descriptor, lock};
            if (!staged.tryLock(stagingLock, LockMode::Sole) || !staged.isStillAtPath())
                continue;
        }
        QDir{folder + u'/' + name}.removeRecursively();
    }

    const QStringList names = QDir{folder}.entryList(
        QStringList{QString{stagedPrefix} + '*' + stagedSuffix} + alsoNamed, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QString path = folder + u'/' + name;
        // Opened to write as well, since a sole lock needs it.
        const int descriptor = openPath(path, O_RDWR);
        if (descriptor < 0)
            continue;
        const OsFile staged{descriptor, path};
        // Deleted while the lock is held, so a maker that comes between finds the range taken, or
        // its file gone, and makes another. The second check keeps this from deleting a new file
        // under the same name.
        if (staged.tryLock(stagingLock, LockMode::Sole) && staged.isStillAtPath())
            ::unlink(native(path).constData());
    }
}

os::StepHook os::exchangeStepHook(StepHook hook)
{
    // The hook before it goes back to the caller, which must keep it to restore it later.
    return std::exchange(stepHook, std::move(hook));
}

void os::beforeLocking(const QString& path)
{
    // What the hook throws here reaches the caller as it is; it is not turned into a disk error as
    // it is before a write.
    if (stepHook)
        stepHook(path, Step::Lock);
}

} // namespace tavorin
