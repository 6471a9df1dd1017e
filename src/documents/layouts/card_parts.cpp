/*
 * Builds the pieces that report cards share: names of periods, the behaviour line and scale, the
 * date and the signatures. Much of the text is a template, with field names and expressions in
 * braces that get their values at printing; the card's choice decides beforehand which fields are
 * named.
 */
#include "documents/layouts/card_parts.h"

#include "core/rules/institution.h"
#include "core/rules/tables/students.h"

namespace tavorin::paper {
namespace {

// The year's letter for a card outside the quimestres, the quimestre's for a summary, otherwise
// that of the single partial.
const TextField& behaviourField(const CardChoice& card)
{
    if (!card.isOfQuimestre())
        return estno::compor;
    return card.isSummary() ? estno::behaviour(card.quimestre()) : estno::behaviour(card.period());
}

// Gives an expression, not a number: one term for the card of a single partial, the terms of one
// quimestre for its summary, and those of all partials, joined by " + ", for a card of the year.
QString lateArrivals(const CardChoice& card)
{
    QStringList terms;
    for (const Period period : allPartials)
        if (!card.isOfQuimestre()
            || (card.isSummary() ? period.quimestre == card.quimestre() : period == card.period()))
            terms << ofStudent(estno::lateArrivals(period));
    return terms.join(" + ");
}

} // namespace

QString valueOf(const AnyField& field)
{
    return u'{' + field.title() + u'}';
}

QString ofStudent(const AnyField& field)
{
    return "est." + field.title();
}

QString nameOf(Quimestre quimestre)
{
    return quimestre == Quimestre::First ? "Primer quimestre" : "Segundo quimestre";
}

QString ordinalOf(Period period)
{
    // Partials count from 1, and 4 is the exam.
    return QStringList{"1er.", "2do.", "3er.", "Exam."}.at(period.partial - 1);
}

QString periodName(const CardChoice& card)
{
    if (card.group == CardGroup::Final)
        return "Resumen anual";
    // `donde` has to be 1, 2 or 3 here: 2 gives "Examen remedial".
    if (card.group == CardGroup::Supplementary)
        return QStringList{"Examen supletorio", "Examen remedial", "Examen de gracia"}.at(card.donde - 1);
    if (card.isSummary())
        return nameOf(card.quimestre());
    // This list has no exam, so a card that gets here must be of partial 1 to 3.
    const QString ordinal = QStringList{"primer", "segundo", "tercer"}.at(card.period().partial - 1);
    return nameOf(card.quimestre()) + ", " + ordinal + " parcial";
}

TableColumn subjectColumn(const QString& heading, const QString& name, double characters)
{
    return {heading, "{iif(subg == 'P1', '    ·  ', '')}{" + name + u'}', characters};
}

Block behaviourLine(const CardChoice& card)
{
    const QString letter = ofStudent(behaviourField(card));
    // One `arg` fills every %1 with the same field name. A blank letter drops the parentheses as
    // well, which would otherwise print empty.
    const Text meaning =
        QString{"Comportamiento:  **{%1}  {iif(empty(%1), '', '(' + comp_(%1) + ')')}**  {compor_(%1)}"}.arg(
            letter);
    const Text late = QString{"Atrasos:  **{%1}**"}.arg(lateArrivals(card));
    return {space(1), beside({Block{meaning}.share(9), late.right()}, 2)};
}

Block behaviourScale()
{
    std::vector<std::pair<Text, Text>> levels;
    for (const auto& [letter, meaning, description] : it::behaviourLevels)
        levels.emplace_back(valueOf(letter),
                            QString{"**%1:** %2"}.arg(valueOf(meaning), valueOf(description)));
    return legend("Escala de comportamiento", levels);
}

Block printDate()
{
    return {space(0.4), Text{"{fechita}"}.scaled(0.9).colored(grey).right()};
}

Signer tutor()
{
    return {"{pro_guia}", "DOCENTE TUTOR(A)"};
}

Block cardSignatures()
{
    return signatures({tutor(), rector(), {" ", "REPRESENTANTE"}});
}

} // namespace tavorin::paper
