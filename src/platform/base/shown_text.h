#pragma once

#include <QString>

namespace tavorin {

// Text that came from outside, as a message or a line of the main window shows it: each control
// character a blank, so that a line break, a tab or an escape in a name read from a file can neither
// start a line of its own, which would pass for the program's words, nor move what follows it. What
// is stored keeps the text as it came.
QString shownOnOneLine(QString text);

} // namespace tavorin
