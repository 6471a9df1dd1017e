/*
 * Builds the ranking tables for best averages, best graduates and flag bearers, and the workbooks
 * for the last two. Each ranking copies students into a table in memory and writes its scores
 * there, so the students' own records are not changed. The tables are not kept in order of merit:
 * ranked and bySpecialty sort when the rows are read, both through rankedBy. flagBearersSheet must
 * get the same choice of years as the table was made with.
 */
#include "grades/calculations/rules/rankings.h"

#include "core/rules/class_lists.h"
#include "core/rules/student.h"
#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/students.h"
#include "grades/calculations/rules/calculation.h"

namespace tavorin {

using namespace estno;

Order rankedBy(const AnyField& value)
{
    // The record number settles ties: of two rows with 9.50, numbers 3 and 8, row 8 comes first. A
    // ranking's order of filling thus decides who leads among equals.
    return {descending(value), descending(SortKey{[](const Record& row) { return Value{row.number()}; }})};
}

std::vector<Record> ranked(const Table& ranking, const AnyField& value, const Condition& where)
{
    return View{ranking, where, rankedBy(value)}.records();
}

Fields mejpro::fields()
{
    // Inside this function `aprov` is the field declared in mejpro, with five decimals, and not
    // the student's field of that name.
    return {cod_ext, num_mat, apellid, nombres, curso, estno::espec, paral, aprov};
}

QString momentText(RankedMoment moment)
{
    static const QStringList texts{"1er. Quim. 1er Parcial", "1er. Quim. 2do Parcial",
                                   "1er. Quim. 3er Parcial", "2do. Quim. 1er Parcial",
                                   "2do. Quim. 2do Parcial", "2do. Quim. 3er Parcial",
                                   "1er. Quimestre",         "2do. Quimestre",
                                   "1er.+2do. Quimestre",    "Nota Definitiva (aprovechamiento)"};
    // The moments count from 1 and the list from 0, so the texts must stay in the order of
    // RankedMoment. A number outside the list gives just the two blanks.
    return "  " + texts.value(static_cast<int>(moment) - 1);
}

namespace {

// What a subject adds to the sum; nothing while its grade is missing.
Grade rankedGrade(const Record& subject, RankedMoment moment)
{
    // Buttons 1 to 6 are the partials in the order of `allPartials`: button 4, Partial21, reads
    // element 3.
    const int button = static_cast<int>(moment);
    if (button <= 6)
        return subject[mates::partial(allPartials[button - 1])];
    switch (moment) {
    case RankedMoment::First: return subject[mates::nota1];
    case RankedMoment::Second: return subject[mates::nota2];
    // Only the second quimestre is tested: 8 and 6 give 7, and 8 without a second grade adds
    // nothing.
    case RankedMoment::Both:
        return subject[mates::nota2].entered() ? mean({subject[mates::nota1], subject[mates::nota2]})
                                               : Grade{};
    default: return subject[mates::pro_def];
    }
}

} // namespace

Ranking rankBestAverages(DataFolder& folder, const QString& campus, RankedMoment moment, Progress& progress)
{
    Ranking ranking{Table::inMemory(mejpro::fields(), "g_mej_pro")};
    // Filling the table in code order means that, among equal averages, the student with the later
    // code is ranked first.
    const View students = folder.select(
        tables::G_ESTNO, enrolled() && cod_ext == campus && curso != "I1" && curso != "I2" && curso != "P1",
        {num_mat});
    for (const Record student : students)
        ranking.table.append([&](const Record& row) { row.copyFrom(student); });

    const View rows{ranking.table};
    // Components are left out so that a composite does not count again through its parts.
    const SubjectsByStudent subjects{folder.open(tables::G_MATES), rows,
                                     mates::subg != SubjectGroup::Component
                                         && mates::cuan != YesNoLetter::Yes};
    int done = 0;
    for (const Record row : rows) {
        // When the user stops the run, the averages already written stay, and `complete` tells the
        // caller that the table is only partly worked out.
        if (!progress.step(done++, rows.size(), [&] { return row[num_mat]; })) {
            ranking.complete = false;
            break;
        }
        const Subjects counted = subjects.of(row);
        // Grades of 9, 8 and a missing one make 17, divided by 3 to give 5.66667. A total of 0
        // writes no average, which also keeps a student without subjects from causing a division
        // by 0.
        Decimal total;
        for (const Record& subject : counted)
            total += rankedGrade(subject, moment).decimal();
        // Subjects without the grade stay in the count, and pull the mean down.
        if (total > Decimal{})
            row.set(mejpro::aprov, (total / Decimal{static_cast<int>(counted.size())}).rounded(5));
    }
    return ranking;
}

Fields mejba::fields()
{
    // `tot_basi` and `tot` are the decimal fields of mejba, wide enough for sums of marks, while
    // `aprov` is here the student's own field. The names shared with the student record let
    // copyFrom fill the years and the recorded shares that bestGraduateScore starts from.
    Fields all{num_mat, apellid, nombres, curso, estno::espec, paral, sexo};
    for (int grade = 2; grade <= 7; ++grade)
        all.push_back(pri_1(grade));
    all.push_back(tot_basi);
    for (int year = 1; year <= 5; ++year)
        all.push_back(nota_1(year));
    all.insert(all.end(), {aprov, pro_basi, pro_bach, pro_gra, nota6, tot, pro_basi40, pro_bach40, not_grad10,
                           not_prac10, not_def});
    return all;
}

BestGraduates rankBestGraduates(DataFolder& folder)
{
    BestGraduates best{Table::inMemory(mejba::fields(), "g_mej_ba")};
    for (const Record student :
         folder.select(tables::G_ESTNO, enrolled() && curso == "D3", {curso, paral, apellid, nombres}))
        best.table.append([&](const Record& row) { row.copyFrom(student); });

    WriteBatch batch{best.table};
    for (const Record row : View{best.table}) {
        const std::optional<BestGraduateScore> score = bestGraduateScore(row);
        if (!score) {
            // The first student still on twenty points ends the scoring, and the rows after him
            // get no score. His parallel is what the caller has to tell where it stopped.
            best.stoppedAt = row[paral];
            break;
        }
        // Empty unless all nine basic years are there; then the column is left unwritten.
        if (score->tot_basi.entered())
            row.set(mejba::tot_basi, score->tot_basi.decimal());
        row.set(pro_basi, score->pro_basi);
        row.set(pro_basi40, score->pro_basi40);
        row.set(pro_bach, score->pro_bach);
        row.set(pro_bach40, score->pro_bach40);
        row.set(not_prac10, score->not_prac10);
        row.set(not_grad10, score->not_grad10);
        row.set(mejba::tot, score->tot.decimal());
        row.set(not_def, score->not_def);
    }
    // Reached after a stop as well, so the scores of the rows before it are kept.
    batch.commit();
    return best;
}

std::vector<Record> bySpecialty(const Table& ranking, const Condition& where)
{
    Order order = rankedBy(not_def);
    // The specialty goes in front of the grade and the record number, so these two only order the
    // rows within a specialty.
    order.insert(order.begin(), descending(estno::espec));
    return View{ranking, where, order}.records();
}

std::vector<Record> bestBySpecialty(const Table& ranking, int each)
{
    std::vector<Record> best;
    QString specialty;
    int taken = 0;
    // Relies on bySpecialty keeping each specialty's rows together, since the count restarts
    // whenever the specialty changes. With `each` at 7, ten rows of one specialty give the first
    // seven, and a tie at the seventh place is cut by record number.
    for (const Record& row : bySpecialty(ranking)) {
        if (best.empty() || row[estno::espec] != specialty) {
            specialty = row[estno::espec];
            taken = 0;
        }
        if (taken++ < each)
            best.push_back(row);
    }
    return best;
}

Workbook bestGraduatesSheet(const std::vector<Record>& rows, bool apartBySpecialty)
{
    Workbook book;
    book.at("W1").across({"Basic.", "Bachi.", "Tesis", "Ineval", "Nota"});
    // These 27 headings, A to AA, must match the cells written for each row further down; a column
    // added to one needs its place in the other, and moves the coloured columns.
    book.at("A2").across({"Código", "Apellidos", "Nombres", "C-E-P", "2do.",  "3ro.",  "4to.",
                          "5to.",   "6to.",      "7mo.",    "8vo.",  "9no.",  "10mo.", "Suma",
                          "Prom.",  "1ro.",      "2do.",    "3ro.",  "Prom.", "Tesis", "Ineval",
                          "Suma",   "40%",       "40%",     "10%",   "10%",   "Defin."});
    book.at("1:2").bold().colour(palette::red);
    book.at("A:A").width(10);
    book.at("B:C").width(25);
    book.at("D:AB").width(6);
    const int lastLine = apartBySpecialty ? CellBlock::allRows : 100; // rows 3 to 100: 98 students
    // Starts at row 3 so that the two heading rows keep their red.
    for (const char* column : {"O3:O1048576", "S3:S1048576", "W3:AA1048576"})
        book.at(column).colour(palette::blue);

    // A zero is an empty cell.
    const auto value = [](const Record& row, const AnyField& field) -> Value {
        const Decimal number = row.value(field).number();
        return number == Decimal{} ? Value{} : Value{number};
    };
    int line = 3;
    QString specialty;
    for (const Record& row : rows) {
        if (line > lastLine)
            break;
        if (apartBySpecialty && line > 3 && row[estno::espec] != specialty)
            ++line;
        specialty = row[estno::espec];
        // The padding holds the place of a blank specialty, so the parallel stays fourth: "D3CA"
        // and "D3 A".
        std::vector<Value> cells{row[num_mat], row[apellid], row[nombres],
                                 row[curso] + row[estno::espec].leftJustified(1) + row[paral]};
        for (int grade = 2; grade <= 7; ++grade)
            cells.push_back(value(row, pri_1(grade)));
        for (int year = 1; year <= 3; ++year)
            cells.push_back(value(row, nota_1(year)));
        // Columns N to AA. The thesis share comes before the exam share here, as in the headings,
        // though the table holds them the other way round.
        for (const AnyField& field : std::vector<AnyField>{
                 mejba::tot_basi, pro_basi, nota_1(4), nota_1(5), aprov, pro_bach, nota6, pro_gra, mejba::tot,
                 pro_basi40, pro_bach40, not_prac10, not_grad10, not_def})
            cells.push_back(value(row, field));
        book.at(line++, 1).across(cells);
    }
    return book;
}

Fields gabande::fields(FlagBearerYears years, int decimals)
{
    // The sum has to stay the last field, because rankFlagBearers finds it by that position.
    Fields all{num_mat, apellid, nombres, curso, estno::espec, paral, sexo};
    for (const AnyField& year : flagBearerYears(years))
        all.push_back(year);
    // The sum takes the name of the thesis mark, which the ranking does not use; it has room for
    // any sum at any number of decimals.
    all.push_back(DecimalField{"nota6", 16, decimals});
    return all;
}

Table rankFlagBearers(DataFolder& folder, FlagBearerYears years, const QString& campus, int decimals)
{
    const Fields fields = gabande::fields(years, decimals);
    const Table ranking = Table::inMemory(fields, "g_abande");
    const Condition chosen = campus.trimmed().isEmpty() ? Condition{} : Condition{cod_ext == campus};
    for (const Record student : folder.select(tables::G_ESTNO, enrolled() && curso == "D3" && chosen))
        ranking.append([&](const Record& row) {
            // Leaves the last field out of the copy: in the student's record `nota6` is the thesis
            // mark, not the sum.
            row.copyFrom(student, Fields(fields.begin(), fields.end() - 1));
            row.setValue(fields.back(), flagBearerSum(student, years, decimals));
        });
    return ranking;
}

Workbook flagBearersSheet(const Settings& settings, const Table& ranking, FlagBearerYears years)
{
    const bool fromSecond = years == FlagBearerYears::FromSecond;
    // Reads the year columns by these fields, so `years` must be the choice the ranking was built
    // with.
    const std::vector<AnyField> averages = flagBearerYears(years);
    Workbook book;
    book.at("A:A").width(7);
    book.at("C:C").width(35);
    book.at("D:Z").width(7);
    book.at("1:3").height(25);
    book.at("1:1").font("Arial").size(12);
    book.at("1:4").bold();
    book.at("3:100").size(10);
    book.at("A1").set(settings[it::nombre]);
    book.at("A2").set("Año Lectivo: " + settings[it::anolec] + QString(10, u' ') + settings[it::seccion]);
    QStringList headings{"Nro.", "Num_mat", "Apellidos / Nombres"};
    headings << (fromSecond ? QStringList{"2do.", "3ro.", "4to.", "5to.", "6to.", "7mo."} : QStringList{})
             << QStringList{"8vo.", "9no.", "10mo.", "1ro.",
                            "2do.", "Suma", "Prom.", fromSecond ? "Paral" : "Paralelo"};
    book.at("A4").across(std::vector<Value>{headings.begin(), headings.end()});

    // Looked up by name because its decimals vary from table to table. The result is used
    // unchecked, so the table must have been made from gabande::fields.
    const AnyField sum = *ranking.field(u"nota6");
    int line = 5;
    int place = 1;
    // Equal sums still get successive places, in the order that rankedBy gives them.
    for (const Record& row : ranked(ranking, sum)) {
        std::vector<Value> cells{place++, row[num_mat], fullName(row)};
        for (const AnyField& year : averages)
            cells.push_back(row.value(year).number());
        const Decimal total = row.value(sum).number();
        // The mean is shown whole: neither cut nor rounded.
        cells.push_back(total);
        // Divides the already rounded sum by the number of year columns, 5 or 11: 47.3 over five
        // years shows 9.46.
        cells.push_back(total / Decimal{static_cast<int>(averages.size())});
        cells.push_back(row[paral]);
        book.at(line++, 1).across(cells);
    }
    return book;
}

} // namespace tavorin
