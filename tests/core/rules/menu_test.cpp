/*
 * Checks which menu pads and bars are enabled for each kind of account, with and without general
 * access and with the year open or closed. The menu is built once and shared by the tests, and
 * `disabled` turns a level of it into a list of positions to compare. A last test walks the whole
 * tree to match bars with entries.
 */
#include "core/rules/menu.h"

#include "support/printers.h"

#include <set>

namespace tavorin {
namespace {

using Numbers = std::vector<int>;

// The references below point into this vector, so it has to stay above them: objects of one file
// are initialized from top to bottom.
const std::vector<MenuItem> menu = mainMenu("2025-2026");
const auto& students = menu[0].bars;
const auto& subjects = menu[1].bars;
const auto& academic = menu[3].bars;
const auto& listings = menu[4].bars;
const auto& utilities = menu[5].bars;

// Positions count from 1, so items[0] is reported as 1; the indexes used on the menu itself count
// from 0.
Numbers disabled(const std::vector<MenuItem>& items, const MenuRights& rights)
{
    Numbers numbers;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!items[i].isEnabled(rights))
            numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
}

TEST(Menu, PadsFollowGeneralAccessAndTheYear)
{
    for (const QString type : {"A", "S", "R", "I", "C", "D"}) {
        SCOPED_TRACE(type.toStdString());
        const Code<AccountKind> kind = Code<AccountKind>::stored(type);
        EXPECT_EQ(disabled(menu, {kind, true, true}), Numbers{});
        EXPECT_EQ(disabled(menu, {kind, true, false}), Numbers{7});
        // Without general access the year makes no difference, since pad 7 is already disabled.
        // Inspectors keep pads 1 and 4, which the others lose.
        for (const bool yearOpen : {true, false})
            EXPECT_EQ(disabled(menu, {kind, false, yearOpen}),
                      (type == "I" ? Numbers{2, 6, 7} : Numbers{1, 2, 4, 6, 7}));
    }
}

TEST(Menu, BarsFollowTheUserTypeGeneralAccessAndTheYear)
{
    // The other two lists build on this one: both add 24 and 25, and the inspectors' leaves out
    // 10.
    const Numbers lockedByTheYear{1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 15, 16, 17, 18, 19, 20, 21};
    const Numbers lockedToOthers{1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 15, 16, 17, 18, 19, 20, 21, 24, 25};
    const Numbers lockedToInspectors{1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 18, 19, 20, 21, 24, 25};

    for (const QString type : {"A", "S", "R", "I", "C", "D"}) {
        SCOPED_TRACE(type.toStdString());
        const bool office = type == "A" || type == "S";
        const auto unlessOffice = [&](const Numbers& numbers) { return office ? Numbers{} : numbers; };
        const Code<AccountKind> kind = Code<AccountKind>::stored(type);
        // The rights are the kind of account, general access and whether the year is open, in that
        // order.
        const MenuRights general{kind, true, true};
        EXPECT_EQ(disabled(students, general), unlessOffice({1, 2}));
        EXPECT_EQ(disabled(subjects, general), unlessOffice({1, 2, 4}));
        EXPECT_EQ(disabled(academic, general),
                  unlessOffice(type == "I" ? lockedToInspectors : lockedToOthers));
        // A closed year locks the office too. It also takes bar 10 from inspectors, which leaves
        // them with the same list as the others.
        EXPECT_EQ(disabled(academic, {kind, true, false}), office ? lockedByTheYear : lockedToOthers);
        EXPECT_EQ(disabled(listings, general), unlessOffice({32, 33}));
        // Secretaries count as office elsewhere, but the first bar of this submenu is for
        // administrators alone.
        EXPECT_EQ(disabled(listings[25].bars, general), type == "A" ? Numbers{} : Numbers{1});
        EXPECT_EQ(disabled(utilities, general), unlessOffice({1, 2, 3, 8, 9}));

        const MenuRights limited{kind, false, true};
        EXPECT_EQ(students[7].isEnabled(limited), type == "R");
        // Limited access locks 24 and 29 even for the office; the others lose them on top of 32
        // and 33.
        EXPECT_EQ(disabled(listings, limited), (office ? Numbers{24, 29} : Numbers{24, 29, 32, 33}));
    }
}

// Goes down through the submenus and keeps duplicates, so an entry reachable from two bars is
// counted twice.
void collect(const std::vector<MenuItem>& items, std::multiset<Entry>& entries)
{
    for (const MenuItem& item : items) {
        if (item.entry)
            entries.insert(*item.entry);
        collect(item.bars, entries);
    }
}

TEST(Menu, EveryEntryHasExactlyOneBar)
{
    std::multiset<Entry> entries;
    collect(menu, entries);
    // Relies on the entries being numbered from 0 without gaps and on `exit` being the last; one
    // placed after it would go unchecked.
    for (int entry = 0; entry <= static_cast<int>(Entry::exit); ++entry)
        EXPECT_EQ(entries.count(static_cast<Entry>(entry)), 1) << entry;
}

} // namespace
} // namespace tavorin
