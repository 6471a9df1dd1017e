#pragma once

#include "core/rules/run.h"
#include "platform/forms/form.h"

// The parts of the student sheet that only edit his record.
namespace tavorin {

// The options of "3.VIVE CON", to which the sheet sends a user who has chosen none.
class LivesWith {
public:
    explicit LivesWith(const Record& student);

    Item group() const;
    void focus() const { first_.focus(); }

private:
    Choice choice_;
    Option first_;
};

Item personalPage(Run& run, const Record& student, const LivesWith& livesWith);
Item parentsGroups(Run& run, const Record& student);
Item representativeGroup(Run& run, const Record& student);

} // namespace tavorin
