/*
 * Selects the students of a class, keeps their earlier averages and ratings up to date, and lays
 * them out in four workbooks. The conversions and the import write straight into the listed
 * student records; the workbook functions only read them. The workbooks share their building
 * pieces: yearsOf gathers grades, cutMean averages them, and blocks of cells are joined into one
 * row per student. Cells are placed by position alone, so a heading, its column width and its
 * value must be moved together.
 */
#include "documents/rules/earlier_averages.h"

#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/students.h"
#include "grades/calculations/rules/graduation_scores.h"
#include "platform/tables/change_each.h"

namespace tavorin {

using namespace estno;

// The header's extern declaration gives this constant external linkage, which a const at namespace
// level would otherwise lack. The last entry stands for a student who did not complete the
// programme.
const QStringList participationFields{
    "Animación a la Lectura",
    "Apoyo al Proceso de Alfabetización",
    "Educación Ambiental y Reforestación",
    "Educación en Ciudadanía, Derechos Humanos y Buen Vivir",
    "Educación en Cultura Tributaria",
    "Educación en Gestión de Riesgos",
    "Educación en Orden y Seguridad Ciudadana",
    "Educación para la Salud",
    "Educación para la Seguridad Vial y Tránsito",
    "Educación para la Sexualidad",
    "Educación Preventiva contra el uso indebido de alcohol, tabaco y otras drogas",
    "Periodismo Comunitario",
    "Educación a través de la actividad física y alto rendimiento deportivo",
    "No cumplió"};

Condition earlierAveragesClass(const Run& run, const QString& cu_aux, const QString& pa_aux,
                               BlankParallel blank)
{
    // The trimming lets a parallel of spaces count as blank when students without one are wanted.
    const Condition course = blank == BlankParallel::WholeCourse ? inCourseOrClass(cu_aux, pa_aux)
                                                                 : inClass(cu_aux, pa_aux.trimmed());
    return enrolled() && inCampus(run) && course;
}

Order byCourseParallelAndSurname()
{
    return {curso, paral, apellid};
}

void convertToTenPoints(const View& list, const AnyField& recorded, const AnyField& onTen)
{
    changeEach(list, [&](const Record& student) {
        // The recorded average is only read, so a second run gives the same result as long as the
        // two fields differ.
        student.setValue(onTen, tenPoint(Grade{student.value(recorded).number()}));
    });
}

// The ratings stand in the order of their numbers, from 10 down.
void ratingFromNumber(const Record& student)
{
    // Only whole numbers from 7 to 10 have words: 9.00 gives index 10 - 9 = 1, "MUY BUENA", while
    // 9.50 or 6.00 leaves the words as they were.
    const Grade rating = student[pro_pri];
    if (rating.hundredths() % 100 == 0 && rating >= 7_grade && rating <= 10_grade)
        student.set(pro_primar, primaryRatings[10 - rating.whole()]);
}

void numberFromRating(const Record& student)
{
    // The reverse of the index above: "REGULAR" stands at 3 and gives 10 - 3 = 7. Words not in the
    // list give -1 and leave the number alone.
    if (const auto place = primaryRatings.indexOf(student[pro_primar]); place >= 0)
        student.set(pro_pri, Grade{Decimal{10 - place}});
}

namespace {

// The year of the earlier record's course, B1 to D2.
int yearOf(const QString& course)
{
    // indexOf gives -1 for other courses, so they become year 0, which the import skips; "B3"
    // becomes 3 and "D1" becomes 4.
    static const QStringList courses{"B1", "B2", "B3", "D1", "D2"};
    return static_cast<int>(courses.indexOf(course)) + 1;
}

} // namespace

QString importQuestion(const Record& student, const Record& earlier)
{
    const QString course = earlier[curso];
    // The name comes from the current record, the course and average from the earlier one, so the
    // question shows what a yes would store.
    return student[apellid].leftJustified(apellid.width) + student[nombres] + '\n'
           + (course.startsWith(u'B') ? "Grado: " : "Curso: ") + course + earlier[paral] + '\n'
           + "Nota: " + earlier[aprov].decimal().toString(2);
}

void importEarlierAverages(const View& list, const Table& earlier,
                           const std::function<bool(const QString&)>& confirm)
{
    // Ordered by student code because find looks its key up in that order.
    const View byCode{earlier, {}, {num_mat}};
    for (const Record student : list) {
        const Record before = byCode.find({student[num_mat]});
        // The year is worked out only for a record that was found, and the test below rejects a
        // missing one before reading its fields.
        const int year = before ? yearOf(before[curso]) : 0;
        if (!before || !before[aprov].entered() || before[apellid] != student[apellid] || year == 0)
            continue;
        // An earlier record of "B3" with 8.50 goes into nota(3). The comparison comes first, so an
        // average already equal raises no question, while a yes overwrites a different one.
        if (student[nota(year)] != before[aprov] && confirm(importQuestion(student, before)))
            student.set(nota(year), before[aprov]);
    }
}

namespace {

Value number(Grade grade)
{
    return grade.decimal();
}

Decimal total(const std::vector<Grade>& grades)
{
    Decimal all;
    for (const Grade grade : grades)
        all += grade.decimal();
    return all;
}

Decimal cutMean(const std::vector<Grade>& grades)
{
    // A missing grade still counts in the divisor: 8.00, 9.00 and a missing one are divided by 3.
    // The list must not be empty; the callers here pass three grades or more.
    return Truncar(total(grades) / Decimal{static_cast<int>(grades.size())}, 2);
}

std::vector<Grade> yearsOf(const Record& student, int firstPrimary, int lastSecondary)
{
    std::vector<Grade> years;
    // A start of 8 skips this loop, so (8, 5) gives the five nota years alone, while (2, 5) gives
    // six primary years and those five, eleven in all.
    for (int grade = firstPrimary; grade <= 7; ++grade)
        years.push_back(student[pri(grade)]);
    for (int year = 1; year <= lastSecondary; ++year)
        years.push_back(student[nota(year)]);
    return years;
}

QString classLine(const Settings& settings, const View& list)
{
    // The heading names the class of the first student, so it depends on the order of the list.
    const Record first = list.at(0);
    return niv_(settings, first[curso]) + "Paralelo:" + first[paral];
}

void writeTitles(Workbook& book, const Settings& settings, const View& list)
{
    book.at("A1").set(settings[it::nombre]);
    book.at("A2").set("Año Lectivo: " + settings[it::anolec] + QString(10, u' ') + settings[it::seccion]);
    book.at("A3").set(classLine(settings, list));
}

void writeHeadings(Workbook& book, int row, const QStringList& headings)
{
    std::vector<Value> values{headings.begin(), headings.end()};
    book.at(row, 1).across(values);
}

void setWidths(Workbook& book, const std::vector<std::pair<QString, int>>& widths)
{
    for (const auto& [columns, characters] : widths)
        book.at(columns).width(characters);
}

std::vector<Value> numbers(const std::vector<Grade>& grades)
{
    std::vector<Value> values;
    for (const Grade grade : grades)
        values.push_back(number(grade));
    return values;
}

std::vector<Value> operator+(std::vector<Value> left, const std::vector<Value>& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// The entry sheet and the participation sheet share their head: the class in A3, headings in row 12.
void writeSheetHead(Workbook& book, const Settings& settings, const View& list, const QStringList& headings)
{
    book.at("A3").set(classLine(settings, list));
    writeHeadings(book, 12, headings);
    book.at("1:100").font("Arial Narrow");
    book.at("1:12").bold();
}

} // namespace

Workbook averagesFromSecondGrade(const Settings& settings, const View& list)
{
    Workbook book;
    writeTitles(book, settings, list);
    writeHeadings(book, 4,
                  {"Cedula", "Num_mat", "Apellidos / Nombres", "2do.", "3ro.", "4to.", "5to.", "6to.", "7mo.",
                   "8vo.", "9no.", "10mo.", "1ro.", "2do.", "Suma", "Prom.", "Inv/Pra", "Alfa.", "Campo"});
    book.at("1:4").bold();
    setWidths(book, {{"C:C", 35}, {"D:Z", 7}});
    int row = 5;
    for (const Record student : list) {
        const auto years = yearsOf(student, 2, 5);
        // Three cells, eleven years and five results fill the nineteen headings, A to S.
        book.at(row++, 1).across(std::vector<Value>{student[cedula], student[num_mat], fullName(student)}
                                 + numbers(years)
                                 + std::vector<Value>{total(years), cutMean(years), number(student[nota6]),
                                                      number(student[nota7]), number(student[nota8])});
    }
    return book;
}

Workbook averagesFromEighthGrade(const Settings& settings, const View& list)
{
    Workbook book;
    writeTitles(book, settings, list);
    writeHeadings(book, 4,
                  {"Num_mat", "Apellidos / Nombres", "8vo.", "9no.", "10mo.", "1ro.", "2do.", "Suma", "Prom.",
                   "Tesis", "Alfa.", "Campo", "Ineval"});
    book.at("1:4").bold();
    setWidths(book, {{"B:B", 35}, {"C:N", 7}});
    int row = 5;
    for (const Record student : list) {
        const auto years = yearsOf(student, 8, 5);
        // Two cells, five years and six results match the thirteen headings.
        book.at(row++, 1).across(std::vector<Value>{student[num_mat], fullName(student)} + numbers(years)
                                 + std::vector<Value>{total(years), cutMean(years), number(student[nota6]),
                                                      number(student[nota7]), number(student[nota8]),
                                                      number(student[pro_gra])});
    }
    return book;
}

// Its averages take the years as recorded and divide by their count, a missing year included.
Workbook entrySheet(const Settings& settings, const View& list)
{
    Workbook book;
    writeSheetHead(book, settings, list, {"Nº",           "Apellidos / Nombres",
                                          "Nº de Ident.", "2º",
                                          "3º",           "4º",
                                          "5º",           "6º",
                                          "7º",           "8º",
                                          "9º",           "10º",
                                          "Prom.",        "Certificado",
                                          "8º",           "9º",
                                          "10º",          "Prom.",
                                          "1º",           "2º",
                                          "3º",           "Prom.",
                                          "Mono.",        "PARTICIPACION ESTUDIANTIL"});
    setWidths(book, {{"A:A", 4}, {"B:B", 38}, {"C:C", 10}, {"D:M", 5}, {"N:N", 13}, {"O:W", 5}, {"X:X", 50}});
    int row = 13;
    int place = 1;
    for (const Record student : list) {
        std::vector<Value> primary;
        // An empty Value keeps a missing primary year blank on the sheet, although the average
        // still counts it.
        for (int grade = 2; grade <= 7; ++grade)
            primary.push_back(student[pri(grade)].entered() ? number(student[pri(grade)]) : Value{});
        const std::vector<Grade> lower{student[nota(1)], student[nota(2)], student[nota(3)]};
        // The third year is the student's current aprov, since nota6 and the fields after it hold
        // other marks.
        const std::vector<Grade> upper{student[nota(4)], student[nota(5)], student[aprov]};
        // The certificate weighs as much as one lower year: 9.00, 8.00, 8.50 and 8.50 make 34 / 4
        // = 8.50. The average uses the number in pro_pri while the sheet prints the words in
        // pro_primar, so the two must agree.
        std::vector<Grade> certificate{student[pro_pri]};
        certificate.insert(certificate.end(), lower.begin(), lower.end());
        // The lower years appear twice: after the primary ones for the nine-year average, and
        // again beside the certificate for its average of four.
        book.at(row++, 1).across(
            std::vector<Value>{place++, fullName(student), student[cedula]} + primary + numbers(lower)
            + std::vector<Value>{cutMean(yearsOf(student, 2, 3)), student[pro_primar]} + numbers(lower)
            + std::vector<Value>{cutMean(certificate)} + numbers(upper)
            + std::vector<Value>{cutMean(upper), number(student[nota6]), student[campo_a]});
    }
    return book;
}

Workbook participationSheet(const Settings& settings, const View& list)
{
    Workbook book;
    writeSheetHead(book, settings, list,
                   {"Nº", "Apellidos / Nombres", "Nº de Ident.", "Tesis", "Alfa.", "Campo", "Ineval",
                    "PARTICIPACION ESTUDIANTIL"});
    setWidths(book, {{"A:A", 4}, {"B:B", 38}, {"C:C", 10}, {"D:G", 6}, {"H:H", 50}});
    int row = 13;
    int place = 1;
    for (const Record student : list)
        book.at(row++, 1).across({place++, fullName(student), student[cedula], number(student[nota6]),
                                  number(student[nota7]), number(student[nota8]), number(student[pro_gra]),
                                  student[campo_a]});
    return book;
}

} // namespace tavorin
