#pragma once

#include "core/rules/run.h"

// Where a user turns for help: the manual, the maker's web site and the remote-support programs.
namespace tavorin {

// The school's tavorin.chm, or the built-in guide when it has none.
void showManual(Run& run);
// The same at a topic, such as "notas": the guide opens at its section.
void showHelpTopic(Run& run, const QString& topic);

void visitWeb(Run& run);
void startTeamViewer(Run& run);
void startAmmyy(Run& run);
void about(Run& run);

} // namespace tavorin
