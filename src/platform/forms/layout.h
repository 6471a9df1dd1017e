#pragma once

#include "platform/forms/binding.h"

class QWidget;

namespace tavorin {

class FormWindow;

// The widgets made for one item.
struct Piece {
    QWidget* body = nullptr;
    QWidget* caption = nullptr; // kept apart, so that a column can line its captions up
    bool wide = false;          // takes the width that is left over
    bool tall = false;
    bool framed = false; // looks best as large as its neighbours
};

// Anything that has a place on a form: a control, a text, or an arrangement of other items.
// The keyboard goes through the controls in the order in which they are written.
class Item {
public:
    explicit Item(std::function<Piece(FormWindow&)> build) : build_{std::move(build)} {}
    Item(const QString& text);
    Item(const char* text) : Item{QString{text}} {}

    Piece build(FormWindow& window) const { return build_(window); }

private:
    std::function<Piece(FormWindow&)> build_;
};

using Items = std::vector<Item>;

// An item, or a list of items that take their places one by one in the row or column around them,
// such as a screen's buttons before its "Salir": `Row{personnelButtons(...), stretch, closeButton()}`.
class Placed {
public:
    template <std::convertible_to<Item> T>
    Placed(const T& item) : items_{Item(item)}
    {}
    Placed(Items items) : items_{std::move(items)} {}

    static Items joined(std::initializer_list<Placed> placed);

private:
    Items items_;
};

struct Row : Item {
    Row(std::initializer_list<Placed> items) : Row(Placed::joined(items)) {}
    explicit Row(Items items);
};

// Lines up the captions with which its lines begin.
struct Column : Item {
    Column(std::initializer_list<Placed> items) : Column(Placed::joined(items)) {}
    explicit Column(Items items);
};

// Lines of items that line up in every column; "" leaves a place empty.
struct Matrix : Item {
    Matrix(std::initializer_list<Items> lines) : Matrix(std::vector<Items>(lines)) {}
    explicit Matrix(std::vector<Items> lines);
};

// A column in a frame, under a title that may be empty.
struct Group : Item {
    template <std::convertible_to<Item>... Lines>
    Group(const QString& title, const Lines&... lines) : Group(title, Items{Item(lines)...})
    {}
    Group(const QString& title, Items lines);
};

struct TabPage {
    QString title;
    Item content;
    Action onShow;
};

// Moving on from a page's last control turns the page.
struct Tabs : Item {
    Tabs(std::initializer_list<TabPage> pages);
};

// Takes up the room that is left in a row or a column.
extern const Item stretch;

// A widget of the screen's own, which takes the room that is left and handles its own keys.
Item embedded(QWidget* widget);

} // namespace tavorin
