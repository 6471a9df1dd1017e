/*
 * Lays out the part the class-board spreadsheets share. boardHead fills the top rows and
 * fillGroups writes the grid: first the subjects' names and headings, then a row for each student.
 * What a column shows is declared by SheetCell values, whose functions read one grade record at a
 * time, so fillGroups itself knows nothing about particular grades. It returns where the grid
 * ended, and callers place their own totals and notes from that.
 */
#include "listings/rules/board_sheets.h"

#include "core/rules/procedures.h"
#include "core/rules/student.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {

void boardHead(Workbook& book, const Run& run, const ClassBoard& board, const QString& title, int yearColumn)
{
    // An empty board has no student to read the course and parallel from, so an empty record
    // stands in.
    const Record first = board.empty() ? Record{} : board.students.front().first;
    book.at("A1").set(run.settings[it::nombre]);
    book.at("A2").set(run.campus.nom_ext);
    book.at(2, yearColumn).set("Año Lectivo: " + run.settings[it::anolec]);
    book.at("A3").set(niv_(run.settings, first[mates::curso]).trimmed()
                      + "  Paralelo: " + first[mates::paral]);
    book.at(3, yearColumn).set(title);
    book.at("A4").set("APELLIDOS/NOMBRES");
}

void setGrade(const Workbook::Range& cell, Grade grade, const QString& aboveZero, const QString& otherwise)
{
    // The format follows entered(), so the two patterns let a sheet print real marks and zeros
    // differently.
    cell.set(grade).format(grade.entered() ? aboveZero : otherwise);
}

QString capitalised(const QString& text)
{
    QString result = text.toLower();
    // A letter starts a word when the character before it is not a letter, so "LENGUA Y
    // LITERATURA" becomes "Lengua Y Literatura". Characters already raised are still letters, so
    // changing the text in place does not disturb the test.
    for (qsizetype at = 0; at < result.size(); ++at)
        if (result[at].isLetter() && (at == 0 || !result[at - 1].isLetter()))
            result[at] = result[at].toUpper();
    return result;
}

SheetCell gradeCell(const QString& heading, const GradeField& field, bool redBelowPass)
{
    SheetCell cell{heading, [field](const Record& grade) { return std::optional<Value>{grade[field]}; }};
    if (redBelowPass)
        cell.red = [field](const Record& grade) { return !grade[field].passing(); };
    return cell;
}

SheetCell letterCell(const QString& heading, const TextField& field)
{
    return {heading, [field](const Record& grade) { return std::optional<Value>{grade[field]}; }};
}

SheetPlace fillGroups(Workbook& book, const ClassBoard& board, const SheetGroups& groups)
{
    const int width = static_cast<int>(groups.cells.size());
    // Both the headings and the student rows walk this list, which keeps them aligned; a group
    // that is filtered out leaves no gap.
    std::vector<int> shown;
    // One group for each subject of the class: the empty groups of a small class's print stay off the sheet.
    for (int group = ClassBoard::firstGroup; group < ClassBoard::firstGroup + board.count(); ++group)
        if (groups.wanted == nullptr || groups.wanted(board.subject(group)))
            shown.push_back(group);

    int column = groups.firstColumn;
    for (std::size_t at = 0; at < shown.size(); ++at, column += width) {
        const Record subject = board.subject(shown[at]);
        const QString name = subject[mater::nom_mat].left(25).trimmed();
        const QString marked =
            groups.marksQualitative && subject[mater::cuan] == YesNoLetter::Yes ? "(*) " : "";
        const auto heading =
            book.at(groups.namesRow, column)
                .set(marked + (groups.names == SubjectName::Capitalised ? capitalised(name) : name));
        if (groups.wrapsNames)
            heading.wrapped();
        // Counts positions among the shown groups, not group numbers of the board.
        if (std::cmp_less(at, groups.mergedGroups))
            book.at(groups.namesRow, column, groups.namesRow, column + width - 1).merged();
        for (int cell = 0; cell < width; ++cell) {
            const SheetCell& declared = groups.cells[static_cast<std::size_t>(cell)];
            if (!declared.heading.isEmpty()) {
                const auto top = book.at(groups.headingRow, column + cell).set(declared.heading);
                if (declared.bold)
                    top.bold();
            }
        }
    }

    int row = groups.firstRow;
    for (const BoardStudent& student : board.students) {
        book.at(row, 1).set(fullName(student.first));
        column = groups.firstColumn;
        for (const int group : shown) {
            const Record grade = student[group];
            // A student without a record for the subject gets blank cells, but the column still
            // advances below so that later subjects stay under their names.
            for (int cell = 0; cell < width && grade; ++cell) {
                const SheetCell& declared = groups.cells[static_cast<std::size_t>(cell)];
                const std::optional<Value> value = declared.value(grade);
                if (!value)
                    continue;
                const auto place = book.at(row, column + cell);
                if (value->kind() == Value::Kind::Number)
                    setGrade(place, Grade{value->number()}, declared.aboveZero, declared.otherwise);
                else
                    place.set(*value);
                if (declared.bold)
                    place.bold();
                if (declared.red != nullptr && declared.red(grade))
                    place.colour(palette::red);
            }
            column += width;
        }
        ++row;
    }
    // With firstRow 7 and three students the last row is 9, and with none it is 6. Four shown
    // groups of three cells from column 2 give 14 as the next column.
    return {row - 1, groups.firstColumn + width * static_cast<int>(shown.size())};
}

} // namespace tavorin
