#pragma once

#include "core/rules/grade.h"
#include "core/rules/period.h"
#include "core/rules/run.h"
#include "platform/forms/form.h"

// The cells and the heading that every grade-entry grid shares. A cell's value is in the record as
// soon as the cell is left, together with what the rules of the cell work out from it, in one write.
namespace tavorin {

inline constexpr auto behaviourLegend =
    "A=muy-satisfactorio B=satisfactorio C=poco-satisfactorio D=mejorable E=insatisfactorio";

// A mark: typed over, with "," or "." for the decimal point and no sign; blank while 0.
GridColumn markColumn(const QString& heading, const GradeField& field, CellLeft left = {});
GridColumn shownMark(const QString& heading, const GradeField& field);

// A mark that goes back to 0 when it is left above the maximum.
GridColumn cappedMark(const QString& heading, const GradeField& field, Grade maximum, CellLeft then = {});

// One letter, in capitals. A behaviour letter other than "A" to "E" is blanked when its cell is left;
// `legend` is shown while the cell is open.
GridColumn letterColumn(const QString& heading, const TextField& field);
GridColumn behaviourColumn(const QString& heading, const TextField& field, bool* legend = nullptr);

// A count, such as the absences: any number stays.
GridColumn countColumn(const QString& heading, const IntField& field);

// Every cell of a row in red while the grade that the grid keeps for the row is entered and failing.
RecordColour redWhileFailing(const GradeField& kept);

// A launcher's choice of class and subject, and what it hands the grid that it opens.
struct ClassGrades {
    Run& run;
    QString cu_aux;
    QString pa_aux;
    QString cm_aux;
    QString& doc_aux; // the printed sheet may name another teacher
    Grade puntos;     // the highest mark
    Record subject;   // of G_MATER
    Record student;   // the class's first enrolled student
    View& records;    // the class's grade records for the subject, in the order of the list
};

// A class's sheet, with the subject and the class's first student beside its rows.
class Print;
Print classSheet(const ClassGrades& grades, const QString& layout, const Condition& only = {});

// "Imprimir" and "mod" of a class's sheet. Both give the focus back to the grid.
Items sheetButtons(const ClassGrades& grades, const QString& layout, const Grid& grid,
                   const Condition& only = {});

// Above a class's grid: the subject, the course and parallel, and the teacher.
Item classHeading(const ClassGrades& grades, bool teacherEditable = true);

} // namespace tavorin
