/*
 * Runs a piece of work once the user agrees, shows its progress and reports how it ended.
 */
#include "platform/forms/batch.h"

#include <QElapsedTimer>
#include <QScopeGuard>

namespace tavorin {

BatchEnd runBatch(Ui& ui, const Batch& batch)
{
    if (!batch.question.isEmpty() && !ui.ask(batch.question))
        return BatchEnd::Declined;

    QElapsedTimer timer;
    timer.start();
    Progress progress{[&](const QString& text, int done, int total) {
        // showProgress comes first, so it is called even when its answer cannot stop the batch.
        return ui.showProgress(text, done, total) || !batch.stoppable;
    }};
    {
        // Ends the progress display before any notice, and also if the work throws.
        const QScopeGuard hide{[&] { ui.endProgress(); }};
        batch.work(progress);
    }
    if (progress.stopped())
        return BatchEnd::Stopped;

    if (batch.notice)
        ui.inform(batch.notice(Decimal{timer.elapsed()} / 1000), batch.noticeTimeout);
    return BatchEnd::Done;
}

} // namespace tavorin
