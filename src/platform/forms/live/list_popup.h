#pragma once

#include "platform/forms/binding.h"

#include <QTreeWidget>

namespace tavorin {

// The open list of a drop-down box or cell. It deletes itself when it closes.
class ListPopup : public QTreeWidget {
public:
    // Both run after the list has closed. Enter with no row chosen, and Tab, pass on without a pick.
    struct Handlers {
        std::function<void(const ListRow&)> pick;
        std::function<void(int step)> pass;
    };

    // Opens under `anchor`, a rectangle of `owner`, on the row of the present value.
    ListPopup(QWidget& owner, QRect anchor, std::vector<ListRow> rows, const Value& present, int visibleRows,
              Handlers handlers);

private:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void place(QRect anchor, int visibleRows);
    void pick(QTreeWidgetItem* item);
    void closeThen(const Action& action);

    std::vector<ListRow> rows_;
    Handlers handlers_;
};

// The keys that drop a list open.
bool opensList(const QKeyEvent& key);

} // namespace tavorin
