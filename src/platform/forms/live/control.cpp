/*
 * Holds what the controls have in common: the tie between a ControlState and its widget, the
 * refresh from the conditions, and the entering and leaving that fire the handlers. While a
 * Control exists its state points back to it through `live`, which is how a focus request finds
 * the window. The helpers at the end build line edits that follow a format, and prepare texts for
 * Qt.
 */
#include "platform/forms/live/control.h"

#include "platform/forms/live/form_window.h"

#include <QKeyEvent>
#include <QValidator>

namespace tavorin {

namespace {

class FormatValidator : public QValidator {
public:
    FormatValidator(std::function<EntryFormat()> format, QLineEdit* edit)
        : QValidator{edit}, format_{std::move(format)}
    {}

    // Qt takes back a keystroke that makes a text invalid. A stored text that the format would not
    // let in is still shown, and can be mended.
    State validate(QString& text, int&) const override
    {
        return format_().conformed(text) ? Acceptable : Invalid;
    }

private:
    std::function<EntryFormat()> format_;
};

} // namespace

// With a live control this only records the request, which FormWindow::settle carries out after
// the handler. Before that it leaves a mark that the window looks for when it first opens.
void ControlState::focus()
{
    if (live)
        live->window().requestFocus(*live);
    else
        focusFirst = true;
}

Control::Control(std::shared_ptr<ControlState> state, FormWindow& window, QWidget* widget)
    : state_{std::move(state)}, window_{window}, widget_{widget}
{
    state_->live = this;
    widget_->setObjectName(state_->name);
    widget_->setAccessibleName(state_->caption);
    widget_->setToolTip(state_->tip);
}

Control::~Control()
{
    state_->live = nullptr;
}

void Control::refresh()
{
    // The caption is null unless addCaption made one, hence the test.
    for (QWidget* part : {widget_, static_cast<QWidget*>(caption_)}) {
        if (!part)
            continue;
        part->setEnabled(isEnabled());
        if (state_->shown)
            part->setVisible(state_->shown());
    }
    // Only the form moves the focus: Qt must not do so on a click.
    widget_->setFocusPolicy(takesFocus() ? Qt::TabFocus : Qt::NoFocus);
    show();
}

void Control::enter(Way)
{
    fire(state_->onEnter);
}

// Stores first, so that onLeave sees the new value. A refused text keeps the user here and onLeave
// does not fire, except with Way::Closing, which goes through regardless.
bool Control::leave(Way way)
{
    if (!store(way) && way != Way::Closing)
        return false;
    fire(state_->onLeave);
    return true;
}

// True swallows the press when the user could not get here. After a successful move the widget
// still receives it, and a line edit can place its cursor.
bool Control::pressMouse(const QMouseEvent&)
{
    return isReachable() && !window_.moveTo(*this, Way::Mouse);
}

void Control::nameAfter(const AnyField& field)
{
    if (state_->name.isEmpty())
        widget_->setObjectName(field.title());
}

void Control::addCaption()
{
    if (!state_->caption.isEmpty())
        caption_ = plainLabel(state_->caption);
}

int Control::widthOf(int characters) const
{
    // Short texts are codes in capitals; in longer ones wide and narrow letters even out.
    const QFontMetrics metrics = widget_->fontMetrics();
    // With a digit 8 pixels wide, 2 characters give 16 + 8 + 10 = 34 and 10 give 80 + 12 + 10 =
    // 102: the allowance for wide letters stops growing at three.
    return metrics.horizontalAdvance(u'0') * characters + std::min(characters, 3) * 4 + 10;
}

std::optional<Value> Control::parsedOrRefused(const EntryFormat& format, const QString& typed) const
{
    const std::optional<Value> value = format.parsed(typed);
    if (!value)
        window_.ui().notice(format.isNumber() ? "Número no válido" : "Fecha no válida");
    return value;
}

QLineEdit* formattedEdit(std::function<EntryFormat()> format, QWidget* parent)
{
    auto* edit = new QLineEdit{parent};
    edit->setValidator(new FormatValidator{format, edit});
    // textEdited comes only from the user's typing, so the setText below does not call this again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, format](const QString& typed) {
        const QString text = format().conformed(typed).value_or(typed);
        if (text == typed)
            return;
        const QString before = typed.left(edit->cursorPosition());
        edit->setText(text);
        // setText puts the cursor at the end. The part before the old cursor is conformed by
        // itself, and its length is the new position, which counts any signs the format has put
        // in.
        edit->setCursorPosition(static_cast<int>(format().conformed(before).value_or(before).size()));
        // setText also clears the modified flag, though the user did type.
        edit->setModified(true);
    });
    return edit;
}

QLabel* plainLabel(const QString& text)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString literal(QString caption)
{
    // "A & B" becomes "A && B", which Qt shows with a single sign.
    return caption.replace("&", "&&");
}

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace tavorin
