/*
 * Builds zip archives in memory and reads them from disk, both through libzip. Packing adds each
 * file to a buffer that is filled when the handle closes and then copied out. Opening an archive
 * for reading checks it twice: its directory and local headers are parsed by hand over a mapping
 * of the file and compared with what libzip lists, and then every entry's name, kind and size is
 * judged. Only an archive that passes becomes a usable reader, whose checking and extracting share
 * one loop that reads an entry in pieces. Whatever fails is thrown as an error that names the
 * archive.
 */
#include "platform/services/zip_archive.h"

#include "platform/base/error.h"
#include "platform/base/os_file.h"
#include "platform/base/shown_text.h"

#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QtEndian>

#include <sys/stat.h>
#include <zip.h>

namespace tavorin {
namespace {

bool addFile(zip_t* handle, const FileToPack& file, const Packing& packing)
{
    const QByteArray name = file.storedName.toUtf8();
    // A folder has no contents to read; its entry is the name alone.
    if (name.endsWith('/'))
        return zip_dir_add(handle, name, ZIP_FL_ENC_UTF_8) >= 0;

    // This only notes where the contents are. The file is read when packedBytes closes the handle,
    // so most read errors appear there and not here.
    zip_source_t* source = zip_source_file(handle, QFile::encodeName(file.path), 0, -1);
    const zip_int64_t index = source ? zip_file_add(handle, name, source, ZIP_FL_ENC_UTF_8) : -1;
    // Once added, the source belongs to the archive. Only after a failed add is it still ours to
    // free, and freeing null does nothing.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const int method = packing.deflateLevel == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    if (zip_set_file_compression(handle, index, method, packing.deflateLevel) != 0)
        return false;
    // The traditional cipher is the only one that the desktops' own unpackers read.
    return packing.password.isEmpty()
           || zip_file_set_encryption(handle, index, ZIP_EM_TRAD_PKWARE, packing.password.toUtf8()) == 0;
}

std::optional<QByteArray> bytesOf(zip_source_t* source)
{
    // The source has to hold the finished archive, so this is called after zip_close. A short read
    // gives nullopt, not a shortened archive.
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0)
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(status.size), 0);
    const bool whole = zip_source_read(source, bytes.data(), status.size) == bytes.size();
    zip_source_close(source);
    return whole ? std::optional{bytes} : std::nullopt;
}

bool staysInside(const QString& name)
{
    // Backslashes must already be "/", as entryAt makes them, or "\x" would pass as a relative
    // name. Two dots are refused wherever they stand, so "a..b" is turned away as well.
    return !name.isEmpty() && !name.startsWith(u'/') && !name.contains(u':') && !name.contains("..");
}

// What libzip tells in English, as the user reads it in a message box, of an entry.
QString reasonOf(zip_error_t* error)
{
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOPASSWD: return "está cifrado y falta la contraseña";
    case ZIP_ER_WRONGPASSWD: return "no se abre con la contraseña dada";
    case ZIP_ER_ENCRNOTSUPP: return "está cifrado de un modo que no se puede leer";
    case ZIP_ER_COMPNOTSUPP: return "está comprimido de un modo que no se puede leer";
    case ZIP_ER_MEMORY: return "no cabe en la memoria";
    default: return "está dañado";
    }
}

// Why libzip could not pack.
QString packingReasonOf(zip_error_t* error)
{
    // When the system is at fault, libzip's own code tells only which step failed, such as opening
    // or reading; the reason is in the system's error number.
    if (zip_error_system_type(error) == ZIP_ET_SYS)
        return os::reasonFor(zip_error_code_system(error));
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_MEMORY: return "no cabe en la memoria";
    case ZIP_ER_ENCRNOTSUPP: return "no se puede cifrar de ese modo";
    case ZIP_ER_COMPNOTSUPP: return "no se puede comprimir de ese modo";
    case ZIP_ER_CHANGED: return "el archivo cambió mientras se comprimía";
    default:
        return QString{"la biblioteca de compresión dio el error número %1"}.arg(zip_error_code_zip(error));
    }
}

bool isEncrypted(const zip_stat_t& status)
{
    // libzip marks in valid which fields it filled, so the method means nothing until its bit is
    // seen.
    return (status.valid & ZIP_STAT_ENCRYPTION_METHOD) && status.encryption_method != ZIP_EM_NONE;
}

bool isLink(zip_t* handle, quint64 index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(handle, index, 0, &system, &attributes);
    // The upper 16 bits hold the Unix mode: attributes of 0xA1FF0000 give 0xA1FF, whose file type
    // is a link.
    return S_ISLNK(attributes >> 16);
}

// What the central directory and the local header of an entry tell of it. Unpackers that read an
// archive from its start take the local header's word, libzip takes the central one's, so the two
// must tell the same story.
struct Header {
    // A view into the archive's bytes, not a copy: it must not outlive the mapping that
    // isConsistent holds.
    QByteArrayView name;
    quint16 flags = 0;
    quint16 method = 0;
    quint32 crc = 0;
    quint64 packedSize = 0;
    quint64 size = 0;
    // Filled from the central directory only; a local header leaves it 0.
    quint64 localAt = 0;
};

constexpr quint32 centralSignature = 0x02014b50, localSignature = 0x04034b50;
constexpr quint32 endSignature = 0x06054b50, end64Signature = 0x06064b50, locator64Signature = 0x07064b50;
constexpr quint16 zip64Extra = 0x0001, sizesInDescriptor = 0x0008;
// The lengths are those of the fixed parts; names, extras and comments follow them.
constexpr int endLength = 22, locator64Length = 20, end64Length = 56, centralLength = 46, localLength = 30;
// A 32-bit field with this value says that the real one is in the zip64 extra.
constexpr quint32 wide = 0xFFFFFFFF;

// Little-endian fields of a byte range that may end early; every read past its end fails the range.
class Bytes {
public:
    explicit Bytes(QByteArrayView bytes) : bytes_{bytes} {}

    bool has(quint64 at, quint64 length) const
    {
        // Written as a subtraction because at + length could wrap for a huge offset from a damaged
        // archive. With 100 bytes, 20 at 90 fail because only 10 are left.
        return at <= quint64(bytes_.size()) && length <= quint64(bytes_.size()) - at;
    }
    // A read past the end gives 0 and marks the range for good, so callers can read a row of
    // fields and ask whole() once afterwards.
    template <typename Number>
    Number at(quint64 place)
    {
        if (!has(place, sizeof(Number))) {
            whole_ = false;
            return 0;
        }
        return qFromLittleEndian<Number>(bytes_.data() + place);
    }
    QByteArrayView slice(quint64 place, quint64 length)
    {
        if (!has(place, length)) {
            whole_ = false;
            return {};
        }
        return bytes_.sliced(qsizetype(place), qsizetype(length));
    }
    bool whole() const { return whole_; }

private:
    QByteArrayView bytes_;
    bool whole_ = true;
};

// The zip64 values of an entry, each there only where its narrow field says so. A local header holds
// both sizes once it holds either.
void widen(Header& header, QByteArrayView extras, bool local, bool& whole)
{
    Bytes fields{extras};
    // Extras are a chain of records, each with a 2-byte id, a 2-byte length and its data. Other
    // ids are stepped over, and without a zip64 record the narrow values stand.
    for (quint64 at = 0; fields.has(at, 4);) {
        const auto id = fields.at<quint16>(at), length = fields.at<quint16>(at + 2);
        Bytes extra{fields.slice(at + 4, length)};
        if (id == zip64Extra) {
            quint64 place = 0;
            const auto take = [&](quint64& value, bool present) {
                if (present)
                    value = extra.at<quint64>(place);
                // A local record has a place for both sizes even if one of them is not needed; a
                // central record leaves out what is not needed. With only localAt wide, the
                // central value is therefore at 0.
                if (present || local)
                    place += 8;
            };
            // Both are settled before the first take, which overwrites header.size.
            const bool sizeWide = header.size == wide, packedWide = header.packedSize == wide;
            if (sizeWide || packedWide || (!local && header.localAt == wide)) {
                take(header.size, sizeWide);
                take(header.packedSize, packedWide);
                if (!local && header.localAt == wide)
                    header.localAt = extra.at<quint64>(place);
            }
            whole = whole && extra.whole() && fields.whole();
            return;
        }
        at += 4 + length;
    }
}

// Moves at past the name, extras and comment, so that the next call finds the next entry. It stays
// put when the signature is wrong.
std::optional<Header> centralAt(Bytes& archive, quint64& at)
{
    if (archive.at<quint32>(at) != centralSignature)
        return std::nullopt;
    Header header{.flags = archive.at<quint16>(at + 8),
                  .method = archive.at<quint16>(at + 10),
                  .crc = archive.at<quint32>(at + 16),
                  .packedSize = archive.at<quint32>(at + 20),
                  .size = archive.at<quint32>(at + 24),
                  .localAt = archive.at<quint32>(at + 42)};
    const quint64 nameLength = archive.at<quint16>(at + 28), extraLength = archive.at<quint16>(at + 30);
    const quint64 commentLength = archive.at<quint16>(at + 32);
    header.name = archive.slice(at + centralLength, nameLength);
    bool whole = archive.whole();
    widen(header, archive.slice(at + centralLength + nameLength, extraLength), false, whole);
    at += centralLength + nameLength + extraLength + commentLength;
    return whole && archive.whole() ? std::optional{header} : std::nullopt;
}

std::optional<Header> localAt(Bytes& archive, quint64 at)
{
    if (archive.at<quint32>(at) != localSignature)
        return std::nullopt;
    Header header{.flags = archive.at<quint16>(at + 6),
                  .method = archive.at<quint16>(at + 8),
                  .crc = archive.at<quint32>(at + 14),
                  .packedSize = archive.at<quint32>(at + 18),
                  .size = archive.at<quint32>(at + 22)};
    // The local extras may differ in length from the central ones, so both lengths are read again
    // here.
    const quint64 nameLength = archive.at<quint16>(at + 26), extraLength = archive.at<quint16>(at + 28);
    header.name = archive.slice(at + localLength, nameLength);
    bool whole = archive.whole();
    widen(header, archive.slice(at + localLength + nameLength, extraLength), true, whole);
    return whole && archive.whole() ? std::optional{header} : std::nullopt;
}

// With its sizes in a descriptor after the data, a local header may hold 0 for what it did not know.
bool agree(const Header& central, const Header& local)
{
    // With the descriptor flag set, a local checksum of 0 agrees with any central one, but a wrong
    // value other than 0 still does not. Without the flag the two must be equal.
    const auto same = [&](quint64 theirs, quint64 ours) {
        return theirs == ours || ((local.flags & sizesInDescriptor) && theirs == 0);
    };
    return local.name == central.name && local.method == central.method && same(local.crc, central.crc)
           && same(local.packedSize, central.packedSize) && same(local.size, central.size);
}

// Where the central directory starts and how many entries it holds, from the record at the end of
// the archive: the last one whose comment ends with the file, or else the last one.
std::optional<std::pair<quint64, quint64>> centralDirectory(Bytes& archive, quint64 size)
{
    std::optional<quint64> end, last;
    // Searches backwards from the last place where the record fits, over at most the 65535 bytes
    // that a comment can take. In a file of 1000 bytes with a comment of 10, the search starts at
    // 978 and finds the record at 968, as 968 + 22 + 10 is 1000.
    for (quint64 at = size >= endLength ? size - endLength : 0, back = 0;
         size >= endLength && back <= UINT16_MAX && !end; ++back, --at) {
        if (archive.at<quint32>(at) == endSignature) {
            if (at + endLength + archive.at<quint16>(at + 20) == size)
                end = at;
            // Keeps the first signature met, which going backwards is the one nearest the end of
            // the file.
            last = last.value_or(at);
        }
        // Stops before the unsigned position would wrap below 0.
        if (at == 0)
            break;
    }
    end = end ? end : last;
    if (!end)
        return std::nullopt;
    quint64 count = archive.at<quint16>(*end + 10), start = archive.at<quint32>(*end + 16);
    // The full narrow values only hint at zip64. If no locator stands right before the end record
    // they are taken as they are, since an archive may really hold 65535 entries.
    if ((count == UINT16_MAX || start == wide) && *end >= locator64Length
        && archive.at<quint32>(*end - locator64Length) == locator64Signature) {
        const quint64 end64 = archive.at<quint64>(*end - locator64Length + 8);
        if (archive.at<quint32>(end64) != end64Signature || !archive.has(end64, end64Length))
            return std::nullopt;
        count = archive.at<quint64>(end64 + 32);
        start = archive.at<quint64>(end64 + 48);
    }
    return archive.whole() ? std::optional{std::pair{start, count}} : std::nullopt;
}

// Each entry of the central directory, as read by hand, that its local header agrees with. What
// libzip lists must be these very entries.
std::optional<std::vector<Header>> consistentEntries(QByteArrayView bytes)
{
    Bytes archive{bytes};
    const auto directory = centralDirectory(archive, bytes.size());
    // Each entry takes at least 46 bytes of directory, so a file of 1000 bytes cannot hold more
    // than 21. A larger count is refused before the loop.
    if (!directory || directory->second > quint64(bytes.size()) / centralLength)
        return std::nullopt;
    std::vector<Header> entries;
    quint64 at = directory->first;
    for (quint64 number = 0; number < directory->second; ++number) {
        // centralAt moves at on to the next entry.
        const std::optional<Header> central = centralAt(archive, at);
        const std::optional<Header> local = central ? localAt(archive, central->localAt) : std::nullopt;
        if (!local || !agree(*central, *local))
            return std::nullopt;
        entries.push_back(*central);
    }
    return entries;
}

} // namespace

QByteArray packedBytes(const std::vector<FileToPack>& contents, const Packing& packing,
                       const QString& archive)
{
    const auto failure = [&](const QString& reason) {
        return Error{QString{"No se pudo comprimir %1: %2"}.arg(archive, reason), ErrorCode::InputOutput};
    };
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory{
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free};
    zip_t* handle = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    if (!handle)
        throw failure("memoria insuficiente");
    // Closing or discarding the handle gives up its hold on the source. The extra reference keeps
    // the buffer alive for bytesOf, and the pointer above releases it at the end.
    zip_source_keep(memory.get());
    // Covers every throw until zip_close succeeds. A failed close leaves the handle open, so it is
    // still to be discarded; a successful one frees it, hence the dismiss.
    auto discard = qScopeGuard([&] { zip_discard(handle); });

    for (const FileToPack& file : contents)
        if (!addFile(handle, file, packing))
            throw failure(file.path + ", " + packingReasonOf(zip_get_error(handle)));
    // The format keeps the comment's length in 16 bits.
    const QByteArray comment = packing.comment.toUtf8().left(UINT16_MAX);
    // The files are read, compressed and encrypted inside zip_close, so a file that vanished or
    // changed since it was added fails here.
    if (zip_set_archive_comment(handle, comment, comment.size()) != 0 || zip_close(handle) != 0)
        throw failure(packingReasonOf(zip_get_error(handle)));
    discard.dismiss();

    const auto bytes = bytesOf(memory.get());
    if (!bytes)
        throw failure("memoria insuficiente");
    return *bytes;
}

ZipReader::ZipReader(QString archive, QString password, std::optional<ZipBounds> bounds)
    : archive_{std::move(archive)}, password_{std::move(password)}, handle_{nullptr, zip_discard}
{
    int error = ZIP_ER_OK;
    handle_.reset(zip_open(QFile::encodeName(archive_), ZIP_RDONLY, &error));
    // An archive whose directory contradicts itself, such as an entry flagged as UTF-8 whose name is
    // not, is a damaged one, not a piece of one.
    if (!handle_)
        refuse(error == ZIP_ER_INCONS ? "está dañado" : "no es un archivo zip o está incompleto");
    const zip_int64_t count = zip_get_num_entries(handle_.get(), 0);
    // Checked before the directory is parsed, so an archive with too many entries costs little.
    if (bounds && count > bounds->entries)
        refuse(QString{"tiene %1 archivos, más de los %2 admitidos"}.arg(count).arg(bounds->entries));
    if (!isConsistent())
        refuse("está dañado");
    // Two entries that land on one file would leave whichever came last, and a file where another
    // entry needs a folder would stop the unpacking halfway.
    QSet<QString> names, files, folders;
    quint64 total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        const Entry& entry = entries_.emplace_back(entryAt(index));
        // Names that differ only in case count as one: "A.txt" beside "a.txt" is refused.
        const QString folded = entry.name.toCaseFolded();
        if (names.contains(folded))
            refuse("está dañado");
        names.insert(folded);
        if (!entry.isFolder())
            files.insert(folded);
        // Gathers every parent: "a/b/c.txt" gives "a" and "a/b". A file "a" in the same archive
        // then meets the folder "a" in the check after the loop.
        for (qsizetype slash = folded.indexOf(u'/'); slash > 0; slash = folded.indexOf(u'/', slash + 1))
            folders.insert(folded.left(slash));
        // total cannot exceed the limit here, because every earlier entry passed this test, so the
        // subtraction does not wrap. With a limit of 100 and 70 taken, an entry of 40 is refused.
        if (bounds && entry.size > bounds->bytes - total)
            refuse(QString{"descomprimido ocuparía más de los %1 MB admitidos"}.arg(bounds->bytes >> 20));
        total += entry.size;
    }
    if (files.intersects(folders))
        refuse("está dañado");
}

bool ZipReader::isConsistent() const
{
    QFile file{archive_};
    // The mapping lasts as long as file, which outlives the headers that point into it. An empty
    // file cannot be mapped and so counts as inconsistent.
    const uchar* mapped = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (!mapped)
        return false;
    const auto entries =
        consistentEntries({reinterpret_cast<const char*>(mapped), static_cast<qsizetype>(file.size())});
    if (!entries || std::ssize(*entries) != zip_get_num_entries(handle_.get(), 0))
        return false;
    for (quint64 index = 0; index < entries->size(); ++index) {
        const Header& header = (*entries)[index];
        zip_stat_t status;
        // Raw bytes are asked for because the parsed name is raw too; a converted name could
        // differ without any fault. The view ends at the first zero byte, so a name with one
        // inside does not match.
        const char* name = zip_get_name(handle_.get(), index, ZIP_FL_ENC_RAW);
        if (!name || header.name != QByteArrayView{name}
            || zip_stat_index(handle_.get(), index, 0, &status) != 0 || status.size != header.size
            || status.comp_size != header.packedSize)
            return false;
    }
    return true;
}

ZipReader::Entry ZipReader::entryAt(quint64 index) const
{
    zip_stat_t status;
    if (zip_stat_index(handle_.get(), index, 0, &status) != 0)
        refuseFor("una de sus entradas", zip_get_error(handle_.get()));
    // Slashes are made uniform before the checks below, and this form of the name is what the
    // callers match, resolve and show.
    const QString name = QString::fromUtf8(status.name).replace(u'\\', u'/');
    if (!staysInside(name) || isLink(handle_.get(), index))
        refuse("contiene una entrada no permitida, " + name);
    if (isEncrypted(status) && password_.isEmpty())
        refuse(name + " está cifrado y falta la contraseña");
    return {index, name, status.size, QDateTime::fromSecsSinceEpoch(status.mtime)};
}

void ZipReader::verify() const
{
    // The pieces are dropped; reading to the end is what makes libzip compare the checksum.
    for (const Entry& entry : entries_)
        read(entry, [](QByteArrayView) {});
}

void ZipReader::extract(const Entry& entry, const QString& target) const
{
    StagedFile file{target};
    // read throws on any damage, so replaceTarget is reached only with the entry complete.
    read(entry, [&](QByteArrayView piece) { file.append(piece); });
    file.replaceTarget();
}

void ZipReader::read(const Entry& entry, const std::function<void(QByteArrayView)>& take) const
{
    const QByteArray password = password_.toUtf8();
    // The password goes in as UTF-8, the same form in which addFile sets it.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file{
        zip_fopen_index_encrypted(handle_.get(), entry.index, 0,
                                  password.isEmpty() ? nullptr : password.data()),
        zip_fclose};
    if (!file)
        refuseFor(entry.name, zip_get_error(handle_.get()));

    QByteArray piece(256 * 1024, Qt::Uninitialized);
    quint64 total = 0;
    zip_int64_t count = 0;
    // The size is tested before a piece is handed on, so nothing past the declared size reaches
    // take. An entry of 300000 bytes can come as 262144 and 37856, and the loop must still run
    // once more to get the closing 0.
    while ((count = zip_fread(file.get(), piece.data(), piece.size())) > 0 && (total += count) <= entry.size)
        take(QByteArrayView{piece}.first(count));
    // A negative count is a read or checksum error, a positive one means more data than declared,
    // and 0 with a smaller total means less.
    if (count != 0 || total != entry.size)
        refuse(entry.name + " está dañado");
}

void ZipReader::refuseFor(const QString& name, zip_error_t* error) const
{
    refuse(name + u' ' + reasonOf(error));
}

void ZipReader::refuse(const QString& reason) const
{
    // The reason may name an entry, whose name the archive's maker chose.
    throw Error{QString{"No se puede leer %1: %2"}.arg(archive_, shownOnOneLine(reason)), ErrorCode::BadFile};
}

} // namespace tavorin
