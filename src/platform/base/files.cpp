/*
 * Finds, reads and replaces whole files by path. A path may use either slash and any case, and
 * resolve matches it step by step against the names on the disk. Writes and copies are gathered by
 * Replacements as staged files, and finish moves them over their targets, so a single write is
 * just a group of one. StepWatch swaps a hook in for the calling thread and puts the earlier one
 * back when it goes.
 */
#include "platform/base/files.h"

#include "platform/base/error.h"
#include "platform/base/os_file.h"

#include <QDir>
#include <QDirIterator>

namespace tavorin::files {

namespace {

QString spellingIn(const QString& folder, const QString& name)
{
    // An exact spelling wins at once, so the folder is listed only when there is none.
    if (exists(folder + u'/' + name))
        return name;
    // Of several spellings, the first in the order of names. The folder is not sorted for it: a data
    // folder holds hundreds of files, and this is asked for each table that is opened.
    std::optional<QString> first;
    for (QDirIterator entries{folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot};
         entries.hasNext();) {
        entries.next();
        const QString entry = entries.fileName();
        // With TABLA.DAT and Tabla.dat on the disk, a request for tabla.dat gives TABLA.DAT, as
        // capitals sort first.
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (!first || entry < *first))
            first = entry;
    }
    return first.value_or(name);
}

bool isForbiddenInNames(QChar c)
{
    return c.category() == QChar::Other_Control || QStringView{u"/\\:*?\"<>|"}.contains(c);
}

} // namespace

QString native(const QString& path)
{
    return QDir::toNativeSeparators(QString{path}.replace(u'\\', u'/'));
}

QString resolve(const QString& folder, const QString& relative)
{
    // An empty folder means the current one: "a\b" is looked up as ./a and then as ./a/b, each
    // step under the spelling found for the one before.
    QString path = folder.isEmpty() ? "." : folder;
    for (const QString& step : QString{relative}.replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts)) {
        const QString name = spellingIn(path, step);
        path += path.endsWith(u'/') ? name : u'/' + name;
    }
    return path;
}

bool isPlainName(const QString& name)
{
    // Names of only dots and spaces fail: for ".." 2 < 2 is false, and for an empty name 0 < 0 is.
    return name.count(u'.') + name.count(u' ') < name.size()
           && std::ranges::none_of(name, isForbiddenInNames);
}

QString plainName(const QString& text)
{
    QString name = text.trimmed();
    std::ranges::replace_if(name, isForbiddenInNames, QChar{u'_'});
    // "a/b" becomes "a_b", while ".." has nothing to replace, is still not plain and becomes "_".
    return isPlainName(name) ? name : "_";
}

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

QStringList namesIn(const QString& folder)
{
    return QDir{folder}.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QByteArray read(const QString& path)
{
    const OsFile file = OsFile::openToRead(path);
    return file.read(0, file.stamp().size);
}

void write(const QString& path, QByteArrayView contents)
{
    Replacements replacement;
    replacement.write(path, contents);
    replacement.finish();
}

void copy(const QString& from, const QString& to)
{
    Replacements replacement;
    replacement.copy(from, to);
    replacement.finish();
}

namespace {

void copyFolderInto(const QString& from, const QString& to, Replacements& copies)
{
    // A missing folder would list as empty and pass for a finished copy, hence the check.
    const QDir source{from};
    if (!source.exists() || !source.isReadable())
        throw Error{QString{"No se pudo leer la carpeta %1."}.arg(from), ErrorCode::FileMissing};

    // Listed first, in case the copy is made inside the folder itself.
    const QStringList folders = source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    makeFolder(to);
    for (const QString& name : source.entryList(QDir::Files | QDir::Hidden))
        copies.copy(source.filePath(name), resolve(to, name));
    for (const QString& name : folders) {
        // The target may have stood inside the source before the listing; entering it would copy
        // the copy into itself.
        if (QFileInfo{source.filePath(name)} != QFileInfo{to})
            copyFolderInto(source.filePath(name), resolve(to, name), copies);
    }
}

} // namespace

void copyFolder(const QString& from, const QString& to)
{
    Replacements copies;
    copyFolderInto(from, to, copies);
    copies.finish();
}

Replacements::Replacements() = default;
Replacements::~Replacements() = default;

StagedFile& Replacements::stage(const QString& path)
{
    // Each waiting file holds a descriptor of its own, and the system gives a program only so many.
    constexpr std::size_t mostWaiting = 64;
    // The 65th file makes the first 64 take their places, so a larger group is not replaced as
    // one.
    if (staged_.size() >= mostWaiting)
        finish();
    return *staged_.emplace_back(std::make_unique<StagedFile>(path));
}

void Replacements::write(const QString& path, QByteArrayView contents)
{
    stage(path).append(contents);
}

void Replacements::copy(const QString& from, const QString& to)
{
    constexpr std::int64_t piece = 1 << 20;
    // Opened before anything is staged, so a missing source adds nothing to the group. A file of
    // 2.5 MiB then passes through memory as 1, 1 and 0.5 MiB.
    const OsFile source = OsFile::openToRead(from);
    const std::int64_t size = source.stamp().size;
    StagedFile& staged = stage(to);
    for (std::int64_t offset = 0; offset < size; offset += piece)
        staged.append(source.read(offset, std::min(piece, size - offset)));
}

void Replacements::finish()
{
    std::vector<StagedFile*> waiting;
    for (const auto& staged : staged_)
        waiting.push_back(staged.get());
    // If this throws, the group keeps its files, and those not yet moved are deleted along with
    // it.
    StagedFile::replaceTargets(waiting);
    staged_.clear();
}

void rename(const QString& from, const QString& to)
{
    os::rename(from, to);
}

void remove(const QString& path)
{
    os::remove(path);
}

void makeFolder(const QString& path)
{
    const QFileInfo folder{QDir::cleanPath(path)};
    if (folder.isDir())
        return;
    // Parents are made from the top down; the root is its own parent, which ends the recursion.
    if (!exists(folder.path()) && folder.path() != folder.filePath())
        makeFolder(folder.path());
    os::makeFolder(path);
}

StepWatch::StepWatch(std::function<void(const QString& path)> before)
    : StepWatch{[before = std::move(before)](const QString& path, os::Step step) {
          if (step == os::Step::Change)
              before(path);
      }}
{}

StepWatch::StepWatch(std::function<void(const QString& path, os::Step step)> before)
    : outer_{os::exchangeStepHook(std::move(before))}
{}

// Nested watches must go in reverse order, on the thread that made them, or a hook that is over
// comes back.
StepWatch::~StepWatch()
{
    os::exchangeStepHook(std::move(outer_));
}

} // namespace tavorin::files
