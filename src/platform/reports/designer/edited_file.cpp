/*
 * Loads and stores one layout file, turning any Error on the way into a question or a message for
 * the user, so that open() and save() report failure only by their result.
 */
#include "platform/reports/designer/edited_file.h"

#include "platform/base/files.h"
#include "platform/forms/ui.h"
#include "platform/reports/layout_file.h"

#include <QFileInfo>

namespace tavorin {

namespace {

Layout emptyLayout()
{
    return {.pageHeader = {25}, .detail = {6}, .pageFooter = {10}};
}

} // namespace

QString EditedFile::name() const
{
    return QFileInfo{path_}.fileName();
}

QByteArray EditedFile::stored() const
{
    return files::exists(path_) ? files::read(path_) : QByteArray{};
}

std::optional<Layout> EditedFile::open()
try {
    // Set before the parsing, so that a damaged file which the user starts anew still counts as
    // seen, and save() does not take it for another user's change.
    known_ = stored();
    return files::exists(path_) ? layoutFromJson(known_) : emptyLayout();
} catch (const Error& error) {
    if (!ui_.ask(QString{"No se puede abrir %1. %2\n¿Desea empezarlo de nuevo, en blanco?"}.arg(
            name(), error.message())))
        return std::nullopt;
    return emptyLayout();
}

bool EditedFile::save(const Layout& layout)
try {
    // A layout that could not be opened again must not take the place of one that can.
    const QByteArray json = layoutToJson(layout);
    layoutFromJson(json);
    // A missing file reads as empty bytes, so one that was deleted since open() asks too.
    if (stored() != known_
        && !ui_.ask("Otro usuario cambió " + name() + " mientras usted lo modificaba.\n¿Desea reemplazarlo?"))
        return false;
    files::makeFolder(QFileInfo{path_}.absolutePath());
    files::write(path_, json);
    known_ = json;
    return true;
} catch (const Error& error) {
    ui_.stop(QString{"No se guardó %1. %2"}.arg(name(), error.message()));
    return false;
}

} // namespace tavorin
