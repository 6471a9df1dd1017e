/*
 * Switches the echo flag of the terminal on standard input off and back on; when tcgetattr fails,
 * as on piped input, no settings are touched.
 */
#include "platform/services/terminal.h"

#include <termios.h>
#include <unistd.h>

namespace tavorin {
namespace {

void setEcho(bool on)
{
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) != 0)
        return;
    modes.c_lflag = on ? modes.c_lflag | ECHO : modes.c_lflag & ~ECHO;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

} // namespace

bool inputIsTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}

HiddenTyping::HiddenTyping()
{
    setEcho(false);
}

HiddenTyping::~HiddenTyping()
{
    setEcho(true);
}

} // namespace tavorin
