#pragma once

#include "platform/tables/table.h"

namespace tavorin {

// A standard .idx file. Our own orders are Views; these files are for the other programs that read
// the data folder.
struct IndexDefinition {
    Fields key;         // joined as they are stored: a number as STR gives it, a date as DTOS
    QString expression; // the same key as those programs spell it: "curso+paral"
    QString forText;    // `where` as they spell it; empty when every record is indexed
    Condition where;
};

// The key as other programs spell it, so that evaluating it gives the bytes that the file holds:
// "curso+paral", "STR(num_ins,6)", "DTOS(fec_mat)". A field kept in binary cannot be a key part.
QString keyExpression(const Table& table, const Fields& key);

// Writes the file whole, from what the table holds now. Deleted records are indexed too.
void writeIndexFile(const QString& path, const Table& table, const IndexDefinition& index);

// Another program's index with its key kept and every entry gone. Nothing unless it is in the standard form.
std::optional<QByteArray> emptiedIndex(QByteArrayView contents);

} // namespace tavorin
