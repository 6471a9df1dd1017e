/*
 * Writes the class files of the two make-up exams and merges them back into the grade records when
 * the teacher returns them. The exam kind chooses the folder, the program, the mark's column and
 * the file's layout, so both exams share one path. On the way out, each header row becomes one
 * file, filled from the students' table and from G_MATES. On the way back, the same header row
 * yields the same file name, its claim is checked, and the file's rows are read one by one into
 * the records. Refused files and rows are counted in Skipped and do not stop the rest.
 */
#include "exchange/rules/supplementary_package.h"

#include "core/rules/settings.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {
namespace {

using namespace mates;

// The columns that a class file takes from the student's own row. The writer keeps them out of
// what it copies from the grade record, so that an older copy there cannot overwrite them.
const Fields& studentColumns()
{
    static const Fields columns{num_mat, apellid, nombres, curso, mates::espec, paral, estno::matri};
    return columns;
}

} // namespace

Fields suple_tmp::headerFields()
{
    return {Marca,
            pro_mat::cod_ext,
            pro_mat::cod_mat,
            pro_mat::curso,
            pro_mat::paral,
            pro_mat::grupo,
            resized(pro_mat::nom_mat, 25),
            resized(pro_mat::descrip, 25),
            pro_mat::cod_pro,
            resized(pro_mat::nom_pro, 30)};
}

QString supplementaryFolder(ExamKind kind)
{
    return kind == ExamKind::Supletorio ? "G_Suple" : "G_Remed";
}

QString supplementaryProgram(ExamKind kind)
{
    return kind == ExamKind::Supletorio ? "sorvane.exe" : "quilmar.exe";
}

const GradeField& examMark(ExamKind kind)
{
    return kind == ExamKind::Supletorio ? suple : remedial;
}

Fields supplementaryFileFields(ExamKind kind)
{
    Fields fields{num_mat,      cod_mat, resized(nom_mat, 25), apellid, nombres, curso,
                  mates::espec, paral,   estno::matri,         cod_ext, nota1,   nota2,
                  suple,        suple_n};
    // Goes in before the last two columns, so pro_not and pro_def close the file for both kinds.
    if (kind == ExamKind::Remedial)
        fields.push_back(remedial);
    fields.push_back(pro_not);
    fields.push_back(pro_def);
    return fields;
}

// Writing and merging both name the file through this function; a change on one side alone would
// leave returned files unfound.
std::optional<QString> supplementaryFileName(const Record& header)
{
    const QString parallel = header[pro_mat::paral];
    return classFileName(header[pro_mat::cod_ext], header[pro_mat::cod_mat],
                         parallel.trimmed().isEmpty() ? header[pro_mat::grupo] : parallel);
}

void writeSupplementaryFiles(Run& run, const Table& header, ExamKind kind, Sexes sexes, const QString& staged,
                             const Tell& tell)
{
    DataFolder folder{staged};
    const RecordsByKey grades{run.folder, tables::G_MATES};
    const Fields fields = supplementaryFileFields(kind);
    // What is left for the grade record: the file's columns less the subject's code and name,
    // which come from the header row, and less the student's. For the supletorio that is 16 - 2 -
    // 7 = 7 columns, and 8 for the remedial.
    Fields fromGrades;
    for (const AnyField& field : fields)
        if (field.key != cod_mat.key && field.key != nom_mat.key
            && std::ranges::none_of(studentColumns(), [&](const AnyField& f) { return f.key == field.key; }))
            fromGrades.push_back(field);

    for (const Record& row : View{header}) {
        const std::optional<QString> name = supplementaryFileName(row);
        if (!name)
            continue;
        const QString code = row[pro_mat::cod_mat].leftJustified(7);
        const QString parallel = row[pro_mat::paral];
        ClassChoice choice = ClassChoice::ofAssignment(row, sexes);
        choice.withdrawnBySetting = false;
        const std::vector<Record> students = classStudents(run.folder, run.settings, choice);
        const QString espec = students.empty() ? QString{} : students.front()[estno::espec];
        // The third character of the subject code is its specialty, blank for a common subject:
        // "B1 03" needs students without one, "D1S03" students of "S". Only the first student is
        // looked at. A class without students counts as having no specialty, so a common subject
        // still gets a file without rows, while a specialty subject is told and skipped.
        if (espec.trimmed() != code.mid(2, 1).trimmed()) {
            tell("Materia no coincide con estudiante\n" + row[pro_mat::cod_mat] + " paralelo " + parallel,
                 Tone::Stop);
            continue;
        }
        const Table file = folder.create(*name, fields);
        for (const Record& student : students) {
            const Record record = grades.find(row[pro_mat::cod_mat], student[num_mat]);
            file.append([&](const Record& line) {
                line.copyFrom(student, studentColumns());
                line.set(cod_mat, row[pro_mat::cod_mat]);
                line.set(nom_mat, row[pro_mat::nom_mat]);
                // A student without a grade record still gets a line, with the student and subject
                // columns filled and the numbers set to 0 below.
                if (record)
                    line.copyFrom(record, fromGrades);
                // Blank numbers become 0, which for the exam's mark reads back as not entered.
                // Text columns stay blank.
                for (const AnyField& field : fromGrades)
                    if (field.type == FieldType::Number && line.isBlank(field))
                        line.setValue(field, 0);
            });
        }
        file.sync();
        run.printLine("Copiando " + *name + " a " + staged);
    }
}

std::optional<Table> openReturnedSupplementaryFile(const QString& path, ExamKind kind)
{
    return openReturnedFile(path, {.required = {cod_mat, num_mat, examMark(kind), pro_def}});
}

ReturnedExam readReturnedExam(const Record& returned, ExamKind kind, Grade highest)
{
    // A number that is no grade is no mark, and leaves its row out.
    const std::optional<Grade> exam = returned.fitting(examMark(kind));
    const std::optional<Grade> definitive = returned.fitting(pro_def);
    // Comes before the test of the definitive grade, so a student who did not sit the exam is not
    // counted as left out, whatever the other column holds.
    if (exam && !exam->entered())
        return {};
    // The two values stand or fall together. With a highest mark of 10, a mark of 8 and a
    // definitive of 7 pass; a mark of 8 with a definitive of 12 leaves the whole row out.
    if (!exam || !definitive || *exam > highest || *definitive > highest || *definitive < Grade{})
        return {.leftOut = true};
    return {.mark = *exam, .definitive = *definitive};
}

Skipped mergeSupplementaryPackage(Run& run, const ReturnedPackage& package, const Table& header,
                                  ExamKind kind, const Tell& tell)
{
    Skipped skipped;
    const GradeField& mark = examMark(kind);
    const Grade highest = Grade{Decimal{run.settings[it::pt]}};
    HeaderClaims claims{run.folder, package, header, run.printLine};
    // Asked before any record is touched: a refused header merges none of its files.
    if (const std::optional<QString>& refusal = claims.refusal())
        return refusedWhole(header, *refusal, tell);
    const Table table = run.open(tables::G_MATES);
    ReturnedRows rows{run, tables::G_MATES, tell};
    for (const Record& row : View{header}) {
        const std::optional<QString> name = supplementaryFileName(row);
        // Claimed before the file is opened, so a row that is not the teacher's never has its file
        // read. The file counts once, and its rows are not counted besides.
        if (!claims.take(row, name)) {
            ++skipped.files;
            continue;
        }
        const QString path = package.path(name.value_or(""));
        const std::optional<Table> file = name ? openReturnedSupplementaryFile(path, kind) : std::nullopt;
        if (!file) {
            tell("Existe error en la carpeta origen\nubicar en una carpeta mas corta\n"
                     + package.shown(name.value_or("")),
                 Tone::Question);
            ++skipped.files;
            continue;
        }
        run.printLine(" Trabajando en " + *name);
        // Must come before the file's first recordOf, which checks each student against this
        // class. All sexes are let in here, because the header row does not tell which of them the
        // file was written for.
        rows.beginFile(row, ClassChoice::ofAssignment(row, Sexes::Todos));
        // One batch for each file, committed after its last row; a row left out does not hold back
        // the others.
        WriteBatch batch{table};
        for (const Record& returned : View{*file}) {
            const Record record = rows.recordOf(
                returned, [&] { return unknownRowBox(returned); }, Tone::Stop);
            if (!record) {
                ++skipped.rows;
                continue;
            }
            const ReturnedExam exam = readReturnedExam(returned, kind, highest);
            if (exam.leftOut) {
                ++skipped.rows;
            } else if (exam.mark.entered()) {
                // Only the exam's own mark and the definitive grade are written. A mark not
                // entered changes nothing and is not counted, so a grade already in the record
                // stays.
                record.set(mark, exam.mark);
                record.set(pro_def, exam.definitive);
            }
        }
        batch.commit();
    }
    return skipped;
}

// The supletorio is told by the state kept in suple_n, not by its mark; the remedial by whether a
// mark was entered.
Condition satTheExam(ExamKind kind)
{
    if (kind == ExamKind::Supletorio)
        return suple_n == SupplementaryState::Supletorio;
    return [](const Record& row) { return row[remedial].entered(); };
}

} // namespace tavorin
