#pragma once

#include "platform/base/decimal.h"
#include "platform/base/progress.h"
#include "platform/forms/ui.h"

namespace tavorin {

// Long work: its question, its progress, Esc and its closing notice.
struct Batch {
    QString question; // Yes or No, with No preselected; none when empty
    std::function<void(Progress&)> work;
    std::function<QString(Decimal seconds)> notice; // only for work that came to its end
    std::chrono::seconds noticeTimeout{};
    bool stoppable = false; // whether Esc makes Progress::step answer false
};

enum class BatchEnd { Declined, Stopped, Done };

BatchEnd runBatch(Ui& ui, const Batch& batch);

// Shows a wait notice for as long as it lives: for one step that cannot tell its progress.
class Waiting {
public:
    Waiting(Ui& ui, const QString& text) : ui_{ui} { ui_.showProgress(text, 0, 0); }
    ~Waiting() { ui_.endProgress(); }
    Waiting(const Waiting&) = delete;

private:
    Ui& ui_;
};

} // namespace tavorin
