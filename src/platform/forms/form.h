#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/ui.h"

namespace tavorin {

struct FormOptions {
    bool escape = true;   // whether Esc closes it
    bool closeBox = true; // whether it has one
    bool maximiseBox = true;
    bool maximised = false;
    bool frameless = false;
    bool movable = true; // whether the user may drag it elsewhere
};

// A window of controls. A modal form is a local variable of the function that opens it, and its
// handlers may refer to that function's other locals:
//
//     Form form{run.ui, "etnia", "Etnia"};
//     form.show(Column{grid(groups, {column("Nombre Etnia", etnias::etnia).editable()}),
//                      Row{stretch, closeButton()}});
class Form {
public:
    Form(Ui& ui, const QString& name, LiveText caption, FormOptions options = {});
    Form(const Form&) = delete;
    ~Form();

    // These forms hold nothing up and delete themselves when they close; what their handlers refer
    // to belongs in `keep`. One that stands beside an owner follows its changes and closes with it.
    static Form& modeless(Ui& ui, const QString& name, LiveText caption, FormOptions options = {});
    static Form& beside(Form& owner, const QString& name, LiveText caption, FormOptions options = {});

    template <class T>
    T& keep(T value)
    {
        auto kept = std::make_shared<T>(std::move(value));
        kept_.push_back(kept);
        return *kept;
    }

    void onOpen(Action action);  // once it is on the screen
    void onClose(Action action); // on every way out, after the open box or cell was stored
    void onKey(QKeyCombination key, Action action);

    // A modal form returns from here when it has closed.
    void show(const Item& content);
    void close();

    // Shows what a handler has changed so far, before it asks something. Its end does so anyway.
    void refresh();

private:
    Form(Ui& ui, FormWindow* window);
    static Form& ownedBy(FormWindow* window, Ui& ui);

    Ui& ui_;
    FormWindow* window_;
    bool modal_ = true;
    std::vector<std::shared_ptr<void>> kept_;
};

} // namespace tavorin
