/*
 * Lists the names and functions of a scope in a tree and passes on the one that is taken, through
 * a callback or as drag data. The constructor fills the tree once, and afterwards a search only
 * hides rows and moves the current one, which in turn changes the help text. Groups are the top
 * level and names their children, so having a parent is what marks a row as something to take.
 */
#include "platform/reports/designer/name_list.h"

#include "platform/base/error.h"
#include "platform/reports/designer/canvas.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QShortcut>
#include <QTreeWidget>

namespace tavorin {

namespace {

constexpr int helpRole = Qt::UserRole;
constexpr auto advice =
    "Arrastre un nombre a la hoja, o haga doble clic para ponerlo donde está escribiendo.";

class NameTree : public QTreeWidget {
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override
    {
        auto* data = new QMimeData;
        // Carries just the text of the first column, such as "name()" for a function, in UTF-8
        // under the canvas's own type.
        data->setData(Canvas::fieldMimeType, items.front()->text(0).toUtf8());
        return data;
    }
};

// A term that cannot be read from the first row gives an empty sample and does not stop the list
// from being filled. simplified() folds line breaks, so that a sample stays on one line.
QString sampleOf(const Term& term, const Record& row)
try {
    return term.read(row).text().simplified();
} catch (const Error&) {
    return {};
}

} // namespace

NameList::NameList(const Scope& scope, const Record& firstRow, std::function<void(const QString&)> onTake)
    : tree_{new NameTree}, help_{new QLabel{advice}}
{
    auto* search = new QLineEdit;
    search->setObjectName("Buscar");
    search->setClearButtonEnabled(true);
    tree_->setObjectName("nombres");
    tree_->setColumnCount(2);
    tree_->setColumnWidth(0, 160);
    tree_->setIndentation(12);
    tree_->setHeaderHidden(true);
    tree_->setDragEnabled(true);
    help_->setProperty("style", "note");
    help_->setTextFormat(Qt::PlainText);
    help_->setWordWrap(true);
    help_->setAlignment(Qt::AlignTop);
    // With its size ignored, a long help text cannot push the layout wider or taller when the
    // current row changes.
    help_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    fill(scope, firstRow);

    auto* heading = new QLabel{"Buscar un campo o función"};
    heading->setProperty("style", "heading");
    auto* column = new QVBoxLayout;
    column->addWidget(heading);
    column->addWidget(search);
    column->addWidget(help_, 1);
    auto* across = new QHBoxLayout{this};
    across->setContentsMargins(2, 2, 0, 0);
    across->addLayout(column, 1);
    across->addWidget(tree_, 2);
    setTabOrder(search, tree_);

    // A group has no parent, so a double click or Enter on it takes nothing.
    const auto take = [this, onTake = std::move(onTake)] {
        if (const QTreeWidgetItem* item = tree_->currentItem(); item && item->parent())
            onTake(item->text(0));
    };
    connect(tree_, &QTreeWidget::itemDoubleClicked, take);
    // Return and the keypad's Enter are different keys. The context covers the children too, so
    // both work while the user is still in the search box.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        new QShortcut{key, this, take, Qt::WidgetWithChildrenShortcut};
    connect(search, &QLineEdit::textChanged, [this](const QString& text) { narrow(text.trimmed()); });
    connect(tree_, &QTreeWidget::currentItemChanged, [this](const QTreeWidgetItem* item) {
        help_->setText(item && item->parent() ? item->data(0, helpRole).toString() : advice);
    });
}

void NameList::fill(const Scope& scope, const Record& firstRow)
{
    std::map<QString, QTreeWidgetItem*> groups;
    const auto add = [&](const QString& group, const QString& taken, const QString& beside,
                         const QString& help) {
        // A reference into the map: the first name of a group finds a null pointer there and puts
        // the new group in its place. The map also sorts the groups by name.
        QTreeWidgetItem*& parent = groups[group];
        if (!parent)
            parent = new QTreeWidgetItem{QStringList{group}};
        auto* item = new QTreeWidgetItem{parent, {taken, beside}};
        item->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
        item->setData(0, helpRole, help);
    };
    for (const auto& [key, name] : scope.names()) {
        const QString sample = sampleOf(name.term, firstRow);
        add(name.group, name.name, sample, sample.isEmpty() ? advice : name.name + " = " + sample);
    }
    for (const auto& [key, function] : scope.functions())
        add("Funciones", function.name + "()", function.help,
            QString{"%1(%2)\n%3"}.arg(function.name, function.parameters, function.help));

    QFont bold = font();
    bold.setBold(true);
    for (const auto& [name, group] : groups) {
        tree_->addTopLevelItem(group);
        group->setFont(0, bold);
        // Enabled alone means that a group can be opened but neither selected nor dragged.
        group->setFlags(Qt::ItemIsEnabled);
        // Has an effect only once the group is in the tree, so it must come after
        // addTopLevelItem().
        group->setFirstColumnSpanned(true);
    }
}

// Enter then takes the first name that begins with what was typed, or else the first that is left.
void NameList::narrow(const QString& sought)
{
    QTreeWidgetItem* best = nullptr;
    const auto begins = [&](const QTreeWidgetItem* item) {
        return item->text(0).startsWith(sought, Qt::CaseInsensitive);
    };
    for (int number = 0; number < tree_->topLevelItemCount(); ++number) {
        QTreeWidgetItem* group = tree_->topLevelItem(number);
        bool any = false;
        for (int row = 0; row < group->childCount(); ++row) {
            QTreeWidgetItem* item = group->child(row);
            // The second column is searched as well, so a sample value or a word of a function's
            // help finds its row.
            const bool matches = (item->text(0) + u' ' + item->text(1)).contains(sought, Qt::CaseInsensitive);
            item->setHidden(!matches);
            any |= matches;
            // For "no", a row "Alumno" is best until "Nombre", which begins with it, takes its
            // place. Later rows cannot displace that one.
            if (matches && (!best || (begins(item) && !begins(best))))
                best = item;
        }
        group->setHidden(!any);
        group->setExpanded(!sought.isEmpty());
    }
    // An emptied search shows all rows again, closes the groups and leaves no current row, which
    // brings back the advice.
    tree_->setCurrentItem(sought.isEmpty() ? nullptr : best);
}

} // namespace tavorin
