#pragma once

#include "core/rules/run.h"

// The class and subject for which a launcher opens a grid, and the grade records that the grid shows.
namespace tavorin {

// Who a class's grid lists, beside the students of the class and campus.
enum class Listing {
    AsSettingsSay,   // the withdrawn too when it_reti is 1, by sex first when it_sexo says so
    AttendingByName, // only those who attend, by surname and names
};

// The records of a table of grades (G_MATES or G_INICIAL) that belong to the class of the run's
// campus for one subject. They are told by the copies of placement and names that each record holds.
Condition classRecords(const Run& run, const QString& cod_mat, const QString& curso, const QString& paral,
                       Listing listing);
Order classRecordOrder(const Settings& settings, Listing listing);

// The enrolled student of the class and the run's campus who comes first by surname and names, the
// withdrawn included: the subjects offered are those of his specialty.
Record firstOfClass(Run& run, const QString& curso, const QString& paral);
Record firstOfAnyCampus(Run& run, const QString& curso, const QString& paral);

// The subjects of a course and specialty that take marks, composite parents aside, by code.
std::vector<Record> subjectsOfClass(Run& run, const QString& curso, const QString& espec);

// The teacher of a subject and parallel, by the first assignment; one of the run's campus comes
// before those of other campuses. Blank when nobody is assigned.
QString teacherOf(Run& run, const QString& cod_mat, const QString& paral);

// Whether the generation has given the student a record of that subject.
bool hasGradeRecord(const Table& grades, const QString& cod_mat, const QString& num_mat);

// "No existe relación", with the subject and the student.
QString noGradeRecord(const QString& cod_mat, const QString& num_mat);

} // namespace tavorin
