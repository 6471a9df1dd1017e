/*
 * Prepares and draws the sheet of a class's averages for one partial or a whole quimestre.
 * averagesBoard gives the request for the board, and averagesSheet turns the finished board into a
 * workbook: a row per student, the mean of each subject, then the students in each performance
 * band. The period picks both the grade and the title. Means are written as formulas, while band
 * counts and percentages are computed here and written as values.
 */
#include "listings/rules/averages_board.h"

#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/student.h"
#include "core/rules/tables/grade_records.h"
#include "listings/rules/board_sheets.h"

namespace tavorin {

const GradeField& averagedGrade(Period period)
{
    return period.isExam() ? mates::quimestreGrade(period.quimestre) : mates::partial(period);
}

QString averagesTitle(Period period)
{
    const QString ofQuimestre = quimestreCaption(period.quimestre);
    return period.isExam() ? ofQuimestre : ofQuimestre + u' ' + periodCaption(period);
}

// The lines come from grade records, since ofStudents stays false, so an enrolled student with no
// record gets no row.
BoardRequest averagesBoard(const QString& curso, const QString& paral)
{
    return {.curso = curso, .paral = paral, .subjects = BoardSubjects::Promotion, .order = byName()};
}

// Two bands that share a limit both take the grade on it, and a grade in a gap between bands gives
// an empty result.
std::vector<int> bandsOf(const PerformanceBands& bands, Grade grade)
{
    std::vector<int> found;
    for (int band = 0; band < std::ssize(bands.bands); ++band)
        if (bands.bands[band].from <= grade && grade <= bands.bands[band].to)
            found.push_back(band);
    return found;
}

QString bandLabel(const PerformanceBands::Band& band)
{
    return band.label.trimmed() + " (" + band.from.decimal().toString() + " - " + band.to.decimal().toString()
           + ')';
}

int basicSubjects(const QString& curso)
{
    if (curso == u"P2" || curso == u"P3")
        return 3;
    if (QStringList{"P4", "P5", "P6", "P7", "B1", "B2", "B3"}.contains(curso))
        return 4;
    return 0;
}

// The board must hold at least one student: the heading reads the first one, and the percentages
// divide by their number.
Workbook averagesSheet(const Run& run, const ClassBoard& board, Period period, const PerformanceBands& bands)
{
    const int subjects = board.count();
    const int basics = basicSubjects(board.curso);
    // The basic subjects' mean stands right after them, and moves what follows one column on.
    const auto columnOf = [basics](int position) {
        // With three basics and five subjects, positions 0 to 4 go to columns 3, 4, 5, 7 and 8,
        // which leaves 6 for the basics' mean.
        return 3 + position + (basics > 0 && position >= basics ? 1 : 0);
    };
    const int basicsColumn = 3 + basics;
    // In that example the general mean goes to column 9. With four basics but only three subjects
    // on the board, the second term wins and gives 8, clear of the basics' mean in 7.
    const int generalColumn = std::max(columnOf(subjects - 1) + 1, basics > 0 ? basicsColumn + 1 : 0);
    const int lastColumn = std::max(generalColumn, 26);
    const auto cell = [](int row, int column) { return columnName(column) + QString::number(row); };

    Workbook book;
    book.at("1:1").height(25).font("Arial").size(12);
    book.at("2:3").height(20);
    book.at("4:4").height(90);
    book.at("5:5").height(10);
    book.at("A:A").width(5);
    book.at("B:B").width(35);
    book.at(1, 3, 1, lastColumn).width(5);
    book.at("1:4").bold();
    book.at("6:100").size(9);
    book.at(4, 3, 4, lastColumn).size(8);
    book.at(4, 1, 4, lastColumn).colour(palette::teal);

    const int yearColumn = basics == 3 ? 7 : 6; // F, unless the basic subjects' mean stands there
    book.at("A1").set(run.settings[it::nombre]);
    book.at("A2").set(run.campus.nom_ext);
    book.at(2, yearColumn).set("Año Lectivo: " + run.settings[it::anolec]);
    const Record first = board.students.front().first;
    book.at("A3").set(niv_(run.settings, first[mates::curso]).trimmed()
                      + "  Paralelo: " + first[mates::paral]);
    book.at(3, yearColumn).set(averagesTitle(period));
    book.at("B4").set("APELLIDOS/NOMBRES").centred();

    for (int position = 0; position < subjects; ++position) {
        const Record subject = board.subjects[static_cast<std::size_t>(position)];
        const QString mark = subject[mater::cuan] == YesNoLetter::Yes ? "(*) " : "";
        book.at(4, columnOf(position))
            .set(mark + capitalised(subject[mater::nom_mat].trimmed()))
            .wrapped()
            .turned();
    }
    book.at(4, generalColumn).set("PROMEDIO GENERAL").turned().colour(palette::red);

    // One tally per subject and band. bandsOf yields positions in bands.bands, so that list must
    // have five entries, which the loop that prints the tallies also relies on.
    std::vector<std::array<int, 5>> counts(static_cast<std::size_t>(subjects), std::array<int, 5>{});
    int row = 6;
    for (const BoardStudent& student : board.students) {
        book.at(row, 1).set(row - 5);
        book.at(row, 2).set(fullName(student.first));
        QStringList cells;
        for (int position = 0; position < subjects; ++position) {
            const Record grade = student[ClassBoard::firstGroup + position];
            // A student without a record for the subject gets a default Grade, which is still
            // checked against the bands and counted where one holds it.
            const Grade value = grade ? grade[averagedGrade(period)] : Grade{};
            setGrade(book.at(row, columnOf(position)), value);
            cells << cell(row, columnOf(position));
            for (const int band : bandsOf(bands, value))
                ++counts[static_cast<std::size_t>(position)][static_cast<std::size_t>(band)];
        }
        // The cells are listed one by one because a range could take in the basics' mean that
        // stands among them.
        book.at(row, generalColumn).formula("=AVERAGE(" + cells.join(u',') + ')').format("##.000").bold();
        ++row;
    }

    // With 30 students the rows are 6 to 35 and this one is 36; the counts follow in 37 to 41 and
    // the percentages in 43 to 47.
    const int last = row; // L
    book.at(last, 2).set("PROMEDIO POR MATERIA").rightAligned().colour(palette::red);
    for (int position = 0; position < subjects; ++position) {
        const QString column = columnName(columnOf(position));
        book.at(last, columnOf(position))
            .formula("=AVERAGE(" + column + "6:" + column + QString::number(last - 1) + ')')
            .format("##.000");
    }
    book.at(last, 2, last, lastColumn).bold();

    const int students = static_cast<int>(board.students.size());
    for (int band = 0; band < 5; ++band) {
        const QString label = bandLabel(bands.bands[static_cast<std::size_t>(band)]);
        book.at(last + 1 + band, 2).set(label + " Nro.");
        book.at(last + 7 + band, 2).set(label + " en %");
        for (int position = 0; position < subjects; ++position) {
            const int count = counts[static_cast<std::size_t>(position)][static_cast<std::size_t>(band)];
            book.at(last + 1 + band, columnOf(position)).set(count);
            // Multiplying first keeps the fraction: 7 of 30 students is 700 / 30, rounded to
            // 23.33.
            book.at(last + 7 + band, columnOf(position))
                .set((Decimal{count * 100} / Decimal{students}).rounded(2));
        }
    }

    if (basics > 0) {
        const QString firstBasic = columnName(3);
        const QString lastBasic = columnName(2 + basics);
        book.at(4, basicsColumn).set("PROMEDIO BÁSICAS").colour(palette::red);
        // The loop includes the row of subject means, where the cell averages the means of the
        // basic subjects. With three basics, row 6 gets =AVERAGE(C6:E6).
        for (int at = 6; at <= last; ++at)
            book.at(at, basicsColumn)
                .formula("=AVERAGE(" + firstBasic + QString::number(at) + ':' + lastBasic
                         + QString::number(at) + ')')
                .format("##.000");
        book.at(1, basicsColumn, CellBlock::allRows, basicsColumn).bold();
    }
    book.at(4, 3, 100, lastColumn).centred();
    return book;
}

} // namespace tavorin
