#pragma once

#include "core/rules/codes.h"
#include "platform/tables/data_folder.h"

// The changes to a student that involve more than his own record.
namespace tavorin {

// Whether grade records are kept under that code, also those that a deleted student left behind.
bool hasGradeRecords(DataFolder& folder, const QString& code);

// Gives the refusal, with nothing written, when the code is malformed or taken, or when he has grade
// records: they would stay behind under the old one.
std::optional<QString> changeStudentCode(DataFolder& folder, const Record& student, const QString& code);

struct ClassChange {
    QString curso;
    QString espec;
    QString paral;
};

// His grade records follow into the parallel, but stay those of the course that they were made for.
void changeClass(DataFolder& folder, const Record& student, const ClassChange& change);

Record specialtyOf(const Table& specialties, const Record& student); // no record when it has none

// Those of the course, by symbol. A blank campus takes them all.
View specialtiesOffered(const Table& specialties, const QString& curso, const QString& cod_ext);

// A blank code takes the withdrawal back, with its date and reason.
void setWithdrawal(const Record& student, const Code<Withdrawal>& code, QDate today);
void copyWithdrawalToGrades(DataFolder& folder, const Record& student);

// Replaces a text within that name field of every student. False, with nothing changed, while another
// desktop has the table open.
bool replaceInNames(DataFolder& folder, const TextField& field, const QString& sought,
                    const QString& replacement);

} // namespace tavorin
