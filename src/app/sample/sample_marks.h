#pragma once

#include "app/sample/sample_people.h"
#include "core/rules/grade.h"
#include "core/rules/period.h"

namespace tavorin {

// Makes up a student's year as his teachers would have entered it. Most students pass; a few of
// every course fail a subject or the year, and one who withdrew has only the first quimestre.
class SampleMarks {
public:
    // Also fills in the averages of his earlier years.
    void beginStudent(const Record& student);

    void enterGrades(const Record& record);
    void enterInitialGrades(const Record& record);

private:
    Grade near(int level);
    QString letter();
    void enterPartial(const Record& record, Period period, int level);
    void enterEarlierYears(const Record& student);
    void enterGraduation(const Record& student);

    Dice dice_;
    int ability_ = 0; // in hundredths
    std::span<const Quimestre> attended_;
};

} // namespace tavorin
