#pragma once

#include "platform/tables/structure.h"

namespace tavorin {

// Copies, from records of one structure to records of another, the fields that have the same name.
// Those stored alike go byte for byte, whatever their type; the others go by value.
class FieldMap {
public:
    FieldMap(const Structure& from, const Structure& to);
    // Only these fields, which both have.
    FieldMap(const Structure& from, const Structure& to, const Fields& only);

    // A value that does not fit is an Error, and leaves `target` half written.
    void copy(const char* source, char* target, const QString& tableForErrors) const;

    static void copyField(const StoredField& from, const char* source, const StoredField& to, char* target,
                          const QString& tableForErrors);

    // The memo fields that both have. `copy` carries their block numbers over as they are.
    using Pairs = std::vector<std::pair<const StoredField*, const StoredField*>>;
    const Pairs& memos() const { return memos_; }

private:
    void add(const StoredField& source, const StoredField& target);

    struct Run {
        int from;
        int to;
        int length;
    };
    std::vector<Run> runs_;
    Pairs singles_;
    Pairs memos_;
};

} // namespace tavorin
