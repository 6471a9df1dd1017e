#include "platform/tables/memo_file.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/tables/table_file.h"

#include <QFileInfo>
#include <QtEndian>

namespace tavorin::memo {

namespace {

constexpr int headerLength = 512, blockHeaderLength = 8;
constexpr int nextFreeAt = 0, blockSizeAt = 6;
constexpr std::uint16_t usualBlockSize = 64;
// Other programs lock one of these while they hand out blocks.
constexpr ByteRange allocating{0x40000000}, allocatingElsewhere{0};

QByteArray emptyFile()
{
    QByteArray header(headerLength, '\0');
    qToBigEndian<quint32>(headerLength / usualBlockSize, header.data() + nextFreeAt);
    qToBigEndian<quint16>(usualBlockSize, header.data() + blockSizeAt);
    return header;
}

OsFile openOrCreate(const QString& path)
{
    if (!files::exists(path)) {
        StagedFile staged{path};
        staged.append(emptyFile());
        staged.createTarget(); // or another desktop made it first
    }
    return OsFile::openToUpdate(path);
}

struct Header {
    std::uint16_t blockSize;
    std::uint32_t nextFree;
    std::int64_t end; // the file's size rounded up to whole blocks
};

// A last block may lack its padding, but a next free block past it would have the next memo written
// far beyond the end: a file as large as the disk, sparse until something copies it.
Header checkedHeader(const OsFile& file, const QString& table)
{
    const std::int64_t size = file.stamp().size;
    const QByteArray header = size >= headerLength ? file.read(0, headerLength) : QByteArray{};
    const std::uint16_t blockSize =
        header.isEmpty() ? 0 : qFromBigEndian<quint16>(header.constData() + blockSizeAt);
    const std::uint32_t next = blockSize == 0 ? 0 : qFromBigEndian<quint32>(header.constData() + nextFreeAt);
    const std::int64_t end = blockSize == 0 ? 0 : (size + blockSize - 1) / blockSize;
    if (std::int64_t{next} * blockSize < headerLength || next > end)
        throw Error{QString{"El archivo de memos de la tabla %1 está dañado."}.arg(table),
                    ErrorCode::BadFile};
    return {blockSize, next, end};
}

} // namespace

void checkHeader(const QString& tablePath)
{
    checkedHeader(OsFile::openToRead(pathFor(tablePath)), tablePath);
}

QString pathFor(const QString& tablePath)
{
    const QFileInfo table{tablePath};
    return files::resolve(table.path(), table.completeBaseName() + ".fpt");
}

bool isMemo(const StoredField& field)
{
    return (field.type == 'M' || field.type == 'G' || field.type == 'W')
           && (field.width == 4 || field.width == 10);
}

bool hasMemos(const Structure& structure)
{
    return std::ranges::any_of(structure.storedFields(), isMemo);
}

std::uint32_t blockOf(const StoredField& field, const char* record)
{
    const char* bytes = record + field.offset;
    if (field.width == 4)
        return qFromLittleEndian<quint32>(bytes);
    // Ten digits may name a block past the last that four bytes can: no memo, never another one.
    std::uint64_t block = 0;
    for (int place = 0; place < field.width; ++place) {
        if (bytes[place] >= '0' && bytes[place] <= '9')
            block = block * 10 + static_cast<std::uint64_t>(bytes[place] - '0');
        else if (bytes[place] != ' ')
            return 0;
        if (block > UINT32_MAX)
            return 0;
    }
    return static_cast<std::uint32_t>(block);
}

void setBlock(const StoredField& field, char* record, std::uint32_t block)
{
    char* bytes = record + field.offset;
    if (field.width == 4) {
        qToLittleEndian<quint32>(block, bytes);
        return;
    }
    const QByteArray digits = block == 0 ? QByteArray{} : QByteArray::number(block);
    const QByteArray text = digits.rightJustified(field.width, ' ');
    std::copy(text.begin(), text.end(), bytes);
}

MemoFile::MemoFile(const QString& tablePath) : table_{tablePath}, file_{openOrCreate(pathFor(tablePath))} {}

std::optional<Contents> MemoFile::read(std::uint32_t block) const
{
    const std::int64_t size = file_.stamp().size;
    if (block == 0 || size < headerLength)
        return std::nullopt;
    const std::uint16_t blockSize = qFromBigEndian<quint16>(file_.read(blockSizeAt, 2).constData());
    const std::int64_t start = std::int64_t{block} * blockSize;
    if (blockSize == 0 || start < headerLength || start + blockHeaderLength > size)
        return std::nullopt;
    const QByteArray header = file_.read(start, blockHeaderLength);
    const std::uint32_t length = qFromBigEndian<quint32>(header.constData() + 4);
    if (start + blockHeaderLength + length > size)
        return std::nullopt;
    return Contents{qFromBigEndian<quint32>(header.constData()),
                    file_.read(start + blockHeaderLength, length)};
}

std::uint32_t MemoFile::add(const Contents& contents) const
{
    const RangeLock lock{file_, allocating};
    const RangeLock elsewhere{file_, allocatingElsewhere};
    const auto [blockSize, nextFree, end] = checkedHeader(file_, table_);
    // A header may name a next free block before memos still in use, while other programs leave it at
    // the end of the file, padded or not: past both, nothing stored is written over.
    const std::int64_t first = std::max<std::int64_t>(nextFree, end);

    QByteArray block(blockHeaderLength, '\0');
    qToBigEndian<quint32>(contents.kind, block.data());
    qToBigEndian<quint32>(static_cast<quint32>(contents.bytes.size()), block.data() + 4);
    block += contents.bytes;
    const std::int64_t used = (block.size() + blockSize - 1) / blockSize;
    if (first + used > UINT32_MAX)
        throw Error{QString{"El archivo de memos de la tabla %1 está lleno."}.arg(table_)};
    block.resize(used * blockSize, '\0');
    // The blocks go first, so that no record nor other program ever meets a number past them.
    file_.write(first * blockSize, block);
    QByteArray next(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(first + used), next.data());
    file_.write(nextFreeAt, next);
    return static_cast<std::uint32_t>(first);
}

} // namespace tavorin::memo
