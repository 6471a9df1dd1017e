#pragma once

#include "platform/tables/record.h"

namespace tavorin {

// These give a record of G_MATES or G_INICIAL its key and its copies of the student and the subject,
// and leave its marks alone. A grade record's supplementary state goes back to "not calculated".
void describeGradeRecord(const Record& record, const Record& student, const Record& subject);
void describeInitialRecord(const Record& record, const Record& student, const Record& subject);

bool isCopied(const AnyField& field); // whether a field of either table is one of those copies
const Fields& copiedStudentFields();  // those that either table copies from the student

} // namespace tavorin
