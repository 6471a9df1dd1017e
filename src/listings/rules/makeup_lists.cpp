/*
 * Decides, for each grade record, what the supletorio, remedial and gracia lists print: a sign, a
 * mean, a mark, a star for something missing, or nothing. makeUpValue holds all these rules, and
 * both the printed table and the workbook call it, so the two cannot disagree. The workbook can
 * also drop students who are not candidates in any subject, and it colours the low results.
 */
#include "listings/rules/makeup_lists.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/grade_records.h"
#include "listings/rules/board_sheets.h"

namespace tavorin {
namespace {

QString markText(Grade mark)
{
    // Pads to five characters, so " 7.50" and "10.00" line up; the text column of makeUpBoardTable
    // has the same width.
    return mark.decimal().toString(2).rightJustified(5);
}

constexpr Grade remedialBelow = 10_grade;   // a sum of the quimestres below it is a mean below 5
constexpr Grade supletorioBelow = 14_grade; // and below 7

bool isCandidateList(MakeUpList list)
{
    return list == MakeUpList::SupletorioCandidates || list == MakeUpList::RemedialCandidates
           || list == MakeUpList::GraciaCandidates;
}

// A sign, or the truncated year mean in its place.
MakeUpValue candidate(const QString& sign, Grade sum, Variant variant)
{
    // Only results built here set the candidate flag, which makeUpSheet uses to decide who stays
    // on a reduced sheet.
    return {variant == Variant::Sign ? sign : markText(sum / 2), true};
}

} // namespace

QString titleOf(MakeUpList list)
{
    switch (list) {
    case MakeUpList::SupletorioCandidates: return "para Supletorios";
    case MakeUpList::RemedialCandidates: return "para Remedial";
    case MakeUpList::GraciaCandidates: return "para Gracia";
    case MakeUpList::SupletorioMarks: return "Notas de Supletorios";
    case MakeUpList::RemedialMarks: return "Notas de Remedial";
    case MakeUpList::GraciaMarks: return "Notas de Gracia";
    }
    return {};
}

BoardRequest makeUpBoard(const Run& run, const QString& curso, const QString& paral)
{
    return {.curso = curso, .paral = paral, .order = classOrder(run.settings)};
}

MakeUpValue makeUpValue(const Record& grade, MakeUpList list, Variant variant)
{
    using namespace mates;
    const Grade first = grade[nota1];
    const Grade second = grade[nota2];
    const Grade sum = first + second;
    const Grade suple = grade[mates::suple];
    // One missing quimestre is enough to make the sum meaningless, so the candidate lists test
    // this before they compare it.
    const bool missing = first.missing() || second.missing();
    switch (list) {
    case MakeUpList::SupletorioCandidates:
        if (missing)
            return {"*"};
        // The lower bound must be tested first, since a sum below 10 is also below 14. Quimestres
        // of 4 and 5 give 9 and "Re", 6 and 7 give 13 and "Su", and 7 and 7 give 14 and nothing.
        if (sum < remedialBelow)
            return candidate("Re", sum, variant);
        if (sum < supletorioBelow)
            return candidate("Su", sum, variant);
        return {};
    case MakeUpList::RemedialCandidates:
        if (missing)
            return {"*"};
        // A sum of 9 goes to remedial whatever the supletorio mark, while a sum of 13 does so only
        // as long as that mark is not a pass.
        if (sum < remedialBelow || (sum < supletorioBelow && !suple.passing()))
            return candidate("Re", sum, variant);
        return {};
    case MakeUpList::GraciaCandidates:
        if (missing)
            return {"*"};
        // The stored state decides here; the sum serves only to print the mean.
        if (grade[gracia_n] == GraciaState::Candidate)
            return candidate("G", sum, variant);
        return {};
    case MakeUpList::SupletorioMarks:
        // The star marks an exam that is due but has no mark yet; without that state a missing
        // mark leaves the text empty.
        if (grade[suple_n] == SupplementaryState::Supletorio && suple.missing())
            return {"*"};
        return {suple.entered() ? markText(suple) : QString{}};
    case MakeUpList::RemedialMarks:
        // A passed supletorio removes the need for a remedial mark, so such a student gets no
        // star.
        if (!grade[suple_n].isBlank() && grade[remedial].missing() && !suple.passing())
            return {"*"};
        return {grade[remedial].entered() ? markText(grade[remedial]) : QString{}};
    case MakeUpList::GraciaMarks: return {grade[gracia].entered() ? markText(grade[gracia]) : QString{}};
    }
    return {};
}

Table makeUpBoardTable(const ClassBoard& board, MakeUpList list, Variant variant)
{
    // Signs fit in two characters; means and marks need the five that markText produces.
    const bool signs = isCandidateList(list) && variant == Variant::Sign;
    return boardTable(
        board, {.student = {{junta::mat, [](const BoardStudent&) { return Value{0}; }}},
                .group = {{"su", FieldType::Text, signs ? 2 : 5, 0, [list, variant](const Record& grade) {
                               return Value{makeUpValue(grade, list, variant).text};
                           }}}});
}

std::optional<Workbook> makeUpSheet(const Run& run, const ClassBoard& board, MakeUpList list, Variant variant,
                                    bool everyone)
{
    // Works on a copy because students may be removed, while the caller's board must keep them
    // all.
    ClassBoard shown = board;
    if (!everyone)
        std::erase_if(shown.students, [&](const BoardStudent& student) {
            return std::ranges::none_of(student.grades, [&](const Record& grade) {
                return grade && makeUpValue(grade, list, variant).candidate;
            });
        });
    // Tested after the removal, so a class without candidates gives no workbook rather than an
    // empty sheet.
    if (shown.empty())
        return std::nullopt;

    Workbook book;
    book.at("1:1").height(25).font("Arial").size(12);
    book.at("2:3").height(20);
    // The tall row makes room for the subjects' names, which are wrapped over narrow columns.
    book.at("4:4").height(50);
    book.at("5:5").height(10);
    book.at("A:A").width(35);
    book.at("B:DZ").width(7);
    book.at("1:4").bold();
    book.at("7:100").size(9);
    book.at("B4:DZ6").size(8);
    book.at("A4:DZ6").colour(palette::teal);
    book.at("B6:DZ100").centred();
    boardHead(book, run, shown, titleOf(list));

    // Each subject has a single column, so its heading stays empty and the name above is enough.
    // Blank text becomes no value, which leaves the cell unwritten.
    SheetCell value{{}, [list, variant](const Record& grade) -> std::optional<Value> {
                        const QString text = makeUpValue(grade, list, variant).text;
                        return text.trimmed().isEmpty() ? std::nullopt : std::optional<Value>{text};
                    }};
    // With signs only "Re" is red. Otherwise the text is read back as a number and is red below 5;
    // text that cannot be read counts as 0.
    value.red = [list, variant](const Record& grade) {
        const QString text = makeUpValue(grade, list, variant).text;
        return variant == Variant::Sign ? text == u"Re"
                                        : Decimal::parse(text).value_or(Decimal{}) < Decimal{5};
    };
    const SheetPlace place = fillGroups(
        book, shown,
        {.cells = {value}, .names = SubjectName::Capitalised, .marksQualitative = false, .wrapsNames = true});
    // Leaves one empty row between the last student and the legend.
    int row = place.lastRow + 2;
    book.at(row, 1).set("* Falta Nota");
    // This list is the only one that can show both signs, so it explains both.
    if (variant == Variant::Sign && list == MakeUpList::SupletorioCandidates) {
        book.at(++row, 1).set("Su Supletorio");
        book.at(++row, 1).set("Re Remedial");
    } else if (variant == Variant::Sign) {
        book.at(++row, 1).set("Re Remedial");
    }
    return book;
}

Condition graceChoice(const Run& run, const QString& curso, const QString& paral)
{
    // Without a course the choice adds no class condition, and only the campus and the enrolment
    // narrow the students.
    const Condition ofChoice = curso.trimmed().isEmpty() ? Condition{} : inCourseOrClass(curso, paral);
    return ofChoice && inCampus(run) && enrolled();
}

Order graceOrder(const QString& curso, const QString& paral)
{
    // Names alone are enough for a single class. When the course or the parallel is open, several
    // classes may appear, so the students are kept together by class first.
    if (!curso.trimmed().isEmpty() && !paral.trimmed().isEmpty())
        return byName();
    return {estno::curso, estno::paral, estno::apellid, estno::nombres};
}

} // namespace tavorin
