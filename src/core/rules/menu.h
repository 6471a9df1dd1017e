#pragma once

#include "core/rules/codes.h"
#include "core/rules/entry.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavorin {

// All that the menu's enabling depends on.
struct MenuRights {
    Code<AccountKind> clave_tip;
    bool clave_gen = false;
    bool yearOpen = true;
};

// A pad or a bar. It runs an entry or opens a pop-up of bars; with neither, it is a separator.
struct MenuItem {
    QString prompt;
    bool (*condition)(const MenuRights&) = nullptr;
    std::optional<Entry> entry;
    std::vector<MenuItem> bars;
    QString hotKey;
    QString statusMessage;

    bool isSeparator() const { return !entry && bars.empty(); }

    // Its own condition alone: a bar is out of reach while the pad or bar above it is disabled.
    bool isEnabled(const MenuRights& rights) const { return !condition || condition(rights); }
};

std::vector<MenuItem> mainMenu(const QString& schoolYear);

} // namespace tavorin
