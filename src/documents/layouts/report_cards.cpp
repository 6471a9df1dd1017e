/*
 * Builds the front of the report cards, one layout for each CardChoice, and the back that they
 * share. reportCard takes its columns from gradeColumns by the card's group and its type size from
 * sizeOf, then closes the student with footers that depend on por_hoja. Field names and conditions
 * are pasted as text into expressions that are worked out against the rows at printing, so the C++
 * compiler does not check them. The row height is settled last, because it depends on the height
 * of the other bands.
 */
#include "documents/layouts/report_cards.h"

#include "core/rules/institution.h"
#include "core/rules/tables/all.h"
#include "core/rules/tables/grade_records.h"
#include "documents/layouts/card_parts.h"

namespace tavorin {
namespace {

using namespace paper;

// Not the opposite of the next condition: a row with nume = 'NO' whose cuan is not 'S' is shown in
// letters and can still enter the averages.
constexpr auto inLetters = "(cuan == 'S' or nume == 'NO')";
constexpr auto counted = "cuan <> 'S' and subg <> 'P1'";
// rowHeightFor compares a footer's condition with this very text, so a footer for the whole sheet
// must take it from here and not spell it anew.
constexpr auto aloneOnItsPage = "por_hoja = 1";
constexpr auto sharingItsPage = "por_hoja = 2";

// A mark below the lowest band still gets that band's letter, so that it does not look missing.
QString projectBand(const QString& procedure, const GradeField& field)
{
    return QString{"%1(max(%2, it_club5a))"}.arg(procedure, field.title());
}

TableColumn markColumn(const Text& heading, const GradeField& field, double characters = 6)
{
    const QString mark = field.title();
    // A grade of 0 must not reach projectBand, whose max() would lift it to the lowest band and
    // print a letter for a missing grade. The test for > 0 lets it through as 0, which
    // blankWhenZero then hides.
    const Text value =
        number(QString{"iif(%1 > 0 and %2, %3, %1)"}.arg(mark, inLetters, projectBand("club_", field)), 2)
            .blankWhenZero()
            .redWhen(QString{"reprobada(%1)"}.arg(mark));
    return {heading, value, characters};
}

TableColumn averageColumn(const Text& heading, const GradeField& field, double characters = 7)
{
    return markColumn(heading, field, characters).total(meanGrade(field.title(), counted));
}

// The column that the card is about, and beside it what its grade means.
Columns outcomeColumns(const Text& heading, const GradeField& field, const Text& average)
{
    // Blank for a missing grade, the club_1 reading for a subject in letters, and cuali() of the
    // number for the others.
    const QString meaning = QString{"{iif(%1 = 0, '', iif(%2, %3, cuali(%1)))}"}.arg(
        field.title(), inLetters, projectBand("club_1", field));
    // Takes one character off each end of the average's wording and wraps the rest, so "{x}"
    // becomes "{cuali(x)}". The average must therefore be a single expression in braces, with no
    // text around it.
    const QString averageMeaning = "{cuali(" + average.wording().sliced(1).chopped(1) + ")}";
    return {markColumn(heading, field, 8).strong().total(average),
            TableColumn{"Escala cualitativa", Text{meaning}.centered(), 14}.total(averageMeaning)};
}

Columns outcomeColumns(const Text& heading, const GradeField& field)
{
    return outcomeColumns(heading, field, meanGrade(field.title(), counted));
}

// A composite subject repeats the absences of its components.
TableColumn absenceColumns(const QString& heading, const QString& justified, const QString& unjustified)
{
    // The rows show their hours whatever their subg, but the total skips those with subg 'S'.
    // Otherwise the hours that a composite subject repeats would be added twice.
    const auto column = [](const QString& kind, const QString& hours) {
        return TableColumn{kind, number(hours).blankWhenZero(), 3.5}.total(
            number(QString{"sum(%1, subg <> 'S')"}.arg(hours)));
    };
    return spanning(heading, {column("Just.", justified), column("Inj.", unjustified)});
}

// The parameter is auto because partialColumns passes a Period and summaryColumns a Quimestre; the
// three mates functions must accept both.
Columns attitudeColumns(auto period)
{
    return {absenceColumns("Faltas", mates::justified(period).title(), mates::unjustified(period).title()),
            {"Comp.", mates::behaviour(period), 5.5}};
}

// A student's average over a quimestre as the school records it: a missing grade counts as 0, since the
// mean of the others would flatter him.
QString quimestreAverage(const GradeField& field)
{
    // Grades of 8, 9 and a missing one give (8 + 9 + 0) / 3, about 5.67, where the mean of the two
    // known grades would be 8.5.
    return QString{"Truncar(mean(%1, %2), 2)"}.arg(field.title(), counted);
}

Columns partialColumns(Period period)
{
    Columns components;
    int number = 0;
    // Components are numbered from 1 in the order of it::componentNames, so reordering the names
    // would put headings over the wrong grades. The local counter hides the number() helper inside
    // this function.
    for (const TextSetting& name : it::componentNames)
        components.push_back(markColumn(valueOf(name), mates::component(period, ++number), 8));
    return Columns{spanning("Aportes del parcial", components)}
           + outcomeColumns("Promedio", mates::partial(period)) + attitudeColumns(period);
}

Columns summaryColumns(Quimestre quimestre)
{
    Columns partials;
    for (const Period period : partialsOf(quimestre))
        partials.push_back(averageColumn(ordinalOf(period), mates::partial(period), 6));
    // The partials, their 80 % mean and the exam end in meanGrade. The quimestre's own grade ends
    // in the recorded average instead, and the scale beside it is read from that same figure.
    return Columns{spanning("Parciales", partials),
                   averageColumn("Promedio\n80 %", mates::partialsMean(quimestre), 8),
                   averageColumn("Examen\n20 %", mates::exam(quimestre))}
           + outcomeColumns("Nota del\nquimestre", mates::quimestreGrade(quimestre),
                            grade(quimestreAverage(mates::quimestreGrade(quimestre))))
           + attitudeColumns(quimestre);
}

// The year's grades and the first `exams` of supletorio, remedial and gracia. The annual average is the
// mean of the two quimestres' averages, not that of the subjects' annual grades; a lost subject may have
// no final grade, and then there is no final average.
Columns yearColumns(int exams)
{
    Columns sittings{markColumn("Recup.", mates::recupera), markColumn("Suplet.", mates::suple),
                     markColumn("Remed.", mates::remedial), markColumn("Gracia", mates::gracia)};
    // "Recup." stays whatever the count, hence the 1: with exams = 1 the columns left are "Recup."
    // and "Suplet.", and with 3 nothing is erased. The count must lie between 0 and 3, or the
    // iterator would leave the vector.
    sittings.erase(sittings.begin() + 1 + exams, sittings.end());
    const QString first = quimestreAverage(mates::nota1);
    const QString second = quimestreAverage(mates::nota2);
    // A single counted subject with pro_def at 0 turns the whole average into 0.
    const Text average =
        grade(QString{"iif(count(%1 and pro_def = 0) > 0, 0, Truncar(mean(pro_def, %1), 2))"}.arg(counted));
    return Columns{spanning("Quimestres", {markColumn("1er.", mates::nota1, 5).total(grade(first)),
                                           markColumn("2do.", mates::nota2, 5).total(grade(second))}),
                   markColumn("Promedio\nanual", mates::pro_not, 8)
                       .total(grade(QString{"Truncar((%1 + %2) / 2, 2)"}.arg(first, second))),
                   spanning("Exámenes", sittings)}
           + outcomeColumns("Nota\nfinal", mates::pro_def, average);
}

TableColumn standingColumn()
{
    // A final grade still at 0 also falls below nota_aprob, so its standing is red too.
    return {"Situación", Text{"{situacion()}"}.centered().redWhen("pro_def < nota_aprob"), 11};
}

TableColumn yearAbsenceColumns()
{
    QStringList justified;
    QStringList unjustified;
    // Joins the fields of the partials into one sum, as in "a + b + c". absenceColumns passes it
    // as the first argument of sum(), where it needs no brackets.
    for (const Period period : allPartials) {
        justified << mates::justified(period).title();
        unjustified << mates::unjustified(period).title();
    }
    return absenceColumns("Faltas", justified.join(" + "), unjustified.join(" + "));
}

Columns gradeColumns(const CardChoice& card)
{
    // In this group donde is also the number of exams to show: 1 for supletorio, 2 adds remedial
    // and 3 adds gracia.
    if (card.group == CardGroup::Supplementary)
        return yearColumns(card.donde) + Columns{standingColumn()};
    if (card.group == CardGroup::Final)
        return yearColumns(3) + Columns{yearAbsenceColumns()};
    return card.isSummary() ? summaryColumns(card.quimestre()) : partialColumns(card.period());
}

// A parallel may mix specialties, so a student's own comes before that of the print.
Block studentFacts()
{
    const QString specialty = "iif(empty(espec) or empty(esp.descrip), esp_aux, esp.descrip)";
    // The dot that separates the specialty is inside the iif, so it disappears together with an
    // empty specialty.
    const Text course = QString{"{niv_()} “{paral}”{iif(empty(%1), '', '  ·  ' + %1)}"}.arg(specialty);
    return {beside({facts({{"Estudiante", "{apellid} {nombres}"}}).share(7),
                    beside({facts({{"Código", "{num_mat}"}}), printDate().share(1.4)}, 0).share(4)},
                   3),
            facts({{"Curso", course, 7}, {"Tutor(a)", "{pro_guia}", 4}})};
}

Block yearResult()
{
    // Any other value, a blank one included, reads PENDIENTE.
    const Text result{"{iif(est.ap_re == 'A', 'APROBADO', iif(est.ap_re == 'R', 'REPROBADO', "
                      "iif(est.ap_re == 'I', 'RETIRADO', 'PENDIENTE')))}"};
    return facts({{"Resultado del año lectivo", result}});
}

Block gradeScale()
{
    std::vector<std::pair<Text, Text>> levels;
    // A level without an upper bound is printed as reaching it::pt.
    for (const auto& [abbreviation, description, from, to] : std::span{it::gradeLevels}.first<4>())
        levels.emplace_back(valueOf(abbreviation),
                            QString{"%1 ({%2:2} a {%3:2})"}.arg(valueOf(description), from.title(),
                                                                to ? to->title() : it::pt.title()));
    return legend("Escala de calificaciones", levels);
}

Block projectScale()
{
    std::vector<std::pair<Text, Text>> bands;
    for (const it::ProjectBand& band : std::span{it::projectBands}.first<4>())
        bands.emplace_back(valueOf(band.letter),
                           QString{"%1 (desde {%2:2})"}.arg(valueOf(band.meaning), band.from.title()));
    return legend("Asignaturas cualitativas", bands);
}

// Draws the block to the width of the layout's page, so the page must be set before this is
// called.
Band bandOf(const Layout& layout, const Block& block, const Look& look, const QString& printWhen = {})
{
    Band band = block.draw(layout.page.body().width(), look);
    band.printWhen = printWhen;
    return band;
}

// The rows share what the rest of a card leaves of half a sheet.
double rowHeightFor(const Layout& layout, int subjects)
{
    // Counts the headers and footers of the groups that the layout has at this moment, so it must
    // be called after the last group is added. Footers for a card alone on its page are skipped,
    // since they do not print on a shared sheet.
    const QMarginsF& margins = layout.page.margins;
    double room = layout.page.size().height() / 2 - margins.top() - margins.bottom();
    for (const LayoutGroup& group : layout.groups)
        room -= group.header.height + (group.footer.printWhen == aloneOnItsPage ? 0 : group.footer.height);
    // Rounds down to a tenth so that the rows never add up to more than the room: 65 shared by 14
    // subjects is 4.64, and 14 rows of 4.6 take 64.4, while 4.7 would take 65.8. A count of 0 must
    // not get here.
    return std::floor(room / subjects * 10) / 10;
}

// The type size, and how many subjects must fit on half a sheet; 0 subjects marks a card that does
// not share its sheet.
struct CardSize {
    double type;
    int subjects;
};

// Only the quimestre summaries have a variant D, which takes a whole sheet.
CardSize sizeOf(const CardChoice& card)
{
    // Indexed by CardVariant, so the entries must keep the order A, B, C, D. A supplementary card
    // takes the size of C whatever its number, because there donde chooses the exams and not the
    // size.
    constexpr std::array<CardSize, 4> sizes{{{8, 10}, {7.5, 14}, {7, 18}, {8.5, 0}}};
    return sizes[static_cast<int>(card.group == CardGroup::Supplementary ? CardVariant::C : card.variant())];
}

Block halfSheetClosing()
{
    const Block signing{space(1), signatures({tutor(), rector()})};
    return Block{space(1), beside({gradeScale().sized(7.25), signing.share(1.6)})}.sized(6.75);
}

Block wholeSheetClosing()
{
    return Block{space(2), writingLines("Observaciones y recomendaciones", 3),
                 space(6), beside({gradeScale().share(1.6), projectScale()}, 8),
                 space(3), behaviourScale(),
                 space(4), cardSignatures()}
        .sized(9);
}

// A band is printed whole or not at all, so the two closings and the totals are the footers of three
// groups on the same student.
Layout reportCard(const CardChoice& card)
{
    const auto [type, subjects] = sizeOf(card);
    const bool canShare = subjects > 0;
    const Look look{.size = type};
    // The same columns go to the headings, the rows and the totals, which keeps the three aligned.
    const Columns columns = Columns{subjectColumn("Asignatura", "nom_mat", 42)} + gradeColumns(card);
    const Block totals{totalRow(columns, "Promedio general"), behaviourLine(card),
                       card.group == CardGroup::Final ? yearResult() : Block{}};
    Layout layout = RecordSheet{.title = "Libreta de calificaciones  ·  " + periodName(card),
                                .look = look,
                                .groupBy = "num_mat",
                                .halfPage = true,
                                .body = {studentFacts(), headingRow(columns)},
                                .below = wholeSheetClosing()};
    const auto closeWith = [&](const Block& block, const QString& printWhen) {
        layout.groups.push_back({.expression = "num_mat", .footer = bandOf(layout, block, look, printWhen)});
    };
    // The sheet's own group already carries the closing for a whole sheet. Where the card can
    // share, that closing is limited to por_hoja = 1 and a second group brings the short one for
    // por_hoja = 2; without the condition both would print. Variant D keeps the first closing
    // unconditional.
    if (canShare) {
        layout.groups.front().footer.printWhen = aloneOnItsPage;
        closeWith(halfSheetClosing(), sharingItsPage);
    }
    // Totals print in both cases, so they have no condition.
    closeWith(totals, {});
    // Comes after the groups and their conditions are complete, since rowHeightFor reads them. Set
    // earlier, the whole-sheet closing would be taken off the room and the rows would shrink.
    // Variant D has a fixed height.
    layout.detail = bandOf(layout, valueRow(columns, canShare ? rowHeightFor(layout, subjects) : 6.2), look);
    return layout;
}

Block promotionRules()
{
    // The percentages and limits are fixed text here, while gradeScale and projectScale take
    // theirs from the it:: settings.
    return legend(
        "Para aprobar el año",
        {{"1.", "La nota del quimestre suma el 80 % del promedio de sus parciales y el 20 % del examen."},
         {"2.", "El promedio anual es el de los dos quimestres; una asignatura se aprueba con 7.00."},
         {"3.", "Desde octavo grado, de 5.00 a 6.99 se rinde supletorio; con menos, remedial."},
         {"4.", "Un examen supletorio, remedial o de gracia aprobado da la nota final de 7.00."}});
}

Block receipts()
{
    std::vector<Block> lines{heading("Constancia de entrega al representante"),
                             headingRow({{"Período", {}, 34}, {"Fecha", {}, 18}, {"Firma", {}, 48}})};
    // Variant A occurs once for each period, so this gives one line per card handed out: three
    // partials and a summary for each quimestre, and the final card, nine in all. The widths
    // repeat those of the heading.
    for (const CardChoice& card : allCards(CardVariant::A))
        if (card.group != CardGroup::Supplementary)
            lines.push_back(valueRow({{{}, periodName(card), 34}, {{}, {}, 18}, {{}, {}, 48}}, 11));
    return stack(std::move(lines));
}

// It falls behind the front whether that is printed one or two to a sheet.
Layout cardBack()
{
    const Look look{.size = 9};
    const Block student{space(2),
                        Text{"{apellid} {nombres}"}.scaled(1.3).bold().colored(teal),
                        space(1),
                        facts({{"Curso", "{niv_()} “{paral}”"}}),
                        facts({{"Código", "{num_mat}"}, {"Representante", "{represe}", 3}}),
                        facts({{"Tutor(a)", "{pro_guia}"}})};
    Layout layout = RecordSheet{.title = "Libreta de calificaciones",
                                .look = look,
                                .groupBy = "num_mat",
                                .halfPage = true,
                                .newPage = false,
                                .body = {beside({photo(22), student}, 6), space(4),
                                         beside({gradeScale().share(1.6), projectScale()}), space(3),
                                         behaviourScale(), space(3), promotionRules()}};
    // Receipts need the rest of the sheet, so they appear only when the card has it to itself.
    layout.groups.front().footer = bandOf(layout, {space(8), receipts()}, look, aloneOnItsPage);
    return layout;
}

} // namespace

void addReportCardLayouts(Layouts& layouts)
{
    // The builder runs after the loop has ended, so it holds its own copy of the card. The fronts
    // are printed from G_MATES and the back from G_ESTNO.
    for (const CardChoice& card : allCards())
        layouts[card.layout()] = {[card] { return reportCard(card); },
                                  {Family::StudentDocument, tables::G_MATES}};
    layouts[cardBackLayout] = {cardBack, {Family::StudentDocument, tables::G_ESTNO}};
}

} // namespace tavorin
