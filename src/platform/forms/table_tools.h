#pragma once

#include "platform/forms/ui.h"
#include "platform/tables/table.h"

// The table engine's own tools, over any table: a window of its raw records, and its structure.
namespace tavorin {

// Every field of every record that is not deleted, in stored order, to be edited in place. Answers
// whether anything was changed.
bool browseTable(Ui& ui, const Table& table);

// The fields as a list to change, widen, add to and remove from; the table is rewritten when the
// list is accepted. It must be held alone. Answers whether the table was changed.
bool designStructure(Ui& ui, const Table& table);

// What the structure becomes. Fields that stay as they were, or only grow, keep every value; a
// field that changes its type keeps the values that the new type can hold.
void reshape(const Table& table, const Fields& fields);

} // namespace tavorin
