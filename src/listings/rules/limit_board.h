#pragma once

#include "listings/rules/board_builder.h"

// The grades of a period at or below a limit, or at or above it; the other cells stay empty.
namespace tavorin {

struct LimitChoice {
    int option = 1;    // 1 to 9: the six partials, the two quimestres, the definitive grade
    int direction = 1; // 1 at or below the limit, 2 at or above it
    Grade limit = passMark;

    const GradeField& grade() const;
    QString title() const; // "2do. Quimestre 3er.Parcial", "Promedio Final"
    bool passes(Grade grade) const;
};

// A line for each enrolled student of the class, and a group for each subject of his list.
BoardRequest limitBoard(const QString& curso, const QString& paral);

// For the layouts "menor06" to "menor18"; `mat` holds the subject count, and `s11`, `s12`... whether
// the grade of the group passed.
Table limitBoardTable(const ClassBoard& board, const LimitChoice& choice);

// "algo raro B1 02  2026-0002", the code as stored: a subject of the list without its student's
// grade record.
QStringList missingRecords(const ClassBoard& board);

} // namespace tavorin
