#include "core/layouts/shipped.h"

#include "platform/base/files.h"
#include "platform/reports/layout_file.h"

namespace tavorin {

QString layoutFile(const QString& name)
{
    return "imp\\" + name + ".json";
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
