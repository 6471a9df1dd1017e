/*
 * Turns the states of buttons, check boxes and radio options into live Qt widgets, and builds
 * those states for the forms. A click goes through FormWindow::perform to click(), which first
 * moves the user to the control and then calls act(), where the subclass writes its binding or
 * fires its handler. Checked marks are never read back from the widgets: show() sets them from the
 * binding when the form refreshes. The options of one choice share a ChoiceState, and know one
 * another by its address.
 */
#include "platform/forms/live/form_window.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace tavorin {

namespace {

// The user arrives at a button when his click ends, not when it begins: a message from the box that
// he leaves would otherwise swallow the click.
class ClickedControl : public Control {
public:
    ClickedControl(const std::shared_ptr<ControlState>& state, FormWindow& window, QAbstractButton* button)
        : Control{state, window, button}
    {
        button->setText(literal(state->caption));
        window.watch(button, *this);
        // The lambda keeps a bare pointer to this control. That holds because FormWindow's
        // destructor deletes the widgets before the controls.
        QObject::connect(button, &QAbstractButton::clicked, &window,
                         [this] { this->window().perform([this] { click(); }); });
    }

    // False hands the press on to the Qt button, which must see it to emit `clicked` on release.
    bool pressMouse(const QMouseEvent&) override { return false; }

    bool pressKey(const QKeyEvent& key) override
    {
        const bool sideways = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right;
        if (sideways)
            window().moveOn(key.key() == Qt::Key_Left ? -1 : 1);
        return sideways;
    }

protected:
    QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }
    virtual void act() = 0;

    // When the control being left refuses its text, moveTo fails and the button does nothing. If
    // the user is here already, moveTo succeeds at once.
    virtual void click()
    {
        if (window().moveTo(*this, Way::Mouse))
            act();
    }
};

class ButtonControl : public ClickedControl {
public:
    ButtonControl(const std::shared_ptr<ButtonState>& state, FormWindow& window)
        : ClickedControl{state, window, new QPushButton}, state_{*state}
    {
        // In a dialog Qt makes push buttons answer Enter wherever the focus is. Here Enter belongs
        // to the form, which uses it to move on.
        static_cast<QPushButton&>(button()).setAutoDefault(false);
        button().setProperty("primary", state_.primary);
        button().setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }

    bool pressKey(const QKeyEvent& key) override
    {
        // Taken here, or FormWindow::pressKey would read Enter as a step to the next control.
        if (isEnter(key))
            click();
        return isEnter(key) || ClickedControl::pressKey(key);
    }

private:
    void show() override { button().setText(literal(state_.text())); }

    // A closing button skips moveTo, so that a refused text cannot keep the form open: dismiss
    // leaves the active control with Way::Closing. `ready` is not asked on this path.
    void click() override
    {
        if (state_.closes)
            window().dismiss(state_.action);
        else
            ClickedControl::click();
    }

    void act() override
    {
        // Asked after the previous control has been left, so that the condition sees what that
        // control has just stored.
        if (!state_.ready || state_.ready())
            fire(state_.action);
    }

    // Refers into the state that the Control base holds by shared pointer, and so lives as long as
    // the control.
    ButtonState& state_;
};

QAbstractButton* newToggle()
{
    auto* toggle = new QPushButton;
    toggle->setAutoDefault(false);
    toggle->setCheckable(true);
    return toggle;
}

class CheckBoxControl : public ClickedControl {
public:
    CheckBoxControl(const std::shared_ptr<CheckBoxState>& state, FormWindow& window)
        : ClickedControl{state, window, state->asButton ? newToggle() : new QCheckBox}, state_{*state}
    {
        nameAfter(state_.binding.field());
    }

private:
    // A stored value that is neither `on` nor `off` counts as off. With on = 1, off = 0 and 5
    // stored, the box is clear; a click stores 1, the next one 0.
    bool isOn() const { return state_.binding.get() == state_.on; }
    bool isEnabled() const override { return Control::isEnabled() && state_.binding.available(); }
    void show() override { button().setChecked(isOn()); }

    // Qt has flipped its own mark by now, so the new value is worked out from the binding. It is
    // set before onChange fires, and the handler can read it.
    void act() override
    {
        state_.binding.set(isOn() ? state_.off : state_.on);
        fire(state_.onChange);
    }

    CheckBoxState& state_;
};

class OptionControl : public ClickedControl {
public:
    OptionControl(const std::shared_ptr<OptionState>& state, FormWindow& window)
        : ClickedControl{state, window, new QRadioButton}, choice_{*state->choice}, value_{state->value}
    {
        nameAfter(choice_.binding.field());
        // Qt would otherwise tie together all radio buttons under one parent, even those of
        // different choices, and would not let show() clear the last mark.
        button().setAutoExclusive(false);
    }

    // FormWindow::nextStop passes over controls that share a stop, so Tab leaves the whole group
    // instead of visiting each option.
    bool sharesStopWith(const Control& other) const override
    {
        const auto* option = dynamic_cast<const OptionControl*>(&other);
        return option && &option->choice_ == &choice_;
    }

    // One option stands for the group: the chosen one, or the first within reach when none is
    // chosen or the chosen one is out of reach. Ask only a reachable option, as the form does,
    // because siblings() then holds at least this one and front() exists.
    bool isStop() const override
    {
        const std::vector<OptionControl*> options = siblings();
        const auto chosen = std::ranges::find_if(options, &OptionControl::isChosen);
        return Control::isStop() && this == (chosen == options.end() ? options.front() : *chosen);
    }

    // The arrows run through the options, and stay among them wherever a handler would send a click.
    bool pressKey(const QKeyEvent& key) override
    {
        const bool back = key.key() == Qt::Key_Left || key.key() == Qt::Key_Up;
        if (!back && key.key() != Qt::Key_Right && key.key() != Qt::Key_Down)
            return false;
        const std::vector<OptionControl*> options = siblings();
        const std::size_t here = std::ranges::find(options, this) - options.begin();
        // Going back adds size - 1, since the index is unsigned. With three options, Left on index
        // 0 gives (0 + 2) % 3 = 2, and Right on index 2 gives (2 + 1) % 3 = 0. The click also
        // chooses the option.
        options[(here + (back ? options.size() - 1 : 1)) % options.size()]->click();
        window().forgetFocusRequest();
        return true;
    }

private:
    bool isChosen() const { return !choice_.startsBlank && choice_.binding.get() == value_; }
    void show() override { button().setChecked(isChosen()); }

    bool isEnabled() const override
    {
        return Control::isEnabled() && choice_.binding.available() && (!choice_.enabled || choice_.enabled());
    }

    void act() override
    {
        // The flag belongs to the whole choice: from the first pick on, every option follows the
        // binding. Until then none is marked, whatever is stored.
        choice_.startsBlank = false;
        choice_.binding.set(value_);
        fire(choice_.onChoose);
    }

    // Those within reach, this one among them.
    std::vector<OptionControl*> siblings() const
    {
        // In the order in which the controls were added to the form, which is the order the arrows
        // follow. The cast below holds because sharesStopWith accepts only OptionControls.
        std::vector<OptionControl*> options;
        for (const auto& control : window().controls())
            if (sharesStopWith(*control) && control->isReachable())
                options.push_back(static_cast<OptionControl*>(control.get()));
        return options;
    }

    ChoiceState& choice_;
    Value value_;
};

} // namespace

Button button(LiveText caption, Action action)
{
    return Button{ButtonState{{}, std::move(caption), std::move(action)}};
}

Button closeButton(const QString& caption, Action before)
{
    ButtonState state{{}, caption, std::move(before)};
    state.closes = true;
    return Button{std::move(state)};
}

// The view is captured by reference and asked at each click, so it must outlive the button.
// Without a current row the click does nothing.
Button Button::needsRow(const View& view) const
{
    return with(&ButtonState::ready, [&view] { return static_cast<bool>(view.current()); });
}

Button Button::needsRow(const Grid& grid) const
{
    return needsRow(grid.view());
}

CheckBox checkBox(const QString& caption, Binding binding)
{
    return CheckBox{CheckBoxState{{caption}, std::move(binding)}};
}

CheckBox CheckBox::storing(Value on, Value off) const
{
    state_->on = std::move(on);
    return with(&CheckBoxState::off, std::move(off));
}

Choice::Choice(Binding binding) : state_{std::make_shared<ChoiceState>(ChoiceState{std::move(binding)})} {}

// Const because only the state behind the pointer changes. The options of this choice read that
// same state, including those made earlier.
Choice Choice::onChoose(Action action) const
{
    state_->onChoose = std::move(action);
    return *this;
}

Choice Choice::enabledIf(Predicate condition) const
{
    state_->enabled = std::move(condition);
    return *this;
}

Choice Choice::startsBlank() const
{
    state_->startsBlank = true;
    return *this;
}

Option Choice::optionFor(const QString& caption, const Value& value) const
{
    return Option{OptionState{{caption}, state_, value}};
}

// Captions "A", "B", "C" with first = 1 stand for the values 1, 2 and 3, so their order is part of
// what is stored.
Items Choice::numbered(const QStringList& captions, int first) const
{
    Items options;
    for (const QString& caption : captions)
        options.push_back(option(caption, first++));
    return options;
}

// The caption is itself the stored value; after a change of wording, data stored earlier no longer
// matches its option.
Items Choice::literal(const QStringList& captions) const
{
    Items options;
    for (const QString& caption : captions)
        options.push_back(option(caption, caption));
    return options;
}

Piece buildControl(const std::shared_ptr<ButtonState>& state, FormWindow& window)
{
    return window.add<ButtonControl>(state).piece();
}

Piece buildControl(const std::shared_ptr<CheckBoxState>& state, FormWindow& window)
{
    return window.add<CheckBoxControl>(state).piece();
}

Piece buildControl(const std::shared_ptr<OptionState>& state, FormWindow& window)
{
    return window.add<OptionControl>(state).piece();
}

} // namespace tavorin
