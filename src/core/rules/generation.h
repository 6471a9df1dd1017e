#pragma once

#include "platform/base/progress.h"
#include "platform/tables/data_folder.h"

namespace tavorin {

enum class CleanUp { Complete, OthersWorking };

// Gives every enrolled student a grade record for each subject of his course and specialty, and an
// initial-level record where his course has them. Records that exist keep their marks and take the
// present data of their student and subject. The year's results go back to "not calculated".
//
// Records that are no longer called for go, unless something was entered in them. They cannot be
// packed away while another desktop has their table open.
CleanUp generateGradeRecords(DataFolder& folder, Progress& progress);

} // namespace tavorin
