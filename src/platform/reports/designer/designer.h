#pragma once

#include <QString>

namespace tavorin {

class Ui;
struct ReportData;

// Without its screen, the values that a layout already names are taken on trust, and read as blank.
enum class Feed { FromItsScreen, Unknown };

// Edits the layout file at `path`, starting from an empty layout when there is none. `data` gives
// the names that its expressions may use, and the rows of its preview. Closing the window saves.
void modi_repo(Ui& ui, const QString& path, const QString& caption, ReportData data,
               Feed feed = Feed::FromItsScreen);

} // namespace tavorin
