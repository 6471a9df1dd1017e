#pragma once

#include "platform/expressions/scope.h"

namespace tavorin {

// Where a report stands while its expressions are read. Level 0 is the whole report, level 1 its
// outermost group.
struct ReportPosition {
    struct Span {
        int begin = 0;
        int end = 0;
        bool operator==(const Span&) const = default;
    };

    Record record() const;
    Span span(int ofLevel) const; // the rows of the group that the current row is in

    std::vector<Record> rows;
    std::vector<std::vector<int>> groupStarts; // for each level from 1, the first row of each group
    int row = 0;
    int level = 0;
    int page = 1;
    int pages = 1;
};

// Page numbers, row numbers and totals, which follow the position.
void addReportNames(Scope& scope, const std::shared_ptr<ReportPosition>& position);

} // namespace tavorin
