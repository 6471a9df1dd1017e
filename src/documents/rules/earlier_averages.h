#pragma once

#include "core/rules/run.h"
#include "core/rules/student.h"
#include "platform/services/workbook.h"

// The averages of a graduating student's earlier years, and his graduation marks, as the secretariat
// keeps them for the graduation grade and the rankings.
namespace tavorin {

// Which students a class choice of these screens lists, on the campus of the run. Two of them take
// the whole course for a blank parallel, and the participation screen those without a parallel.
enum class BlankParallel { WholeCourse, NoParallel };
Condition earlierAveragesClass(const Run& run, const QString& cu_aux, const QString& pa_aux,
                               BlankParallel blank);
Order byCourseParallelAndSurname();

// Stores in every listed student's ten-point field the conversion of the recorded average.
void convertToTenPoints(const View& list, const AnyField& recorded, const AnyField& onTen);

// The primary-school certificate's rating, in words and as a number; each follows the other.
inline const QStringList primaryRatings{"SOBRESALIENTE", "MUY BUENA", "BUENA", "REGULAR"};
void ratingFromNumber(const Record& student);
void numberFromRating(const Record& student);

// The fields of the student participation programme.
extern const QStringList participationFields;

// Takes into the list the final averages of 8th grade to 2nd bachillerato that an earlier year's
// student table holds, each after `confirm` says yes. The student must have the same surname there.
void importEarlierAverages(const View& list, const Table& earlier,
                           const std::function<bool(const QString& question)>& confirm);
QString importQuestion(const Record& student, const Record& earlier);

// The four workbooks of the list.
Workbook averagesFromSecondGrade(const Settings& settings, const View& list);
Workbook averagesFromEighthGrade(const Settings& settings, const View& list);
Workbook entrySheet(const Settings& settings, const View& list);
Workbook participationSheet(const Settings& settings, const View& list);

} // namespace tavorin
