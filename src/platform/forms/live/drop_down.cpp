/*
 * Shows a combo box with a single item as the face of a drop-down, and opens a ListPopup in place
 * of Qt's own list. The popup reports back through FormWindow::perform: a picked row is written to
 * the binding, onPick fires, and the user moves on to the next control. The rows last fetched also
 * serve to turn the stored value into the text on the face.
 */
#include "platform/forms/live/form_window.h"
#include "platform/forms/live/list_popup.h"

#include <QComboBox>
#include <QKeyEvent>

namespace tavorin {

namespace {

// The combo box is only the closed face: its list is a ListPopup.
class DropDownControl : public Control {
public:
    DropDownControl(const std::shared_ptr<DropDownState>& state, FormWindow& window)
        : Control{state, window, new QComboBox}, state_{*state}, rows_{state->rows()}
    {
        if (state_.binding)
            nameAfter(state_.binding->field());
        else if (state_.name.isEmpty())
            face().setObjectName(state_.face);
        addCaption();
        window.watch(&face(), *this);
        // The only item; show() rewrites its text.
        face().addItem({});
        face().setFixedWidth(widthOf(state_.characters ? state_.characters : naturalWidth()) + 22);
    }

    // A click always drops the list, the keyboard only where dropsOnEntry says so. onEnter fires
    // first and may prevent it by asking for the focus elsewhere.
    void enter(Way way) override
    {
        Control::enter(way);
        if (way == Way::Mouse || (state_.dropsOnEntry && state_.dropsOnEntry()))
            dropOnEntry();
    }

    bool pressKey(const QKeyEvent& key) override
    {
        // A letter or digit opens the list and is passed on to it, so that the first character of
        // a search is not lost.
        const bool searches = !key.text().isEmpty() && key.text().front().isLetterOrNumber();
        if (!opensList(key) && !searches && key.key() != Qt::Key_Down)
            return false;
        ListPopup& list = drop();
        if (searches)
            list.keyboardSearch(key.text());
        return true;
    }

    bool pressMouse(const QMouseEvent&) override
    {
        // When the user is already here moveTo would return without calling enter(), and no list
        // would open. Otherwise enter() does the dropping. The press never reaches the combo box,
        // which would open its own list.
        if (window().isIn(*this))
            drop();
        else
            window().moveTo(*this, Way::Mouse);
        return true;
    }

private:
    QComboBox& face() const { return *static_cast<QComboBox*>(widget()); }
    Value present() const { return state_.binding ? state_.binding->get() : Value{}; }

    bool isEnabled() const override
    {
        return Control::isEnabled() && (!state_.binding || state_.binding->available());
    }

    // Counted in characters: the longest first cell plus one, at least 3 and at most 34. Cells of
    // 5 and 12 give 13. Without rows the field's own width decides.
    int naturalWidth() const
    {
        if (!state_.binding)
            return static_cast<int>(state_.face.size());
        qsizetype widest = rows_.empty() ? state_.binding->field().width : 3;
        for (const ListRow& row : rows_)
            widest = std::max(widest, row.cells.value(0).size() + 1);
        return std::min(static_cast<int>(widest), 34);
    }

    void show() override
    {
        const Value value = present();
        const auto row = std::ranges::find(rows_, value, &ListRow::value);
        // A value that no row has, such as one since taken off the list, is shown as its own text
        // instead of vanishing.
        const QString stored = row != rows_.end() ? row->cells.value(0) : value.isBlank() ? "" : value.text();
        face().setItemText(0, state_.binding ? stored : state_.face);
    }

    // Not when `onEnter` has sent the user elsewhere.
    void dropOnEntry()
    {
        if (!window().focusIsRequested())
            drop();
    }

    ListPopup& drop()
    {
        // Fetched anew at each drop, as the data may have changed. The face looks its text up in
        // these same rows.
        rows_ = state_.rows();
        const ListPopup::Handlers handlers{
            [this](const ListRow& row) { window().perform([&] { pick(row); }); },
            [this](int step) { window().perform([&] { window().moveOn(step); }); }};
        return *new ListPopup{face(), face().rect(), rows_, present(), state_.visibleRows, handlers};
    }

    // The binding is set before onPick, which can thus read the new value. The step onward is
    // dropped if a handler has asked for the focus or the user is no longer in this control.
    void pick(const ListRow& row)
    {
        if (state_.binding)
            state_.binding->set(row.value);
        fire(state_.onPick, row);
        if (!window().focusIsRequested() && window().isIn(*this))
            window().moveOn(1);
    }

    DropDownState& state_;
    std::vector<ListRow> rows_;
};

} // namespace

DropDown dropDown(const QString& caption, Binding binding, ListRows rows)
{
    return DropDown{DropDownState{{caption}, std::move(binding), std::move(rows)}};
}

// Without a binding the face keeps its fixed text, and a pick has an effect only through onPick.
DropDown pickList(const QString& face, ListRows rows)
{
    return DropDown{DropDownState{{}, std::nullopt, std::move(rows), face}};
}

Piece buildControl(const std::shared_ptr<DropDownState>& state, FormWindow& window)
{
    return window.add<DropDownControl>(state).piece();
}

} // namespace tavorin
