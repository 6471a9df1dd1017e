#pragma once

#include <QString>

namespace tavorin {

class Ui;
struct ReportData;

// Edits the layout file at `path`, starting from an empty layout when there is none. `data` gives
// the names that its expressions may use, and the rows of its preview. Closing the window saves.
void modi_repo(Ui& ui, const QString& path, const QString& caption, const ReportData& data);

} // namespace tavorin
