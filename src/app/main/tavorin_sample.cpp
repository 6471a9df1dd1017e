/*
 * Hands the command line to runCommand with sampleCommand and returns its result.
 */
#include "app/setup_commands.h"

int main(int argc, char** argv)
{
    return tavorin::runCommand(tavorin::sampleCommand, argc, argv);
}
