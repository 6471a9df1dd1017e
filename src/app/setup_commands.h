#pragma once

#include <QStringList>

#include <iosfwd>

// The programs that make data folders. Wrong arguments or answers are an Error.
namespace tavorin {

struct Console {
    std::istream& in;
    std::ostream& out;
    bool isTerminal = false;
};

// tavorin-setup FOLDER
// tavorin-setup --year-of FOLDER
void setupCommand(const QStringList& arguments, const Console& console);

// tavorin-sample FOLDER --students N --password P [--graded]
void sampleCommand(const QStringList& arguments, const Console& console);

// Gives the exit code. Needs no display.
int runCommand(void (*command)(const QStringList&, const Console&), int argc, char** argv);

} // namespace tavorin
