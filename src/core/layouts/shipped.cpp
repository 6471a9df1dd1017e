/*
 * Collects the shipped layouts by name and writes to the data folder those it has no file for.
 */
#include "core/layouts/shipped.h"

#include "platform/base/files.h"
#include "platform/reports/layout_file.h"

namespace tavorin {

void addAs(Layouts& layouts, const PrintedFrom& from, const std::function<void(Layouts&)>& add)
{
    // A map of its own, so that `from` is set on the new layouts alone; one whose name is already
    // registered replaces the earlier.
    Layouts added;
    add(added);
    for (auto& [name, shipped] : added) {
        shipped.from = from;
        layouts[name] = std::move(shipped);
    }
}

QString layoutFile(const QString& name)
{
    return files::native("imp/" + name + ".json");
}

void writeMissingLayouts(const QString& dataFolder, const Layouts& layouts)
{
    files::makeFolder(files::resolve(dataFolder, "imp"));
    for (const auto& [name, make] : layouts) {
        if (const QString path = files::resolve(dataFolder, layoutFile(name)); !files::exists(path))
            saveLayout(path, make());
    }
}

} // namespace tavorin
