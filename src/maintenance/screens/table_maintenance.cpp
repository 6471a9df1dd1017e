#include "maintenance/screens/table_maintenance.h"

#include "core/rules/indexes.h"
#include "maintenance/rules/table_maintenance.h"
#include "platform/base/error.h"
#include "platform/forms/form.h"
#include "platform/forms/table_tools.h"

#include <QFileInfo>

namespace tavorin {
namespace {

constexpr auto heldElsewhere = "No se puede realizar este proceso, otro usuario activo";

// Runs `work` with the table for this user alone. False, after saying so, when anyone else holds
// it; otherwise what `work` answers: whether it changed the table.
bool alone(Run& run, const std::optional<Table>& table, const std::function<bool(const Table&)>& work)
{
    if (table) {
        const Exclusive held{*table};
        if (held)
            return work(*table);
    }
    run.ui.stop(heldElsewhere);
    return false;
}

// After a pack, an emptying or a new structure, no index file is left stale.
bool alone(Run& run, const Schema& schema, const std::function<bool(const Table&)>& work)
{
    const bool changed = alone(run, run.folder.tryOpen(schema), work);
    if (changed)
        writeIndexes(run.folder, schema);
    return changed;
}

void pack(Run& run, const MaintainedTable& maintained)
{
    alone(run, maintained.schema, [&](const Table& table) {
        table.pack();
        run.ui.inform(recordCountLine(maintained, table.recordCount()));
        return true;
    });
}

void zap(Run& run, const MaintainedTable& maintained)
{
    alone(run, maintained.schema, [&](const Table& table) {
        const QString question = fileNameOf(maintained) + ":"
                                 + QString::number(table.recordCount()).rightJustified(10)
                                 + "\nSeguro de Eliminar todos los registros?";
        if (!run.ui.ask(question))
            return false;
        table.zap();
        run.ui.inform(recordCountLine(maintained, table.recordCount()), 3s);
        return true;
    });
}

void modifyStructure(Run& run, const Schema& schema)
{
    alone(run, schema, [&](const Table& table) { return designStructure(run.ui, table); });
}

void browse(Run& run, const Schema& schema)
{
    bool changed = false;
    {
        const Table table = run.open(schema);
        changed = browseTable(run.ui, table);
    }
    // Another desktop may hold the table; its index files are written again at the next chance.
    if (changed) {
        if (const auto table = run.folder.tryOpen(schema))
            writeIndexes(run.folder, schema);
    }
}

// The structure of a table of the data folder that the user picks.
void modifyChosenStructure(Run& run)
{
    const auto chosen = run.ui.chooseFile("Modificar Structura", run.folder.path(), "Tablas (*.dbf *.DBF)");
    if (!chosen)
        return;
    const QFileInfo file{*chosen};
    if (!file.isFile() || QFileInfo{file.absolutePath()} != QFileInfo{run.folder.path()}) {
        run.ui.stop("No es una tabla de la carpeta de datos: " + *chosen);
        return;
    }
    const std::string name = file.completeBaseName().toUpper().toStdString();
    for (const MaintainedTable& maintained : maintainedTables())
        if (maintained.schema.name == name)
            return modifyStructure(run, maintained.schema);

    // Tables without index files of ours need no Schema.
    alone(run, run.folder.open(file.fileName()),
          [&](const Table& table) { return designStructure(run.ui, table); });
}

Item tableRow(Run& run, const MaintainedTable& maintained)
{
    const QString name = QString::fromLatin1(maintained.schema.name);
    const Schema schema = maintained.schema;
    return Row{
        label(name + ".DBF").heading(),
        label(maintained.label),
        stretch,
        button("Pack", [&run, maintained] { pack(run, maintained); }).named("Pack " + name),
        button("Zap", [&run, maintained] { zap(run, maintained); }).named("Zap " + name),
        button("Modi Stru", [&run, schema] { modifyStructure(run, schema); }).named("Modi Stru " + name),
        button("Browse", [&run, schema] { browse(run, schema); }).named("Browse " + name)};
}

} // namespace

void f_packza(Run& run)
{
    Form form{run.ui, "f_packza", "Pack   Zap   (programa peligroso)", {.closeBox = false, .movable = false}};
    Items rows{label("Programa Peligroso ejecutar con ciudado").alert(),
               label("Pack: Eliminar marcados").note(), label("Zap: Limpiar Base a cero").note(),
               label("Modificar Structura").note()};
    for (const MaintainedTable& maintained : maintainedTables())
        rows.push_back(tableRow(run, maintained));
    rows.push_back(
        Row{button("Modify Structure", [&run] { modifyChosenStructure(run); }), stretch, closeButton()});
    form.show(Column{rows});
}

} // namespace tavorin
