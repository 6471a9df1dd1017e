/*
 * Works out what an option number on a report-card screen stands for: its quimestre, its variant
 * and the name of its layout. cardsOf and the lists built on it run through the same numbers, so
 * the numbering and these formulas must change together.
 */
#include "documents/rules/card_choice.h"

namespace tavorin {
namespace {

using enum CardGroup;

// "libreta12" for a partial, and "libreta1" for the summary.
QString quimestreStem(const CardChoice& card)
{
    const QString stem = "libreta" + QString::number(numberOf(card.quimestre()));
    return card.isSummary() ? stem : stem + QString::number(card.period().partial);
}

QString letterOf(CardVariant variant)
{
    return QChar{u'a' + static_cast<int>(variant)};
}

} // namespace

Quimestre CardChoice::quimestre() const
{
    // Supplementary and Final also give Second here, so the answer has meaning only when
    // isOfQuimestre() is true.
    return group == FirstQuimestre ? Quimestre::First : Quimestre::Second;
}

CardVariant CardChoice::variant() const
{
    // Option 5 gives (5 - 1) % 3 = 1, variant B, and its period is partial (5 + 2) / 3 = 2. Option
    // 13 gives 13 - 10 = 3, variant D.
    return static_cast<CardVariant>(isSummary() ? donde - 10 : (donde - 1) % 3);
}

QString CardChoice::layout() const
{
    const QString stem = isOfQuimestre() ? quimestreStem(*this) : group == Final ? "libreta_fin" : "libreta";
    return stem + letterOf(variant());
}

QString CardChoice::initialLayout() const
{
    const QString formA = isOfQuimestre() ? quimestreStem(*this) + u'I' : QString{"libreta_I"};
    if (variant() == CardVariant::A)
        return formA;
    // Outside the quimestres the suffix is a number: options 1, 2 and 3 give "libreta_I",
    // "libreta_I1" and "libreta_I2".
    return formA + (isOfQuimestre() ? letterOf(variant()) : QString::number(donde - 1));
}

std::vector<CardChoice> cardsOf(CardGroup group, CardVariant lastVariant)
{
    std::vector<CardChoice> cards;
    // Thirteen is three variants of three partials and four summaries. Variants start again at A
    // with each partial, so a card beyond lastVariant is skipped and the loop goes on.
    for (CardChoice card{group}; card.donde <= (card.isOfQuimestre() ? 13 : 3); ++card.donde)
        if (card.variant() <= lastVariant)
            cards.push_back(card);
    return cards;
}

std::vector<CardChoice> allCards(CardVariant lastVariant)
{
    std::vector<CardChoice> cards;
    for (const CardGroup group : {FirstQuimestre, SecondQuimestre, Supplementary, Final})
        std::ranges::copy(cardsOf(group, lastVariant), std::back_inserter(cards));
    return cards;
}

std::vector<CardChoice> allInitialCards()
{
    std::vector<CardChoice> cards = allCards(CardVariant::C);
    std::erase_if(cards, [](const CardChoice& card) { return card.group == Supplementary; });
    return cards;
}

} // namespace tavorin
