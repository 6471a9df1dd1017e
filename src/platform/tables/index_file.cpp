/*
 * Writes index files as trees of 512-byte nodes and reads them back in key order. A key is the
 * joined bytes of its fields, each at its fixed width, and both forms of appendKeyPart have to
 * build it alike or a look-up would miss. Writing goes from the bottom up: sortedKeys gathers the
 * keys, writeLevel lays down the leaves and then each level above until one node is left, and the
 * header comes last because it holds the final size. IndexReader goes from the root down to a leaf
 * and then along the leaves, and reports a file that does not hold together instead of throwing.
 */
#include "platform/tables/index_file.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/tables/code_page.h"
#include "platform/tables/field_coding.h"
#include "platform/tables/sorted_rows.h"
#include "platform/tables/table_store.h"

#include <QtEndian>

namespace tavorin {

namespace {

constexpr int nodeSize = 512;

// Places in the header.
constexpr int rootAt = 0, freeListAt = 4, sizeAt = 8, keyLengthAt = 12, optionsAt = 14, generationAt = 15;
// Two areas of 220 bytes each, 16 to 235 and 236 to 455.
constexpr int expressionAt = 16, forAt = 236, expressionRoom = 220;
// Places in a node.
constexpr int countAt = 2, leftAt = 4, rightAt = 8, entriesAt = 12;

constexpr char hasForOption = 0x08, compactOption = 0x20;
// Bits that may be set together: the only node of a small tree is root and leaf at once, which
// gives 3.
constexpr int rootAttribute = 1, leafAttribute = 2;
constexpr int pointerSize = 4, none = -1;

// A key with its record number in a leaf; higher up, the last key under a child with that child.
struct Entry {
    // A view of bytes held elsewhere, which have to outlive the entry.
    std::string_view key;
    int pointer;
};

int entriesPerNode(int keyLength)
{
    // A key of 10 bytes gives 500 / 14 = 35 entries to a node. The longest key of which two still
    // fit has 246 bytes.
    return (nodeSize - entriesAt) / (keyLength + pointerSize);
}

// Writes the nodes of one level and gives the entries of the level above. The root, which is the
// level of one node, has its place right after the header.
std::vector<Entry> writeLevel(QByteArray& file, std::span<const Entry> entries, int keyLength, int attributes)
{
    const std::size_t room = entriesPerNode(keyLength);
    const bool isRoot = entries.size() <= room;
    // Rounded up: 100 entries at 35 to a node take 3 nodes, of 35, 35 and 30. No entries at all
    // still give one empty root.
    const int nodes = isRoot ? 1 : static_cast<int>((entries.size() + room - 1) / room);
    const int first = isRoot ? nodeSize : static_cast<int>(file.size());
    if (!isRoot)
        file.append(qsizetype{nodes} * nodeSize, '\0');

    std::vector<Entry> above;
    for (int i = 0; i < nodes; ++i) {
        const int offset = first + i * nodeSize;
        const auto own = entries.subspan(i * room, std::min(room, entries.size() - i * room));
        // Taken only after the append above, which may move the file's bytes.
        char* node = file.data() + offset;
        qToLittleEndian<quint16>(attributes | (isRoot ? rootAttribute : 0), node);
        qToLittleEndian<quint16>(own.size(), node + countAt);
        // Neighbours are linked by their offsets in the file, which lets walk go along the leaves
        // without returning to the root.
        qToLittleEndian<qint32>(i == 0 ? none : offset - nodeSize, node + leftAt);
        qToLittleEndian<qint32>(i == nodes - 1 ? none : offset + nodeSize, node + rightAt);
        char* place = node + entriesAt;
        for (const Entry& entry : own) {
            // Moves on by the bytes copied, so a key shorter than keyLength would put its pointer
            // and all that follows out of place.
            place += entry.key.copy(place, keyLength);
            // Pointers are big-endian, unlike the other numbers of a node; walk reads them the
            // same way.
            qToBigEndian<qint32>(entry.pointer, place);
            place += pointerSize;
        }
        // The root has no level above it, so the result stays empty, which ends the loop in
        // writeIndexFiles.
        if (!isRoot)
            above.push_back({own.back().key, offset});
    }
    return above;
}

// Records the file's length, so it has to be called after the last level is written.
void writeExtent(QByteArray& file)
{
    qToLittleEndian<qint32>(nodeSize, file.data() + rootAt);
    qToLittleEndian<qint32>(none, file.data() + freeListAt);
    qToLittleEndian<qint32>(file.size(), file.data() + sizeAt);
}

void writeHeader(QByteArray& file, const IndexDefinition& index, int keyLength)
{
    writeExtent(file);
    char* header = file.data();
    qToLittleEndian<quint16>(keyLength, header + keyLengthAt);
    header[optionsAt] = index.forText.isEmpty() ? 0 : hasForOption;
    header[generationAt] = 1;
    code_page::encode(index.expression).copy(header + expressionAt, expressionRoom);
    code_page::encode(index.forText).copy(header + forAt, expressionRoom);
}

// The keys of every index, in one pass over the table.
std::vector<SortedRows> sortedKeys(TableStore& store, std::span<const IndexDefinition* const> indexes)
{
    std::vector<SortedRows> rows(indexes.size());
    std::vector<std::vector<const StoredField*>> parts;
    // The stored fields are looked up once for each index, not again for each record.
    for (const IndexDefinition* index : indexes) {
        std::vector<const StoredField*>& fields = parts.emplace_back();
        for (const AnyField& field : index->key)
            fields.push_back(&store.field(field));
    }
    std::string key;
    store.scan([&](const Record& record) {
        const char* bytes = store.bytes(record.number());
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            if (!indexes[i]->where(record))
                continue;
            key.clear();
            for (const StoredField* field : parts[i])
                appendKeyPart(key, *field, bytes);
            rows[i].collect(record.number(), key);
        }
        return true;
    });
    for (SortedRows& each : rows)
        each.sort();
    return rows;
}

const StoredField& keyPart(const TableStore& store, const AnyField& field)
{
    const StoredField& stored = store.field(field);
    // Key bytes are compared as they stand. Little-endian numbers would sort wrongly that way, and
    // a key has no place for a null mark.
    if (std::string_view{"CNFDL"}.find(stored.type) == std::string_view::npos || stored.nullBit >= 0)
        throw Error{QString{"El campo %1 de %2 no puede ser parte de la clave de un índice."}.arg(
            field.title(), store.name())};
    return stored;
}

// Spelt alike: "COD_MAT + NUM_MAT" is "cod_mat+num_mat".
QString plainExpression(std::string_view stored)
{
    // The text ends at the first NUL, or fills its whole area where there is none.
    QString expression = code_page::decode(stored.substr(0, stored.find('\0'))).toLower();
    expression.remove(u' ');
    return expression;
}

bool isNumber(const StoredField& field)
{
    return field.type == 'N' || field.type == 'F';
}

} // namespace

std::string strOf(Decimal number, int width, int decimals)
{
    // Decimals are given up one at a time, whether zero or not: 123.4 in 4 places with 2 decimals
    // is tried as "123.40" and "123.4" and ends as " 123". Where even the whole number is too
    // wide, asterisks fill the place, so the width is kept.
    for (int places = std::clamp(decimals, 0, Decimal::places); places >= 0; --places) {
        const std::string digits = number.toDigits(places);
        if (std::ssize(digits) <= width)
            return std::string(width - digits.size(), ' ') + digits;
    }
    return std::string(std::max(width, 0), '*');
}

void appendKeyPart(std::string& key, const StoredField& field, const char* record)
{
    // Numbers are written afresh, not copied, so that "7" and "7.0" in the records give the same
    // key.
    if (isNumber(field))
        key += strOf(coding::number(field, record), field.width, field.decimals);
    else
        key += coding::bytesOf(field, record);
}

// Builds the key part of a value to look for, in the same form as the one built from a record.
// False leaves the key as it was: the value is of the wrong kind, the text is too long, or the
// field is not of type N, F, C or D.
bool appendKeyPart(std::string& key, const StoredField& field, const Value& value)
{
    if (isNumber(field)) {
        if (value.kind() != Value::Kind::Number)
            return false;
        key += strOf(value.number(), field.width, field.decimals);
    } else if (field.type == 'C') {
        const std::string encoded = code_page::encode(value.text());
        const std::string_view text = coding::withoutPadding(encoded);
        // Measured without its padding, so blanks at the end never make a text too long. Cutting a
        // longer text would match records that hold only its beginning.
        if (std::ssize(text) > field.width)
            return false;
        key += text;
        key.append(field.width - text.size(), ' ');
    } else if (field.type == 'D' && value.kind() == Value::Kind::Date) {
        key +=
            value.date().isValid() ? value.date().toString(u"yyyyMMdd").toStdString() : std::string(8, ' ');
    } else {
        return false;
    }
    return true;
}

QString keyExpression(const Table& table, const Fields& key)
{
    // An N field A of width 5 with 2 decimals and a D field B give "STR(A,5,2)+DTOS(B)". The terms
    // have to describe the bytes that appendKeyPart joins, in the same order and widths.
    const TableStore& store = TableStore::of(table);
    QStringList parts;
    for (const AnyField& field : key) {
        const StoredField& stored = keyPart(store, field);
        const QString name = field.title();
        if (isNumber(stored))
            parts += stored.decimals > 0
                         ? QString{"STR(%1,%2,%3)"}.arg(name).arg(stored.width).arg(stored.decimals)
                         : QString{"STR(%1,%2)"}.arg(name).arg(stored.width);
        else if (stored.type == 'D')
            parts += QString{"DTOS(%1)"}.arg(name);
        else
            parts += name;
    }
    return parts.join(u'+');
}

void writeIndexFile(const QString& path, const Table& table, const IndexDefinition& index)
{
    files::Replacements replacements;
    writeIndexFile(replacements, path, table, index);
    replacements.finish();
}

void writeIndexFile(files::Replacements& replacements, const QString& path, const Table& table,
                    const IndexDefinition& index)
{
    writeIndexFiles(replacements, table, {{path, index}});
}

void writeIndexFiles(files::Replacements& replacements, const Table& table,
                     const std::vector<std::pair<QString, IndexDefinition>>& files)
{
    table.refresh();
    TableStore& store = TableStore::of(table);
    std::vector<int> keyLengths;
    // Every definition is checked before the table is scanned or a file written, so one unfit key
    // stops them all.
    for (const auto& [path, index] : files) {
        int& keyLength = keyLengths.emplace_back(0);
        for (const AnyField& field : index.key)
            keyLength += keyPart(store, field).width;
        // With one entry to a node, each level would have as many nodes as the one below, and the
        // loop that builds the levels would never end.
        if (keyLength == 0 || entriesPerNode(keyLength) < 2
            || std::max(index.expression.size(), index.forText.size()) >= expressionRoom)
            throw Error{QString{"La clave no cabe en el índice %1."}.arg(path)};
    }

    std::vector<const IndexDefinition*> definitions;
    for (const auto& file : files)
        definitions.push_back(&file.second);
    const std::vector<SortedRows> sorted = sortedKeys(store, definitions);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [path, index] = files[i];
        std::vector<Entry> entries;
        entries.reserve(sorted[i].size());
        // The keys are views, so `sorted` has to live until the last level is written.
        for (const int number : sorted[i].numbers())
            entries.push_back({sorted[i].keyOf(number), number});

        // The header and the root have their places first, and other nodes are appended. With 100
        // records and keys of 10 bytes, the leaves lie at 1024, 1536 and 2048, and the root at 512
        // points to them.
        QByteArray file(2 * nodeSize, '\0');
        entries = writeLevel(file, entries, keyLengths[i], leafAttribute);
        while (!entries.empty())
            entries = writeLevel(file, entries, keyLengths[i], 0);
        writeHeader(file, index, keyLengths[i]);
        // One that is current already is left alone: writing it again would only cost a sync.
        if (!files::exists(path) || files::read(path) != file)
            replacements.write(path, file);
    }
}

std::optional<QByteArray> emptiedIndex(QByteArrayView contents)
{
    if (contents.size() < nodeSize || contents[optionsAt] & compactOption)
        return std::nullopt;
    QByteArray file = contents.first(nodeSize).toByteArray().append(nodeSize, '\0');
    // The header keeps its key length and expressions, and a single empty leaf becomes the root.
    // With no entries, the key length of 1 serves only to work out the room and is not stored.
    writeLevel(file, {}, 1, leafAttribute);
    writeExtent(file);
    return file;
}

std::optional<IndexReader> IndexReader::open(const QString& path, const QString& expression, int keyLength)
{
    if (keyLength <= 0 || entriesPerNode(keyLength) < 2 || !files::exists(path))
        return std::nullopt;
    try {
        OsFile file = OsFile::openToRead(path);
        // Taken once, on opening: node() refuses any offset past this size.
        const std::int64_t size = file.stamp().size;
        if (size < 2 * nodeSize)
            return std::nullopt;
        const QByteArray header = file.read(0, nodeSize);
        // Only the plain form of every record: an index with a condition, of unique keys or compact
        // leaves does not list every record as written here.
        if (header[optionsAt] != 0
            || qFromLittleEndian<quint16>(header.constData() + keyLengthAt) != keyLength
            || plainExpression({header.constData() + expressionAt, expressionRoom})
                   != plainExpression(code_page::encode(expression)))
            return std::nullopt;
        return IndexReader{std::move(file), keyLength, size,
                           qFromLittleEndian<qint32>(header.constData() + rootAt)};
    } catch (const Error&) {
        return std::nullopt;
    }
}

IndexReader::IndexReader(OsFile file, int keyLength, std::int64_t size, std::int64_t root)
    : file_{std::move(file)}, keyLength_{keyLength}, size_{size}, root_{root}
{}

// Gives a node from those held or reads it, and null where the offset or the node cannot be right.
// The pointer holds only until the next call, which may clear them all.
const char* IndexReader::node(std::int64_t offset) const
{
    if (offset < nodeSize || offset % nodeSize != 0 || offset + nodeSize > size_)
        return nullptr;
    if (const auto held = nodes_.find(offset); held != nodes_.end())
        return held->second.data();
    // A look-up reads a few nodes; a long merge keeps no more than a few megabytes of them.
    if (nodes_.size() >= 4096)
        nodes_.clear();
    // The place is made before the read, so a failure has to remove it again, or the next call
    // would take it for a node already read.
    std::array<char, nodeSize>& read = nodes_[offset];
    try {
        file_.read(offset, read.data(), nodeSize);
    } catch (const Error&) {
        nodes_.erase(offset);
        return nullptr;
    }
    const int count = qFromLittleEndian<quint16>(read.data() + countAt);
    // Keeps every entry that walk looks at within the node's 512 bytes.
    if (count > entriesPerNode(keyLength_)) {
        nodes_.erase(offset);
        return nullptr;
    }
    return read.data();
}

std::optional<std::vector<int>> IndexReader::numbersOf(std::string_view key) const
{
    // Nothing means that the index gives no answer; an empty list means that the key is not in it.
    if (std::ssize(key) != keyLength_)
        return std::nullopt;
    std::vector<int> numbers;
    const bool held = walk(key, [&](std::string_view there, int number) -> std::optional<std::string> {
        // Equal keys lie side by side, so the first other key ends the walk. The empty string
        // below asks for no skip, and the walk goes on to the next entry.
        if (there != key)
            return std::nullopt;
        numbers.push_back(number);
        return std::string{};
    });
    return held ? std::optional{std::move(numbers)} : std::nullopt;
}

// Hands visit the entries from `from` on, in key order. visit ends the walk by giving nothing, or
// names a key to skip to; one that is not past the entry in hand changes nothing. False means that
// the nodes do not hold together, and may come after entries have already been handed on.
bool IndexReader::walk(std::string_view from, const Visit& visit) const
{
    const int entryLength = keyLength_ + pointerSize;
    const auto keyAt = [&](const char* node, int place) {
        return std::string_view{node + entriesAt + place * entryLength, std::size_t(keyLength_)};
    };
    const auto pointerAt = [&](const char* node, int place) {
        return qFromBigEndian<qint32>(node + entriesAt + place * entryLength + keyLength_);
    };
    const auto countOf = [](const char* node) { return int{qFromLittleEndian<quint16>(node + countAt)}; };
    const auto isLeaf = [](const char* node) { return qFromLittleEndian<quint16>(node) & leafAttribute; };

    std::string target{from};
    std::string last; // the keys handed on never go down, so that every skip goes further
    for (;;) {
        // Down the last keys of the children to the first leaf that may hold the target.
        const char* node = this->node(root_);
        for (int depth = 0; node && !isLeaf(node); ++depth) {
            const int count = countOf(node);
            int place = 0;
            // Stops at the first child whose last key is not below the target. With last keys B, B
            // and D and the target B, that is the first child, so no equal key is missed.
            while (place < count && keyAt(node, place) < target)
                ++place;
            if (place == count)
                return true;
            // The limit on depth ends a descent through nodes that point back to one another.
            node = depth < 32 ? this->node(pointerAt(node, place)) : nullptr;
        }

        // Along the leaves, until the target lies past the leaf in hand.
        bool skipped = false;
        for (std::int64_t steps = 0; node && !skipped; ++steps) {
            const int count = countOf(node);
            // More steps than the file has nodes means that the links run in a circle.
            if (!isLeaf(node) || steps > size_ / nodeSize)
                return false;
            for (int place = 0; place < count && !skipped; ++place) {
                const std::string_view there = keyAt(node, place);
                if (there < target)
                    continue;
                if (there < last)
                    return false;
                // A copy, since the nodes held may be cleared on the way to the next leaf.
                last = there;
                std::optional<std::string> next = visit(there, pointerAt(node, place));
                if (!next)
                    return true;
                if (*next > there) {
                    target = std::move(*next);
                    // A target within this leaf is reached by reading on. One past its last key
                    // starts again from the root, which passes over the leaves between.
                    skipped = target > keyAt(node, count - 1);
                }
            }
            if (skipped)
                break;
            const qint32 right = qFromLittleEndian<qint32>(node + rightAt);
            if (right == none)
                return true;
            node = this->node(right);
        }
        // Reached without a skip only when node() gave null for a pointer or a link.
        if (!skipped)
            return false;
    }
}

} // namespace tavorin
