/*
 * Chooses a student's picture by testing the file itself each time, and falls back to the
 * placeholder.
 */
#include "core/photos.h"

#include "platform/base/files.h"
#include "platform/tables/data_folder.h"

#include <QImageReader>

namespace tavorin {

namespace {

constexpr QSize photoSize{130, 154};
constexpr auto placeholder = "iconos/none.JPG";

bool isPhoto(const QString& path)
{
    QImageReader reader{path};
    reader.setDecideFormatFromContent(true);
    // The size is compared first, so a file of other dimensions or a missing one is refused
    // without decoding its pixels.
    return reader.size() == photoSize && !reader.read().isNull();
}

} // namespace

QString foto_(const DataFolder& folder, const QString& num_mat)
{
    const QString name = num_mat.trimmed() + ".JPG";
    const QString photo = "fotos/" + name;
    // The name is checked before any path is built from it.
    return files::isPlainName(name) && isPhoto(folder.path(photo)) ? photo : placeholder;
}

bool hasPhoto(const DataFolder& folder, const QString& num_mat)
{
    return foto_(folder, num_mat) != placeholder;
}

} // namespace tavorin
