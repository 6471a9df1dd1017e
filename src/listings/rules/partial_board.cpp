/*
 * Turns a gathered class board into one partial's output, either a table for the printed layouts
 * or a workbook for export. The period decides which grade and behaviour fields are read, and the
 * sheet kind decides the columns, their formatting and the order of the students. That kind goes
 * into both the request and the workbook, so the two calls need the same one.
 */
#include "listings/rules/partial_board.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/grade_records.h"
#include "listings/rules/board_sheets.h"

namespace tavorin {

QString partialBoardTitle(Period period)
{
    return quimestreCaption(period.quimestre) + u' ' + periodOrdinal(period.partial) + "Parcial";
}

BoardRequest partialBoard(const Run& run, const QString& curso, const QString& paral, PartialSheet sheet)
{
    // Only the evaluation sheet is forced into name order; the others follow the order that the
    // settings give for class lists.
    return {.curso = curso,
            .paral = paral,
            .order = sheet == PartialSheet::Evaluation ? byName() : classOrder(run.settings)};
}

Table partialBoardTable(const ClassBoard& board, Period period)
{
    const GradeField& average = mates::partial(period);
    // `mat` and `sum_tot` both go through this one function, so the count and the sum cover the
    // same subjects and the same field as the `n` column.
    const auto totals = [&average](const BoardStudent& student) {
        return quantitativeTotals(student, [&average](const Record& grade) { return grade[average]; });
    };
    return boardTable(
        board, {.student = {{junta::mat, [=](const BoardStudent& s) { return Value{totals(s).count}; }},
                            {junta::sum_tot, [=](const BoardStudent& s) { return Value{totals(s).sum}; }}},
                .group = {gradeValue("n", average), letterValue("d", mates::behaviour(period))}});
}

Workbook partialBoardSheet(const Run& run, const ClassBoard& board, Period period, PartialSheet sheet)
{
    const GradeField& average = mates::partial(period);
    // Not const, because the detailed sheet makes it bold. That has to happen before the cell is
    // put in `groups.cells`, which takes a copy.
    SheetCell note = gradeCell("Nota", average, true);
    const SheetCell letter = letterCell("Comp", mates::behaviour(period));
    SheetGroups groups{.wrapsNames = true};
    // Passed on to boardHead; the detailed sheet, with seven cells per subject instead of two,
    // moves it to 7.
    int yearColumn = 6;
    Workbook book;
    switch (sheet) {
    case PartialSheet::Averages:
        groups.cells = {note, letter};
        groups.mergedGroups = 16;
        book.at("4:4").height(40);
        book.at("A:A").width(38);
        book.at("B:AZ").width(5);
        book.at("B4:AZ6").size(8);
        book.at("B6:BZ100").centred();
        break;
    case PartialSheet::Detailed:
        groups.wrapsNames = false;
        note.bold = true;
        groups.cells = {gradeCell("Tareas", mates::component(period, 1)),
                        gradeCell("Ac.In.", mates::component(period, 2)),
                        gradeCell("Ac.Gr.", mates::component(period, 3)),
                        gradeCell("Lecci.", mates::component(period, 4)),
                        gradeCell("Evalu.", mates::component(period, 5)),
                        note,
                        letter};
        yearColumn = 7;
        book.at("4:4").height(20);
        book.at("A:A").width(35);
        book.at("B:DZ").width(5);
        book.at("B4:DZ6").size(8);
        book.at("B6:DZ100").centred();
        break;
    case PartialSheet::Evaluation:
        groups.cells = {gradeCell("Evalua", mates::component(period, 5)), note};
        groups.mergedGroups = 17;
        book.at("4:4").height(30);
        book.at("6:6").height(15);
        book.at("A:A").width(38);
        book.at("B:AZ").width(5);
        book.at("B4:BZ6").size(8);
        book.at("B6:BZ100").centred();
        break;
    }
    book.at("1:1").height(25);
    book.at("2:3").height(20);
    book.at("5:5").height(10);
    // The evaluation sheet leaves row 6 out of the bold block.
    book.at(sheet == PartialSheet::Evaluation ? "1:5" : "1:6").bold();
    book.at("7:100").size(10);
    book.at("1:1").font("Arial").size(12);

    boardHead(book, run, board, partialBoardTitle(period), yearColumn);
    const SheetPlace place = fillGroups(book, board, groups);
    // The footnote depends on the row where fillGroups stopped, so it can only be written
    // afterwards. If the last row is 40, it goes to row 42 on the evaluation sheet and to row 41
    // on the others.
    book.at(place.lastRow + (sheet == PartialSheet::Evaluation ? 2 : 1), 1).set(qualitativeFootnote);
    return book;
}

} // namespace tavorin
