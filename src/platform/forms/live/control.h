#pragma once

#include "platform/forms/entry_format.h"
#include "platform/forms/handle.h"

#include <QLabel>
#include <QLineEdit>

class QKeyEvent;
class QMouseEvent;

namespace tavorin {

// How the user came to a control, or is leaving it.
enum class Way { Keyboard, Mouse, Closing };

// A control on a form that is shown: its widget, and its part in the form's logical events.
class Control {
public:
    Control(std::shared_ptr<ControlState> state, FormWindow& window, QWidget* widget);
    virtual ~Control();

    const ControlState& state() const { return *state_; }
    FormWindow& window() const { return window_; }
    QWidget* widget() const { return widget_; }
    Piece piece() const { return {widget_, caption_}; }

    bool isReachable() const { return takesFocus() && isEnabled() && (!state_->shown || state_->shown()); }
    virtual bool isStop() const { return !state_->skipped; }
    virtual bool sharesStopWith(const Control& other) const { return this == &other; }
    virtual bool usesArrows() const { return false; } // else Up and Down move between controls

    // Fires the events for what a handler did behind the control's back.
    virtual void catchUp() {}
    // Makes the widget show what the data and the conditions say now.
    void refresh();

    virtual void enter(Way way);
    // False keeps the user here.
    virtual bool leave(Way way);
    // Stores what was typed without leaving. False when it is refused.
    virtual bool store(Way) { return true; }

    // These run inside FormWindow::perform. True when the event has been dealt with.
    virtual bool pressKey(const QKeyEvent&) { return false; }
    virtual bool pressMouse(const QMouseEvent& event);

protected:
    virtual bool takesFocus() const { return true; }
    virtual bool isEnabled() const { return !state_->enabled || state_->enabled(); }
    virtual void show() {}

    void nameAfter(const AnyField& field);
    void addCaption();
    int widthOf(int characters) const;

    // Nothing, after telling the user why, when the text is no value of its kind.
    std::optional<Value> parsedOrRefused(const EntryFormat& format, const QString& typed) const;

private:
    std::shared_ptr<ControlState> state_;
    FormWindow& window_;
    QWidget* widget_;
    QLabel* caption_ = nullptr;
};

// A line edit that lets in only what the format, as it is at that moment, allows.
QLineEdit* formattedEdit(std::function<EntryFormat()> format, QWidget* parent = nullptr);

QLabel* plainLabel(const QString& text);
QString literal(QString caption); // for widgets that would take "&" for a hot key
bool isEnter(const QKeyEvent& key);

template <class... Arguments>
void fire(const std::function<void(Arguments...)>& handler, std::type_identity_t<Arguments>... arguments)
{
    if (handler)
        handler(arguments...);
}

} // namespace tavorin
