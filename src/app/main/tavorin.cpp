/*
 * Runs the program on the current folder: the school is opened, the user logs in, the menu is
 * shown and the event loop runs until he leaves. The exit code is a success only when that loop
 * has ended normally.
 */
#include "app/entries.h"
#include "app/program.h"
#include "platform/forms/desktop_ui.h"
#include "platform/forms/look.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>

using namespace tavorin;

namespace {

bool runInCurrentFolder(DesktopUi& ui)
{
    Run run{ui, QDir::currentPath()};
    Program program{run, allEntries()};

    // Whatever was interrupted by the error must not go on, so the stack is never unwound.
    ui.setErrorTrap([&, failed = false](const Error& error) mutable {
        // An error that comes while the first is being handled only shows its message, so that the
        // handling cannot start over.
        if (std::exchange(failed, true)) {
            ui.stop(error.message());
            return;
        }
        ui.guard([&] { program.fail(error); });
        std::_Exit(EXIT_FAILURE);
    });

    bool worked = false;
    ui.guard([&] {
        if (!program.openSchool())
            return;
        ui.setMainWindow(&program.window());
        QApplication::setWindowIcon(program.window().windowIcon());
        if (!program.logIn())
            return;
        program.showMenu();
        program.work();
        worked = true;
    });
    // The trap refers to program, which is local, so it must be gone before this function returns.
    ui.setErrorTrap({});
    return worked;
}

} // namespace

int main(int argc, char** argv)
{
    Application application{argc, argv};
    DesktopUi ui{"Ardemo V."};

    bool worked = false;
    ui.guard([&] { worked = runInCurrentFolder(ui); });
    return worked ? EXIT_SUCCESS : EXIT_FAILURE;
}
