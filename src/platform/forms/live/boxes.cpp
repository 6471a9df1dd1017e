/*
 * Keeps the text in an edit and the value behind its binding in step, for single-line boxes and
 * for text areas. The edit's modified flag tells whether it holds typing that is not stored yet:
 * while it is set, show leaves the text alone, and store does its work only then. A box parses and
 * may refuse what was typed, whereas a text area stores its text as it is. The functions at the
 * end make the declarations and add their live controls to the window.
 */
#include "platform/forms/live/form_window.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace tavorin {

namespace {

constexpr int widestBox = 42; // characters; longer texts scroll

// Made anew at each use, so that the mask is asked for again each time.
EntryFormat formatOf(const BoxState& state)
{
    return EntryFormat{state.binding.field(), state.mask()};
}

class BoxControl : public Control {
public:
    // The format function and state_ refer to the state without owning it, so the shared pointer
    // must be held elsewhere for as long as the control lives.
    BoxControl(const std::shared_ptr<BoxState>& state, FormWindow& window)
        : Control{state, window, formattedEdit([&box = *state] { return formatOf(box); })}, state_{*state}
    {
        nameAfter(state_.binding.field());
        addCaption();
        window.watch(&edit(), *this);
        edit().setReadOnly(state_.readOnly);
        if (state_.password)
            edit().setEchoMode(QLineEdit::Password);
        if (formatOf(state_).isNumber())
            edit().setAlignment(Qt::AlignRight);
        // Qt emits textEdited for the user's edits only, so the setText in show does not come back
        // as typing.
        if (state_.onTyping)
            QObject::connect(&edit(), &QLineEdit::textEdited, &edit(), [this] { storeTyped(); });

        // Zero means the format's own length, up to the limit: a field of 60 characters gets a box
        // for 42, but a width of 60 that was asked for stays 60.
        const int characters =
            state_.characters ? state_.characters : std::min(formatOf(state_).characters(), widestBox);
        if (state_.wide)
            edit().setMinimumWidth(widthOf(characters));
        else
            edit().setFixedWidth(widthOf(characters));
    }

    void enter(Way way) override
    {
        Control::enter(way);
        show();
        edit().selectAll();
    }

    bool leave(Way way) override
    {
        if (!Control::leave(way))
            return false;
        // Brings the start of a long text back into sight and drops the selection.
        edit().home(false);
        // A handler that sends the user back here means him to type the text again.
        if (window().isSentBackTo(*this))
            edit().selectAll();
        return true;
    }

    bool store(Way way) override
    {
        if (!edit().isModified())
            return true;
        // A text that does not parse keeps the user here with the typing intact. Only when closing
        // is it given up, and the binding then keeps its old value.
        const std::optional<Value> value = parsedOrRefused(formatOf(state_), edit().text());
        if (!value && way != Way::Closing)
            return false;

        // Cleared before anything else runs, because show does nothing while the flag is set and
        // could not put the old value back after a refusal.
        edit().setModified(false);
        // Typing the same value again counts as no change: nothing is written, and neither accepts
        // nor onChange is called.
        const bool changed = value && state_.binding.available() && *value != state_.binding.get();
        if (changed && state_.accepts && !state_.accepts(*value)) {
            show();
            edit().selectAll();
            return false;
        }
        if (changed) {
            // Written before onChange fires, so that the handler reads the new value.
            state_.binding.set(*value);
            fire(state_.onChange);
        }
        return true;
    }

    // The first click selects the whole text, so that typing replaces it as it does after Tab.
    bool pressMouse(const QMouseEvent& event) override
    {
        // Worked out before the base class handles the press, which may itself move into the box
        // and make the click look like a later one.
        const bool arriving = isReachable() && !window().isIn(*this);
        return Control::pressMouse(event) || arriving;
    }

private:
    void storeTyped()
    {
        // Runs at each edit, so an unfinished text is passed over without a message. The modified
        // flag stays set, which keeps show from rewriting the text under the cursor; store later
        // finds the value already there and does not fire onChange for it.
        const std::optional<Value> value = formatOf(state_).parsed(edit().text());
        if (!value || !state_.binding.available())
            return;
        if (*value != state_.binding.get())
            state_.binding.set(*value);
        fire(state_.onTyping);
    }

    QLineEdit& edit() const { return *static_cast<QLineEdit*>(widget()); }
    // A read-only box is passed by unless it is declared as visited.
    bool takesFocus() const override { return !state_.readOnly || state_.visited; }
    bool isEnabled() const override { return Control::isEnabled() && state_.binding.available(); }

    void show() override
    {
        if (edit().isModified())
            return;
        const Value value = state_.binding.get();
        const bool blank = !state_.binding.available() || (state_.blankZero && value.isBlank());
        const QString text = blank ? "" : formatOf(state_).shown(value);
        // Setting an equal text would still lose the cursor and the selection.
        if (text == edit().text())
            return;
        edit().setText(text);
        edit().home(false);
        if (window().isIn(*this))
            edit().selectAll();
    }

    BoxState& state_;
};

class TextAreaControl : public Control {
public:
    TextAreaControl(const std::shared_ptr<TextAreaState>& state, FormWindow& window)
        : Control{state, window, new QPlainTextEdit}, state_{*state}
    {
        nameAfter(state_.binding.field());
        addCaption();
        window.watch(&edit(), *this);
        // Mouse events of a scrolling edit arrive at its viewport, not at the edit itself.
        window.watch(edit().viewport(), *this);
        edit().setMinimumWidth(widthOf(state_.characters));
        // With a line spacing of 15 pixels, 4 lines give 4 * 15 + 16 = 76.
        edit().setFixedHeight(edit().fontMetrics().lineSpacing() * state_.lines + 16);
        if (state_.flowing)
            QObject::connect(&edit(), &QPlainTextEdit::textChanged, &edit(),
                             [this] { keepToOneParagraph(); });
    }

    bool usesArrows() const override { return true; }

    bool store(Way) override
    {
        if (edit().document()->isModified())
            state_.binding.set(edit().toPlainText());
        edit().document()->setModified(false);
        return true;
    }

    bool pressKey(const QKeyEvent& key) override
    {
        // In a flowing text Enter is left to the caller, as a line break would be turned into a
        // space anyway.
        if (!isEnter(key) || state_.flowing)
            return false;
        edit().insertPlainText("\n");
        return true;
    }

private:
    QPlainTextEdit& edit() const { return *static_cast<QPlainTextEdit*>(widget()); }

    // A pasted text may bring line breaks, or more than the field holds.
    void keepToOneParagraph()
    {
        // Runs after every change of a flowing text. A break becomes one space, so positions stay
        // valid until the cut: with a width of 10, a text of 14 characters keeps its first 10 and
        // a cursor at 14 moves to 10. A width of zero sets no limit.
        const QString text = edit().toPlainText();
        QString kept = text;
        kept.replace(u'\n', u' ');
        if (const int width = state_.binding.field().width; width > 0)
            kept.truncate(width);
        if (kept == text)
            return;
        // Without this, setPlainText would signal a change and call this method again.
        const QSignalBlocker quiet{edit()};
        QTextCursor cursor = edit().textCursor();
        const int position = std::min(cursor.position(), int(kept.size()));
        edit().setPlainText(kept);
        // setPlainText clears the flag, and store would then skip the text.
        edit().document()->setModified(true);
        cursor.setPosition(position);
        edit().setTextCursor(cursor);
    }

    void show() override
    {
        const QString text = state_.binding.get().text();
        if (!edit().document()->isModified() && text != edit().toPlainText())
            edit().setPlainText(text);
    }

    TextAreaState& state_;
};

} // namespace

Box box(const QString& caption, Binding binding)
{
    return Box{BoxState{{caption}, std::move(binding)}};
}

Box readOut(const QString& caption, LiveText text, int characters)
{
    // The text is asked for at each show, so the box follows it. The setter can stay empty,
    // because a read-only edit takes no typing and store returns before writing.
    return box(caption, {TextField{"", characters}, [text] { return text(); }, {}})
        .width(characters)
        .readOnly();
}

TextArea textArea(const QString& caption, Binding binding, int characters, int lines)
{
    return TextArea{TextAreaState{{caption}, std::move(binding), characters, lines}};
}

Piece buildControl(const std::shared_ptr<BoxState>& state, FormWindow& window)
{
    Piece piece = window.add<BoxControl>(state).piece();
    piece.wide = state->wide;
    return piece;
}

Piece buildControl(const std::shared_ptr<TextAreaState>& state, FormWindow& window)
{
    Piece piece = window.add<TextAreaControl>(state).piece();
    // Wide but not tall, since the constructor fixes the height by the number of lines.
    piece.wide = true;
    return piece;
}

} // namespace tavorin
