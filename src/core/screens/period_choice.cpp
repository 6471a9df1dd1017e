/*
 * Builds option buttons for picking a period or a quimestre and writes the pick straight into the
 * caller's variable. A Period passes through the controls as a small integer: codeOf makes it and
 * the setter in choiceOf turns it back. framed lays out one quimestre's options, and the public
 * functions combine such frames or build a plain list of options.
 */
#include "core/screens/period_choice.h"

namespace tavorin {
namespace {

// Tens hold the quimestre and units the partial, so partial 3 of the second quimestre is 10 * 2 +
// 3 = 23. The setter in choiceOf undoes this with / 10 and % 10, so partial has to stay within 0
// to 9 and both places must change together.
constexpr int codeOf(Period period)
{
    return 10 * numberOf(period.quimestre) + period.partial;
}

Choice choiceOf(Period& chosen, const Action& onChoose)
{
    // The lambdas hold chosen by reference, so it must outlive the controls.
    const Choice choice{
        Binding{TextField{"", 2}, [&chosen] { return Value{codeOf(chosen)}; },
                [&chosen](const Value& value) {
                    const int code = value.as<int>();
                    chosen = {code / 10 == 2 ? Quimestre::Second : Quimestre::First, code % 10};
                }}};
    return onChoose ? choice.onChoose(onChoose) : choice;
}

Item framed(const Choice& choice, Quimestre quimestre, const PeriodButtons& wording)
{
    Items options;
    if (wording.quimestreFirst)
        options.push_back(choice.option(wording.quimestreFirst(quimestre), codeOf(Period::exam(quimestre))));
    for (const Period period : partialsOf(quimestre)) {
        const QString caption =
            wording.partial ? wording.partial(period.partial) : periodOrdinal(period.partial) + " Parcial";
        options.push_back(choice.option(caption, codeOf(period)));
    }
    // The exam option has the same code wherever it stands, so it is added here only if
    // quimestreFirst has not already put it before the partials.
    if (!wording.fourth.isEmpty() && !wording.quimestreFirst)
        options.push_back(choice.option(wording.fourth, codeOf(Period::exam(quimestre))));
    const QString title = wording.frame ? wording.frame(quimestre) : quimestreCaption(quimestre);
    return wording.across ? Group{title, Row{options}} : Group{title, options};
}

} // namespace

Items periodButtons(Period& chosen, const PeriodButtons& wording)
{
    const Choice choice = choiceOf(chosen, wording.onChoose);
    Items frames{framed(choice, Quimestre::First, wording), framed(choice, Quimestre::Second, wording)};
    if (!wording.year.isEmpty())
        frames.push_back(Group{wording.yearFrame, choice.option(wording.year, codeOf(Period::year()))});
    return frames;
}

Item quimestrePeriodButtons(Period& chosen, Quimestre quimestre, const PeriodButtons& wording)
{
    return framed(choiceOf(chosen, wording.onChoose), quimestre, wording);
}

Items quimestreButtons(Quimestre& chosen, Action onChoose, const std::function<QString(Quimestre)>& caption)
{
    Choice choice{chosen};
    if (onChoose)
        choice = choice.onChoose(std::move(onChoose));
    Items options;
    for (const Quimestre quimestre : quimestres)
        options.push_back(choice.option(caption(quimestre), quimestre));
    return options;
}

Items quimestreButtons(Period& chosen, const QString& year)
{
    const Choice choice = choiceOf(chosen, {});
    Items options;
    for (const Quimestre quimestre : quimestres)
        options.push_back(choice.option(quimestreCaption(quimestre), codeOf(Period::exam(quimestre))));
    options.push_back(choice.option(year, codeOf(Period::year())));
    return options;
}

} // namespace tavorin
