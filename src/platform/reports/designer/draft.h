#pragma once

#include "platform/reports/designer/design.h"

#include <QUndoStack>

#include <functional>

namespace tavorin {

// The design that is being worked on. Every change to its layout is a command that can be undone.
class Draft {
public:
    using Change = std::function<void(Design&)>;

    explicit Draft(Layout layout);

    const Design& operator*() const { return design_; }
    const Design* operator->() const { return &design_; }
    QUndoStack& history() { return history_; }

    void edit(const QString& name, const Change& change);
    // As `edit`, but those of one name that follow each other are undone as one: a drag, a typed text.
    void extend(const QString& name, const Change& change);
    void endRun() { ++run_; }
    // For a change that leaves the layout as it is.
    void choose(const Change& change);

    // Called now, and after every change.
    void watch(std::function<void()> watcher);

private:
    class Step;

    void show(const Design& design);

    Design design_;
    std::vector<std::function<void()>> watchers_;
    int run_ = 0;
    QUndoStack history_;
};

} // namespace tavorin
