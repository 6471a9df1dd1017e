#pragma once

#include "documents/certificate_school.h"
#include "support/saved_workbook.h"

namespace tavorin {

// A class worked out by hand: B1 A has three quantitative subjects and a school project. ANDRADE ANA has
// every record, BRAVO EVA lacks the middle subject, and CUEVA LUIS has left the school.
class BoardSchool : public CertificateSchool {
protected:
    BoardSchool()
    {
        language = addSubject("B1 01", "LENGUA Y LITERATURA");
        maths = addSubject("B1 02", "MATEMÁTICA");
        science = addSubject("B1 03", "CIENCIAS NATURALES");
        project = addSubject("B1 04", "PROYECTOS ESCOLARES", {{mater::cuan, "S"}});
        ana = addStudent("ANDRADE", "ANA");
        eva = addStudent("BRAVO", "EVA");
        luis = addStudent("CUEVA", "LUIS", "B1A", {{estno::sexo, "M"}, {estno::reti, "S"}});
    }

    // Saves the settings, as a screen takes them in from the file before it prints.
    void withSettings(const FieldValues& values)
    {
        for (const auto& [setting, value] : values)
            run.settings.setValue(setting, value);
        run.settings.save(run.folder);
    }

    // The workbook that the last export opened, kept in the gallery under that name.
    SavedWorkbook lastWorkbook(const QString& galleryName) const;

    Record language, maths, science, project;
    Record ana, eva, luis;
};

} // namespace tavorin
