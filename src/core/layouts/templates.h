#pragma once

#include "core/layouts/columns.h"
#include "core/layouts/parts.h"

// The kinds of document that the school prints. Each is filled in by name and turns into a Layout:
//
//     using namespace paper;
//
//     Layout etnias()
//     {
//         return List{.title = "Grupos étnicos", .columns = {rowNumber(), {"Etnia", etnias::etnia}}};
//     }
namespace tavorin::paper {

// One line for each row, under the letterhead and the column headings on every page. With rotated
// headings, on its side, it is a class board.
struct List {
    Text title;
    Text subtitle;
    bool landscape = false;
    Look look;
    Block above;          // on every page; it reads the page's first row
    QString groupBy;      // "curso+paral"; each group has its own numbering, totals and count
    Block groupHeading;   // `classFacts()`
    bool newPage = false; // for each group; `below` then closes each of them
    Columns columns;
    double rowHeight = 0; // millimetres, for rows that are written in by hand
    Text totalLabel = "Total";
    QString counted = "Total de estudiantes"; // empty for no count
    Block below;

    operator Layout() const;
};

// A class board in landscape: a line for each student, and for each of n subjects a group of columns
// under the subject's name, which reads upwards. The groups are numbered from 11 as the fields of a board
// table are: the first subject's name is `{ma11}`, and `columns(11)` gives its columns.
struct Board {
    Text title;
    Text subtitle;
    Look look{.size = 7};
    Block above = classFacts(); // it reads the page's first row, as the subjects' names do
    int subjects = 6;
    std::function<Text(int group)> name = [](int group) { return Text{QString{"{ma%1}"}.arg(group)}; };
    std::function<Columns(int group)> columns;
    Columns after; // the student's own: his average, behaviour, result
    QString counted = "Total de estudiantes";
    Block below;

    operator Layout() const;
};

// A page for each row; or, with `groupBy`, for each group of rows, which then fill the table between
// `body` and `below`. A report card is a sheet grouped by "num_mat" whose rows are the subjects.
struct RecordSheet {
    Text title;
    Text subtitle;
    bool landscape = false;
    Look look{.size = 9};
    QString groupBy;       // with columns and without this, all the rows make one sheet
    bool halfPage = false; // narrow margins and no page foot: two fit on a sheet if each is under 132 mm
    bool newPage = true;
    Block body; // reads the first row
    Columns columns;
    Text totalLabel = "Promedio";
    Block below; // reads the last row

    operator Layout() const;
};

// A record sheet in a formal voice: serif type, wide margins, the print date and the signatures.
struct Certificate {
    Text title;
    Text subtitle;
    Look look{.size = 12, .serif = true};
    QString groupBy;
    Block body;
    Columns columns; // set smaller than the text
    Text totalLabel = "Promedio";
    Block below;
    Text dateLine = "{fechita}";
    std::vector<Signer> signers{rector(), secretary()};

    operator Layout() const;
};

// One framed card for each row, several across the page: identity cards, photo sheets, labels.
struct Cards {
    Text title; // without one the page has no letterhead
    Look look{.size = 7.5};
    int across = 2;
    Block body;

    operator Layout() const;
};

// Counts in a ruled table, for statistics. The rows come sorted by the groups, outermost first: the
// innermost gives a line for each of its groups, every other one a line of subtotals at its end, and
// the foot has the totals of the whole. Columns made by `tally` count; the others name the line.
struct TallyGroup {
    QString expression;
    Text subtotalLabel; // without one, the group has no line of its own
};

struct Tally {
    Text title;
    Text subtitle;
    bool landscape = false;
    Look look;
    std::vector<TallyGroup> groups;
    Columns columns;
    Text totalLabel = "Total general";
    Block below;

    operator Layout() const;
};

// A count of the rows that meet `when`, or of all, on every line of a tally and in its totals.
TableColumn tally(Text heading, const QString& when = {}, double characters = 5);

// A table of fixed lines, each counting the rows that meet both its own condition and that of its
// column, whatever the rows' order. A last line has the totals of each column.
struct CrossLine {
    Text label;
    QString when;
};

struct CrossTally {
    Text title;
    Text subtitle;
    bool landscape = false;
    Look look;
    Text lineHeading;
    double lineCharacters = 20;
    std::vector<CrossLine> lines;
    std::vector<CrossLine> columns; // their labels head them
    Text totalLabel = "Total";
    Block below;

    operator Layout() const;
};

} // namespace tavorin::paper
