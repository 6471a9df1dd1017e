#pragma once

#include "core/rules/codes.h"
#include "core/rules/configuration.h"
#include "core/rules/context.h"
#include "core/rules/memory_files.h"
#include "core/rules/settings.h"
#include "platform/tables/data_folder.h"

namespace tavorin {

class Ui;

// The account that logged in, as it was then.
struct Account {
    QString inicial = "....";
    QString nombre;
    Code<AccountKind> tipo;
    bool gen = false;

    // The user's own mail account, from which his mails are sent.
    QString email;
    QString passw;

    // By these, accounts.h finds its record again.
    int recordNumber = 0;
    QString hash;

    bool isOfType(std::initializer_list<AccountKind> kinds) const
    {
        return std::ranges::any_of(kinds, [this](AccountKind kind) { return tipo == kind; });
    }
    bool isAdministrator() const { return tipo == AccountKind::Administrator; }
};

struct Campus {
    QString cod_ext;
    QString nom_ext;
    QString provincia;
    QString canton;
    QString parroquia;
    QString caserio;

    static Campus from(const Record& record); // of G_EXTEN; no record gives blanks
};

// Whatever outlives a screen.
struct Run {
    // Reads only the configuration: start-up fills in the rest, step by step.
    Run(Ui& ui, const QString& dataFolder);

    Ui& ui;
    DataFolder folder;
    Configuration configuration;
    Settings settings;
    Account account;
    Campus campus;
    FolioCounters folios;

    QString fechita;       // the place and date that documents print
    QString printer;       // its name; empty for the desktop's default
    QString scratchRoot;   // holds the support files for teachers' packages
    QString scratchFolder; // under it, of this section and school year

    bool decimalComma = false; // in every print, from the first promotion certificate or annual register on

    // The height of the main window's inner area in its text rows, less 2. Screens with long grids
    // grow when it is above 40.
    int largo = 0;

    // The class of the user's last work, for the screens that preset none.
    Context context;

    // Adds a line to those that the main window shows until the next menu entry.
    std::function<void(const QString&)> printLine = [](const QString&) {};

    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    QDateTime now() const { return clock(); }
    QDate today() const { return clock().date(); }

    Table open(const Schema& schema) { return folder.open(schema); }
    View select(const Schema& schema, Condition where = {}, Order order = {});

    // Takes in the settings that another desktop saved, and drops changes that were not saved.
    void restoreSettings() { settings.restore(folder); }
};

} // namespace tavorin
