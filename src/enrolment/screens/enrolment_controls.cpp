/*
 * Controls and checks that the enrolment screens have in common: the lock on the process, the keys
 * that confirm a box, the pickers bound to a student's fields, and the shade of a row.
 */
#include "enrolment/screens/enrolment_controls.h"

#include "core/rules/tables/students.h"
#include "platform/forms/look.h"

namespace tavorin {

bool mayEnrol(const Run& run)
{
    // The lock holds only when the setting is on and the account is not an administrator's.
    const bool locked = run.settings.isYes(it::bloqueo) && !run.account.isAdministrator();
    if (locked)
        run.ui.prompt(
            {.text = "Lo Siento, este proceso esta bloqueado\nllamar al Administrador", .timeout = 3s});
    return !locked;
}

Box onConfirm(const Box& box, const Action& action)
{
    // Qt tells the main Return key from the Enter key of the number pad, so both are listed.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab})
        box.onKey(key, action);
    return box;
}

Item timesBox(const Record& student)
{
    const Box digit = box("Veces :", {student, estno::veces});
    // Box and options are bound to the same field, and choosing an option puts the focus back in
    // the box. The options count from 0, so the second enrolment is stored as 1.
    const Choice times = Choice{{student, estno::veces}}.onChoose(digit.focusing());
    return Row{
        digit,
        captioned("Nro. de Matrícula",
                  Row{times.numbered({"Primera (0)", "Segunda (1)", "Tercera (2)", "Cuarta (3)"}, 0)})};
}

Item enrolmentTypePicker(QString& mat_ord)
{
    // One choice serves both groups, so a pick in either replaces the other: mat_ord holds M or O,
    // not both.
    const Choice type{{mat_ord, estno::mat_ord}};
    return Group{
        "Tipo de Matrícula",
        Row{type.option("Ordinaria", "O"), type.option("Extraordinaria", "E"),
            type.option("Excepcional", "S"), type.option("Viene con Pase Ext.", "P")},
        captioned("Viene con Pase Interno", Row{type.option("Matutina", "M"), type.option("Vespertina", "V"),
                                                type.option("Nocturna", "N")})};
}

QColor greyUnlessEnrolled(const Record& student)
{
    return student[estno::matri] == Enrolment::Enrolled ? QColor{} : colours::grey;
}

} // namespace tavorin
