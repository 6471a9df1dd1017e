#include "attendance/screens/class_reports.h"

#include "core/rules/course.h"
#include "core/rules/tables/all.h"
#include "core/screens/school_controls.h"

namespace tavorin {

Box tutorBox(Run& run, QString& pro_guia)
{
    return box("Docente / Tutor :", {pro_guia, TextField{"pro_guia", 25}})
        .named("pro_guia")
        .onEnter([&run, &pro_guia] {
            const Record tutor =
                run.open(tables::G_PROFESOR)
                    .first(profesor::curso == run.context.cu_aux && profesor::paral == run.context.pa_aux);
            pro_guia = tutor ? tutor[profesor::nombres] : QString(25, u' ');
        });
}

Item allCourseButtons(QString& cu_aux, const Box& courseBox)
{
    return coursePicker(Choice{cu_aux}.startsBlank().onChoose(courseBox.focusing()),
                        coursesBetween("P1", "D3"));
}

} // namespace tavorin
