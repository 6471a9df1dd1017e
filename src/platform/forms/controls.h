#pragma once

#include "platform/forms/handle.h"

#include <QSize>

namespace tavorin {

struct Grid;

struct LabelState : ControlState {
    LiveText text;
    const char* style = "";
    int wrapAt = 0;
};

struct Label : Handle<Label, LabelState> {
    using Handle::Handle;
    Label title() const { return with(&LabelState::style, "title"); }
    Label heading() const { return with(&LabelState::style, "heading"); }
    Label note() const { return with(&LabelState::style, "note"); }
    Label alert() const { return with(&LabelState::style, "alert"); }
    Label wrapped(int characters) const { return with(&LabelState::wrapAt, characters); }
};

// A hidden label keeps its place, so that showing it moves nothing.
Label label(LiveText text);

struct PictureState : ControlState {
    LiveText path;
    QSize size;
};

struct Picture : Handle<Picture, PictureState> {
    using Handle::Handle;
};

// Scaled to fit; a file that is missing leaves the place empty.
Picture picture(LiveText path, QSize size);

struct BoxState : ControlState {
    Binding binding;
    LiveText mask;
    std::function<bool(const Value&)> accepts;
    Action onChange;
    Action onTyping;
    int characters = 0;
    bool wide = false;
    bool readOnly = false;
    bool visited = false;
    bool password = false;
    bool blankZero = false;
};

// One line to type in, by its field's mask. What was typed is stored when the box is left.
struct Box : Handle<Box, BoxState> {
    using Handle::Handle;
    const Binding& binding() const { return state_->binding; }

    Box mask(LiveText mask) const { return with(&BoxState::mask, std::move(mask)); }
    Box width(int characters) const { return with(&BoxState::characters, characters); } // as shown
    Box wide() const { return with(&BoxState::wide, true); }
    Box readOnly(bool yes = true) const { return with(&BoxState::readOnly, yes); }
    // Read-only, but the cursor still stops in it, so that entering and leaving it can do something.
    Box visited() const { return with(&BoxState::readOnly, true).with(&BoxState::visited, true); }
    Box password() const { return with(&BoxState::password, true); }
    Box blankZero() const { return with(&BoxState::blankZero, true); }

    // Asked before a changed value is stored. A refusal brings the old value back and stays here.
    Box accepts(std::function<bool(const Value&)> test) const
    {
        return with(&BoxState::accepts, std::move(test));
    }

    // After a changed value was stored, and before `onLeave`.
    Box onChange(Action action) const { return with(&BoxState::onChange, std::move(action)); }

    // After each key that changes the text, which is then stored at once: for a search as one types.
    Box onTyping(Action action) const { return with(&BoxState::onTyping, std::move(action)); }
};

Box box(const QString& caption, Binding binding);
Box readOut(const QString& caption, LiveText text, int characters);

struct TextAreaState : ControlState {
    Binding binding;
    int characters;
    int lines;
    bool flowing = false;
};

struct TextArea : Handle<TextArea, TextAreaState> {
    using Handle::Handle;

    // One paragraph, wrapped to the width shown: Enter moves on as in a box, and the text holds no line
    // break and no more than its field.
    TextArea flowing() const { return with(&TextAreaState::flowing, true); }
};

// Several lines of free text: here Enter starts a new line and only Tab moves on.
TextArea textArea(const QString& caption, Binding binding, int characters, int lines);

struct ButtonState : ControlState {
    LiveText text;
    Action action;
    Predicate ready;
    bool primary = false;
    bool closes = false;
};

struct Button : Handle<Button, ButtonState> {
    using Handle::Handle;
    Button primary() const { return with(&ButtonState::primary, true); }

    // Without a current row it does nothing.
    Button needsRow(const View& view) const;
    Button needsRow(const Grid& grid) const;
};

Button button(LiveText caption, Action action);

// Closes the form as Esc does, whatever has been typed. `before` runs first.
Button closeButton(const QString& caption = "Salir", Action before = {});

struct CheckBoxState : ControlState {
    Binding binding;
    Value on = true;
    Value off = false;
    Action onChange;
    bool asButton = false;
};

struct CheckBox : Handle<CheckBox, CheckBoxState> {
    using Handle::Handle;
    CheckBox storing(Value on, Value off) const;
    CheckBox asButton() const { return with(&CheckBoxState::asButton, true); } // which stays pressed
    CheckBox onChange(Action action) const { return with(&CheckBoxState::onChange, std::move(action)); }
};

CheckBox checkBox(const QString& caption, Binding binding);

struct ChoiceState {
    Binding binding;
    Action onChoose;
    Predicate enabled;
    bool startsBlank = false;
};

struct OptionState : ControlState {
    std::shared_ptr<ChoiceState> choice;
    Value value;
};

struct Option : Handle<Option, OptionState> {
    using Handle::Handle;
};

// Option buttons over one value. They may stand anywhere on the form, and the keyboard treats them as
// one stop. None shows as chosen while the value is none of theirs.
class Choice {
public:
    explicit Choice(Binding binding);

    Choice onChoose(Action action) const; // also when the chosen option is chosen again
    Choice enabledIf(Predicate condition) const;
    Choice startsBlank() const; // shows nothing chosen until the user chooses

    template <class T>
    Option option(const QString& caption, const T& value) const
    {
        return optionFor(caption, valueOf(value));
    }

    // For a value that counts its options.
    Items numbered(const QStringList& captions, int first = 1) const;
    // For a text that is the caption itself, such as "SI" and "NO".
    Items literal(const QStringList& captions) const;

private:
    Option optionFor(const QString& caption, const Value& value) const;

    std::shared_ptr<ChoiceState> state_;
};

// A caption for an item that has none of its own, such as a row of options.
Item captioned(const QString& caption, Item item);

struct DropDownState : ControlState {
    std::optional<Binding> binding;
    ListRows rows;
    QString face;
    std::function<void(const ListRow&)> onPick;
    Predicate dropsOnEntry;
    int characters = 0;
    int visibleRows = 12;
};

// A list of several columns to pick from. A pick stores the row's value and moves on.
struct DropDown : Handle<DropDown, DropDownState> {
    using Handle::Handle;
    const Binding& binding() const { return state_->binding.value(); }

    DropDown width(int characters) const { return with(&DropDownState::characters, characters); }
    DropDown visibleRows(int rows) const { return with(&DropDownState::visibleRows, rows); }

    // The condition is read after `onEnter`.
    DropDown dropsOnEntry(Predicate condition = [] { return true; }) const
    {
        return with(&DropDownState::dropsOnEntry, std::move(condition));
    }

    // Also when the same row is picked again.
    DropDown onPick(std::function<void(const ListRow&)> action) const
    {
        return with(&DropDownState::onPick, std::move(action));
    }
};

DropDown dropDown(const QString& caption, Binding binding, ListRows rows);

// A list that stores nothing and always shows `face`; it acts through `onPick`.
DropDown pickList(const QString& face, ListRows rows);

// What a Handle becomes on the screen.
Piece buildControl(const std::shared_ptr<LabelState>& state, FormWindow& window);
Piece buildControl(const std::shared_ptr<PictureState>& state, FormWindow& window);
Piece buildControl(const std::shared_ptr<BoxState>& state, FormWindow& window);
Piece buildControl(const std::shared_ptr<TextAreaState>& state, FormWindow& window);
Piece buildControl(const std::shared_ptr<ButtonState>& state, FormWindow& window);
Piece buildControl(const std::shared_ptr<CheckBoxState>& state, FormWindow& window);
Piece buildControl(const std::shared_ptr<OptionState>& state, FormWindow& window);
Piece buildControl(const std::shared_ptr<DropDownState>& state, FormWindow& window);

} // namespace tavorin
