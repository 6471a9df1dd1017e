/*
 * Parses what a layout would need for printing, without printing it, and lets each unknown name
 * that turns up be added to the data as a blank value.
 */
#include "platform/reports/assumed_names.h"

#include "platform/reports/band_printer.h"

namespace tavorin {

Misfit assumeNamesOf(const Layout& layout, ReportData& data)
{
    Misfit misfit;
    Scope scope = layoutScope(data);
    const auto assume = [&](const auto& parse) {
        // Parses again after each name added, since a parse stops at the first unknown one: two
        // unknown names take three parses and count 2. Another error counts as one fault and ends
        // the loop.
        for (bool lacking = true; std::exchange(lacking, false);) {
            try {
                parse();
            } catch (const UnknownName& unknown) {
                scope.addValue(unknown.name, {});
                data.scope.addValue(unknown.name, {}, "Valores de su pantalla");
                ++misfit.assumedNames;
                lacking = true;
            } catch (const Error&) {
                ++misfit.faults;
            }
        }
    };
    for (const LayoutGroup& group : layout.groups)
        assume([&] { Expression{group.expression, scope}; });
    for (const auto& named : bandsOf(layout)) {
        assume([&] { Expression::condition(named.band->printWhen, scope); });
        for (const LayoutItem& item : named.band->items)
            assume([&] { BandPrinter::ReadyItem{item, scope}; });
    }
    return misfit;
}

} // namespace tavorin
