#pragma once

#include "core/layouts/block.h"

namespace tavorin::paper {

// A column of a ruled table, or a heading that spans several. Widths are in characters, and only their
// proportions count: the table takes the width that it is given.
struct TableColumn {
    TableColumn(Text heading, Text value = {}, double characters = 0); // 0: as wide as the value asks

    TableColumn rotated() const;         // its heading, or those under it
    TableColumn upwards() const;         // its own heading, also over the columns that it spans
    TableColumn strong() const;          // bold on a tint, for averages
    TableColumn total(Text value) const; // in the row of totals: `number("sum(f1in)")`, `meanGrade("nota1")`

    Text heading;
    Text value;
    double characters;
    bool isRotated = false;
    bool readsUpwards = false;
    Text totalValue;
    std::vector<TableColumn> spanned;
};

using Columns = std::vector<TableColumn>;

Columns operator+(Columns left, const Columns& right);
TableColumn spanning(Text heading, Columns columns);

TableColumn rowNumber();
TableColumn studentName(double characters = 38); // `apellid` and `nombres` of the row
Columns blankColumns(int count, double characters = 3);

// The three parts of a table, each for a band of its own.
Block headingRow(const Columns& columns);
Block valueRow(const Columns& columns, double height = 0);
Block totalRow(const Columns& columns, const Text& label); // nothing when no column has a total

// A whole table of fixed rows, for the values of one record. Only the columns' headings and widths count.
Block fixedTable(const Columns& columns, const std::vector<std::vector<Text>>& rows);

} // namespace tavorin::paper
