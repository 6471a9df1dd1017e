/*
 * Supplies the names that expressions in a report can use: page numbers, row numbers and totals.
 * The terms share one ReportPosition and read it when they are evaluated, so whoever lays out the
 * report moves the position and the same expression gives a new value. Rows and group starts must
 * be in place first and stay unchanged, because totals are remembered by span.
 */
#include "platform/reports/report_position.h"

#include <QScopedValueRollback>

namespace tavorin {
namespace {

enum class Total { Count, Sum, Mean };

// The arguments are the value, unless it is a count, and then perhaps a condition.
Decimal totalOver(ReportPosition& position, ReportPosition::Span span, Total total, const Terms& arguments)
{
    const bool conditional = arguments.size() == (total == Total::Count ? 1 : 2);
    // The loop moves the shared row so that names inside the arguments follow it. The rollback
    // puts it back even if an argument throws.
    const QScopedValueRollback restoreRow{position.row};
    Decimal sum;
    int count = 0;
    for (position.row = span.begin; position.row < span.end; ++position.row) {
        const Record record = position.record();
        // A blank condition leaves the row out of the count as well as the sum: a mean of 4, 7 and
        // 9 without the 7 is 13 / 2 = 6.5.
        if (conditional && arguments.back().read(record).isBlank())
            continue;
        ++count;
        if (total != Total::Count)
            sum += arguments.front().read(record).number();
    }
    if (total == Total::Count)
        return count;
    return total == Total::Mean && count > 0 ? sum / count : sum;
}

// A total is worked out once for each group, however many of its rows show it.
Term totalTerm(std::shared_ptr<ReportPosition> position, Total total, bool wholeReport, Terms arguments)
{
    // Shared by copies of the term. It holds the latest span alone, so moving to another group
    // works the total out again. The initial {0, 0} matches a report without rows.
    const auto last = std::make_shared<std::pair<ReportPosition::Span, Decimal>>();
    return {[=](const Record&) {
                const auto span = position->span(wholeReport ? 0 : position->level);
                if (span != last->first)
                    *last = {span, totalOver(*position, span, total, arguments)};
                return Value{last->second};
            },
            Value::Kind::Number};
}

void addTotal(Scope& scope, const std::shared_ptr<ReportPosition>& position, Total total, const QString& name,
              const QString& help)
{
    // The least number of arguments; one more is allowed, for the condition.
    const int values = total == Total::Count ? 0 : 1;
    for (const bool wholeReport : {false, true}) {
        scope.addFunction(
            {wholeReport ? name + "_all" : name, values ? "valor, condición" : "condición",
             help + (wholeReport ? " de todo el reporte" : " del grupo") + "; la condición es opcional",
             values, values + 1,
             [=](Terms arguments) { return totalTerm(position, total, wholeReport, std::move(arguments)); }});
    }
}

} // namespace

Record ReportPosition::record() const
{
    // Lets headings be read when there are no rows.
    return rows.empty() ? Record{} : rows[row];
}

ReportPosition::Span ReportPosition::span(int ofLevel) const
{
    const auto size = static_cast<int>(rows.size());
    if (ofLevel == 0 || size == 0)
        return {0, size};
    const std::vector<int>& starts = groupStarts[ofLevel - 1];
    // Finds the first start after the row, so the one before it begins the row's group. With
    // starts 0, 3, 7 and 9 rows, row 4 gives {3, 7} and row 8 gives {7, 9}. The starts must be
    // ascending and begin with 0, or next[-1] would have nothing to read.
    const auto next = std::ranges::upper_bound(starts, row);
    return {next[-1], next == starts.end() ? size : *next};
}

void addReportNames(Scope& scope, const std::shared_ptr<ReportPosition>& position)
{
    const auto addNumber = [&](const QString& name, int (*number)(const ReportPosition&)) {
        scope.addVariable(
            name, {[=](const Record&) { return Value{number(*position)}; }, Value::Kind::Number}, "Reporte");
    };
    addNumber("n_pagina", [](const ReportPosition& at) { return at.page; });
    addNumber("n_paginas", [](const ReportPosition& at) { return at.pages; });
    addNumber("n_fila_total", [](const ReportPosition& at) { return at.row + 1; });
    addNumber("n_fila", [](const ReportPosition& at) {
        // Rows count from 0 inside and from 1 in print: row 4 of a group starting at 3 is number
        // 2. Without groups the level is 0, the whole report.
        return at.row + 1 - at.span(static_cast<int>(at.groupStarts.size())).begin;
    });
    addTotal(scope, position, Total::Count, "count", "Cuenta las filas");
    addTotal(scope, position, Total::Sum, "sum", "Suma los valores");
    addTotal(scope, position, Total::Mean, "mean", "Promedia, sin truncar, los valores");
}

} // namespace tavorin
