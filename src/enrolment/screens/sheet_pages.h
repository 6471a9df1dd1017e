#pragma once

#include "core/rules/run.h"
#include "enrolment/rules/student_sheet.h"
#include "platform/forms/form.h"

// The parts of the student sheet that only edit his record.
namespace tavorin {

// The options of "3.VIVE CON", to which the sheet sends a user who has chosen none.
class LivesWith {
public:
    explicit LivesWith(SheetRecord& sheet);

    Item group() const;
    void focus() const { first_.focus(); }

private:
    Choice choice_;
    Option first_;
};

Item personalPage(Run& run, SheetRecord& sheet, const LivesWith& livesWith);
Item parentsGroups(Run& run, SheetRecord& sheet);
Item representativeGroup(Run& run, SheetRecord& sheet);

} // namespace tavorin
