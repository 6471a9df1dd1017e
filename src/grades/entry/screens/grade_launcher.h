#pragma once

#include "core/rules/tables/all.h"
#include "grades/entry/rules/grade_class.h"
#include "grades/entry/screens/mark_grid.h"

namespace tavorin {

// A launcher of class entry: course buttons, parallel, subject and a choice of period. "Continuar"
// checks the user's access to the class, reads the settings again, checks that the grade records
// exist and opens the grid of the period over the class's records; the launcher waits beneath it.
struct LauncherDesign {
    QString name;    // "nota"
    QString caption; // "NOTAS PARCIALES"
    QStringList courses;
    QString cu_aux = "B1";
    QString cm_aux = "B1 01";
    Schema records = tables::G_MATES;
    Listing listing = Listing::AsSettingsSay;

    // The initial levels word their buttons in their own way, seek the class's first student among
    // every campus, take I1 and I2 without an access flag and name no teacher.
    std::map<QString, QString> courseCaptions;
    QString courseCaption = "Grado/Curso:";
    bool buttonToCourseBox = false; // a course button leaves the focus in the course box, not the parallel
    bool anyCampus = false;
    bool unflaggedInitials = false;
    bool teacher = true; // looked up for the subject, and kept in `run.context.doc_aux`
    QString picture;     // of the `iconos` folder
    QString helpTopic;   // F1 opens the manual at it

    // The choice of the period, from `periodButtons` or `quimestreButtons` of core/screens/period_choice.h,
    // and the one chosen at arrival.
    std::function<Item(Period& chosen)> periods;
    Period period;

    // Opens the grid of that period and returns once it has closed.
    std::function<void(ClassGrades& grades, Period period)> open;
};

void gradeLauncher(Run& run, const LauncherDesign& design);

} // namespace tavorin
