#pragma once

#include "core/rules/run.h"

namespace tavorin {

// Has `save` write a new file in that folder of the scratch files, named after `name` and the day, and
// opens it in the desktop's program. False, leaving no file, when there is no such program.
bool openScratchFile(Run& run, const QString& folder, const QString& name, const QString& extension,
                     const std::function<void(const QString& path)>& save);

} // namespace tavorin
