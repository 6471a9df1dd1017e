#include "platform/tables/table_store.h"

#include "platform/base/error.h"

#include <QtEndian>

namespace tavorin {

namespace {

constexpr int counterLength = 4;

std::int64_t counterAt(const OsFile& file, int place)
{
    return qFromLittleEndian<quint32>(file.read(Structure::counterOffset(place), counterLength).constData());
}

void writeCounter(const OsFile& file, int place, std::int64_t next)
{
    QByteArray bytes(counterLength, '\0');
    qToLittleEndian(static_cast<quint32>(next), bytes.data());
    file.write(Structure::counterOffset(place), bytes);
}

} // namespace

// A new record takes the next number and a copied one keeps its own; either way the counter moves
// past it. The counter is read from the file under the lock of the append, since another desktop
// may have moved it.
void TableStore::numberAutomatically(char* record)
{
    if (!file_ || structure().autoIncremented().empty())
        return;
    const OsFile& file = file_->os();
    file_->write([&] {
        for (const int place : structure().autoIncremented()) {
            const StoredField& field = structure().storedFields()[place];
            const std::int64_t stored = counterAt(file, place);
            const int step = std::max(1, static_cast<int>(static_cast<uchar>(file.read(
                                             Structure::counterOffset(place) + counterLength, 1)[0])));
            std::int64_t next = stored;
            if (const qint32 held = qFromLittleEndian<qint32>(record + field.offset); held == 0) {
                if (next > INT32_MAX)
                    throw Error{QString{"El campo %1 de %2 no tiene más números."}.arg(
                                    QString::fromStdString(field.name), name()),
                                ErrorCode::Overflow};
                qToLittleEndian(static_cast<qint32>(next), record + field.offset);
                next += step;
            } else if (held >= next) {
                next = std::int64_t{held} + step;
            }
            if (next != stored)
                writeCounter(file, place, next);
        }
    });
}

// The new file keeps the higher of the two counters of each field, so that no number is handed out
// twice.
void TableFile::carryCountersOver(const OsFile& staged, const Structure& structure) const
{
    if (structure.autoIncremented().empty())
        return;
    const Structure current{Structure::headerOf(file_), path()};
    for (const int place : structure.autoIncremented()) {
        const std::string& name = structure.storedFields()[place].name;
        for (const int old : current.autoIncremented()) {
            if (current.storedFields()[old].name == name && counterAt(file_, old) > counterAt(staged, place))
                writeCounter(staged, place, counterAt(file_, old));
        }
    }
}

} // namespace tavorin
