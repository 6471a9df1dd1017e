#pragma once

#include "grades/calculations/rules/calculation.h"
#include "support/school.h"

namespace tavorin {

// A school in which grade records are written by hand and calculated.
class Gradebook : public School, public testing::Test {
public:
    Record student(const QString& placement = "B1A", const FieldValues& values = {});

    // The values may hold the subject's flags as well.
    Record grades(const Record& student, const QString& cod_mat, const FieldValues& values = {});

    // Two quimestre grades with their mean, already classified.
    Record year(const Record& student, const QString& cod_mat, Grade first, Grade second,
                const FieldValues& more = {});

    Progress progress;
    QStringList reported;
    const Calculation calculation{run.folder, progress, [this](const QString& code) { reported << code; },
                                  [this](const QString& code) { reported << code; }};
};

FieldValues operator+(FieldValues a, const FieldValues& b);

FieldValues components(Period period, const std::array<Grade, 5>& marks);
FieldValues partialsAndExam(Quimestre quimestre, const std::array<Grade, 4>& marks);
FieldValues partialLetters(const QString& letters); // of a grade record, from the first partial on

// "7.5 A _": these fields of the record, with "_" for a blank.
QString held(const Record& record, const Fields& fields);

} // namespace tavorin
