#pragma once

#include "core/rules/period.h"
#include "core/rules/run.h"
#include "platform/services/workbook.h"

// The class summary of absences: a row for each student and, for each subject of the class, its
// name, its allowed maximum and the two counts of the chosen period.
namespace tavorin {

// The layouts faltapar06 to faltapar18, one for each number of subjects.
inline constexpr std::pair summaryLayouts{6, 18};
QString summaryLayout(int subjects);

// The periods that the summary offers: a partial, a whole quimestre (as `Period::exam`) or the year.
// The title that the documents print for one: "1er. Quimestre 2do.Parcial", "1er. y 2do. Quimestre".
QString summaryTitle(Period period);
int unjustifiedIn(const Record& record, Period period);
int justifiedIn(const Record& record, Period period);

// The summary's columns of the subject in the n-th place, from 11: ma11, ho11, fju11 and fin11.
inline constexpr int maximumSubjects = 20;
const TextField& subjectName(int group);
const DecimalField& subjectMaximum(int group);
const IntField& justifiedCount(int group);
const IntField& unjustifiedCount(int group);

// The summary's rows, made anew by each run: the student and the four columns of each subject.
Fields summaryFields();
inline constexpr Schema summaryRows{"resumen_faltas", summaryFields};

struct ClassSummary {
    Table rows;                   // in memory, in class order
    std::vector<Record> subjects; // of G_MATER, in the order of their groups
    QString esp_aux;              // the specialty's description, or its letter
    QStringList unplaced;         // the grade records of a subject that has no group
};

// Empty when the class has no grade record at the run's campus. The subjects are those of the
// first student's course and specialty under it_subg, and each count is placed by its subject code,
// so that two students never mix their columns.
std::optional<ClassSummary> classSummary(Run& run, const QString& curso, const QString& paral, Period period);

// The summary on a sheet: twenty pairs of columns whatever the number of subjects, and an
// unjustified count in red where it passes the row's own allowed maximum.
Workbook summaryWorkbook(const Run& run, const ClassSummary& summary, const QString& trime);

} // namespace tavorin
