#pragma once

#include "documents/certificate_school.h"
#include "support/saved_workbook.h"

namespace tavorin {

// A class worked out by hand. B1 A has three quantitative subjects and a school project; ANDRADE ANA
// has every record, BRAVO EVA lacks the middle subject, and CUEVA LUIS has left the school.
//
//                         LENGUA        MATEMÁTICA    CIENCIAS      PROYECTOS (qualitative)
// ANA  1st partial        8.50 A        6.75 B        0             9.00 A
//      quimestres, year   7.50 8.00     8.25 9.10     9.10 6.55     9.00 10.00
// EVA  1st partial        6.50          -             9.25          10.00
//      quimestres, year   6.00 7.00     -             8.00 8.00     -
//                         supletorio 8, definitive 7
// LUIS 1st partial        5.00          withdrawn
class BoardSchool : public CertificateSchool {
protected:
    BoardSchool();

    // Saves the settings, as a screen takes them in from the file before it prints.
    void withSettings(const FieldValues& values);

    // The workbook that the last export opened, also kept in the gallery under that name.
    SavedWorkbook lastWorkbook(const QString& galleryName) const;

    Record language, maths, science, project;
    Record ana, eva, luis;
};

// The subject's quimestres, their mean and the definitive grade.
FieldValues yearOf(Grade first, Grade second, Grade definitive, const FieldValues& more = {});

} // namespace tavorin
