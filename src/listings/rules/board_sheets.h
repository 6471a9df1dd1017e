#pragma once

#include "listings/rules/board_builder.h"
#include "platform/services/workbook.h"

// What the spreadsheets of the class boards share: the head, the subjects' names over their groups,
// a line for each student and the cells of his groups.
namespace tavorin {

// "Año Lectivo: " in column F of row 2 and the title under it; wide sheets take column G.
void boardHead(Workbook& book, const Run& run, const ClassBoard& board, const QString& title,
               int yearColumn = 6);

// "##.00" above 0, "##.##" otherwise.
void setGrade(const Workbook::Range& cell, Grade grade, const QString& aboveZero = "##.00",
              const QString& otherwise = "##.##");

QString fullName(const Record& student);  // surnames, a blank and the names
QString capitalised(const QString& text); // "Lengua Y Literatura"

enum class SubjectName { AsStored, Capitalised };

// A column of a subject's group. Without a value for a record its cell stays empty.
struct SheetCell {
    QString heading;
    std::function<std::optional<Value>(const Record& grade)> value;
    QString aboveZero = "##.00"; // the formats of a number
    QString otherwise = "##.##";
    bool bold = false;
    std::function<bool(const Record& grade)> red = {};
};

SheetCell gradeCell(const QString& heading, const GradeField& field, bool redBelowPass = false);
SheetCell letterCell(const QString& heading, const TextField& field);

struct SheetGroups {
    std::vector<SheetCell> cells;
    int firstColumn = 2;
    int namesRow = 4;
    int headingRow = 6;
    int firstRow = 7;
    SubjectName names = SubjectName::AsStored;
    bool marksQualitative = true; // "(*) " before the name
    bool wrapsNames = false;
    int mergedGroups = 0; // of the first groups, the name spans the group
    std::function<bool(const Record& subject)>
        wanted; // the groups that have columns; all of them unless given
};

struct SheetPlace {
    int lastRow = 0;    // of the last student; the row before the first when there are none
    int nextColumn = 0; // after the last group
};

SheetPlace fillGroups(Workbook& book, const ClassBoard& board, const SheetGroups& groups);

// The footnote of the sheets that mark the qualitative subjects.
inline constexpr auto qualitativeFootnote = "(*) Asignatura no tomada en cuenta en el promedio final";

} // namespace tavorin
