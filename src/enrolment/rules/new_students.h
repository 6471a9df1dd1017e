#pragma once

#include "core/rules/run.h"

// The three ways into the student table. Each new student is stored whole, with a code taken under
// the table's lock; none of them is enrolled yet.
namespace tavorin {

inline constexpr auto noCodesLeft = "El código de estudiante no puede pasar de 9999";

// The greatest code that begins so; blank when there is none.
QString lastStudentCode(const Table& students, const QString& beginning = {});

// Only a forecast, since nothing is reserved. It passes over the codes under which grade records are
// still kept. Blank when the school year has used up its numbers.
QString nextStudentCode(Run& run);

struct NewStudent {
    QString apellid;
    QString nombres;
    QString sexo = "M";
    Record applicant; // of G_INSCRIP, when he is taken over from one
};

Record addNewStudent(Run& run, const NewStudent& newcomer); // no record when no code is left

// A student of the primary school's table, in memory, to be amended before he is stored.
Record draftOfPrimaryStudent(Run& run, const Record& source);

enum class PrimaryCode { New, Kept };

// No record when no code is left, or when the one to keep is blank, taken or held by grade records.
Record addPrimaryStudent(Run& run, const Record& draft, PrimaryCode code);

// Within the data folder, by a student's code or an applicant's number: "fotos/12.JPG".
QString photoFile(const QString& name);

// Gives the applicant's photo, if he has one, the student's name. False when that name is taken.
bool handOverPhoto(const DataFolder& folder, const Record& applicant, const Record& student);

} // namespace tavorin
