#pragma once

#include "platform/tables/query.h"

#include <optional>
#include <string>

// An order as bytes: records sort as their sort bytes do, and those of a key are a prefix of those of
// every record that it matches.
namespace tavorin {

void appendSortBytes(std::string& bytes, const Order& order, const Record& record);

// Nothing when no record can match.
std::optional<std::string> sortBytesOfKey(const TableStore& store, const Order& order, const Key& key);

// Where the records whose order begins with this text may lie, the earliest place first.
std::vector<std::string> sortBytesOfPrefix(const TableStore& store, const Order& order,
                                           const QString& prefix);

} // namespace tavorin
