#include "platform/services/zip_archive.h"

#include "platform/base/error.h"

#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>

#include <sys/stat.h>
#include <zip.h>

namespace tavorin {
namespace {

bool addFile(zip_t* handle, const FileToPack& file, const Packing& packing)
{
    const QByteArray name = file.storedName.toUtf8();
    if (name.endsWith('/'))
        return zip_dir_add(handle, name, ZIP_FL_ENC_UTF_8) >= 0;

    zip_source_t* source = zip_source_file(handle, QFile::encodeName(file.path), 0, -1);
    const zip_int64_t index = source ? zip_file_add(handle, name, source, ZIP_FL_ENC_UTF_8) : -1;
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

bool isEncrypted(const zip_stat_t& status)
{
    return (status.valid & ZIP_STAT_ENCRYPTION_METHOD) && status.encryption_method != ZIP_EM_NONE;
}

bool isLink(zip_t* handle, quint64 index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(handle, index, 0, &system, &attributes);
    return S_ISLNK(attributes >> 16);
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
    zip_source_keep(memory.get());
    auto discard = qScopeGuard([&] { zip_discard(handle); });

    for (const FileToPack& file : contents)
        if (!addFile(handle, file, packing))
            throw failure(file.path + ", " + zip_strerror(handle));
    const QByteArray comment = packing.comment.toUtf8().left(UINT16_MAX);
    if (zip_set_archive_comment(handle, comment, comment.size()) != 0 || zip_close(handle) != 0)
        throw failure(zip_strerror(handle));
    discard.dismiss();

    const auto bytes = bytesOf(memory.get());
    if (!bytes)
        throw failure("memoria insuficiente");
    return *bytes;
}

ZipReader::ZipReader(QString archive, QString password, std::optional<ZipBounds> bounds)
    : archive_{std::move(archive)}, password_{std::move(password)},
      handle_{zip_open(QFile::encodeName(archive_), ZIP_RDONLY, nullptr), zip_discard}
{
    if (!handle_)
        refuse("no es un archivo zip o está incompleto");
    const zip_int64_t count = zip_get_num_entries(handle_.get(), 0);
    if (bounds && count > bounds->entries)
        refuse(QString{"tiene %1 archivos, más de los %2 admitidos"}.arg(count).arg(bounds->entries));
    quint64 total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        const Entry& entry = entries_.emplace_back(entryAt(index));
        if (bounds && entry.size > bounds->bytes - total)
            refuse(QString{"descomprimido ocuparía más de los %1 MB admitidos"}.arg(bounds->bytes >> 20));
        total += entry.size;
    }
}

ZipReader::Entry ZipReader::entryAt(quint64 index) const
{
    zip_stat_t status;
    if (zip_stat_index(handle_.get(), index, 0, &status) != 0)
        refuseFor("una de sus entradas", zip_get_error(handle_.get()));
    const QString name = QString::fromUtf8(status.name).replace(u'\\', u'/');
    if (!staysInside(name) || isLink(handle_.get(), index))
        refuse("contiene una entrada no permitida, " + name);
    if (isEncrypted(status) && password_.isEmpty())
        refuse(name + " está cifrado y falta la contraseña");
    return {index, name, status.size, QDateTime::fromSecsSinceEpoch(status.mtime)};
}

void ZipReader::verify() const
{
    for (const Entry& entry : entries_)
        read(entry, [](QByteArrayView) {});
}

void ZipReader::extract(const Entry& entry, const QString& target) const
{
    QSaveFile file{target};
    if (file.open(QIODevice::WriteOnly))
        read(entry, [&](QByteArrayView piece) { file.write(piece.data(), piece.size()); });
    if (!file.isOpen() || !file.commit())
        throw Error{QString{"No se pudo escribir %1: %2"}.arg(target, file.errorString()),
                    ErrorCode::InputOutput};
}

void ZipReader::read(const Entry& entry, const std::function<void(QByteArrayView)>& take) const
{
    const QByteArray password = password_.toUtf8();
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file{
        zip_fopen_index_encrypted(handle_.get(), entry.index, 0,
                                  password.isEmpty() ? nullptr : password.data()),
        zip_fclose};
    if (!file)
        refuseFor(entry.name, zip_get_error(handle_.get()));

    QByteArray piece(256 * 1024, Qt::Uninitialized);
    quint64 total = 0;
    zip_int64_t count = 0;
    while ((count = zip_fread(file.get(), piece.data(), piece.size())) > 0 && (total += count) <= entry.size)
        take(QByteArrayView{piece}.first(count));
    if (count != 0 || total != entry.size)
        refuse(entry.name + " está dañado");
}

void ZipReader::refuseFor(const QString& name, zip_error_t* error) const
{
    refuse(name + u' ' + reasonOf(error));
}

void ZipReader::refuse(const QString& reason) const
{
    throw Error{QString{"No se puede leer %1: %2"}.arg(archive_, reason), ErrorCode::BadFile};
}

} // namespace tavorin
