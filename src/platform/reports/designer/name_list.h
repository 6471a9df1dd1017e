#pragma once

#include "platform/expressions/scope.h"

#include <QWidget>

class QLabel;
class QTreeWidget;

namespace tavorin {

// The fields, values and functions that a layout may use, with a search box and a line of help. One is
// taken by a double click or Enter, or dragged to the canvas.
class NameList : public QWidget {
public:
    // A function is taken as "name()".
    NameList(const Scope& scope, const Record& firstRow, std::function<void(const QString&)> onTake);

private:
    void fill(const Scope& scope, const Record& firstRow);
    void narrow(const QString& sought);

    QTreeWidget* tree_;
    QLabel* help_;
};

} // namespace tavorin
