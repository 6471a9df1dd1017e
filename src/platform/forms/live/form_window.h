#pragma once

#include "platform/forms/form.h"
#include "platform/forms/live/control.h"
#include "platform/forms/live/release.h"

#include <QDialog>
#include <QPointer>

#include <optional>

namespace tavorin {

// The window of a Form. It keeps its own idea of which control the user is in, and moves it only on
// his keys and clicks or at a handler's request. Qt's focus merely follows, so that whatever else
// takes that focus fires no event.
class FormWindow : public QDialog {
public:
    FormWindow(Ui& ui, const QString& name, LiveText caption, FormOptions options);
    ~FormWindow() override;

    Action onOpen;
    Action onClose;
    KeyActions keys;

    void own(std::unique_ptr<Form> form) { form_ = std::move(form); }
    void standBeside(FormWindow& owner);
    void build(const Item& content);

    template <class Kind, class State>
    Kind& add(const std::shared_ptr<State>& state)
    {
        auto* control = new Kind{state, *this};
        controls_.emplace_back(control);
        released_.emplace_back([state] { releaseHandlers(*state); });
        return *control;
    }

    // The control's keys and clicks that reach this widget go through the form.
    void watch(QWidget* widget, Control& control);

    Ui& ui() const { return ui_; }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    bool isIn(const Control& control) const { return active_ == &control; }

    // Everything that the user does runs through here: it is guarded, the focus then goes where the
    // handlers asked, and every control is brought up to date.
    void perform(const Action& action);
    void refresh();

    // False when the user did not get there, or the control is no longer within reach.
    bool moveTo(Control& target, Way way);
    void moveOn(int step);
    void requestFocus(Control& control) { requested_ = &control; }
    bool focusIsRequested() const { return requested_; }
    bool isSentBackTo(const Control& control) const { return requested_ == &control; }
    void forgetFocusRequest() { requested_ = nullptr; }
    void pageTurned(QWidget& page, const Action& onShow);

    // Leaves the open control, whatever it says, and closes.
    void dismiss(const Action& before = {});

    void setVisible(bool visible) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void reject() override;

    bool pressKey(Control& control, const QKeyEvent& key);
    Control* nextStop(const Control* from, int step) const;
    void reveal(const Control& control);
    void settle();
    std::vector<FormWindow*> companions() const;

    Ui& ui_;
    LiveText caption_;
    FormOptions options_;
    std::unique_ptr<Form> form_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Action> released_; // when the window is gone
    std::map<QObject*, Control*> watched_;
    FormWindow* owner_ = nullptr;
    Control* active_ = nullptr;
    Control* requested_ = nullptr;
    int depth_ = 0;
    bool moving_ = false;
    std::optional<QPoint> pinned_; // where a form that may not be moved stays
    bool opened_ = false;
    bool closed_ = false;
};

} // namespace tavorin
