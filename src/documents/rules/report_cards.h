#pragma once

#include "core/rules/mails.h"
#include "core/rules/period.h"

namespace tavorin {

// The records of G_MATES or G_INICIAL that cards are printed from, student by student.
std::vector<Record> cardRecords(const Table& grades, const Condition& where);

// Stores the plain mean of the three partials, and the totals of their absences.
void writeQuimestreSummary(const Table& grades, const std::vector<Record>& records, Quimestre quimestre);

void tickAll(const View& students);

// Takes the grade records of a ticked student, and those of one who is not in G_ESTNO at all.
Condition ofTickedStudent(const Table& students);

// The description of a grade record's specialty, or else its letter.
QString specialtyOfCard(const Table& specialties, const Record& grades);

QString cardPdfFile(const QString& num_mat); // within the data folder
Mail cardMail(const Run& run, const Record& student, Quimestre quimestre);

} // namespace tavorin
