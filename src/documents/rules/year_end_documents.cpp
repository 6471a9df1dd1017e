/*
 * Builds the subject rows that year-end documents print, selects students by how they passed, and
 * fills the workbook of annual results. promotionResults and gradeSheetResults share one path:
 * gather makes a row for each subject of the student's course, copies in the grade record if there
 * is one, and hands that row to a callback, which has judge write the result and then updates the
 * student's outcome. The rows live in an in-memory table, so setting their fields leaves the
 * stored grades as they are.
 */
#include "documents/rules/year_end_documents.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/grading.h"
#include "core/rules/procedures.h"
#include "core/rules/student.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/grade_records.h"
#include "students/rules/student_edits.h"

namespace tavorin {
namespace {

// A row of SubjectResults.
namespace result {

constexpr TextField cod_mat = resized(mater::cod_mat, 5);
constexpr IntField hora_t{"hora_t", 4};
constexpr DecimalField hora10{"hora10", 6, 1};
constexpr IntField f_ju{"f_ju", 4};
constexpr IntField f_in{"f_in", 4};
constexpr TextField ap_re{"ap_re", 10};
constexpr GradeField pr_fin{"pr_fin"};
constexpr TextField curso2{"curso2", 50};
constexpr TextField compor1{"compor1", 20};
constexpr TextField promo{"promo", 2};

Fields ofStudent()
{
    using namespace estno;
    return {num_mat, apellid, nombres, sexo, curso, estno::espec, paral, compor};
}

Fields ofSubject()
{
    return {cod_mat, mater::orden, mater::nom_mat, mater::area, mater::cuan};
}

Fields ofGrades()
{
    using namespace mates;
    return {nota1, nota2, pro_not, pro_def, pro_not_c, suple, remedial, gracia, comp0};
}

Fields fields()
{
    Fields all{espec::descrip, hora_t, hora10, f_ju,    f_in,         ap_re,
               pr_fin,         curso2, promo,  compor1, estno::comp1, estno::comp2};
    // gather and takeGrades copy with these same three lists, so a field added to one of them is
    // both created in the table and filled.
    for (const Fields& copied : {ofStudent(), ofSubject(), ofGrades()})
        all.insert(all.end(), copied.begin(), copied.end());
    return all;
}

} // namespace result

void takeGrades(const Record& row, const Record& grades)
{
    using enum Quimestre;
    row.copyFrom(grades, result::ofGrades());
    for (const Quimestre quimestre : quimestres)
        row.set(estno::behaviour(quimestre), grades[mates::behaviour(quimestre)]);
    // The row keeps one total for the year: 3 justified absences in the first quimestre and 2 in
    // the second give 5. judge later reads the unjustified total set below.
    row.set(result::f_ju, grades[mates::justified(First)] + grades[mates::justified(Second)]);
    row.set(result::f_in, grades[mates::unjustified(First)] + grades[mates::unjustified(Second)]);
}

// Writes the subject's result into its row.
Outcome judge(const Record& row, bool canFail)
{
    const auto give = [&](Outcome outcome, const char* ap_re, const char* promo) {
        row.set(result::ap_re, ap_re);
        row.set(result::promo, promo);
        return outcome;
    };
    // The grade is tested before the absences, so a subject that falls short in both is marked
    // REPROBADO. With canFail false the grade is passed over, but absences still count.
    if (canFail && !row[mates::pro_def].passing())
        return give(Outcome::Failed, "REPROBADO", "NO");
    // Only unjustified absences count here, and reaching the limit exactly is still allowed: with
    // hora10 at 4.5, 4 absences pass and 5 give "faltas".
    if (Decimal{row[result::f_in]} > row[result::hora10])
        return give(Outcome::Absences, "faltas", "-f");
    return give(Outcome::Promoted, "PROMOVIDO", "SI");
}

// A row for each of these subjects of the student's course. `graded` sees those with a grade record.
SubjectResults gather(Run& run, const Record& student, const Condition& subjects,
                      const std::function<void(SubjectResults&, const Record& row)>& graded)
{
    const Table rows = Table::inMemory(result::fields());
    SubjectResults results{View{rows, {}, {mater::cuan, result::cod_mat}},
                           specialtyDescription(run, student)};
    // Ordered by subject code, the value that find is given for each subject below.
    const View records =
        run.select(tables::G_MATES, mates::num_mat == student[estno::num_mat], {mates::cod_mat});
    // A course's subjects are known by the start of their code, which is the symbol of its course
    // and specialty; those whose subg begins with "P" are left out.
    const Condition ofCourse =
        startsWith(mater::cod_mat, specialtySymbol(student[estno::curso], student[estno::espec]))
        && !startsWith(mater::subg, "P");

    for (const Record subject : run.select(tables::G_MATER, ofCourse && subjects, {mater::cod_mat})) {
        const Record row = rows.append();
        row.copyFrom(student, result::ofStudent());
        row.copyFrom(subject, result::ofSubject());
        row.set(espec::descrip, results.esp_aux);
        // Turns the subject's hours into a total by the semana setting: 5 hours with a setting of
        // 40 give 200.
        row.set(result::hora_t, subject[mater::horas] * run.settings[it::semana]);
        row.set(result::hora10, subject[mater::h_falta]);
        // A subject without a grade record still gets its row, but no marks and no verdict, so it
        // can't change the student's outcome. takeGrades has to come before the callback, because
        // judge reads the grade and the absences from the row.
        if (const Record grades = records.find({subject[mater::cod_mat]})) {
            takeGrades(row, grades);
            graded(results, row);
        }
    }
    return results;
}

Condition countsForPromotion()
{
    return mater::promocion == YesNoWord::Yes;
}

void writeHeadings(Workbook& book, bool bachillerato)
{
    book.at("A4").across({bachillerato ? "Curso" : "Grado", "Cedula", "APELLIDOS/NOMBRES", "Prom", "Prom",
                          "Prom", "Recu", "Suple", "Reme", "Gra", "Nota"});
    book.at("A5").across({bachillerato ? "EsPa" : "Paral", "", "", "1.Q.", "2.Q.", "Quim", "pera", "torio",
                          "dial", "cia", "Anual"});
    book.at("1:4").bold();
    book.at("1:1").font("Arial").size(12).height(25);
    book.at("2:3").height(20);
    book.at("4:4").height(30);
    book.at("5:5").height(15);
    book.at("5:500").size(10);
    // Comes after the size for rows 5 to 500; the other way round, row 5 of the heading would end
    // at size 10 instead of 8.
    book.at("A4:K5").size(8).colour(palette::darkYellow);
    book.at("A:A").width(5);
    book.at("B:B").width(12);
    book.at("C:C").width(38);
    book.at("D:K").width(4);
}

void writeResults(Workbook& book, int row, const Record& student)
{
    using namespace estno;
    book.at(row, 1).across({classCode(student), student[cedula], fullName(student)});
    // Columns 4 to 6 take the averages, 7 to 10 the exams and 11 the year's grade, under the
    // headings in D to K. The counter moves on for blank cells too, or later values would slide to
    // the left.
    int column = 4;
    for (const Grade average : {student[aprov1q], student[aprov2q], student[aprov_q]}) {
        const Workbook::Range cell = book.at(row, column++).set(average);
        if (average.entered())
            cell.format("0.00");
    }
    for (const CodeField<YesNoWord>& exam : {recup, suple, remed, graci})
        book.at(row, column++).set(student[exam] == YesNoWord::Yes ? "SI" : "");
    if (student[aprov].entered())
        book.at(row, column).set(student[aprov]).format("#0.00");
}

} // namespace

// A flag is blank for the levels that sit no such exam, and after the school-wide batches.
Condition studentsOf(Selection selection)
{
    using namespace estno;
    using enum YesNoWord;
    const Condition approved = ap_re == Result::Approved;
    switch (selection) {
    case Selection::All: return {};
    // Testing for "not Yes" lets a blank flag count as an exam not sat. A student with both suple
    // and remed at Yes is listed under Remedial and not under Supletorio.
    case Selection::Outright: return approved && suple != Yes && remed != Yes && graci != Yes;
    case Selection::Supletorio: return approved && suple == Yes && remed != Yes && graci != Yes;
    case Selection::Remedial: return approved && remed == Yes && graci != Yes;
    case Selection::Gracia: return approved && graci == Yes;
    case Selection::Approved: break;
    }
    return approved;
}

Condition lostByAbsences()
{
    return enrolled() && attending() && estno::faltas == YesNoWord::Yes;
}

Condition overAllowedAbsences()
{
    // Compares two fields of the same grade record, so it can't be used on student records. A
    // total equal to h_falta is not over the limit.
    return attending() &&
           [](const Record& grades) { return Decimal{grades[mates::f_tot]} > grades[mates::h_falta]; };
}

Order byClassAndName()
{
    return {estno::curso, estno::paral, estno::apellid, estno::nombres};
}

QString classCode(const Record& student)
{
    return specialtySymbol(student[estno::curso], student[estno::espec]) + student[estno::paral];
}

QString specialtyDescription(Run& run, const Record& student)
{
    return specialtyOf(run.open(tables::G_ESPEC), student)[espec::descrip];
}

QString SubjectResults::verdict() const
{
    return outcome == Outcome::Failed     ? "NO ES PROMOVIDO."
           : outcome == Outcome::Absences ? "PROBLEMAS EN FALTAS"
                                          : "";
}

SubjectResults promotionResults(Run& run, const Record& student, Printing printing)
{
    const QString course = student[estno::curso];
    const bool single = printing == Printing::Single;
    SubjectResults results =
        gather(run, student, countsForPromotion(), [&](SubjectResults& year, const Record& row) {
            // Primary courses can't fail a subject by its grade here, only run into trouble with
            // absences.
            const Outcome outcome = judge(row, !isPrimary(course));
            if (outcome == Outcome::Promoted)
                row.set(result::curso2, promotedTo(run.settings, course));
            else
                year.outcome = outcome;
            if (outcome == Outcome::Absences)
                row.set(result::curso2, "Problemas en faltas");
            if (single && isQualitativeSubject(row))
                year.proy_aux = row[mates::pro_def];
        });
    // Replaces the order by cuan that gather gave the rows; continuous printing keeps that one.
    if (single)
        results.rows.setOrder({mater::orden, result::cod_mat});
    return results;
}

SubjectResults gradeSheetResults(Run& run, const Record& student, Printing printing)
{
    // An empty condition lets in the subjects that don't count for promotion as well.
    const Condition subjects = printing == Printing::Single ? countsForPromotion() : Condition{};
    return gather(run, student, subjects, [](SubjectResults& year, const Record& row) {
        // judge still writes "faltas" into the row, but on a grade sheet absences leave the
        // student's outcome alone.
        if (judge(row, true) == Outcome::Failed)
            year.outcome = Outcome::Failed;
    });
}

QString promotedTo(const Settings& settings, const QString& course)
{
    // P0 is followed by whatever comes after I2. No next course gives "Error", and the code DD
    // stands for having finished.
    const QString next = nextCourse(course == u"P0" ? "I2" : course);
    return next.isEmpty() ? "Error" : next == u"DD" ? "Graduado" : niv_(settings, next).trimmed();
}

Workbook annualResults(const Settings& settings, const QString& campusName, const View& students)
{
    Workbook book;
    book.at("A1").set(settings[it::nombre]);
    book.at("A2").set(campusName);
    book.at("A3").set("Año Lectivo: " + settings[it::anolec]);
    // The first student's course settles the headings for the whole sheet, whatever the courses
    // further down.
    writeHeadings(book, isBachillerato(students.at(0)[estno::curso]));

    // Rows 1 to 3 hold the titles and 4 and 5 the headings.
    int row = 6;
    Record previous;
    for (const Record student : students) {
        // Leaves an empty row between classes. It compares neighbours only, so the list has to
        // arrive sorted by class or the gaps will split a class up.
        if (previous && classCode(previous) != classCode(student))
            ++row;
        writeResults(book, row++, student);
        previous = student;
    }
    return book;
}

} // namespace tavorin
