/*
 * Holds the design and turns changes into undo steps. A change is tried on a copy; if the layout
 * differs it is pushed as a step, whose redo() the stack runs at once, and otherwise it is shown
 * directly. Both ways end in show(), which calls the watchers.
 */
#include "platform/reports/designer/draft.h"

namespace tavorin {

// A layout is small, so a step keeps the whole of it on both sides.
class Draft::Step : public QUndoCommand {
public:
    Step(Draft& draft, const QString& name, Design after)
        : QUndoCommand{name}, draft_{draft}, run_{draft.run_}, before_{draft.design_}, after_{
                                                                                           std::move(after)}
    {}

    void undo() override
    {
        // Keeps the next extend() from merging into the step before the undone one.
        draft_.endRun();
        draft_.show(before_);
    }

    void redo() override { draft_.show(after_); }
    // The stack offers to merge only steps of equal id, so endRun() separates them.
    int id() const override { return run_; }

    bool mergeWith(const QUndoCommand* next) override
    {
        if (next->text() != text())
            return false;
        after_ = static_cast<const Step*>(next)->after_;
        // A drag that ends where it began leaves no step.
        setObsolete(after_.layout == before_.layout);
        return true;
    }

private:
    Draft& draft_;
    int run_;
    Design before_;
    Design after_;
};

Draft::Draft(Layout layout) : design_{std::move(layout)}
{
    // Starts at the first band with a height, or at the last band.
    while (design_.band(design_.currentBand).height == 0 && design_.currentBand + 1 < design_.bandCount())
        ++design_.currentBand;
}

void Draft::edit(const QString& name, const Change& change)
{
    endRun();
    extend(name, change);
    endRun();
}

void Draft::extend(const QString& name, const Change& change)
{
    Design changed = design_;
    change(changed);
    if (changed.layout == design_.layout)
        show(changed);
    else
        history_.push(new Step{*this, name, std::move(changed)});
}

void Draft::choose(const Change& change)
{
    edit({}, change);
}

void Draft::watch(std::function<void()> watcher)
{
    watcher();
    watchers_.push_back(std::move(watcher));
}

void Draft::show(const Design& design)
{
    design_ = design;
    for (const auto& watcher : watchers_)
        watcher();
}

} // namespace tavorin
