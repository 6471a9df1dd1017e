#pragma once

#include "platform/tables/view.h"

namespace tavorin {

// Finds the records of a table by the whole values of a key of text, number and date fields, as a View in
// that order finds them, reading only the records that the key leads to: the index file of that key tells
// where to look. Appends and other programs' edits do not keep that file in step, so it is never believed. A
// record that it names is taken only when it is not deleted and its key is still the one sought; the records
// past those that it lists are read once, at the start; and a key that leads nowhere, or to a record that no
// longer has it, is looked for in the whole table, as a View would.
class KeySeek {
public:
    KeySeek(Table table, Fields key, const QString& indexPath);
    KeySeek(KeySeek&&) noexcept;
    ~KeySeek();

    Record find(const Key& key) const;

    // Whether it had to read the whole table after all.
    bool readWholeTable() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tavorin
