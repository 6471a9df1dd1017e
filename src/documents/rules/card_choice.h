#pragma once

#include "core/rules/period.h"

#include <QStringList>

#include <vector>

namespace tavorin {

enum class CardGroup { FirstQuimestre, SecondQuimestre, Supplementary, Final };
enum class CardVariant { A, B, C, D };

// One option button of a report-card screen. A quimestre counts them row by row: A, B and C of each
// partial, and then those of its summary. In the other groups the number is just the variant.
struct CardChoice {
    CardGroup group;
    int donde = 1;

    bool isOfQuimestre() const { return group <= CardGroup::SecondQuimestre; }
    bool isSummary() const { return isOfQuimestre() && donde > 9; }
    Quimestre quimestre() const;
    Period period() const { return {quimestre(), (donde + 2) / 3}; } // of a partial's card
    CardVariant variant() const;

    QString layout() const;        // from grade 2 up: "libreta12b"
    QString initialLayout() const; // below it: "libreta12Ib"
};

std::vector<CardChoice> cardsOf(CardGroup group, CardVariant lastVariant = CardVariant::D);
std::vector<CardChoice> allCards(CardVariant lastVariant = CardVariant::D);
std::vector<CardChoice> allInitialCards();

inline constexpr auto cardBackLayout = "libreta_rev";

} // namespace tavorin
