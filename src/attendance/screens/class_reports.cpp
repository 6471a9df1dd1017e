/*
 * Supplies the controls that attendance reports share: a tutor box filled from the teachers' table
 * and a row of course buttons tied to a course box.
 */
#include "attendance/screens/class_reports.h"

#include "core/rules/course.h"
#include "core/rules/tables/all.h"
#include "core/screens/school_controls.h"

namespace tavorin {

Box tutorBox(Run& run, const Context& chosen, QString& pro_guia)
{
    // The callback keeps references to the run, the chosen class and the text, so all three must
    // outlive the box. Reading the class on entry makes a change of course or parallel take
    // effect.
    return box("Docente / Tutor :", {pro_guia, TextField{"pro_guia", 25}})
        .named("pro_guia")
        .onEnter([&run, &chosen, &pro_guia] {
            const Record tutor =
                run.open(tables::G_PROFESOR)
                    .first(profesor::curso == chosen.cu_aux && profesor::paral == chosen.pa_aux);
            pro_guia = tutor ? tutor[profesor::nombres] : QString(25, u' ');
        });
}

Item allCourseButtons(QString& cu_aux, const Box& courseBox)
{
    return coursePicker(Choice{cu_aux}.startsBlank().onChoose(courseBox.focusing()),
                        coursesBetween("P1", "D3"));
}

} // namespace tavorin
