#include "support/school.h"

#include "app/entries.h"
#include "core/screens/main_window.h"

#include <QMenuBar>

namespace tavorin {
namespace {

QAction& actionAt(MainWindow& window, QStringList prompts)
{
    // A test may have changed the account or the settings behind the window's back.
    window.refresh();
    prompts.removeAll("");

    QWidget* menu = window.menuBar();
    QAction* action = nullptr;
    for (const QString& prompt : prompts) {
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
