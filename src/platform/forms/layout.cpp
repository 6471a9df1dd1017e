/*
 * Builds the widgets of a form from a tree of items. Each arrangement keeps its items in a
 * function that runs when the form is built, builds the items inside it first and lays their
 * pieces out. A piece tells its parent through its flags whether it wants more room, and hands
 * over its caption unplaced, so that the parent decides where it goes. A piece without a body is a
 * stretch, so code here tests the body before using it wherever a stretch may turn up.
 */
#include "platform/forms/layout.h"

#include "platform/forms/controls.h"
#include "platform/forms/live/form_window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>

namespace tavorin {

namespace {

constexpr int gap = 6;

// Builds in the order of the list, on which the keyboard's way through the form rests.
std::vector<Piece> built(const Items& items, FormWindow& window)
{
    std::vector<Piece> pieces;
    for (const Item& item : items)
        pieces.push_back(item.build(window));
    return pieces;
}

template <class Layout>
Layout* layoutOn(QWidget* body)
{
    // Giving the body to the constructor installs the layout there. Margins are zero so that
    // nested arrangements do not add up their borders; groups and tab pages set their own
    // afterwards.
    auto* layout = new Layout{body};
    layout->setContentsMargins({});
    layout->setSpacing(gap);
    return layout;
}

// A stretch has no body, and does not by itself make its row or column grow.
void takeGrowth(Piece& whole, const Piece& part)
{
    whole.wide |= part.wide;
    whole.tall |= part.tall;
}

Piece buildRow(const Items& items, FormWindow& window)
{
    Piece row{new QWidget};
    auto* layout = layoutOn<QHBoxLayout>(row.body);
    std::vector<Piece> pieces = built(items, window);
    // The first caption goes up to the parent, so that a column can line it up with the others. It
    // is cleared in the piece, or the loop below would place it a second time.
    if (!pieces.empty())
        row.caption = std::exchange(pieces.front().caption, nullptr);

    const bool filled = std::ranges::any_of(pieces, [](const Piece& p) { return p.wide || !p.body; });
    row.framed = std::ranges::any_of(pieces, &Piece::framed);
    // Wide pieces side by side, such as two grids, share the room as they would like it.
    const bool shared = std::ranges::count_if(pieces, &Piece::wide) > 1
                        && std::ranges::all_of(pieces, [](const Piece& p) { return p.body != nullptr; });
    // With two wide pieces that hint at 600 and 300 pixels, the factors share the spare width 2 to
    // 1. The minimum of 1 covers a body without a useful size hint. Otherwise wide pieces get 1,
    // and framed ones only when nothing else fills the row.
    const auto stretchOf = [&](const Piece& piece) {
        if (shared && piece.wide)
            return std::max(piece.body->sizeHint().width(), 1);
        return piece.wide || (piece.framed && !filled) ? 1 : 0;
    };
    for (const Piece& piece : pieces) {
        takeGrowth(row, piece);
        if (piece.caption) {
            layout->addSpacing(gap);
            layout->addWidget(piece.caption);
        }
        if (piece.body)
            layout->addWidget(piece.body, stretchOf(piece));
        else
            layout->addStretch(1);
    }
    // Nothing takes the spare width, so a stretch at the end keeps the pieces together on the
    // left.
    if (!filled && !row.framed)
        layout->addStretch(1);
    return row;
}

Qt::Alignment alignmentOf(const Piece& piece)
{
    // No alignment lets the body fill its cell; left keeps it at its own width. A body with a
    // layout must fill, or its own stretches would have no room to share out.
    const bool fills = piece.wide || piece.framed || piece.body->layout();
    return fills ? Qt::Alignment{} : Qt::AlignLeft;
}

Piece fillColumn(QWidget* body, const Items& items, FormWindow& window)
{
    Piece column{body};
    auto* layout = layoutOn<QGridLayout>(body);
    // Spare width goes to the bodies in column 1, which leaves the captions in column 0 narrow. A
    // piece without a caption spans both.
    layout->setColumnStretch(1, 1);
    int line = 0;
    bool filled = false;
    for (const Piece& piece : built(items, window)) {
        takeGrowth(column, piece);
        column.framed |= piece.framed;
        if (piece.caption) {
            layout->addWidget(piece.caption, line, 0);
            layout->addWidget(piece.body, line, 1, alignmentOf(piece));
        } else if (piece.body) {
            // A column of buttons is a neat stack.
            const bool isButton = piece.body->inherits("QPushButton");
            layout->addWidget(piece.body, line, 0, 1, 2, isButton ? Qt::Alignment{} : alignmentOf(piece));
        }
        // A stretch uses up a line of its own, which has no widget but grows.
        const bool grows = piece.tall || !piece.body;
        layout->setRowStretch(line++, grows ? 1 : 0);
        filled |= grows;
    }
    if (!filled)
        layout->setRowStretch(line, 1);
    return column;
}

Piece buildMatrix(const std::vector<Items>& lines, FormWindow& window)
{
    Piece matrix{new QWidget};
    auto* layout = layoutOn<QGridLayout>(matrix.body);
    int line = 0;
    for (const Items& items : lines) {
        // Every item takes two grid columns, one for its caption and one for its body, even when
        // it has no caption. The third item thus stands in columns 4 and 5 on every line, which is
        // what lines them up.
        int place = 0;
        for (const Piece& piece : built(items, window)) {
            takeGrowth(matrix, piece);
            if (piece.caption) {
                piece.caption->setContentsMargins(place > 0 ? gap : 0, 0, 0, 0);
                layout->addWidget(piece.caption, line, place);
            }
            if (piece.body)
                layout->addWidget(piece.body, line, place + 1, alignmentOf(piece));
            if (piece.wide)
                layout->setColumnStretch(place + 1, 1);
            place += 2;
        }
        ++line;
    }
    // The column after the last one takes the spare width, so that the matrix stays on the left.
    if (!matrix.wide)
        layout->setColumnStretch(layout->columnCount(), 1);
    if (!matrix.tall)
        layout->setRowStretch(line, 1);
    return matrix;
}

// Qt leaves the style sheet's indent out of the room that a title needs.
class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    QSize minimumSizeHint() const override
    {
        // Takes the larger of each dimension: a title 100 pixels wide asks for at least 122, and
        // the 0 leaves the height as it was.
        return QGroupBox::minimumSizeHint().expandedTo({fontMetrics().horizontalAdvance(title()) + 22, 0});
    }
};

Piece buildGroup(const QString& title, const Items& lines, FormWindow& window)
{
    auto* frame = new Frame{literal(title)};
    frame->setProperty("titled", !title.isEmpty());
    Piece group = fillColumn(frame, lines, window);
    // Has to follow fillColumn, which creates the layout and sets its margins to zero.
    frame->layout()->setContentsMargins(9, 7, 9, 7);
    group.framed = true;
    return group;
}

Piece buildTabs(const std::vector<TabPage>& pages, FormWindow& window)
{
    auto* tabs = new QTabWidget;
    tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->setUsesScrollButtons(false);
    for (const TabPage& page : pages) {
        // Wrapping the content in a column gives its caption a place. Only the body is kept, as
        // the tabs are wide and tall whatever their pages say.
        QWidget* body = fillColumn(new QWidget, {page.content}, window).body;
        body->layout()->setContentsMargins(8, 8, 8, 8);
        tabs->addTab(body, literal(page.title));
    }
    // Connected after the pages are in, because adding the first tab already emits currentChanged
    // and would run its onShow during building. The pages are copied, since the handler outlives
    // this call.
    QObject::connect(tabs, &QTabWidget::currentChanged, &window, [tabs, pages, &window](int index) {
        window.pageTurned(*tabs->widget(index), pages[index].onShow);
    });
    return {.body = tabs, .wide = true, .tall = true, .framed = true};
}

} // namespace

Item::Item(const QString& text) : Item{static_cast<Item>(label(text))} {}

Items Placed::joined(std::initializer_list<Placed> placed)
{
    Items items;
    // Flattens the lists: three buttons in one list, a stretch and a closing button make five
    // items of the same row.
    for (const Placed& each : placed)
        items.insert(items.end(), each.items_.begin(), each.items_.end());
    return items;
}

Row::Row(Items items)
    : Item{[items = std::move(items)](FormWindow& window) { return buildRow(items, window); }}
{}

Column::Column(Items items)
    : Item{[items = std::move(items)](FormWindow& window) { return fillColumn(new QWidget, items, window); }}
{}

Matrix::Matrix(std::vector<Items> lines)
    : Item{[lines = std::move(lines)](FormWindow& window) { return buildMatrix(lines, window); }}
{}

Group::Group(const QString& title, Items lines)
    : Item{[title, lines = std::move(lines)](FormWindow& window) { return buildGroup(title, lines, window); }}
{}

Tabs::Tabs(std::initializer_list<TabPage> pages)
    : Item{[pages = std::vector(pages)](FormWindow& window) { return buildTabs(pages, window); }}
{}

const Item stretch{[](FormWindow&) { return Piece{}; }};

Item embedded(QWidget* widget)
{
    // Every build returns this same widget, so the item suits one place on one form. Once in a
    // layout, the widget belongs to the body around it and is deleted with it.
    return Item{[widget](FormWindow&) { return Piece{.body = widget, .wide = true, .tall = true}; }};
}

} // namespace tavorin
