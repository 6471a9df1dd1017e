/*
 * Computes the year's averages of a class and prints them as a table for layouts or as one of five
 * workbook variants. Everything rests on sumsOf, which adds up a student's quantitative subjects;
 * finalAverages divides those sums by the class's count of such subjects, or gives nothing while a
 * definitive grade is lacking. finalBoardSheet first chooses the columns of the subject groups,
 * lets fillGroups write them, and then adds the result columns to the right, row by row in the
 * same student order. Qualitative subjects stay out of the averages and appear as letters instead.
 */
#include "listings/rules/final_board.h"

#include "core/rules/class_lists.h"
#include "core/rules/number_words.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/grade_records.h"
#include "listings/rules/board_sheets.h"

namespace tavorin {
namespace {

bool isQuantitative(const Record& subject)
{
    // A missing record is not quantitative, while a subject whose flag is anything other than Yes
    // is.
    return subject && subject[mater::cuan] != YesNoLetter::Yes;
}

std::function<Grade(const Record&)> gradeOf(const GradeField& field)
{
    // The field is held by reference, so pass only fields that outlive the returned function, such
    // as the constants of mates.
    return [&field](const Record& grade) { return grade[field]; };
}

struct Sums {
    Grade firstQuimestre;
    Grade secondQuimestre;
    Grade definitive;
    int defined = 0; // quantitative subjects with a definitive grade
};

Sums sumsOf(const BoardStudent& student)
{
    Sums sums;
    sums.firstQuimestre = quantitativeTotals(student, gradeOf(mates::nota1)).sum;
    sums.secondQuimestre = quantitativeTotals(student, gradeOf(mates::nota2)).sum;
    // Only this call passes a filter, so its count tells how many quantitative subjects have an
    // entered definitive grade. finalAverages compares that count with the number of subjects.
    const Totals definitive =
        quantitativeTotals(student, gradeOf(mates::pro_def), [](Grade grade) { return grade.entered(); });
    sums.definitive = definitive.sum;
    sums.defined = definitive.count;
    return sums;
}

// A qualitative subject shows the school-project letter of each of its values.
SheetCell yearCell(const Run& run, const QString& heading, const GradeField& field,
                   bool emptyWhenQualitative = false)
{
    // Run and field are captured by reference, so both must outlive the cell, which is called only
    // when fillGroups writes the rows.
    return {heading, [&run, &field, emptyWhenQualitative](const Record& grade) -> std::optional<Value> {
                if (grade[mates::cuan] != YesNoLetter::Yes)
                    return grade[field];
                if (emptyWhenQualitative)
                    return std::nullopt;
                return club_(run.settings, grade[field]);
            }};
}

void finalSheetFormat(Workbook& book)
{
    book.at("1:1").height(25).font("Arial").size(12);
    book.at("2:4").height(20);
    book.at("5:5").height(15);
    book.at("A:A").width(35);
    book.at("1:4").bold();
    // The order matters: the heading row 5 first gets size 9 here with the student rows, and the
    // next line brings it to 8.
    book.at("5:100").size(9);
    book.at("B4:DZ5").size(8);
    book.at("A4:DZ5").colour(palette::teal);
    book.at("B5:DZ100").centred();
}

void detailedColumns(const Run& run, SheetGroups& groups, bool primary)
{
    SheetCell mean = yearCell(run, "PROM", mates::pro_not);
    // A qualitative subject shows a letter in this column, so its underlying number must not turn
    // it red.
    mean.red = [](const Record& grade) {
        return grade[mates::cuan] != YesNoLetter::Yes && grade[mates::pro_not].failing();
    };
    SheetCell final = yearCell(run, "FINAL", mates::pro_def);
    final.bold = true;
    // Make-up marks use the same pattern above zero as otherwise, unlike the means, which keep
    // "##.00".
    const auto plain = [&run](const QString& heading, const GradeField& field, bool emptyWhenQualitative) {
        SheetCell cell = yearCell(run, heading, field, emptyWhenQualitative);
        cell.aboveZero = "##.##";
        return cell;
    };
    groups.cells = {yearCell(run, "Qui1", mates::nota1), yearCell(run, "Qui2", mates::nota2), mean,
                    plain("RECU", mates::recupera, primary)};
    // The order of insertion is the order of the columns. A primary group is five cells wide
    // (Qui1, Qui2, PROM, RECU, FINAL); the others are seven, with SUPL and REME before FINAL.
    if (!primary) {
        groups.cells.push_back(plain("SUPL", mates::suple, false));
        groups.cells.push_back(plain("REME", mates::remedial, false));
    }
    groups.cells.push_back(final);
}

} // namespace

BoardRequest finalBoard(const QString& curso, const QString& paral)
{
    return {.curso = curso, .paral = paral, .subjects = BoardSubjects::Promotion, .order = byName()};
}

int quantitativeCount(const ClassBoard& board)
{
    return static_cast<int>(std::ranges::count_if(board.subjects, isQuantitative));
}

bool isPrimarySheet(FinalSheet sheet)
{
    return sheet == FinalSheet::DetailedPrimary || sheet == FinalSheet::FinalPrimary;
}

bool madeUpAnExam(const BoardStudent& student, bool recuperacionOnly)
{
    // One mark in any of the student's records is enough, and qualitative subjects are not
    // excluded here.
    return std::ranges::any_of(student.grades, [&](const Record& grade) {
        return grade[mates::recupera].entered()
               || (!recuperacionOnly && (grade[mates::suple].entered() || grade[mates::remedial].entered()));
    });
}

std::optional<FinalAverages> finalAverages(const BoardStudent& student, int quantitative, bool madeUp)
{
    const Sums sums = sumsOf(student);
    // The zero check also guards the divisions below. The comparison is all or nothing: with 8
    // quantitative subjects and 7 definitive grades the student gets no averages at all, rather
    // than an average over 7.
    if (quantitative == 0 || sums.defined != quantitative)
        return std::nullopt;
    // With two subjects and quimestre sums of 16 and 12, the averages are 8 and 6 and the final is
    // 7. If the student made up an exam and his definitive grades add up to 15, the final is 7.5,
    // while the quimestre averages stay at 8 and 6.
    FinalAverages averages{sums.firstQuimestre / quantitative, sums.secondQuimestre / quantitative, {}};
    // Two formulas on purpose: the definitive grades carry the exams, the quimestres do not.
    averages.final =
        madeUp ? sums.definitive / quantitative : (averages.firstQuimestre + averages.secondQuimestre) / 2;
    return averages;
}

QString averageInWords(Grade average)
{
    QString words = NtoL(average).toUpper();
    // A whole average such as 8.00 has 800 hundredths, so the remainder is 0 and the decimal part
    // is spelled out here: "OCHO COMA CERO".
    if (average.hundredths() % 100 == 0)
        words += " COMA CERO";
    return words;
}

Table finalBoardTable(const ClassBoard& board)
{
    using namespace junta;
    // Wraps a choice from Sums as a column function. Each of the four columns calls sumsOf anew
    // for the student, so the columns do not depend on each other or on their order.
    const auto sums = [](const auto& take) {
        return [take](const BoardStudent& student) { return Value{take(sumsOf(student))}; };
    };
    return boardTable(board, {.student = {{mat, sums([](const Sums& s) { return s.defined; })},
                                          {qui_1, sums([](const Sums& s) { return s.firstQuimestre; })},
                                          {qui_2, sums([](const Sums& s) { return s.secondQuimestre; })},
                                          {sum_tot, sums([](const Sums& s) { return s.definitive; })},
                                          {su_re, [](const BoardStudent&) { return Value{false}; }},
                                          {compor, [](const BoardStudent&) { return Value{QString{}}; }}},
                              .group = {gradeValue("n1", mates::nota1), gradeValue("n2", mates::nota2),
                                        gradeValue("pro", mates::pro_not), gradeValue("rec", mates::recupera),
                                        gradeValue("sup", mates::suple), gradeValue("rem", mates::remedial),
                                        gradeValue("n", mates::pro_def)}});
}

Workbook finalBoardSheet(const Run& run, const ClassBoard& board, FinalSheet sheet,
                         const std::function<QString(const QString& num_mat)>& compor)
{
    const bool primary = isPrimarySheet(sheet);
    const bool finalSheet = sheet == FinalSheet::Final || sheet == FinalSheet::FinalPrimary;
    const int quantitative = quantitativeCount(board);
    Workbook book;
    finalSheetFormat(book);
    boardHead(book, run, board, finalSheet ? "CUADRO DE CALIFICACION FINAL" : "NOTAS FINALES");

    // Headings in row 5 and students from row 6 must match the ranges that finalSheetFormat styles
    // and the row 5 used for the result headings below.
    SheetGroups groups{.headingRow = 5, .firstRow = 6, .marksQualitative = false};
    switch (sheet) {
    case FinalSheet::Detailed:
    case FinalSheet::DetailedPrimary:
        book.at("B:DZ").width(4);
        detailedColumns(run, groups, primary);
        break;
    case FinalSheet::Summary: groups.cells = {yearCell(run, "PROM", mates::pro_def)}; break;
    case FinalSheet::FinalPrimary:
    case FinalSheet::Final: {
        book.at("B:DZ").width(primary ? 5 : 4);
        // Builds cells without the letter conversion of yearCell, which is not needed because this
        // sheet's groups are limited to quantitative subjects.
        const auto whole = [](const QString& heading, const GradeField& field) {
            return SheetCell{heading,
                             [&field](const Record& grade) { return std::optional<Value>{grade[field]}; },
                             "##.00", "##"};
        };
        SheetCell definitive = whole("PROM", mates::pro_def);
        definitive.bold = true;
        groups.cells = {whole("Qui1", mates::nota1), whole("Qui2", mates::nota2)};
        if (!primary)
            groups.cells.push_back(whole("SUPL", mates::suple));
        groups.cells.push_back(definitive);
        // Column B holds the behaviour letter on these sheets, so the groups start at C.
        groups.firstColumn = 3;
        // Qualitative subjects get no group here; one of them appears in the "PROYECTOS ESCOLARES"
        // column instead.
        groups.wanted = isQuantitative;
        book.at("B5").set("Comp.");
        break;
    }
    }
    const SheetPlace place = fillGroups(book, board, groups);

    const bool detailed = sheet == FinalSheet::Detailed || sheet == FinalSheet::DetailedPrimary;
    // If the groups end so that the next column is 30, a detailed sheet starts its results at 31
    // and the others at 30.
    const int results = place.nextColumn + (detailed ? 1 : 0); // a detailed sheet leaves a column empty
    if (detailed) {
        book.at(4, results).set("PROMEDIOS");
        book.at(5, results).across({"1.Qui.", "2.Qui.", "Final", "Comp."});
    } else if (sheet == FinalSheet::Summary) {
        book.at(4, results).set("PROMEDIO FINAL DE PROMOCIÓN");
        book.at(5, results).across({"NUMERO", "LETRAS", "Comp."});
    } else {
        book.at(5, results).across({"TOTAL", "PROM.", "CUAL.", "PROYECTOS ESCOLARES", "OBSERVACION"});
    }

    // Must start at the row fillGroups used and walk the students in the same order, or the
    // results would land beside another student's grades.
    int row = groups.firstRow;
    for (const BoardStudent& student : board.students) {
        const QString letter = compor(student.first[mates::num_mat]);
        // The primary flag limits the test to the recuperación mark, so on a primary sheet a
        // supletorio or remedial mark does not switch the formula.
        const std::optional<FinalAverages> averages =
            finalAverages(student, quantitative, madeUpAnExam(student, primary));
        switch (sheet) {
        case FinalSheet::Detailed:
        case FinalSheet::DetailedPrimary:
            if (averages) {
                setGrade(book.at(row, results), averages->firstQuimestre);
                setGrade(book.at(row, results + 1), averages->secondQuimestre);
                setGrade(book.at(row, results + 2), averages->final);
                book.at(row, results + 3).set(letter);
            }
            break;
        case FinalSheet::Summary:
            if (averages) {
                setGrade(book.at(row, results), averages->final);
                book.at(row, results + 1).set(averageInWords(averages->final)).leftAligned();
                book.at(row, results + 2).set(letter);
            }
            break;
        case FinalSheet::FinalPrimary:
        case FinalSheet::Final: {
            // Here the behaviour letter is written even when the averages are lacking; the other
            // sheets write it only together with them.
            book.at(row, 2).set(letter);
            if (averages) {
                setGrade(book.at(row, results), sumsOf(student).definitive);
                setGrade(book.at(row, results + 1), averages->final);
                book.at(row, results + 2).set(cuali(run.settings, averages->final));
                // A student who does not pass, or who has no averages, is left with an empty
                // observation.
                if (averages->final.passing())
                    book.at(row, results + 4).set("APROBADO");
            }
            // The loop does not stop at the first match, so with several qualitative subjects the
            // last one in the student's grades is shown.
            Record project;
            for (const Record& grade : student.grades)
                if (grade && grade[mates::cuan] == YesNoLetter::Yes)
                    project = grade;
            if (project)
                book.at(row, results + 3).set(club_(run.settings, project[mates::pro_def]));
            break;
        }
        }
        ++row;
    }

    if (finalSheet) {
        // Leaves five empty rows for signatures: with 30 students from row 6 the last row is 35
        // and the names go in row 41, with the posts in the row after.
        const int signing = place.lastRow + 6;
        const int secretary = primary ? 20 : 22; // T, V
        book.at(signing, 3).set(run.settings[it::rector].trimmed());
        book.at(signing, secretary).set(run.settings[it::secre].trimmed());
        book.at(signing + 1, 3).set(run.settings[it::rec1].trimmed());
        book.at(signing + 1, secretary).set(run.settings[it::sec1].trimmed());
    }
    return book;
}

} // namespace tavorin
