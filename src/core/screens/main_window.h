#pragma once

#include "core/entries.h"
#include "core/rules/menu.h"
#include "core/rules/run.h"

#include <QMainWindow>

class QLabel;

namespace tavorin {

// The school's header lines and, once the user has logged in, the main menu.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Run& run);

    void installMenu(Entries entries);

    // Brings the header lines and the menu's enabling up to the run. It follows every entry.
    void refresh();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createHeader();
    QAction* createAction(const MenuItem& item, QWidget* parent);
    void enable(const std::vector<MenuItem>& items, const QList<QAction*>& actions, bool reachable);
    void choose(Entry entry);
    void printLine(const QString& line);

    Run& run_;
    Entries entries_;
    std::vector<MenuItem> pads_;
    bool choosing_ = false;
    std::vector<std::pair<QLabel*, std::function<QString()>>> lines_;
    QLabel* printedLines_ = nullptr;
    QLabel* statusLine_ = nullptr;
};

} // namespace tavorin
