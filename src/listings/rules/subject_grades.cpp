/*
 * Looks up what the sheets of one subject need and writes its year workbook. The lookups go
 * through the run's tables: a class gives its first student, whose course and specialty give the
 * subject list, and a subject code with a parallel gives the subject and its teacher. The grade
 * view of a class and subject then feeds the year sheet, which takes its headings from the first
 * row and its lines from the rest of the view's order.
 */
#include "listings/rules/subject_grades.h"

#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/student.h"
#include "core/rules/subject_code.h"
#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/staff.h"

namespace tavorin {

// The view sorts by class and then by surname and names, so its current row is the first student
// in the alphabet.
Record firstOfAnyClass(Run& run, const QString& curso, const QString& paral)
{
    return View{run.open(tables::G_ESTNO),
                inClass(curso, paral),
                {estno::curso, estno::paral, estno::apellid, estno::nombres}}
        .current();
}

// Matches by prefix: the symbol built from the student's course and specialty is the beginning of
// the codes of his subjects.
std::vector<Record> subjectsOfClass(Run& run, const Record& student)
{
    return run
        .select(tables::G_MATER,
                startsWith(mater::cod_mat, specialtySymbol(student[estno::curso], student[estno::espec])),
                {mater::cod_mat})
        .records();
}

SubjectOfClass subjectOfClass(Run& run, const QString& cod_mat, const QString& paral)
{
    // The braces fill the subject alone, so without an assignment for this parallel doc_aux keeps
    // its "..." and taught stays false.
    SubjectOfClass found{run.open(tables::G_MATER).first(mater::cod_mat == cod_mat)};
    const Record teacher =
        run.open(tables::G_PRO_MAT).first(pro_mat::cod_mat == cod_mat && pro_mat::paral == paral);
    if (teacher) {
        found.doc_aux = teacher[pro_mat::nom_pro];
        found.taught = true;
    }
    return found;
}

View subjectGrades(Run& run, const QString& curso, const QString& paral, const QString& cod_mat)
{
    return run.select(tables::G_MATES, inClass(curso, paral) && mates::cod_mat == cod_mat, byName());
}

QString gradeSheetLayout(Period period, const Settings& settings)
{
    const QString quimestre = QString::number(numberOf(period.quimestre));
    // The exam of the second quimestre gives "nota2e". The third partial of the first gives
    // "nota13" when it::comp is yes and "nota13c" otherwise.
    if (period.isExam())
        return "nota" + quimestre + 'e';
    return "nota" + quimestre + QString::number(period.partial) + (settings.isYes(it::comp) ? "" : "c");
}

Workbook subjectYearSheet(const Run& run, const View& grades)
{
    Workbook book;
    book.at("1:1").height(25).font("Arial").size(12);
    book.at("2:3").height(20);
    book.at("4:6").height(15);
    book.at("A:A").width(37);
    book.at("B:Z").width(5);
    book.at("1:5").bold();
    book.at("5:100").size(10);
    book.at("B4:Z6").size(8);
    book.at("L:L").bold();
    book.at("A4:Z6").colour(palette::teal);
    book.at("B4:Z100").centred();

    // An empty view has no row 0 to read, so the headings then work from an empty record.
    const Record first = grades.empty() ? Record{} : grades.at(0);
    book.at("A1").set(run.settings[it::nombre]);
    book.at("A2").set(run.campus.nom_ext);
    book.at("B2").set("Año Lectivo: " + run.settings[it::anolec]);
    book.at("A3").set(niv_(run.settings, first[mates::curso]).trimmed()
                      + "  Paralelo: " + first[mates::paral]);
    book.at("A4:A6").merged().centred().set("APELLIDOS/NOMBRES");
    book.at("B4:L4").merged().set(first[mates::nom_mat].trimmed());
    book.at("B5:F5").merged().set("PRIMER QUIMESTRE");
    book.at("G5:K5").merged().set("SEGUNDO QUIMESTRE");

    using namespace mates;
    // The order here must agree with the merged headings above: three partials, exam and mean fill
    // B to F for the first quimestre and G to K for the second, which puts "Final" in L, the bold
    // column.
    std::vector<std::pair<QString, const GradeField*>> columns;
    for (const Quimestre quimestre : quimestres) {
        for (const Period period : partialsOf(quimestre))
            columns.emplace_back("P" + QString::number(period.partial), &partial(period));
        columns.emplace_back("Exam.", &exam(quimestre));
        columns.emplace_back("Prom.", &quimestreGrade(quimestre));
    }
    columns.emplace_back("Final", &pro_not);
    for (std::size_t at = 0; at < columns.size(); ++at)
        book.at(6, 2 + static_cast<int>(at)).set(columns[at].first);

    // Rows 4 to 6 hold the headings, so the students start at 7.
    int row = 7;
    for (const Record grade : grades) {
        book.at(row, 1).set(fullName(grade));
        for (std::size_t at = 0; at < columns.size(); ++at)
            if (const Grade value = grade[*columns[at].second]; value.entered())
                book.at(row, 2 + static_cast<int>(at)).set(value).format("##.00");
        ++row;
    }
    return book;
}

} // namespace tavorin
