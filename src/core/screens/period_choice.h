#pragma once

#include "core/rules/period.h"
#include "platform/forms/controls.h"

// The choices of a period or a quimestre, the same on every screen that offers one. A screen keeps the
// chosen `Period` or `Quimestre` itself: no number stands for one.
namespace tavorin {

struct PeriodButtons {
    // How each partial is worded: "1er. Parcial" unless given, such as "Parcial 1".
    std::function<QString(int partial)> partial;
    // The fourth option of each quimestre, chosen as `Period::exam`: "Examen", the whole quimestre or
    // none.
    QString fourth = "Examen";
    // In place of `fourth`, worded for its quimestre and standing before the partials, as a choice of the
    // quimestre or one of its partials words it.
    std::function<QString(Quimestre)> quimestreFirst;
    // The frame of each quimestre: "1er. Quimestre" unless given.
    std::function<QString(Quimestre)> frame;
    bool across = false; // a quimestre's options side by side in its frame, not one under another
    // Where given, a last frame, titled `yearFrame`, with the option of the whole year, chosen as
    // `Period::year()`.
    QString year;
    QString yearFrame;
    Action onChoose; // also when the chosen option is chosen again
};

// A frame for each quimestre, with its partials and its fourth option, and the year's where asked, for a
// row:
//
//     Row{periodButtons(period_), stretch}
Items periodButtons(Period& chosen, const PeriodButtons& wording = {});
// The frame of one quimestre alone.
Item quimestrePeriodButtons(Period& chosen, Quimestre quimestre, const PeriodButtons& wording = {});

// "1er. Quimestre" and "2do. Quimestre", or as `caption` words them.
Items quimestreButtons(Quimestre& chosen, Action onChoose = {},
                       const std::function<QString(Quimestre)>& caption = quimestreCaption);
// The same, each quimestre chosen whole as `Period::exam`, and then the whole year as `Period::year()`,
// worded `year`.
Items quimestreButtons(Period& chosen, const QString& year);

} // namespace tavorin
