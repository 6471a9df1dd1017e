#pragma once

#include "core/rules/run.h"
#include "platform/forms/form.h"

// What the enrolment screens share.
namespace tavorin {

// False, after saying so, while enrolment is locked to all but the administrators.
bool mayEnrol(const Run& run);

// For the keys that move on from the box, which then do only this.
Box onConfirm(const Box& box, const Action& action);

// The box of the student's `veces` with its options beside it.
Item timesBox(const Record& student);

Item enrolmentTypePicker(QString& mat_ord);

QColor greyUnlessEnrolled(const Record& student); // the shade of a row

} // namespace tavorin
