#pragma once

#include "core/rules/period.h"
#include "listings/rules/board_builder.h"
#include "platform/services/workbook.h"

// The board of a quimestre, or of the mean of the two: each subject's quimestre grade beside its exam
// and its three partials.
namespace tavorin {

// A quimestre, or the mean of both.
struct QuimestreChoice {
    std::optional<Quimestre> quimestre;

    QString title() const; // "1er. Quimestre", "Promedio de Quimestres"
};

BoardRequest quimestreBoard(const Run& run, const QString& curso, const QString& paral);

// The mean of the two quimestres, cut; 0 while either is missing.
Grade meanOfQuimestres(const Record& grade);

// The quimestre grade worked out again from its partials and its exam, as the exports show it.
struct RebuiltQuimestre {
    Grade mean;     // of the partials
    Grade partials; // their 80 %, 0 while one of them is missing
    Grade exam;
    Grade examPart;        // its 20 %
    bool complete = false; // all three partials and the exam

    Grade grade() const { return partials + examPart; }
};

RebuiltQuimestre rebuiltQuimestre(const Record& grade, Quimestre quimestre);

// For the layouts "juntaqui06" to "juntaqui18": the stored grades, never rebuilt.
Table quimestreBoardTable(const ClassBoard& board, QuimestreChoice choice);

enum class QuimestreSheet {
    Summary,  // "Enviar a Excel Resumido", of a quimestre
    Detailed, // "Enviar a Excel Detallado", of a quimestre
    Grades,   // "Enviar a Excel Promedio", of either
    Year,     // "Enviar a Excel 1Q 2Q Pro", of the mean
};

Workbook quimestreBoardSheet(const Run& run, const ClassBoard& board, QuimestreChoice choice,
                             QuimestreSheet sheet);

} // namespace tavorin
