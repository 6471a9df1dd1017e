#pragma once

#include "core/rules/run.h"
#include "platform/forms/form.h"

namespace tavorin {

// The typed filter and the command line of a raw browser. What is typed is read by the closed
// grammar of typed queries over the browsed table's fields, and a text outside it changes nothing.
class TypedLines {
public:
    // `fallback` brings the browser's own view back after a typed filter that leaves no record.
    TypedLines(Run& run, View& view, const Grid& grid, Action fallback);

    Item filterLine();  // "Filtrar": the box and "filtrar"
    Item commandLine(); // "comando": the box and "ejecutar"

private:
    void filter();
    void execute();

    Run& run_;
    View& view_;
    Action toGrid_;
    Action fallback_;
    QString var1_;
    QString var2_;
};

// A field headed by its own name, as wide as its text and its name.
GridColumn rawColumn(const AnyField& field);

// The column that flags each record marked deleted, where a tick marks or recalls it; and the one that
// points at the current record. The support mode shows them.
GridColumn deletedColumn(const View& view, Predicate editable);
GridColumn markerColumn(const View& view);

} // namespace tavorin
