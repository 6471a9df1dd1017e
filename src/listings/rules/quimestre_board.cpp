/*
 * Produces the board of a quimestre, or of the mean of both, as a table for the layouts and as
 * export workbooks. The table reads stored grades, while the sheets that show one quimestre work
 * its grade out again through rebuiltQuimestre. The mean comes from meanOfQuimestres in the table
 * and the sheets alike. A choice without a quimestre stands for that mean, so code that reads a
 * quimestre's field tests the choice first or falls back to a default.
 */
#include "listings/rules/quimestre_board.h"

#include "core/rules/class_lists.h"
#include "core/rules/grading.h"
#include "core/rules/tables/grade_records.h"
#include "listings/rules/board_sheets.h"

namespace tavorin {
namespace {

// Wraps the grade in an optional, so that the conditional expressions below can have
// `std::nullopt` as their other branch and leave a cell blank.
std::optional<Value> gradeValue(Grade grade)
{
    return Value{grade};
}

// A cell of the rebuilt quimestre.
SheetCell rebuiltCell(const QString& heading, Quimestre quimestre,
                      std::function<std::optional<Value>(const RebuiltQuimestre&)> value)
{
    // The cell keeps its own copies of the quimestre and of `value`, since it is evaluated after
    // this function has returned. The quimestre is rebuilt for each cell, so no column depends on
    // another having been filled first.
    return {heading, [=](const Record& grade) { return value(rebuiltQuimestre(grade, quimestre)); }};
}

SheetCell rebuiltGrade(Quimestre quimestre)
{
    SheetCell cell = rebuiltCell("Quim.", quimestre, [](const RebuiltQuimestre& q) {
        // An incomplete quimestre is left blank, because grade() would then add up only the parts
        // that exist.
        return q.complete ? gradeValue(q.grade()) : std::nullopt;
    });
    cell.bold = true;
    cell.red = [quimestre](const Record& grade) {
        return !rebuiltQuimestre(grade, quimestre).grade().passing();
    };
    return cell;
}

void sheetFormat(Workbook& book, int groupWidth, int boldRows, int namesHeight)
{
    book.at("1:1").height(25).font("Arial").size(12);
    book.at("2:3").height(20);
    book.at("4:4").height(namesHeight);
    book.at("5:5").height(10);
    book.at("A:A").width(35);
    book.at("B:DZ").width(groupWidth);
    // `boldRows` counts from row 1, so 5 makes rows 1 to 5 bold and 4 stops at the row of the
    // names.
    book.at(1, 1, boldRows, CellBlock::allColumns).bold();
    book.at("B4:DZ6").size(8);
    book.at("7:100").size(9);
    book.at("A4:DZ6").colour(palette::teal);
    book.at("B6:DZ100").centred();
}

} // namespace

QString QuimestreChoice::title() const
{
    return quimestre ? quimestreCaption(*quimestre) : QString{"Promedio de Quimestres"};
}

BoardRequest quimestreBoard(const Run& run, const QString& curso, const QString& paral)
{
    return {.curso = curso, .paral = paral, .order = classOrder(run.settings)};
}

Grade meanOfQuimestres(const Record& grade)
{
    const YearGrades year = yearGradesOf(grade);
    // The completeness test comes first, so one quimestre alone never passes for the mean of the
    // year.
    return year.complete() ? year.mean() : Grade{};
}

RebuiltQuimestre rebuiltQuimestre(const Record& grade, Quimestre quimestre)
{
    const Partials partials = partialsOf(grade, quimestre);
    RebuiltQuimestre rebuilt{.mean = mean(partials), .exam = grade[mates::exam(quimestre)]};
    // The mean is filled in even when a partial is missing, but its 80 % is not. With a mean of
    // 8.00 and an exam of 7.00 the parts are 6.40 and 1.40, and grade() gives 7.80. If one partial
    // is missing, `partials` is 0 and grade() gives just 1.40, so callers must look at `complete`
    // before they show the sum as a grade.
    rebuilt.partials = anyMissing(partials) ? Grade{} : rebuilt.mean.percent(80);
    rebuilt.examPart = rebuilt.exam.percent(20);
    rebuilt.complete = !anyMissing(partials) && rebuilt.exam.entered();
    return rebuilt;
}

Table quimestreBoardTable(const ClassBoard& board, QuimestreChoice choice)
{
    // Used for both the `n` column and the totals, so `mat` and `sum_tot` always add up the grades
    // that the board shows.
    const auto period = [choice](const Record& grade) {
        return choice.quimestre ? grade[mates::quimestreGrade(*choice.quimestre)] : meanOfQuimestres(grade);
    };
    // Turns a function that picks a field for a quimestre into one that reads it from a record.
    // For the mean there is no such field, so the picker is not called and the column gets an
    // empty grade; the columns themselves stay, and the table has the same shape for either
    // choice.
    const auto ofQuimestre = [choice](const auto& field) {
        return [choice, field](const Record& grade) {
            return choice.quimestre ? grade[field(*choice.quimestre)] : Grade{};
        };
    };
    std::vector<GroupValue> group{gradeValue("n", period)};
    // Written out by hand because the behaviour field depends on the choice; the mean has no
    // letter and gets blank text.
    group.push_back({"d", FieldType::Text, 1, 0, [choice](const Record& grade) {
                         return Value{choice.quimestre ? grade[mates::behaviour(*choice.quimestre)]
                                                       : QString{}};
                     }});
    group.push_back(
        gradeValue("ne", ofQuimestre([](Quimestre q) -> const GradeField& { return mates::exam(q); })));
    // Adds `n1`, `n2` and `n3`. The inner function captures `partial` by value, as it runs after
    // the loop has moved on.
    for (int partial = 1; partial <= 3; ++partial)
        group.push_back(gradeValue("n" + QString::number(partial),
                                   ofQuimestre([partial](Quimestre q) -> const GradeField& {
                                       return mates::partial({q, partial});
                                   })));
    const auto totals = [period](const BoardStudent& student) { return quantitativeTotals(student, period); };
    return boardTable(
        board, {.student = {{junta::mat, [=](const BoardStudent& s) { return Value{totals(s).count}; }},
                            {junta::sum_tot, [=](const BoardStudent& s) { return Value{totals(s).sum}; }}},
                .group = group});
}

Workbook quimestreBoardSheet(const Run& run, const ClassBoard& board, QuimestreChoice choice,
                             QuimestreSheet sheet)
{
    Workbook book;
    SheetGroups groups{.wrapsNames = true};
    // Only the summary and detailed sheets use this. They need a definite quimestre to read, and
    // the first stands in when none was chosen.
    const Quimestre quimestre = choice.quimestre.value_or(Quimestre::First);
    switch (sheet) {
    case QuimestreSheet::Summary:
    case QuimestreSheet::Detailed: {
        sheetFormat(book, 4, 5, 20);
        groups.wrapsNames = false;
        // The 80 %, exam and 20 % cells are filled even for an incomplete quimestre; only "Parc."
        // and "Quim." wait for `complete`.
        const auto parts =
            rebuiltCell("80%", quimestre, [](const RebuiltQuimestre& q) { return gradeValue(q.partials); });
        const auto exam =
            rebuiltCell("Exa.", quimestre, [](const RebuiltQuimestre& q) { return gradeValue(q.exam); });
        const auto examPart =
            rebuiltCell("20%", quimestre, [](const RebuiltQuimestre& q) { return gradeValue(q.examPart); });
        if (sheet == QuimestreSheet::Summary) {
            groups.cells = {rebuiltCell("Parc.", quimestre,
                                        [](const RebuiltQuimestre& q) {
                                            // Tests the whole quimestre and not just the partials,
                                            // so the mean also stays blank while only the exam is
                                            // missing.
                                            return q.complete ? gradeValue(q.mean) : std::nullopt;
                                        }),
                            parts, exam, examPart, rebuiltGrade(quimestre)};
        } else {
            // The detailed sheet replaces the mean with the stored grade of each partial, followed
            // by the same four cells as the summary.
            for (const Period period : partialsOf(quimestre))
                groups.cells.push_back(
                    gradeCell("P" + QString::number(period.partial), mates::partial(period)));
            groups.cells.insert(groups.cells.end(), {parts, exam, examPart, rebuiltGrade(quimestre)});
        }
        book.at("4:4").height(20);
        break;
    }
    case QuimestreSheet::Grades: {
        sheetFormat(book, 7, 4, 40);
        groups.names = SubjectName::Capitalised;
        SheetCell grade{"Quim.", [choice](const Record& record) {
                            if (!choice.quimestre)
                                return gradeValue(meanOfQuimestres(record));
                            const RebuiltQuimestre q = rebuiltQuimestre(record, *choice.quimestre);
                            // Here an incomplete quimestre gives an empty grade instead of no
                            // value, the same result that meanOfQuimestres gives for an incomplete
                            // year.
                            return gradeValue(q.complete ? q.grade() : Grade{});
                        }};
        grade.red = [choice](const Record& record) {
            if (!choice.quimestre)
                return !meanOfQuimestres(record).passing();
            const RebuiltQuimestre q = rebuiltQuimestre(record, *choice.quimestre);
            // Incomplete quimestres are marked red too, in step with the empty grade written
            // above.
            return !q.complete || !q.grade().passing();
        };
        groups.cells = {grade};
        break;
    }
    case QuimestreSheet::Year: {
        sheetFormat(book, 4, 5, 30);
        groups.mergedGroups = 15;
        SheetCell mean{"Prom.", [](const Record& grade) { return gradeValue(meanOfQuimestres(grade)); }};
        mean.bold = true;
        mean.red = [](const Record& grade) { return meanOfQuimestres(grade).failing(); };
        // The two quimestre columns show stored grades, not rebuilt ones.
        groups.cells = {gradeCell("1.Q.", mates::nota1), gradeCell("2.Q.", mates::nota2), mean};
        break;
    }
    }
    boardHead(book, run, board, choice.title());
    fillGroups(book, board, groups);
    return book;
}

} // namespace tavorin
