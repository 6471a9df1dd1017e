#pragma once

#include "platform/forms/layout.h"

#include <QKeyCombination>

namespace tavorin {

class Control;

using KeyActions = std::vector<std::pair<QKeyCombination, Action>>;

// What a screen has said about a control of any kind.
struct ControlState {
    QString caption;
    QString name;
    QString tip;
    Predicate enabled;
    Predicate shown;
    Action onEnter;
    Action onLeave;
    KeyActions keys;
    bool skipped = false;
    bool focusFirst = false;
    Control* live = nullptr; // while its form is shown

    void focus();
};

// A control as screens declare it. Copies stand for the same control, and every setter returns one.
// Conditions and texts given as functions are read again after each thing that the user does.
template <class Self, class State>
class Handle {
public:
    explicit Handle(State state) : state_{std::make_shared<State>(std::move(state))} {}

    Self enabledIf(Predicate condition) const { return with(&State::enabled, std::move(condition)); }
    Self enabled(bool yes) const
    {
        return enabledIf([yes] { return yes; });
    }
    Self shownIf(Predicate condition) const { return with(&State::shown, std::move(condition)); }
    Self shown(bool yes) const
    {
        return shownIf([yes] { return yes; });
    }
    Self tip(QString text) const { return with(&State::tip, std::move(text)); }
    Self named(QString name) const { return with(&State::name, std::move(name)); } // else as its field
    Self skipped() const { return with(&State::skipped, true); }                   // by Tab and Enter

    // These fire once when the user or `focus` moves, also when nothing was changed, and never
    // because a message or another window came up. A value is stored before `onLeave`.
    Self onEnter(Action action) const { return with(&State::onEnter, std::move(action)); }
    Self onLeave(Action action) const { return with(&State::onLeave, std::move(action)); }

    Self onKey(QKeyCombination key, Action action) const
    {
        state_->keys.emplace_back(key, std::move(action));
        return self();
    }

    // Moves here once the running handler has ended; before the form is shown, starts here. From
    // an `onLeave` it overrules the user's move, and the button that he clicked does not run.
    Self focus() const
    {
        state_->focus();
        return self();
    }

    // Moves here when it runs, for an action of another control: the two may then refer to each
    // other without keeping each other, and what they are bound to, alive after their form.
    Action focusing() const
    {
        return [state = std::weak_ptr<State>{state_}] {
            if (const std::shared_ptr<State> alive = state.lock())
                alive->focus();
        };
    }

    // Runs the action and then moves here, as the buttons beside a list do.
    Action focusingAfter(Action action) const
    {
        return [action = std::move(action), focus = focusing()] {
            action();
            focus();
        };
    }

    operator Item() const
    {
        return Item{[state = state_](FormWindow& window) { return buildControl(state, window); }};
    }

protected:
    template <class Member, class T>
    Self with(Member member, T&& value) const
    {
        (*state_).*member = std::forward<T>(value);
        return self();
    }

    Self self() const { return static_cast<const Self&>(*this); }

    std::shared_ptr<State> state_;
};

} // namespace tavorin
