/*
 * Runs the common front screen for entering a day, leaving the subject choice and the actual entry
 * to the design it is given. The controls edit the launcher's own context, date and period.
 * "Ingresar" asks about a weekend, publishes the context to the run and then calls the design's
 * `enter` with a Day made from those members. A change of class is reported to the design so that
 * it can discard choices that belonged to the old one.
 */
#include "attendance/screens/day_launcher.h"

#include "attendance/screens/absence_columns.h"
#include "core/rules/course.h"
#include "core/rules/tables/all.h"
#include "core/screens/calendar.h"
#include "core/screens/period_choice.h"
#include "core/screens/school_controls.h"
#include "platform/base/dates.h"

namespace tavorin {

// The course box is bound to `chosen_`, so that member must be constructed before `courseBox_`.
DayLauncher::DayLauncher(Run& run, DayLauncherDesign design)
    : run_{run}, chosen_{run.context}, design_{std::move(design)}, fec_au1_{run.today()},
      courseBox_{box("Grado/Curso:", {chosen_.cu_aux, estno::curso}).mask("!9").named("cu_aux")}
{
    chosen_.cu_aux = "B1";
    chosen_.pa_aux = "A";
}

void DayLauncher::show()
{
    Form form{run_.ui, design_.name, design_.caption};
    form.onClose([this] { run_.context = chosen_; });
    const Box date = box("Fecha :", {fec_au1_, faltas::fecha}).named("fec_au1");
    form.show(Column{classChoice(), design_.between(chosen_),
                     Row{withCalendar(run_, date),
                         readOut(
                             "", [this] { return longDate(fec_au1_); }, 30)
                             .named("fecha_larga"),
                         stretch},
                     Row{periodButtons(donde_, {.fourth = ""}), stretch},
                     Row{stretch, button("Ingresar", [this] { enter(); }).primary().enabledIf(design_.ready),
                         closeButton()}});
}

Item DayLauncher::classChoice()
{
    const Box parallel = box("Paralelo:", {chosen_.pa_aux, estno::paral})
                             .mask("!")
                             .named("pa_aux")
                             .onChange(design_.classChanged);
    // A course button reports the change of class itself before it moves on to the parallel, so
    // the design has dropped its old subject by the time the user continues.
    const Choice course = Choice{chosen_.cu_aux}.startsBlank().onChoose([this, next = parallel.focusing()] {
        design_.classChanged();
        next();
    });
    return Column{coursePicker(course, coursesBetween("P2", "D3")),
                  Row{courseBox_.onChange(design_.classChanged), parallel, stretch}};
}

void DayLauncher::enter()
{
    if (const std::optional<QString> question = weekendQuestion(fec_au1_);
        question && !run_.ui.ask(*question))
        return;
    // The context is handed over before the call because the entry works with the run. Declining
    // the weekend question returns earlier and leaves the run's context untouched.
    run_.context = chosen_;
    design_.enter(Day{.curso = chosen_.cu_aux, .paral = chosen_.pa_aux, .date = fec_au1_, .period = donde_});
    courseBox_.focus();
}

} // namespace tavorin
