/*
 * Fills two workbooks with students and subjects that fall short of a pass. Both start from
 * headedWorkbook, which lays out the title rows and the average columns they share, and then add
 * their own headings and write from firstRow down. failedStudents gives each student of G_ESTNO
 * one row; failedSubjects gives each failed subject of G_MATES one, and changes grades in that
 * table before it lists them.
 */
#include "core/rules/failed_lists.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/student.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {
namespace {

constexpr int firstRow = 8;
// Column L, just past the widest list, whose subject name is in K.
constexpr int withdrawalColumn = 12;

Workbook headedWorkbook(const Run& run, const QString& titleEnd)
{
    Workbook book;
    book.at("1:4").height(20);
    book.at("5:5").height(15);
    book.at("1:1").font("Arial");
    book.at("1:7").bold();
    book.at("1:1500").size(10);
    book.at("A:A").width(40);
    book.at("B:K").width(5);
    book.at("A6:K7").colour(palette::darkYellow);

    book.at("A1").set("LISTADO DE ESTUDIANTES QUE PERDIERON EL AÑO Y ESTUDIANTES QUE ESTAN POR RENDIR EL "
                      + titleEnd);
    book.at("A2").set("Año Lectivo: " + run.settings[it::anolec] + "     " + run.campus.nom_ext);
    book.at("A3").set(run.settings[it::nombre]);
    book.at("A4").set(run.settings[it::codigo]);
    book.at("A5").set(run.settings[it::distrit]);
    book.at("D6").across({"Prom", "Prom", "Prom"});
    book.at("D7").across({"1.Q.", "2.Q.", "Quim"});
    return book;
}

// A course outside B1 to D3 has no label and leaves its cell blank.
QString gradeLabel(const QString& curso)
{
    static const QHash<QString, QString> labels{{"B1", "8vo."}, {"B2", "9no."}, {"B3", "10mo."},
                                                {"D1", "1er."}, {"D2", "2do."}, {"D3", "3ro."}};
    return labels.value(curso);
}

bool withdrawn(const Record& student)
{
    return !student.isBlank(estno::reti);
}

// Reads a grade record through the estno fields as well, since failedSubjects passes records of
// G_MATES.
void writeStudent(Workbook& book, int row, const Record& student)
{
    book.at(row, 1).across({fullName(student), gradeLabel(student[estno::curso]), student[estno::paral]});
    if (withdrawn(student))
        book.at(row, withdrawalColumn).set("RETIRADO");
}

// From column D on.
void writeGrades(Workbook& book, int row, const Record& record, std::initializer_list<GradeField> fields)
{
    // The column moves on even when a grade is missing, so the later ones stay under their
    // headings: without nota2, E is empty and pro_not still goes to F.
    int column = 4;
    for (const GradeField& field : fields) {
        if (record[field].entered())
            book.at(row, column).set(record[field]).format("0.00");
        ++column;
    }
}

// The writes go through one batch, committed once the loop has ended. Either exam is enough to
// settle the subject.
void settlePassedExams(const View& records)
{
    WriteBatch batch{records.table()};
    for (const Record record : records)
        if (record[mates::suple].passing() || record[mates::remedial].passing())
            record.set(mates::pro_def, passMark);
    batch.commit();
}

} // namespace

Workbook failedStudents(Run& run)
{
    using namespace estno;
    Workbook book = headedWorkbook(run, "EXÁMEN DE GRACIA");
    book.at("A6").across({"APELLIDOS Y NOMBRES", "Grado", "Paral"});
    book.at("G6").across({"Recu", "Suple", "Reme", "Rendir Gracia"});
    book.at("G7").across({"pera", "torio", "dial", "SI / NO"});

    int row = firstRow;
    for (const Record student :
         run.select(tables::G_ESTNO, enrolled() && inCampus(run) && ap_re != Result::Approved,
                    {curso, paral, apellid, nombres})) {
        // An exam not marked Yes leaves its cell blank, while the gracia column spells out NO.
        const auto sat = [&](const CodeField<YesNoWord>& exam) {
            return student[exam] == YesNoWord::Yes ? "SI" : "";
        };
        writeStudent(book, row, student);
        writeGrades(book, row, student, {aprov1q, aprov2q, aprov_q});
        book.at(row++, 7).across({sat(recup), sat(suple), sat(remed), student[gracia] ? "SI" : "NO"});
    }
    return book;
}

Workbook failedSubjects(Run& run)
{
    using namespace mates;
    Workbook book = headedWorkbook(run, "EXÁMEN");
    // Has to follow headedWorkbook, which narrows B to K to 5.
    book.at("K:K").width(25);
    book.at("A7").across({"APELLIDOS Y NOMBRES", "Grado", "Paral"});
    book.at("J6").set("Prom.");
    book.at("G7").across({"Suple", "Remed", "Graci", "Def.", "Materia"});

    View records =
        run.select(tables::G_MATES, [](const Record& record) { return isSecondary(record[curso]); });
    // Must come before the filter on pro_def, so that subjects settled here drop out of the list.
    settlePassedExams(records);
    records.setFilter([](const Record& record) { return !record[pro_def].passing(); });
    // The student's code keeps namesakes apart.
    records.setOrder({curso, paral, apellid, nombres, num_mat, cod_mat});

    int row = firstRow;
    // Starts without a value, which differs from any code, so the first record counts as a new
    // student.
    std::optional<QString> listedStudent;
    for (const Record record : records) {
        // Relies on the order above, which keeps a student's records together. A student with
        // three failed subjects takes rows 8 to 10, with the name in row 8 alone. A withdrawn one
        // with two takes only row 11, without grades, and the next student starts at 12.
        const bool isNew = std::exchange(listedStudent, record[num_mat]) != record[num_mat];
        if (isNew)
            writeStudent(book, row, record);
        if (!withdrawn(record)) {
            writeGrades(book, row, record, {nota1, nota2, pro_not, suple, remedial, gracia, pro_def});
            book.at(row, 11).set(record[nom_mat]);
        }
        // A withdrawn student's further records wrote nothing, so they must not use up a row.
        if (isNew || !withdrawn(record))
            ++row;
    }
    return book;
}

} // namespace tavorin
