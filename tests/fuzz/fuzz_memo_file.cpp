#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/tables/data_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

// A table and its memo file: the first four bytes give the table's length, the rest is the memo file.
using namespace tavorin;

namespace {

const QTemporaryDir& folder()
{
    static const QTemporaryDir made;
    return made;
}

// Whatever the headers say, no write goes far past what there was: no file grows to the size of a disk.
void checkSizes(std::size_t input)
{
    const std::int64_t largest = 256 * (std::int64_t{1} << 20) + std::int64_t(input) * 64;
    for (const QFileInfo& file : QDir{folder().path()}.entryInfoList(QDir::Files | QDir::Hidden))
        if (file.size() > largest)
            std::abort();
}

void use()
{
    DataFolder data{folder().path()};
    const Table table = data.open("prueba.dbf");
    // The copy takes the memo file as it is; appending reads each memo and adds it to a memo file.
    table.copyTo(data.path("copia.dbf"));
    const Table copy = data.open("copia.dbf");
    copy.appendFrom(table);
    if (table.recordCount() > 0)
        table.append([&](const Record& added) { added.copyFrom(table.record(1)); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4 || !folder().isValid())
        return 0;
    std::uint32_t tableLength = 0;
    std::memcpy(&tableLength, data, 4);
    const QByteArrayView rest{data + 4, static_cast<qsizetype>(size - 4)};
    if (tableLength > rest.size())
        return 0;
    for (const QString& name : QDir{folder().path()}.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(folder().filePath(name));
    try {
        files::write(folder().filePath("prueba.dbf"), rest.first(tableLength).toByteArray());
        files::write(folder().filePath("prueba.fpt"), rest.sliced(tableLength).toByteArray());
        use();
    } catch (const Error&) {
    }
    checkSizes(size);
    return 0;
}
