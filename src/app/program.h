#pragma once

#include "core/screens/main_window.h"

#include <QEventLoop>

namespace tavorin {

class Error;

// One run of the program, from its launch to its end.
class Program {
public:
    Program(Run& run, Entries entries) : run_{run}, entries_{std::move(entries)} {}

    // The steps of start-up, in their order. Each is false when the program must end there.
    bool openSchool();
    bool logIn();
    void showMenu();

    // Until the user leaves through one of the two pads that end the program.
    void work() { events_.exec(); }

    // The error trap. Nothing more may run after it.
    void fail(const Error& error);

    MainWindow& window() { return window_.value(); } // once the school is open

private:
    bool folderIsUsable();
    void end();

    Run& run_;
    Entries entries_;
    std::optional<MainWindow> window_;
    QEventLoop events_;
};

} // namespace tavorin
