/*
 * Passes a form's handlers, content and closing on to its FormWindow, and settles which of the two
 * deletes the other. A modal form owns its window and deletes it at the end of its scope; a
 * modeless form belongs to its window.
 */
#include "platform/forms/form.h"

#include "platform/forms/live/form_window.h"

namespace tavorin {

Form::Form(Ui& ui, const QString& name, LiveText caption, FormOptions options)
    : Form{ui, new FormWindow{ui, name, std::move(caption), options}}
{}

Form::Form(Ui& ui, FormWindow* window) : ui_{ui}, window_{window} {}

Form::~Form()
{
    if (modal_)
        delete window_;
}

Form& Form::ownedBy(FormWindow* window, Ui& ui)
{
    // The flag must be cleared because the window destroys this form: otherwise ~Form would delete
    // the window a second time.
    auto* form = new Form{ui, window};
    form->modal_ = false;
    window->own(std::unique_ptr<Form>{form});
    return *form;
}

Form& Form::modeless(Ui& ui, const QString& name, LiveText caption, FormOptions options)
{
    return ownedBy(new FormWindow{ui, name, std::move(caption), options}, ui);
}

Form& Form::beside(Form& owner, const QString& name, LiveText caption, FormOptions options)
{
    Form& form = modeless(owner.ui_, name, std::move(caption), options);
    form.window_->standBeside(*owner.window_);
    return form;
}

void Form::onOpen(Action action)
{
    // A second call replaces the action, whereas onKey adds to a list.
    window_->onOpen = std::move(action);
}

void Form::onClose(Action action)
{
    window_->onClose = std::move(action);
}

void Form::onKey(QKeyCombination key, Action action)
{
    window_->keys.emplace_back(key, std::move(action));
}

void Form::show(const Item& content)
{
    window_->build(content);
    if (modal_)
        ui_.showModal(*window_);
    else
        ui_.showModeless(*window_);
}

void Form::close()
{
    window_->dismiss();
}

void Form::refresh()
{
    window_->refresh();
}

} // namespace tavorin
