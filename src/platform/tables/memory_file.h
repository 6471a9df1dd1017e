#pragma once

#include "platform/base/value.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace tavorin {

// The named values of a .mem file. Names are matched without regard to case and given in lower
// case. Entries that were not set are saved exactly as they were read, whatever their type.
class MemoryFile {
public:
    static MemoryFile load(const QString& path);
    static MemoryFile parse(QByteArrayView bytes, const QString& nameForErrors);

    void save(const QString& path) const;
    QByteArray bytes() const;

    QStringList names() const;
    std::optional<Value> find(const QString& name) const;
    void set(const QString& name, const Value& value);
    void remove(const QString& name);

private:
    struct Entry {
        QString name;
        std::optional<Value> value; // nothing for arrays and other types that we only carry
        QByteArray bytes;
    };
    std::vector<Entry> entries_;
};

} // namespace tavorin
