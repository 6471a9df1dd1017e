/*
 * Enters one layout for each card that allInitialCards lists, under the name the card gives
 * itself. The card's group and variant decide the columns, through columnsOf and the functions it
 * calls, and initialCard sets them in a sheet with the child's details, the scales and the
 * signatures. The same set of columns serves the sheet and the detail row, which is drawn last
 * because it needs the width of the finished page.
 */
#include "core/rules/institution.h"
#include "core/rules/tables/grade_records.h"
#include "documents/layouts/card_parts.h"
#include "documents/layouts/report_cards.h"

namespace tavorin {
namespace {

using namespace paper;

// The first three levels are those that every school uses.
auto describedLevels()
{
    // A view of the first three entries, not a copy. Both its length and the order of
    // initialLevels matter, since form B makes a column for each of them.
    return std::span{it::initialLevels}.first<3>();
}

Columns codesOf(Quimestre quimestre)
{
    // Keeps the order of partialsAndExams, so the columns come out in the order of that list.
    // Exams get a slightly wider column than partials.
    Columns codes;
    for (const Period period : partialsAndExams)
        if (period.quimestre == quimestre)
            codes.emplace_back(ordinalOf(period), inicial::code(period), period.isExam() ? 5 : 4);
    return codes;
}

// Form A names the level reached, form B crosses it, and form C leaves room for the teacher's words.
Columns outcomeColumns(const QString& heading, const TextField& code, CardVariant form)
{
    // Forms A and C return early, so what follows is form B, and also the result for any other
    // variant.
    const Columns outcome{TableColumn{heading, code, 9}.strong()};
    if (form == CardVariant::A)
        return outcome
               + Columns{{"Nivel alcanzado", Text{"{equi_ini(" + code.title() + ")}"}.centered(), 18}};
    if (form == CardVariant::C)
        return outcome + Columns{{"Observaciones", {}, 36}};

    Columns levels;
    for (const it::InitialLevel& level : describedLevels()) {
        // The expression compares the names of two fields, so the level's code is looked up on
        // printing and isn't fixed here. The test for empty keeps a subject without a mark from
        // being crossed under a level whose own code is empty.
        const Text cross =
            QString{"{iif(!empty(%1) and %1 == %2, 'X', '')}"}.arg(code.title(), level.code.title());
        levels.emplace_back(valueOf(level.name), cross.bold().centered(), 12);
    }
    return outcome + Columns{spanning("Nivel alcanzado", levels)};
}

Columns finalColumns(CardVariant form)
{
    Columns year;
    // Form B spreads each quimestre into its partials, exam and result; the other forms show the
    // result alone.
    for (const Quimestre quimestre : quimestres) {
        const TextField& result = inicial::result(quimestre);
        year.push_back(form == CardVariant::B
                           ? spanning(nameOf(quimestre),
                                      codesOf(quimestre) + Columns{TableColumn{"Nota", result, 4}.strong()})
                           : TableColumn{nameOf(quimestre), result, 9});
    }
    year.push_back(spanning("Informe final", {TableColumn{"Iniciada", inicial::iniciada, 7.5}.strong(),
                                              TableColumn{"En proceso", inicial::proceso, 7.5}.strong(),
                                              TableColumn{"Adquirida", inicial::adquirida, 9}.strong()}));
    // The room for remarks comes after the final report, at the right edge of the table.
    return form == CardVariant::C ? year + Columns{{"Observaciones", {}, 28}} : year;
}

Columns columnsOf(const CardChoice& card)
{
    // The order of the tests matters: a final card is settled first, then a summary of one
    // quimestre, and the period is asked for only when neither applies.
    if (card.group == CardGroup::Final)
        return finalColumns(card.variant());
    if (card.isSummary())
        return Columns{spanning("Parciales y examen", codesOf(card.quimestre()))}
               + outcomeColumns("Quimestre", inicial::result(card.quimestre()), card.variant());
    return outcomeColumns("Valoración", inicial::code(card.period()), card.variant())
           + Columns{{"Comp.", inicial::behaviour(card.period()), 7}};
}

Block initialScale()
{
    std::vector<Block> lines{Text{"Escala de valoración"}.scaled(0.8).bold().colored(teal), rule(),
                             space(0.8)};
    // Lists all the levels, even one without a description. That one gets an empty block, so its
    // line still has three cells and stays aligned with the rest.
    for (const auto& [code, name, description] : it::initialLevels) {
        const Block meaning = description ? note(valueOf(*description)) : Block{};
        lines.push_back(beside({note("**" + valueOf(code) + "**").millimetres(8),
                                note("**" + valueOf(name) + "**").millimetres(24), meaning},
                               1)
                            .sized(8.25));
    }
    return stack(std::move(lines));
}

Layout initialCard(const CardChoice& card)
{
    const Look look{.size = 8.75};
    // G_INICIAL holds only the beginning of a long name.
    const QString subject = "iif(empty(mat.nom_mat), nom_mat, mat.nom_mat)";
    const Columns columns = Columns{subjectColumn("Ámbito de aprendizaje", subject, 40)} + columnsOf(card);
    // The name has a line of its own; the course and the tutor each get two shares of the line,
    // beside the code and the date.
    const Block child{
        space(1), Text{"{apellid} {nombres}"}.scaled(1.25).bold().colored(teal),
        beside({facts({{"Curso", "{titulo}"}}).share(2), Block{Text{"Código:  **{num_mat}**"}.right()}}),
        beside({facts({{"Tutor(a)", "{pro_guia}"}}).share(2), printDate()})};
    Layout layout = RecordSheet{.title = "Informe de desarrollo y aprendizaje",
                                .subtitle = periodName(card),
                                .look = look,
                                .groupBy = "num_mat",
                                .halfPage = true, // for its narrow margins
                                .body = {beside({child, photo(16)}), space(1)},
                                .columns = columns,
                                .below = {behaviourLine(card).sized(8),
                                          writingLines("Observaciones y recomendaciones", 2), space(4),
                                          initialScale(), behaviourScale(), cardSignatures()}};
    // The row uses the same columns and look as the sheet, so the values fall under their
    // headings. It can be drawn only once the layout exists, because halfPage has a say in the
    // margins and so in the width.
    layout.detail = valueRow(columns, 6).draw(layout.page.body().width(), look);
    return layout;
}

} // namespace

void addInitialCardLayouts(Layouts& layouts)
{
    for (const CardChoice& card : allInitialCards())
        layouts[card.initialLayout()] = [card] { return initialCard(card); };
}

} // namespace tavorin
