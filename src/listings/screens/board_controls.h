#pragma once

#include "core/rules/period.h"
#include "core/screens/documents.h"
#include "listings/rules/board_builder.h"
#include "platform/forms/form.h"
#include "platform/services/workbook.h"

// What the screens of the class boards share.
namespace tavorin {

// The class that a board screen works on, as its menu entry presets it.
struct BoardClass {
    QString cu_aux = "B1";
    QString pa_aux = "A";
    QString pro_guia = QString(25, u' ');

    Context context() const { return {cu_aux, pa_aux}; }
};

// The course buttons over the course and parallel boxes. A button moves to the course box, or to the
// parallel box when `toParallel`.
Item boardClassChooser(BoardClass& chosen, const QStringList& courses, bool toParallel = false,
                       const std::map<QString, QString>& captions = {});

// The six partials, three under each quimestre.
Items partialChoice(Period& chosen);

// "Docente / Tutor :", which looks the class's tutor up whenever it is entered.
Box boardTutorBox(Run& run, BoardClass& chosen, const QString& caption = "Docente / Tutor :");

// The courses from the second grade, or the first, to the last of bachillerato.
QStringList boardCourses(const QString& first = "P2");

// A print stops at a record that has no place, and an export asks whether to leave it off.
Surplus stopsThePrint(Ui& ui);
Surplus asksToGoOn(Ui& ui);

// Builds the board, or says why there is none.
std::optional<ClassBoard> boardOrMessage(Run& run, const BoardRequest& request, const Surplus& surplus);

// "# Materias" with "06" to "18", and the button that opens the chosen layout in the designer.
Item layoutPicker(Run& run, int& subjects, const QString& family, const QString& designCaption = "Modificar");

// A board table for its layout, which the subject count chooses; more than 18 subjects have none.
// The document takes the board's specialty, and its subject count unless it has one.
Print boardPrint(Run& run, const QString& family, const ClassBoard& board, const Table& table,
                 CouncilBoard document);

// The wait notice, the board and the workbook.
void exportBoard(Run& run, const BoardRequest& request, const QString& name,
                 const std::function<Workbook(const ClassBoard&)>& sheet);

} // namespace tavorin
