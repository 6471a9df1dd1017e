#pragma once

#include "core/rules/run.h"
#include "platform/services/workbook.h"

// What the documents that close a school year print. Nothing here writes a grade or a result.
namespace tavorin {

// The students of a list by how they passed. `Outright` is without a supplementary exam, and each
// exam leaves out those who went on to a later one.
enum class Selection { All, Outright, Supletorio, Remedial, Gracia, Approved };

Condition studentsOf(Selection selection);
Condition lostByAbsences();      // students
Condition overAllowedAbsences(); // grade records
Order byClassAndName();

QString classCode(const Record& student); // "B1 A", "D1CA"
QString specialtyDescription(Run& run, const Record& student);

enum class Printing { Single, Continuous };
enum class Outcome { Failed, Promoted, Absences }; // layouts read its number

// A student's year, subject by subject.
struct SubjectResults {
    View rows;
    QString esp_aux;
    Outcome outcome = Outcome::Promoted; // the last subject that goes wrong decides
    Grade proy_aux;                      // the definitive grade of the last qualitative subject

    QString verdict() const; // blank for one who is promoted
};

// Below 7 fails a subject here only from the eighth grade on; on a grade sheet it does at every level.
SubjectResults promotionResults(Run& run, const Record& student, Printing printing);
SubjectResults gradeSheetResults(Run& run, const Record& student, Printing printing);

// The long name of the course that follows, or "Graduado".
QString promotedTo(const Settings& settings, const QString& course);

Workbook annualResults(const Settings& settings, const QString& campusName, const View& students);

} // namespace tavorin
