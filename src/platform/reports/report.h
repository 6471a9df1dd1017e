#pragma once

#include "platform/expressions/scope.h"
#include "platform/reports/document.h"
#include "platform/reports/layout_file.h"

namespace tavorin {

// What a layout is printed from.
struct ReportData {
    std::vector<Record> rows;
    Scope scope{Scope::Texts::Printed}; // the rows' fields, related records, values and procedures
    QString folder;                     // pictures are looked for under it, and nowhere else
};

// Lays the rows out in pages. Without rows the headings, the summary and the foot are still printed.
// Anything wrong with the layout is a LayoutError that names the band and the item.
Document compose(const Layout& layout, const ReportData& data, const QString& name = {});

// Where the rows are not in the order that a layout groups them: each value of a group's expression
// that starts a second run of rows within the same run of the group around it, as "Grupo 2: D3A".
QStringList groupsStartingTwice(const Layout& layout, const ReportData& data);

// The data's names together with those that only a layout has, for checking what a user types:
//
//   n_pagina, n_paginas                      page n of m
//   n_fila, n_fila_total                     the row's number in its innermost group, and in the report
//   count(when), sum(x, when), mean(x, when) `when` may be left out
//   count_all, sum_all, mean_all             the same over the whole report
//
// A total covers the whole group in that group's header and footer, the innermost group in the detail,
// and the report elsewhere. A mean is cut at the sixth place; that of no rows is 0.
Scope layoutScope(const ReportData& data);

} // namespace tavorin
