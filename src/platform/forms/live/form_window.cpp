/*
 * Runs a form's window: it builds the content, decides which control the user is in, and closes in
 * an orderly way. Keys, clicks, page turns and closing all enter through perform(), which runs the
 * action and then lets settle() refresh the controls and carry out focus requests. Handlers only
 * set `requested_`; `active_` changes in moveTo and dismiss. `depth_` tells whether an action is
 * running, `moving_` whether the form itself is leaving a control or turning a page, and `closed_`
 * stops further work.
 */
#include "platform/forms/live/form_window.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>

namespace tavorin {

namespace {

// What is left of the smallest screen that we serve, beside its panel and the window's frame.
constexpr QSize smallestDesktop{1010, 700};

// Shift is dropped for signs below Key_0, so a plus typed with Shift matches an entry for the
// plain plus, while Shift+A remains different from A. Entries for such signs must therefore be
// listed without Shift. The first match wins.
const Action* actionFor(const KeyActions& actions, const QKeyEvent& key)
{
    // Whether a sign needs Shift depends on the keyboard.
    const bool sign = key.key() < Qt::Key_0;
    const Qt::KeyboardModifiers ignored = Qt::KeypadModifier | (sign ? Qt::ShiftModifier : Qt::NoModifier);
    const QKeyCombination pressed{key.modifiers() & ~ignored, Qt::Key(key.key())};
    const auto found = std::ranges::find(actions, pressed, &KeyActions::value_type::first);
    return found == actions.end() ? nullptr : &found->second;
}

} // namespace

FormWindow::FormWindow(Ui& ui, const QString& name, LiveText caption, FormOptions options)
    : ui_{ui}, caption_{std::move(caption)}, options_{options}
{
    setObjectName(name);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowCloseButtonHint, options.closeBox);
    flags.setFlag(Qt::WindowMaximizeButtonHint, options.maximiseBox);
    setWindowFlags(options.frameless ? Qt::Dialog | Qt::FramelessWindowHint : flags);
}

// The widgets go first: while they die they may still ask their controls.
FormWindow::~FormWindow()
{
    closed_ = true;
    watched_.clear();
    // Looked up again after each deletion, because one child may take others with it.
    while (auto* child = findChild<QWidget*>({}, Qt::FindDirectChildrenOnly))
        delete child;
    controls_.clear();
    // Each release shares ownership of its state, which therefore still exists although its
    // control is gone.
    for (const Action& release : std::exchange(released_, {}))
        release();
}

void FormWindow::standBeside(FormWindow& owner)
{
    owner_ = &owner;
    // The flags are passed again because setParent alone would turn the window into a widget
    // inside its owner. As a child it is found by companions().
    setParent(&owner, windowFlags());
}

void FormWindow::build(const Item& content)
{
    const Piece piece = Column{content}.build(*this);
    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(piece.body);
    // Before measuring, so that the title and the hidden controls count as they will be shown.
    refresh();

    ensurePolished();
    // A free area of 1920 x 1040 leaves 1906 x 1000. One of 800 x 600 would leave 786 x 560, and
    // is raised to 1010 x 700.
    const QSize room = (screen()->availableSize() - QSize{14, 40}).expandedTo(smallestDesktop);
    QSize wanted =
        sizeHint().expandedTo({fontMetrics().horizontalAdvance(windowTitle()) + 130, 0}).boundedTo(room);
    // Wrapped texts need more height the narrower they are, so the height is asked for again at
    // the final width.
    if (layout->hasHeightForWidth())
        wanted.setHeight(std::min(layout->totalHeightForWidth(wanted.width()), room.height()));
    resize(options_.maximised ? room : wanted);
    if (options_.maximised)
        setWindowState(Qt::WindowMaximized);
}

void FormWindow::watch(QWidget* widget, Control& control)
{
    watched_[widget] = &control;
    widget->installEventFilter(this);
}

void FormWindow::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Only the first showing opens the form. Hiding returns before `opened_` is touched.
    if (!visible || std::exchange(opened_, true))
        return;

    // Once the window is up, so that a handler may show a message over it or close it.
    const auto start = [this] {
        if (!options_.movable)
            pinned_ = pos();
        const auto first =
            std::ranges::find_if(controls_, [](const auto& c) { return c->state().focusFirst; });
        // Set before onOpen, whose own request can replace it. With null, settle() goes to the
        // first stop.
        requested_ = first == controls_.end() ? nullptr : first->get();
        fire(onOpen);
    };
    QMetaObject::invokeMethod(
        this, [this, start] { perform(start); }, Qt::QueuedConnection);
}

void FormWindow::perform(const Action& action)
{
    // A nested call only runs its action; the outermost one settles once for all of them.
    // `closed_` is not tested on this path, which is why dismiss tests it itself.
    if (depth_ > 0) {
        ui_.guard(action);
        return;
    }
    if (closed_)
        return;
    {
        const QScopedValueRollback busy{depth_, 1};
        ui_.guard([&] {
            // A window beside this one may show the record that this action moves away from.
            for (FormWindow* other : companions())
                if (other->active_)
                    other->active_->store(Way::Closing);
            action();
            // Under the same guard as the action, and passed over if the action throws.
            settle();
        });
    }
    // Only a window that owns its Form deletes itself, and later, since callers further up the
    // stack may still be using it.
    if (closed_ && form_)
        deleteLater();
}

// Repeats because entering a control may fire a handler that asks for another. If A asks for B and
// B's onEnter asks for C, the first turn enters B, the second C, and the third finds C active and
// stops. A request for an unreachable control falls back to the active one, or to the next stop if
// that is out of reach too. A refused move without a new request also ends the loop.
void FormWindow::settle()
{
    while (!closed_) {
        refresh();
        Control* target = std::exchange(requested_, nullptr);
        if (!target || !target->isReachable())
            target = active_ && active_->isReachable() ? active_ : nextStop(active_, 1);
        if (!target || target == active_)
            break;
        if (!moveTo(*target, Way::Keyboard) && !requested_ && active_ != target)
            break;
    }
    // Qt's focus is left alone when it is already in the active widget or a part of it.
    if (active_ && !closed_ && !active_->widget()->isAncestorOf(focusWidget())
        && !active_->widget()->isHidden())
        active_->widget()->setFocus();
    for (FormWindow* other : companions())
        other->refresh();
}

void FormWindow::refresh()
{
    setWindowTitle(caption_());
    // All controls catch up before any is refreshed: the handlers fired here may change data that
    // other controls show.
    for (const auto& control : controls_)
        control->catchUp();
    for (const auto& control : controls_)
        control->refresh();
}

// The open windows tied to this one, in both directions: those that stand beside it and the one it
// stands beside.
std::vector<FormWindow*> FormWindow::companions() const
{
    std::vector<FormWindow*> found;
    for (QObject* child : children())
        if (auto* window = dynamic_cast<FormWindow*>(child); window && window->owner_ == this)
            found.push_back(window);
    if (owner_)
        found.push_back(owner_);
    std::erase_if(found, [](const FormWindow* window) { return window->closed_; });
    return found;
}

// Leaves the active control, then enters the target, with handlers free to interfere at both
// points. When a handler asks for a third control the move gives way, and the request stays in
// `requested_` for settle() to follow.
bool FormWindow::moveTo(Control& target, Way way)
{
    if (active_ == &target)
        return true;
    if (active_) {
        const QScopedValueRollback leaving{moving_, true};
        // A control that is out of reach is left as in closing, or its refused text would hold the
        // user in a place he cannot get to.
        const bool left = active_->leave(active_->isReachable() ? way : Way::Closing);
        if (closed_ || !left || (requested_ == active_ && active_->isReachable())) {
            requested_ = nullptr;
            if (!closed_)
                reveal(*active_);
            return false;
        }
    }
    // Nobody is active from here until the target is entered, so a move that gives way below does
    // not leave the old control a second time.
    const Control* from = std::exchange(active_, nullptr);
    // Leaving may have disabled or hidden the target.
    if (!requested_ && !target.isReachable())
        requested_ = nextStop(from, 1);
    if (requested_ && requested_ != &target)
        return false;

    requested_ = nullptr;
    active_ = &target;
    // What was stored on leaving may have changed its content or its focus policy, and setFocus
    // should find both up to date.
    target.refresh();
    reveal(target);
    target.widget()->setFocus();
    target.enter(way);
    return !closed_ && (!requested_ || requested_ == &target);
}

void FormWindow::moveOn(int step)
{
    // What is typed here may open or close the controls that follow.
    if (active_ && !active_->store(Way::Keyboard))
        return;
    if (Control* next = nextStop(active_, step); next && next != active_) {
        moveTo(*next, Way::Keyboard);
    } else if (active_ && active_->leave(Way::Keyboard)) {
        // With no other stop to go to, the control is left and entered again, so that its events
        // still fire.
        active_->enter(Way::Keyboard);
    }
}

// Searches round the form once. With 5 controls, a step of -1 from index 0 gives (0 + 5 - 1) % 5 =
// 4; adding count keeps the sum from going negative. A null `from` is not found, start equals
// count, and distance 0 tries index 0 first.
Control* FormWindow::nextStop(const Control* from, int step) const
{
    const auto count = std::ssize(controls_);
    const auto start = std::ranges::find(controls_, from, &std::unique_ptr<Control>::get) - controls_.begin();
    for (auto distance = from ? 1 : 0; distance < count; ++distance) {
        Control& candidate = *controls_[(start + count + step * distance) % count];
        if (candidate.isReachable() && candidate.isStop() && !(from && from->sharesStopWith(candidate)))
            return &candidate;
    }
    return nullptr;
}

// Climbs from the control to the window and turns each stacked page on the way, so nested tabs
// open too. The stack inside a QTabWidget is turned through the tab widget's currentIndex, which
// keeps the tab bar in step. `moving_` tells pageTurned that the user did not do it.
void FormWindow::reveal(const Control& control)
{
    const QScopedValueRollback turning{moving_, true};
    for (QWidget* page = control.widget(); page != this; page = page->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget()))
            pages->parentWidget()->setProperty("currentIndex", pages->indexOf(page));
}

void FormWindow::pageTurned(QWidget& page, const Action& onShow)
{
    // Read before the action, while it still tells who turned the page.
    const bool byUser = !moving_;
    perform([&] {
        const auto first = std::ranges::find_if(controls_, [&](const auto& control) {
            return page.isAncestorOf(control->widget()) && control->isReachable() && control->isStop();
        });
        if (byUser && first != controls_.end())
            moveTo(**first, Way::Keyboard);
        // If the control on the old page refused to be left, moveTo has turned back to it and this
        // page is hidden again; onShow then does not fire.
        if (!page.isHidden())
            fire(onShow);
    });
}

void FormWindow::dismiss(const Action& before)
{
    perform([&] {
        if (closed_)
            return;
        // A control that closes the form as it is being left is not left twice.
        if (Control* open = std::exchange(active_, nullptr); open && !moving_)
            open->leave(Way::Closing);
        // The windows beside this one close first, each with its own events. The owner stays open.
        for (FormWindow* other : companions())
            if (other != owner_)
                other->dismiss();
        fire(before);
        fire(onClose);
        // Set after the handlers, which thus still run in an open form, but before done(), so that
        // a close event is accepted.
        closed_ = true;
        done(QDialog::Rejected);
    });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    const bool isClick = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const auto found = watched_.find(watched);
    if ((type != QEvent::KeyPress && !isClick) || found == watched_.end())
        return QDialog::eventFilter(watched, event);

    // Stays true when nothing runs: keys and clicks that arrive during an action are swallowed,
    // not kept for later.
    bool handled = true;
    if (depth_ == 0) {
        perform([&] {
            handled = isClick ? found->second->pressMouse(static_cast<QMouseEvent&>(*event))
                              : pressKey(*found->second, static_cast<QKeyEvent&>(*event));
        });
    }
    return handled;
}

// The control's own keys come before the form's, then what the control does with the key, then the
// moves by Tab, Enter and arrows. False lets the widget have the key, as for ordinary typing.
bool FormWindow::pressKey(Control& control, const QKeyEvent& key)
{
    if (!control.isReachable())
        return false;
    // The key is dropped if the user could not get here, or it would act on the wrong control.
    if (!moveTo(control, Way::Keyboard))
        return true;

    const Action* own = actionFor(control.state().keys, key);
    if (const Action* action = own ? own : actionFor(keys, key)) {
        // The action should find what was typed already stored. If that is refused the action is
        // skipped, but the key still counts as handled.
        if (control.store(Way::Keyboard))
            (*action)();
    } else if (control.pressKey(key)) {
        return true;
    } else if (key.key() == Qt::Key_Backtab
               || (key.key() == Qt::Key_Tab && key.modifiers() & Qt::ShiftModifier)) {
        moveOn(-1);
    } else if (key.key() == Qt::Key_Tab || isEnter(key)) {
        moveOn(1);
    } else if ((key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) && !control.usesArrows()) {
        moveOn(key.key() == Qt::Key_Up ? -1 : 1);
    } else {
        return false;
    }
    return true;
}

// The keys that no control took.
void FormWindow::keyPressEvent(QKeyEvent* event)
{
    if (depth_ > 0)
        return;
    if (const Action* action = actionFor(keys, *event))
        perform(*action);
    else if (event->key() == Qt::Key_Escape && options_.escape)
        dismiss();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (options_.closeBox && depth_ == 0)
        dismiss();
    // Accepted only if the form has really closed. Without a close box, or while an action is
    // running, the window stays.
    event->setAccepted(closed_);
}

// A form that may not be moved goes back to where it was put when it opened.
void FormWindow::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // Queued so as not to move the window from within its own move event. Once it is back, the
    // positions agree and this stops.
    if (pinned_ && pos() != *pinned_)
        QMetaObject::invokeMethod(
            this, [this] { move(*pinned_); }, Qt::QueuedConnection);
}

// QDialog's own ways of cancelling end here, and so fire the same events as any other closing.
void FormWindow::reject()
{
    dismiss();
}

} // namespace tavorin
