#pragma once

#include "attendance/rules/day_register.h"
#include "platform/forms/form.h"

namespace tavorin {

// The launcher of a day's entry: course buttons, course and parallel, the date with its calendar and
// its long form, the six partials and "Ingresar". `between` stands under the class, where the
// absences choose their subject. `enter` runs the day, and the launcher waits beneath its grid. The
// launcher works on its own copy of the run's context and hands it back as the day is entered and as
// it closes.
struct DayLauncherDesign {
    QString name;
    QString caption;
    std::function<Item(Context& chosen)> between = [](Context&) { return Item{""}; };
    Predicate ready = [] { return true; }; // of "Ingresar"
    Action classChanged = [] {};
    std::function<void(const Day& day)> enter;
};

class DayLauncher {
public:
    DayLauncher(Run& run, DayLauncherDesign design);
    void show();

private:
    Item classChoice();
    void enter();

    Run& run_;
    Context chosen_;
    DayLauncherDesign design_;
    QDate fec_au1_;
    Period donde_;
    Box courseBox_;
};

} // namespace tavorin
