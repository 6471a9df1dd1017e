#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/tables/data_folder.h"
#include "platform/tables/index_file.h"
#include "platform/tables/key_seek.h"

#include <QTemporaryDir>

#include <cstdlib>

// An index file from outside, under a table of ours whose texts are padded in both ways. The index is
// only a guide: whatever its nodes hold, a seek finds a live record of the key sought where a View finds
// one and nothing where it finds none, and reads nothing past the file. Its key length and expression
// are kept to the table's key, so that it is taken for that key and its nodes are read.
using namespace tavorin;

namespace {

constexpr TextField grupo{"grupo", 2}, nombre{"nombre", 4};

struct Folder {
    QTemporaryDir made;
    QString index = made.filePath("prueba.idx");
    QByteArray header; // as our own writer gives it
    DataFolder data{made.path()};
    Table table = [this] {
        data.create("prueba", {grupo, nombre});
        // Sixty records, two leaves of the index; another program padded the names of every fifth
        // with zeros.
        {
            const Table filling = data.open("prueba");
            for (int i = 0; i < 60; ++i)
                filling.append([&](const Record& record) {
                    record.set(grupo, QString{"G%1"}.arg(i % 3));
                    record.set(nombre, QString{"N%1"}.arg(i % 13));
                });
        }
        QByteArray bytes = files::read(data.path("prueba.dbf"));
        const int headerLength = static_cast<uchar>(bytes[8]) | static_cast<uchar>(bytes[9]) << 8;
        const int recordLength = static_cast<uchar>(bytes[10]) | static_cast<uchar>(bytes[11]) << 8;
        for (int i = 0; i < 60; i += 5)
            for (int place = 3; place < 7; ++place)
                if (char& byte = bytes[headerLength + i * recordLength + place]; byte == ' ')
                    byte = '\0';
        files::write(data.path("prueba.dbf"), bytes);
        return data.open("prueba");
    }();
    Fields key{grupo, nombre};
    View expected{table, {}, {grupo, nombre}};

    Folder()
    {
        writeIndexFile(index, table, {key, keyExpression(table, key)});
        header = files::read(index).first(512);
    }
};

constexpr int keptFrom = 12, keptTo = 236; // the key length, the options and the expression

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Folder folder;
    QByteArray file{reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
    if (file.size() < keptTo)
        file.resize(keptTo, '\0');
    file.replace(keptFrom, keptTo - keptFrom, folder.header.sliced(keptFrom, keptTo - keptFrom));
    try {
        files::write(folder.index, file);
        const KeySeek seek{folder.table, folder.key, folder.index};
        std::vector<Key> sought;
        for (const Record& record : View{folder.table})
            sought.push_back({record[grupo], record[nombre]});
        sought.insert(sought.end(), {Key{"G1", "N99"}, Key{"", ""}, Key{"G9", "N1"}});
        for (const Key& key : sought) {
            const Record found = seek.find(key);
            if (bool{found} != bool{folder.expected.find(key)}
                || (found && (found.isDeleted() || Key{found[grupo], found[nombre]} != key)))
                std::abort();
        }
    } catch (const Error&) {
    }
    return 0;
}
