#pragma once

#include "platform/base/os_file.h"
#include "platform/tables/structure.h"

#include <optional>

// The memo file (.fpt) beside a table: blocks of text or bytes at which the records' memo fields
// point. Copying a record to another table copies its memos into that table's file.
namespace tavorin::memo {

QString pathFor(const QString& tablePath);

bool isMemo(const StoredField& field); // M, G or W
bool hasMemos(const Structure& structure);

// A field of an old table holds its block number as digits, one of a current table in binary.
// Block 0 is none.
std::uint32_t blockOf(const StoredField& field, const char* record);
void setBlock(const StoredField& field, char* record, std::uint32_t block);

struct Contents {
    std::uint32_t kind = 1; // 1 text, 0 a picture or other object
    QByteArray bytes;
};

// Throws, naming the table as damaged, when the header of its memo file does not agree with the file:
// its next free block must lie past the header and no further than the file's end. Nothing may be
// written through such a header, not even a copy of it.
void checkHeader(const QString& tablePath);

class MemoFile {
public:
    // That of the table. Creates the file, empty, when it is missing.
    explicit MemoFile(const QString& tablePath);

    // Nothing for a block that the file does not hold whole.
    std::optional<Contents> read(std::uint32_t block) const;
    std::uint32_t add(const Contents& contents) const; // gives the first block

private:
    QString table_;
    OsFile file_;
};

} // namespace tavorin::memo
