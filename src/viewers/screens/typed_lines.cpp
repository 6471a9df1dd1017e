/*
 * Carries out what the user types under a raw grid: one line sets a filter on the view, the other
 * runs a command over the view's records. Both parse the text against the table's fields first,
 * stop with the parser's refusal, and on success end on the first row with the focus in the grid.
 * The column builders serve the same kind of browser.
 */
#include "viewers/screens/typed_lines.h"

#include "platform/expressions/typed_query.h"

namespace tavorin {

namespace {

const TextField typedText{"var1", 30};

} // namespace

// Run and view are kept by reference and must outlive this object.
TypedLines::TypedLines(Run& run, View& view, const Grid& grid, Action fallback)
    : run_{run}, view_{view}, toGrid_{grid.focusing()}, fallback_{std::move(fallback)}
{}

Item TypedLines::filterLine()
{
    return Group{"Filtrar", label("SET FILTER TO ...").note(),
                 Row{box("", {var1_, typedText}).named("var1"), button("filtrar", [this] { filter(); })}};
}

Item TypedLines::commandLine()
{
    return Group{"comando",
                 Row{box("", {var2_, typedText}).named("var2"), button("ejecutar", [this] { execute(); })}};
}

void TypedLines::filter()
{
    if (var1_.trimmed().isEmpty())
        return;
    const Typed<Condition> typed = typedFilter(var1_, view_.table());
    if (!typed.value)
        return run_.ui.stop(typed.refusal);
    view_.setFilter(*typed.value);
    if (view_.empty()) {
        run_.ui.stop("No existe filtro : " + var1_, std::chrono::seconds{5});
        // The filter is cleared before the fallback runs, so a fallback that sets none of its own
        // does not inherit the one that matched nothing.
        view_.setFilter({});
        fallback_();
    }
    view_.goToRow(0);
    toGrid_();
}

void TypedLines::execute()
{
    if (var2_.trimmed().isEmpty())
        return;
    const Typed<Command> typed = typedCommand(var2_, view_.table());
    if (!typed.value)
        return run_.ui.stop(typed.refusal);
    // An empty text from carryOut means success.
    if (const QString refusal = carryOut(*typed.value, view_.records()); !refusal.isEmpty())
        return run_.ui.stop(refusal);
    view_.refresh();
    view_.goToRow(0);
    toGrid_();
}

GridColumn rawColumn(const AnyField& field)
{
    if (field.type != FieldType::Text)
        return column(field);
    // A text field 4 wide named num_mat gets 7 + 1 = 8, so its heading fits.
    return column(field).width(std::max(field.width, static_cast<int>(field.name.size())) + 1);
}

GridColumn deletedColumn(const View& view, Predicate editable)
{
    static_cast<void>(view);
    return column("Borrado", BoolField{"borrado"},
                  [](const Record& record) { return Value{record.isDeleted()}; })
        .checkBox()
        .editableIf(std::move(editable))
        .storedBy([](const Record& record, const Value& value) {
            if (value.flag())
                record.markDeleted();
            else
                record.recall();
        });
}

GridColumn markerColumn(const View& view)
{
    // Holds the view by reference and asks for its current record each time, so the view must
    // outlive the column.
    return column("", 1, [&view](const Record& record) {
        return Value{record == view.current() ? QString{"►"} : QString{}};
    });
}

} // namespace tavorin
