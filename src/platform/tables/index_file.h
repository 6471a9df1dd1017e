#pragma once

#include "platform/base/files.h"
#include "platform/base/os_file.h"
#include "platform/tables/structure.h"
#include "platform/tables/table.h"

#include <array>
#include <functional>
#include <map>

namespace tavorin {

// A standard .idx file. Our own orders are Views; these files are for the other programs that read
// the data folder, and a KeySeek takes one as a guide.
struct IndexDefinition {
    Fields key;         // joined as they are stored: a number as STR gives it, a date as DTOS
    QString expression; // the same key as those programs spell it: "curso+paral"
    QString forText;    // `where` as they spell it; empty when every record is indexed
    Condition where;
};

// The key as other programs spell it, so that evaluating it gives the bytes that the file holds:
// "curso+paral", "STR(num_ins,6)", "DTOS(fec_mat)". A field kept in binary cannot be a key part.
QString keyExpression(const Table& table, const Fields& key);

// STR(number, width, decimals) as those programs give it: rounded half away from zero and aligned to
// the right; where it is too wide, decimals are given up, and a whole part that does not fit is asterisks.
std::string strOf(Decimal number, int width, int decimals);

// A part of a key as the file holds it, that is, as its expression gives it: a text or a date as the
// field stores it, a number as STR() gives the value that the field reads as, a blank one as zero.
void appendKeyPart(std::string& key, const StoredField& field, const char* record);
// The same for a value sought. False when the value is not of the field's kind.
bool appendKeyPart(std::string& key, const StoredField& field, const Value& value);

// Writes the file whole, from what the table holds now. Deleted records are indexed too. A file that
// holds those bytes already is left as it is.
void writeIndexFile(const QString& path, const Table& table, const IndexDefinition& index);
// The same, with the other files that take their places with it.
void writeIndexFile(files::Replacements& replacements, const QString& path, const Table& table,
                    const IndexDefinition& index);
// Several files of one table, from one pass over it.
void writeIndexFiles(files::Replacements& replacements, const Table& table,
                     const std::vector<std::pair<QString, IndexDefinition>>& files);

// Another program's index with its key kept and every entry gone. Nothing unless it is in the standard form.
std::optional<QByteArray> emptiedIndex(QByteArrayView contents);

// A standard .idx file, read a node at a time. Nobody keeps it in step with its table, so what it
// gives is where to look, never what is there.
class IndexReader {
public:
    // Nothing when the file is missing, or is not the standard form of this key of every record.
    static std::optional<IndexReader> open(const QString& path, const QString& expression, int keyLength);

    // The record numbers that the file lists under these key bytes, in its order. Nothing when its
    // nodes do not hold together.
    std::optional<std::vector<int>> numbersOf(std::string_view key) const;

    // Hands `visit` each key and record number in the file's order, from the first key not below
    // `from`. It answers with the key to go on from: one no higher than the key handed to it takes the
    // next entry, a higher one skips to the first entry not below it, and nothing ends the walk. False
    // when the nodes do not hold together, or their keys go down.
    using Visit = std::function<std::optional<std::string>(std::string_view key, int number)>;
    bool walk(std::string_view from, const Visit& visit) const;

private:
    IndexReader(OsFile file, int keyLength, std::int64_t size, std::int64_t root);
    const char* node(std::int64_t offset) const;

    OsFile file_;
    int keyLength_;
    std::int64_t size_;
    std::int64_t root_;
    mutable std::map<std::int64_t, std::array<char, 512>> nodes_; // those read so far
};

} // namespace tavorin
