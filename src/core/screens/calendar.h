#pragma once

#include "platform/forms/form.h"

namespace tavorin {

struct Run;

// The date pickers. Each gives the empty date on Esc.
QDate frmdate(Run& run, QDate start); // from today when `start` is empty
QDate fGetdate(Run& run, const QString& title = "Seleccione una Fecha");

// A picked date in the form that a caller asks for: "C" as text, "S" as eight digits, anything else
// as the date itself. The text of no date is one blank.
Value dateInForm(QDate date, const QString& form, QStringView textFormat = u"dd/MM/yyyy");

// The box with a calendar button beside it, which F4 presses too. A picked date is stored, and the
// user is back in the box.
Item withCalendar(Run& run, const Box& dateBox);

} // namespace tavorin
