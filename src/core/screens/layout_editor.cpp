#include "core/screens/layout_editor.h"

#include "core/rules/tables/all.h"
#include "core/screens/documents.h"
#include "platform/base/files.h"
#include "platform/forms/ui.h"
#include "platform/reports/assumed_names.h"
#include "platform/reports/designer/designer.h"

#include <QDir>
#include <QFileInfo>

namespace tavorin {
namespace {

constexpr std::size_t sampleSize = 20;

Layout loadedOrEmpty(const QString& path)
try {
    return loadLayout(path);
} catch (const Error&) {
    return {}; // The designer tells what is wrong with it.
}

// Of those that suit it equally, the first: the students. Not every user may see the accounts.
Schema likeliestTable(Run& run, const Layout& layout)
{
    const ReportData ofRun = Print{run, {}, Table::inMemory({}), {}}.data();
    std::multimap<Misfit, Schema> ranking;
    for (const Schema& schema : tables::all()) {
        ReportData data = ofRun;
        data.scope.addFields(Table::inMemory(schema.fields()));
        if (schema.name != tables::G_SECRE.name)
            ranking.emplace(assumeNamesOf(layout, data), schema);
    }
    return ranking.begin()->second;
}

// A student's rows stay together, as on his card. An empty table gives one blank row.
std::vector<Record> firstRows(const Table& table)
{
    const Order order = table.has(estno::num_mat) ? Order{estno::num_mat} : Order{};
    std::vector<Record> rows = View{table, {}, order}.records();
    rows.resize(std::clamp<std::size_t>(rows.size(), 1, sampleSize));
    return rows;
}

} // namespace

ReportData sampleFor(Run& run, const Layout& layout)
{
    const Schema schema = likeliestTable(run, layout);
    const Table table = run.folder.has(schema) ? run.open(schema) : Table::inMemory(schema.fields());
    Print print{run, {}, table, firstRows(table)};
    if (table.has(estno::num_mat))
        print.withStudent();
    if (table.has(estno::curso) && table.has(estno::espec))
        print.withSpecialty();
    ReportData data = print.data();
    assumeNamesOf(layout, data);
    return data;
}

void reportDesigner(Run& run, const Layouts& shipped)
{
    const auto path = run.ui.chooseFile("Editor de Reportes", run.folder.path(), "Reportes (*.json)");
    if (!path)
        return;
    const QString name = files::native(QDir{run.folder.path()}.relativeFilePath(*path));
    const QString layout = QFileInfo{*path}.completeBaseName();
    const auto known = shipped.find(layout);
    const bool ofFamily = known != shipped.end() && name == layoutFile(layout)
                          && (known->second.from.family != Family::List || known->second.from.rows);
    modi_repo(run.ui, *path, "Modifica Reporte - " + name,
              ofFamily ? sampleDocument(run, layout, known->second.from).data()
                       : sampleFor(run, loadedOrEmpty(*path)));
}

} // namespace tavorin
