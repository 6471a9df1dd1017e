#pragma once

#include "core/rules/run.h"
#include "platform/base/os_file.h"

namespace tavorin {

// A backup archive, unpacked aside in the data folder and found fit to restore. One that is not is an
// Error that says why.
class UnpackedBackup {
public:
    UnpackedBackup(const DataFolder& folder, const QString& archive);

    QString path() const { return folder_.path(); }
    int fileCount() const { return fileCount_; }

private:
    StagingFolder folder_;
    int fileCount_ = 0;
};

// Replaces the data with the backup's, all of it or none. False, with nothing changed, while any
// table is in use. After an Error the run must end, and the next start puts the folder in order.
[[nodiscard]] bool restoreBackup(Run& run, const UnpackedBackup& backup);

// The first step of start-up: carries an interrupted restore to its end, or drops one that had not
// yet replaced anything.
void finishInterruptedRestore(DataFolder& folder);

} // namespace tavorin
