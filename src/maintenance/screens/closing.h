#pragma once

namespace tavorin {

struct Run;

// The year-end closing. The program ends when it returns.
void cierre(Run& run);

// The desktop shortcut to the run's year folder, with its messages.
void createShortcut(Run& run);

} // namespace tavorin
