/*
 * Shows the behaviour letters of a class either as a table for the layouts or as a workbook. Both
 * take a board, for which the request made here sets the student order from the settings. The
 * workbook version formats the page, chooses the cells of each subject group, then hands the board
 * to the shared functions that write the heading and the groups.
 */
#include "listings/rules/behaviour_board.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/grade_records.h"
#include "listings/rules/board_sheets.h"
#include "listings/rules/partial_board.h"

namespace tavorin {

BoardRequest behaviourBoard(const Run& run, const QString& curso, const QString& paral)
{
    return {.curso = curso, .paral = paral, .order = classOrder(run.settings)};
}

Table behaviourBoardTable(const ClassBoard& board, Period period,
                          const std::function<QString(const QString& num_mat)>& ownLetter)
{
    // The lambda may hold ownLetter by reference because boardTable fills every row before it
    // returns.
    return boardTable(board, {.student = {{junta::comp1,
                                           [&](const BoardStudent& student) {
                                               return Value{ownLetter(student.first[mates::num_mat])};
                                           }},
                                          {junta::mat, [](const BoardStudent&) { return Value{0}; }}},
                              .group = {letterValue("d", mates::behaviour(period))}});
}

Workbook behaviourBoardSheet(const Run& run, const ClassBoard& board, Period period, BehaviourSheet sheet)
{
    Workbook book;
    book.at("1:1").height(25).font("Arial").size(12);
    book.at("2:3").height(20);
    book.at("4:4").height(40);
    book.at("5:5").height(15);
    book.at("A:A").width(38);
    book.at("1:5").bold();
    book.at("B4:AZ5").size(8);
    book.at("5:100").size(10);
    book.at("A4:AZ5").colour(palette::teal);
    book.at("B5:AZ100").centred();

    SheetGroups groups{
        .headingRow = 5, .firstRow = 6, .marksQualitative = false, .wrapsNames = true, .mergedGroups = 16};
    QString title = partialBoardTitle(period);
    if (sheet == BehaviourSheet::Partial) {
        book.at("B:AZ").width(4);
        groups.names = SubjectName::Capitalised;
        // The second cell yields no value for any record, so only the first carries a letter.
        groups.cells = {letterCell("Comport.", mates::behaviour(period)),
                        SheetCell{{}, [](const Record&) { return std::optional<Value>{}; }}};
    } else {
        book.at("B:AZ").width(3);
        // Each partial adds one cell headed by its number, so partial 2 gives "2.p". The period
        // passed in only serves to find the quimestre here.
        for (const Period partial : partialsOf(period.quimestre))
            groups.cells.push_back(
                letterCell(QString::number(partial.partial) + ".p", mates::behaviour(partial)));
        book.at("A5").set("Comportamiento").rightAligned();
        title = quimestreCaption(period.quimestre);
    }
    boardHead(book, run, board, title);
    fillGroups(book, board, groups);
    return book;
}

} // namespace tavorin
