/*
 * Picks from the main window's menu by the prompts that a user reads. Every choice goes through
 * actionAt, which walks down the menu one prompt at a time and throws on one that is missing; the
 * School methods first make sure of a window, which is made once and then kept. wiredBars walks
 * the menu's description instead of a window, and chooseEveryBar runs those of its paths that the
 * window has enabled.
 */
#include "support/school.h"

#include "app/entries.h"
#include "core/rules/menu.h"
#include "core/screens/main_window.h"

#include <QMenuBar>

namespace tavorin {
namespace {

QAction& actionAt(MainWindow& window, QStringList prompts)
{
    // A test may have changed the account or the settings behind the window's back.
    window.refresh();
    // The bars that a caller leaves out arrive as empty texts: {"Matriculas", "", ""} is a walk of
    // one step. The pad itself must be given, or there is no action to return.
    prompts.removeAll("");

    QWidget* menu = window.menuBar();
    QAction* action = nullptr;
    for (const QString& prompt : prompts) {
        // An action without a submenu leaves `menu` null, so a further prompt finds an empty list
        // and throws.
        const QList<QAction*> actions = menu ? menu->actions() : QList<QAction*>{};
        const QString withYear = prompt + ' ' + SampleSchool::year;
        const auto found = std::ranges::find_if(actions, [&](const QAction* candidate) {
            return candidate->objectName() == prompt || candidate->objectName() == withYear;
        });
        if (found == actions.end())
            throw Error{"The menu has no " + prompts.join(" > ")};
        action = *found;
        menu = action->menu();
    }
    return *action;
}

} // namespace

void choose(MainWindow& window, const QString& pad, const QString& bar, const QString& subBar)
{
    QAction& action = actionAt(window, {pad, bar, subBar});
    if (!action.isEnabled())
        throw Error{QStringList{pad, bar, subBar}.join(' ') + " is disabled"};
    action.trigger();
    settle();
}

std::vector<QStringList> wiredBars()
{
    const Entries wired = allEntries();
    std::vector<QStringList> found;
    const std::function<void(const MenuItem&, QStringList)> visit = [&](const MenuItem& item,
                                                                        QStringList path) {
        path << item.prompt;
        // Exit is left out, so chooseEveryBar never picks it. An item with an entry is listed even
        // if it has bars below it, and `path` is a copy, so that one branch does not lengthen
        // another's.
        if (item.entry && *item.entry != Entry::exit && wired.contains(*item.entry))
            found.push_back(path);
        for (const MenuItem& bar : item.bars)
            visit(bar, path);
    };
    for (const MenuItem& pad : mainMenu(SampleSchool::year))
        visit(pad, {});
    return found;
}

void School::chooseEveryBar(const std::function<void(const QStringList& path)>& after)
{
    for (const QStringList& path : wiredBars()) {
        SCOPED_TRACE(path.join(" > ").toStdString());
        // Asked anew for each bar, since an earlier one may have changed what is enabled. value()
        // gives an empty text where the path is shorter.
        if (!canChoose(path[0], path.value(1), path.value(2)))
            continue;
        choose(path[0], path.value(1), path.value(2));
        user.closeModeless();
        after(path);
    }
}

Screen School::mainWindow()
{
    if (!window_) {
        window_ = std::make_shared<MainWindow>(run);
        window_->installMenu(allEntries());
        window_->show();
    }
    return Screen{*window_};
}

bool School::canChoose(const QString& pad, const QString& bar, const QString& subBar)
{
    mainWindow();
    return actionAt(*window_, {pad, bar, subBar}).isEnabled();
}

void School::choose(const QString& pad, const QString& bar, const QString& subBar)
{
    mainWindow();
    tavorin::choose(*window_, pad, bar, subBar);
}

} // namespace tavorin
