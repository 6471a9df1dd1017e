/*
 * Takes the last course through graduation: shares and grades are calculated on the student
 * records, graded students are copied to a roll, and the roll's act data is written back to them.
 * The shares must be calculated before the grades, and rollOf leaves out a student whose grade is
 * still missing. The roll is a separate table, so numbering or editing it changes no student until
 * writeBackToStudents runs. Council keeps the signatories in a memory file, with the settings as
 * fallback, and graduatesSummary reads the finished marks into a workbook.
 */
#include "documents/rules/graduation.h"

#include "core/rules/class_lists.h"
#include "core/rules/number_words.h"
#include "core/rules/student.h"
#include "core/rules/tables/students.h"
#include "grades/calculations/rules/graduation_scores.h"
#include "platform/base/dates.h"
#include "platform/tables/change_each.h"
#include "platform/tables/memory_file.h"

#include <QFile>

namespace tavorin {

Fields nogra::fields()
{
    return {cod_ext, n_acta, num_mat, apellid, nombres, curso,   espec,
            paral,   cep,    sexo,    fec_gra, cedula,  not_def, nota_l};
}

Condition graduating()
{
    return enrolled() && estno::curso == "D3";
}

std::vector<Record> classByClass(const View& list)
{
    std::vector<Record> students = list.records();
    const auto classOf = [](const Record& student) {
        // The padding keeps a blank specialty one character wide: parallel A without a specialty
        // gives "D3 A", which cannot be mistaken for specialty A without a parallel, "D3A".
        return student[estno::curso] + student[estno::espec].leftJustified(1) + student[estno::paral];
    };
    // Must be stable: an ordinary sort could shuffle students whose class key is equal.
    std::ranges::stable_sort(students, std::less{}, classOf);
    return students;
}

void calculateShares(const View& list)
{
    changeEach(list, calculateGraduationShares);
}

void calculateGraduationGrades(const View& list)
{
    // graduationGrade works from the shares held in the record, so calculateShares must have run
    // since the marks last changed.
    changeEach(list, [](const Record& student) { student.set(estno::not_def, graduationGrade(student)); });
}

namespace {

QString memberName(int member, bool title)
{
    // The fixed "0" suits one-digit members: 6 gives "miem06", and "miem06v" for the title. After
    // a change here, files saved under these names would no longer be read.
    return "miem0" + QString::number(member) + (title ? "v" : "");
}

} // namespace

void Council::fillFromSettings(const Settings& settings)
{
    const auto fill = [](QString& held, const QString& setting) {
        // Spaces count as empty, and a name already held is left alone.
        if (held.trimmed().isEmpty())
            held = setting;
    };
    fill(names[0], settings[it::rector]);
    fill(titles[0], settings[it::rec1]);
    fill(names[5], settings[it::secre]);
    fill(titles[5], settings[it::sec1]);
}

std::pair<Council, bool> Council::load(const QString& folder, const Settings& settings)
{
    Council council;
    // The settings go in first so that a name the file lacks keeps its fallback; a name the file
    // does hold replaces it, even when blank.
    council.fillFromSettings(settings);
    const QString path = folder + '/' + fileName;
    if (!QFile::exists(path))
        return {council, false};
    const MemoryFile file = MemoryFile::load(path);
    const auto restore = [&](const QString& name, QString& held) {
        if (const auto value = file.find(name))
            held = value->text();
    };
    for (int member = 1; member <= 6; ++member) {
        restore(memberName(member, false), council.names[member - 1]);
        restore(memberName(member, true), council.titles[member - 1]);
    }
    restore("miembros", council.miembros);
    return {council, true};
}

void Council::save(const QString& folder) const
{
    MemoryFile file;
    // Going through named() keeps the saved names the same as those that load restores.
    for (const auto& [name, value] : named())
        file.set(name, value);
    file.save(folder + '/' + fileName);
}

std::vector<std::pair<QString, QString>> Council::named() const
{
    std::vector<std::pair<QString, QString>> all;
    for (int member = 1; member <= 6; ++member) {
        all.emplace_back(memberName(member, false), names[member - 1]);
        all.emplace_back(memberName(member, true), titles[member - 1]);
    }
    all.emplace_back("miembros", miembros);
    return all;
}

QString placeAndDate(const Settings& settings, QDate today)
{
    return "En el cantón " + settings[it::ciudad].trimmed() + " Provincia de " + settings[it::prov].trimmed()
           + " el " + longDate(today);
}

Table rollOf(const View& list)
{
    const Table roll = Table::inMemory(nogra::fields(), "g_no_gra");
    for (const Record student : list)
        if (student[estno::not_def].entered())
            roll.append([&](const Record& row) {
                // The two roll fields not listed are filled elsewhere: cep just below, nota_l by
                // writeGradeInWords.
                row.copyFrom(student, {nogra::cod_ext, nogra::n_acta, nogra::num_mat, nogra::apellid,
                                       nogra::nombres, nogra::curso, nogra::espec, nogra::paral, nogra::sexo,
                                       nogra::fec_gra, nogra::cedula, nogra::not_def});
                // Course "D3" with no specialty and parallel A gives "D3 A", filling the field's
                // width of 4 with each part in its place.
                row.set(nogra::cep, student[estno::curso] + student[estno::espec].leftJustified(1)
                                        + student[estno::paral].leftJustified(1));
            });
    return roll;
}

QString actNumber(int number)
{
    // Padding never cuts: 7 gives "007" and 1000 stays "1000".
    return QString::number(number).rightJustified(3, u'0');
}

void numberActs(const View& roll, int first)
{
    int next = first;
    // The numbers follow the view's order, so it must be sorted beforehand: with `first` at 15 the
    // rows get "015", "016" and so on.
    changeEach(roll, [&](const Record& row) { row.set(nogra::n_acta, actNumber(next++)); });
}

void writeGradeInWords(const Record& row)
{
    // A row with no grade, or one of 11 or more, keeps whatever words it had.
    if (const Grade grade = row[nogra::not_def]; grade.entered() && grade < 11_grade)
        row.set(nogra::nota_l, NtoL(grade).trimmed().toUpper());
}

void writeBackToStudents(const View& roll, const View& students)
{
    // The search covers the whole table, since it needs the order by code; rowOf then limits the
    // changes to the students in the caller's list.
    const View byCode{students.table(), {}, {estno::num_mat}};
    WriteBatch batch{students.table()};
    for (const Record row : roll) {
        // A blank code is not looked up, as it could find a student whose code is blank too.
        const Record student = row[nogra::num_mat].isEmpty() ? Record{} : byCode.find({row[nogra::num_mat]});
        if (!student || students.rowOf(student) < 0)
            continue;
        // The roll wins: its values replace the student's, blank ones included.
        student.set(estno::n_acta, row[nogra::n_acta]);
        student.set(estno::fec_gra, row[nogra::fec_gra]);
        student.set(estno::cedula, row[nogra::cedula]);
    }
    batch.commit();
}

namespace {

using namespace estno;

// A share of 0 shows as an empty cell.
QString shown(Grade grade, const QString& format)
{
    // In a number format "#" prints nothing for zero, where "0.00" would print 0.00.
    return grade.entered() ? format : "#";
}

} // namespace

Workbook graduatesSummary(const Settings& settings, const QString& campusName, const View& list, Summary form)
{
    const bool isLong = form == Summary::Long;
    Workbook book;
    book.at("A1").set(settings[it::nombre]);
    book.at("A2").set(campusName);
    book.at("A3").set("NOMINA DE GRADUADOS Año Lectivo: " + settings[it::anolec]);
    book.at("A4").across({"Es-Pa", "Cedula", "APELLIDOS/NOMBRES"});
    if (isLong) {
        for (const auto& [cell, heading] :
             std::vector<std::pair<const char*, const char*>>{{"D4", "Promedios Básica"},
                                                              {"I4", "Promedios Bachillerato"},
                                                              {"N4", "Nota Tesis"},
                                                              {"P4", "Nota Ineval"},
                                                              {"R4", "Nota"}})
            book.at(cell).set(heading);
        // Fifteen headings from D to R, in the same order as the long list of values below; the
        // two must change together.
        book.at("D5").across({"8vo.", "9no.", "10mo.", "Prom.", "40%", "1er.", "2do.", "3er.", "Prom.", "40%",
                              "Tesis", "10%", "Ineval", "10%", "Def."});
    } else {
        book.at("D4").across({"P.Basi.", "P.Bach.", "Tesis", "Ineval", "Nota"});
        book.at("D5").across({"40%", "40%", "10%", "10%", "Def."});
    }
    book.at("1:4").bold();
    book.at("A1").font("Arial").size(12);
    book.at("5:500").size(10);
    book.at("1:1").height(25);
    book.at("2:3").height(20);
    book.at("4:4").height(30);
    book.at("5:5").height(15);
    book.at("A:A").width(5);
    book.at("C:C").width(38);
    book.at("D:T").width(5);
    // In the long form these columns hold the four shares, and R the final grade.
    for (const char* column : {"H:H", "M:M", "O:O", "Q:Q"})
        book.at(column).bold().colour(palette::blue);
    book.at("R:R").bold().colour(palette::red);
    book.at(isLong ? "A4:S5" : "A4:H5").fill(palette::darkYellow);

    int row = 6;
    Record previous;
    for (const Record student : list) {
        const auto placement = [](const Record& one) { return one[curso] + one[espec] + one[paral]; };
        // The empty first `previous` prevents a gap before the first student. After three students
        // in rows 6 to 8, another class starts in row 10. The list must come grouped by class, or
        // each change of placement adds a gap.
        if (previous && placement(previous) != placement(student))
            ++row;
        previous = student;
        book.at(row, 1).across({student[espec] + '-' + student[paral], student[cedula], fullName(student)});
        // The flag marks the values that get a number format: the shares and the final grade.
        const std::vector<std::pair<Grade, bool>> values =
            isLong ? std::vector<std::pair<Grade, bool>>{{student[nota(1)], false},
                                                         {student[nota(2)], false},
                                                         {student[nota(3)], false},
                                                         {student[pro_basi], false},
                                                         {student[pro_basi40], true},
                                                         {student[nota(4)], false},
                                                         {student[nota(5)], false},
                                                         {student[aprov], false},
                                                         {student[pro_bach], false},
                                                         {student[pro_bach40], true},
                                                         {student[nota6], false},
                                                         {student[not_prac10], true},
                                                         {student[pro_gra], false},
                                                         {student[not_grad10], true},
                                                         {student[not_def], true}}
                   : std::vector<std::pair<Grade, bool>>{{student[pro_basi40], true},
                                                         {student[pro_bach40], true},
                                                         {student[not_prac10], true},
                                                         {student[not_grad10], true},
                                                         {student[not_def], true}};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto& [grade, formatted] = values[i];
            const auto cell = book.at(row, 4 + static_cast<int>(i)).set(grade.decimal());
            // The final grade is last in both forms, which is how it gets "#0.00". Unflagged marks
            // do not pass through shown(), so a missing one is not blanked by its format.
            if (formatted)
                cell.format(shown(grade, i + 1 == values.size() ? "#0.00" : "0.00"));
        }
        ++row;
    }
    return book;
}

} // namespace tavorin
