#pragma once

#include "core/rules/period.h"
#include "core/rules/run.h"
#include "platform/services/workbook.h"

// The grades of one subject for a class: the sheets of its partials and exams, and its year.
namespace tavorin {

// The class's first student, of any campus, enrolled or not: the specialty of the subject list.
Record firstOfAnyClass(Run& run, const QString& curso, const QString& paral);

// Every subject of the course and specialty, composites and components alike, in code order.
std::vector<Record> subjectsOfClass(Run& run, const Record& student);

// What the sheets name of a subject and its parallel, looked up anew at each print.
struct SubjectOfClass {
    Record subject; // of G_MATER
    QString doc_aux = "...";
    bool taught = false; // by a teacher of the assignments
};

SubjectOfClass subjectOfClass(Run& run, const QString& cod_mat, const QString& paral);

// Of every campus, the withdrawn included, by surname and names.
View subjectGrades(Run& run, const QString& curso, const QString& paral, const QString& cod_mat);

// The entry grid's sheet of that period: with the behaviour criteria when it_comp says so; an exam has
// one sheet.
QString gradeSheetLayout(Period period, const Settings& settings);

// Both quimestres and the year mean; a grade of 0 leaves its cell empty.
Workbook subjectYearSheet(const Run& run, const View& grades);

} // namespace tavorin
