#pragma once

#include "platform/reports/designer/draft.h"

#include <QTabWidget>

namespace tavorin {

class Scope;
class Ui;

// The properties of the chosen items, of the current band and its group, and of the page. It turns to
// whichever the user has just chosen.
class Inspector : public QTabWidget {
public:
    Inspector(Ui& ui, Draft& draft, const Scope& scope, const QString& pictureFolder);

    void startTyping(); // in the first box of what is chosen
    void showPageSetup();

private:
    void turnToChoice();

    Draft& draft_;
    std::pair<int, std::set<ItemPlace>> choice_;
};

} // namespace tavorin
