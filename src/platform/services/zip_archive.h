#pragma once

#include "platform/services/zip.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct zip;
struct zip_error;

namespace tavorin {

// The two halves of libzip that `Zip` needs. Every failure is an Error that names the archive.

struct FileToPack {
    QString path;
    QString storedName; // a folder's ends in "/"
};

struct Packing {
    int deflateLevel = 6; // 0 stores
    QString password;
    QString comment;
};

QByteArray packedBytes(const std::vector<FileToPack>& contents, const Packing& packing,
                       const QString& archive);

class ZipReader {
public:
    struct Entry {
        quint64 index = 0;
        QString name; // with "/"
        quint64 size = 0;
        QDateTime modified;

        bool isFolder() const { return name.endsWith(u'/'); }
    };

    // Refuses an archive that names one entry twice or whose local headers disagree with its central
    // directory, with a link, with an entry that would land outside the target folder, with
    // an encrypted entry when there is no password, or with more than its bounds.
    explicit ZipReader(QString archive, QString password = {}, std::optional<ZipBounds> bounds = {});

    const std::vector<Entry>& entries() const { return entries_; }
    void verify() const; // every entry against its size and checksum
    void extract(const Entry& entry, const QString& target) const;

private:
    bool isConsistent() const;
    Entry entryAt(quint64 index) const;
    void read(const Entry& entry, const std::function<void(QByteArrayView)>& take) const;
    [[noreturn]] void refuse(const QString& reason) const;
    [[noreturn]] void refuseFor(const QString& name, ::zip_error* error) const;

    QString archive_;
    QString password_;
    std::unique_ptr<::zip, void (*)(::zip*)> handle_;
    std::vector<Entry> entries_;
};

} // namespace tavorin
