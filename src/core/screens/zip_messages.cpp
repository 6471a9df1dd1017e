/*
 * Shows a zip refusal as a timed message, with the stop icon only for a grave one, and prints a
 * file count between two rules of 21 hyphens.
 */
#include "core/screens/zip_messages.h"

namespace tavorin {

void showRefusal(Ui& ui, const ZipRefusal& refusal)
{
    ui.prompt({.text = refusal.text,
               .icon = refusal.grave ? Icon::Stop : Icon::Warning,
               .timeout = std::chrono::milliseconds{refusal.milliseconds},
               .title = refusal.title});
}

void printFileCount(Run& run, const QString& work, int files)
{
    const QString rule(21, u'-');
    for (const QString& line : {rule, work, QString::number(files), rule})
        run.printLine(line);
}

} // namespace tavorin
