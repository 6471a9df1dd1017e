#pragma once

#include "platform/reports/report.h"

namespace tavorin {

// How badly some data suit a layout. A fault weighs more than any number of assumed names.
struct Misfit {
    int faults = 0;
    int assumedNames = 0;

    auto operator<=>(const Misfit&) const = default;
};

// For a layout that is opened without its screen: the names that it uses and the data lack are taken
// on trust, and added as blank values.
Misfit assumeNamesOf(const Layout& layout, ReportData& data);

} // namespace tavorin
