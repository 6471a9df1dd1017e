/*
 * Writes the class files that teachers fill in, and merges the returned ones into the grade
 * records and the history of the period. Going out, writeGradeClassFiles joins the students of
 * each accepted header row with their grade records. Coming back, mergeGradePackage checks the
 * header, then reads each file, stages its rows in memory, appends them to the history and merges
 * them into G_MATES. Row numbers that are not merged gather in leftOut, a set shared by reading
 * and merging, so a row that fails twice counts once.
 */
#include "exchange/rules/grade_package.h"

#include "core/rules/absences.h"
#include "core/rules/tables/field_family.h"
#include "core/rules/tables/history.h"
#include "platform/base/files.h"
#include "platform/base/shown_text.h"
#include "platform/tables/code_page.h"

#include <set>

namespace tavorin {
namespace {

using namespace mates;

// The marks of a partial and of the first quimestre may reach 10.09; those of the second may not.
bool inRange(Grade grade)
{
    // Zero is out of range as well, so copyIf keeps the stored grade when the file brings a 0.
    return grade > Grade{} && grade < 10.1_grade;
}

bool inNarrowRange(Grade grade)
{
    // 10.00 passes and 10.01 does not, while inRange still takes 10.09.
    return grade > Grade{} && grade < 10.01_grade;
}

bool isOfUpperCourses(const Record& grades)
{
    const QString course = grades[curso];
    return course.startsWith(u'B') || course.startsWith(u'D');
}

// The teacher's own columns are the two texts and the single marks of four kinds, told apart by
// key. gradeRecordColumns leaves them out, so a new class file does not look for them in the grade
// record.
bool isTeachersOwn(const AnyField& field)
{
    if (field.key == historial::recome.key || field.key == historial::plande.key)
        return true;
    for (int kind = 1; kind <= 4; ++kind)
        for (int number = 1; number <= historial::singleMarks; ++number)
            if (field.key == historial::singleMark(kind, number).key)
                return true;
    return false;
}

// Those that the class file takes from the student and from the header; the grade record gives the rest.
const Fields& studentColumns()
{
    // The list is built once and returned by reference. It has two uses: writeClassFile copies
    // these columns from the student, and gradeRecordColumns leaves them out for that reason.
    static const Fields columns{num_mat, apellid, nombres, curso, estno::espec, paral, estno::matri};
    return columns;
}

bool isIn(const Fields& fields, const AnyField& field)
{
    return std::ranges::any_of(fields, [&](const AnyField& f) { return f.key == field.key; });
}

// What remains after the columns of the student, the subject's code and name and the teacher's own
// columns are taken away. A column that stayed in by mistake would be copied over the value set
// before it.
Fields gradeRecordColumns(const Fields& classFile)
{
    Fields columns;
    for (const AnyField& field : classFile)
        if (!isIn(studentColumns(), field) && field.key != cod_mat.key && field.key != nom_mat.key
            && !isTeachersOwn(field))
            columns.push_back(field);
    return columns;
}

void writeClassFile(DataFolder& staged, const QString& name, const Fields& fields, const Record& header,
                    const std::vector<Record>& students, const RecordsByKey& grades)
{
    const Table file = staged.create(name, fields);
    const Fields fromGrades = gradeRecordColumns(fields);
    const QString subject = header[pro_mat::cod_mat];
    for (const Record& student : students) {
        // A student may have no grade record for the subject. The row is written all the same,
        // with the student's data, the subject and zeros for the numbers.
        const Record record = grades.find(subject, student[num_mat]);
        file.append([&](const Record& row) {
            row.copyFrom(student, studentColumns());
            row.set(cod_mat, subject);
            row.set(nom_mat, header[pro_mat::nom_mat]);
            if (record)
                row.copyFrom(record, fromGrades);
            // This runs last, so it fills just the numbers that neither the student nor the grade
            // record gave. Blank texts stay blank.
            for (const AnyField& field : fields)
                if (field.type == FieldType::Number && row.isBlank(field))
                    row.setValue(field, 0);
        });
    }
    file.sync();
}

QString emptyClassMessage(const Record& header)
{
    return "Error en Materia no hay estudiantes: \nExt.: " + header[pro_mat::cod_ext]
           + "\nMateria: " + header[pro_mat::cod_mat] + "\nParalelo: " + header[pro_mat::paral]
           + "\n\nChequear Carga horaria de Docente";
}

// A value too large for a grade is out of range like any other.
void copyIf(const Record& grades, const Record& row, const GradeField& field, bool (*passes)(Grade))
{
    // An empty, zero or excessive mark writes nothing, so the stored grade stays.
    if (const std::optional<Grade> grade = row.fitting(field); grade && passes(*grade))
        grades.set(field, *grade);
}

// The letters of a partial's behaviour, or the teacher's texts of an exam, that the row brings.
Fields lettersOf(const Table& file, Period period)
{
    // Columns that the file lacks, or has with another type, are not listed, so the fit check does
    // not ask about them.
    Fields letters;
    for (const AnyField& field : period.isExam() ? Fields{historial::recome, historial::plande}
                                                 : Fields{behaviour(period), criterion(period, 1),
                                                          criterion(period, 2), criterion(period, 3)})
        if (file.hasOfType(field))
            letters.push_back(field);
    return letters;
}

void mergePartial(const Record& grades, const Record& row, const Table& file, Period period)
{
    copyIf(grades, row, partial(period), inRange);
    const QString letter = row[behaviour(period)];
    // A blank letter keeps the stored letter and the stored criteria together. The criteria come
    // in only along with a letter, and then a blank criterion replaces what was stored.
    if (!letter.trimmed().isEmpty()) {
        grades.set(behaviour(period), letter);
        if (file.hasOfType(criterion(period, 1)))
            for (int number = 1; number <= 3; ++number)
                if (file.hasOfType(criterion(period, number)))
                    grades.set(criterion(period, number), row[criterion(period, number)]);
    }
    // Each component is judged alone: with 8.50, 0 and 9.00 in the first three, components 1 and 3
    // are stored and component 2 keeps its old mark.
    for (int number = 1; number <= 5; ++number)
        copyIf(grades, row, component(period, number), inRange);

    // A file brings the counts only with the justified one, and leaves the quimestre's totals to the
    // absence entry. One too large for a count keeps the stored one.
    const auto count = [&](const IntField& field) {
        return file.hasOfType(field) ? row.fitting(field).value_or(0) : 0;
    };
    if (file.hasOfType(justified(period)))
        copyReturnedAbsences(grades, period, count(unjustified(period)), count(justified(period)));
}

void mergeExam(const Record& grades, const Record& row, const Table& file, Quimestre quimestre)
{
    // The two quimestres differ in more than their upper bound: the first also takes the teacher's
    // texts, and the second can settle the standing of the year.
    if (quimestre == Quimestre::First) {
        copyIf(grades, row, nota1, inRange);
        copyIf(grades, row, nota1ex, inRange);
        const Table table = grades.table();
        // Both texts are stored or neither: the grade table and the file must each have the two
        // columns. Blank texts are stored too and replace what was there.
        if (table.has(recome1) && table.has(plande1) && file.hasOfType(historial::recome)
            && file.hasOfType(historial::plande)) {
            grades.set(recome1, row[historial::recome]);
            grades.set(plande1, row[historial::plande]);
        }
        return;
    }
    copyIf(grades, row, nota2, inNarrowRange);
    copyIf(grades, row, nota2ex, inNarrowRange);
    // This must follow the copying of nota2, because the classification reads both grades from the
    // record and not from the returned row. When the returned nota2 was refused, it works with the
    // one already stored.
    if (isOfUpperCourses(grades))
        classifyAfterSecondExam(grades);
}

// A text is not cut to fit, nor a number rounded, cut or wrapped; a number field that holds no
// number holds nothing that fits.
bool fitsWhole(const Record& probe, const AnyField& field, const std::optional<Value>& value)
{
    if (!value)
        return false;
    // The length is measured after encoding, because the width of the field counts bytes in the
    // table's code page and not characters of the QString.
    if (field.type == FieldType::Text)
        return std::ssize(code_page::encode(value->text())) <= field.width;
    // Cutting to the decimals of the field must leave the number unchanged. In a field with two
    // decimals 7.45 passes, while 7.456 would become 7.45 and is refused.
    if (value->kind() == Value::Kind::Number
        && !std::is_eq(value->number().truncated(field.decimals) <=> value->number()))
        return false;
    return probe.fits(field, *value);
}

// The history keeps every row as it came, by the names of its columns, staged apart before any of
// it is written. A row with a value that its history column cannot hold stays out of it whole.
void stageForHistory(ReturnedGradeFile& returned, const Fields& history, const QDateTime& now,
                     const QString& initials)
{
    // Columns are paired by name and type; one that the file lacks or holds with another type is
    // not copied.
    std::vector<std::pair<AnyField, AnyField>> taken; // ours, theirs
    for (const AnyField& field : history)
        if (const AnyField* theirs = returned.file.field(field.title()); theirs && theirs->type == field.type)
            taken.emplace_back(field, *theirs);
    // An empty row with the history's columns, used just to ask whether a value fits.
    const Record probe = Table::inMemory(history, "notas").append();
    std::vector<std::optional<Value>> values;
    for (const Record& row : View{returned.file}) {
        values.clear();
        bool fits = true;
        for (const auto& [ours, theirs] : taken) {
            // The value is pushed even after an earlier one failed to fit, so that values and
            // taken stay in step by index.
            values.push_back(row.fittingValue(theirs));
            fits = fits && fitsWhole(probe, ours, values.back());
        }
        if (!fits) {
            returned.leftOut.insert(row.number());
            continue;
        }
        returned.staged.append([&](const Record& line) {
            // The dereference relies on fits: a row gets here only if each of its values is
            // present.
            for (std::size_t i = 0; i < taken.size(); ++i)
                line.setValue(taken[i].first, *values[i]);
            // Time and initials are set after the copy, so they win over whatever the file held in
            // columns of those names.
            line.set(historial::fecha, now);
            line.set(historial::inicial, initials);
        });
    }
}

// What the merge reads of a class file of the period: the parameters of a letter only where the
// first of them is a text, as the letter's own merge asks.
ReturnedColumns gradeColumns(Period period, const Fields& history)
{
    ReturnedColumns columns{.required = requiredGradeColumns(period), .optional = {}, .taken = history};
    if (period.isExam())
        columns.optional = {historial::recome, historial::plande};
    else
        columns.optional = {justified(period), unjustified(period)};
    return columns;
}

bool parametersOfOneType(const Table& file, Period period)
{
    if (period.isExam() || !file.hasOfType(criterion(period, 1)))
        return true;
    // The second and third criteria may be absent, but may not be there with another type. When
    // the first is not a text column, mergePartial takes none of them, and the test above has
    // already let the file through.
    return std::ranges::all_of(
        std::array{criterion(period, 2), criterion(period, 3)},
        [&](const AnyField& field) { return !file.has(field) || file.hasOfType(field); });
}

std::optional<QString> fileNameOf(const Record& header)
{
    return classFileName(header[pro_mat::cod_ext], header[pro_mat::cod_mat], gradeFileLetter(header));
}

} // namespace

QString gradeFileLetter(const Record& header)
{
    // Padding to seven characters allows code[2] to be read however short the code is. With "MA"
    // that position is a blank, so if the parallel is blank too, the group gives the letter of the
    // file.
    const QString code = header[pro_mat::cod_mat].leftJustified(7);
    const QString parallel = header[pro_mat::paral];
    if (parallel.trimmed().isEmpty() && code[2] == u' ')
        return header[pro_mat::grupo];
    return parallel;
}

void writeGradeClassFiles(Run& run, const Table& header, Period period, Sexes sexes, bool drive,
                          const QString& staged, const Tell& tell)
{
    DataFolder folder{staged};
    const RecordsByKey grades{run.folder, tables::G_MATES};
    const Fields fields = historial::classFileFields(period);
    for (const Record& row : View{header}) {
        const std::optional<QString> name = fileNameOf(row);
        if (!name)
            continue;
        const QString code = row[pro_mat::cod_mat].leftJustified(7);
        const QString parallel = row[pro_mat::paral];
        const std::vector<Record> students =
            classStudents(run.folder, run.settings, ClassChoice::ofAssignment(row, sexes));
        if (drive) {
            const QString espec = students.empty() ? QString{} : students.front()[estno::espec];
            // For a drive, the third character of the subject code must match the espec of the
            // first student. An empty class counts as a blank espec, so it passes only where that
            // character is blank as well.
            if (espec.trimmed() != code.mid(2, 1).trimmed()) {
                tell("Materia no coincide con estudiante\n" + row[pro_mat::cod_mat] + " paralelo " + parallel,
                     Tone::Stop);
                continue;
            }
        }
        // The file is written even for an empty class, with no rows in it; the message to the user
        // comes on top of that.
        writeClassFile(folder, *name, fields, row, students, grades);
        if (students.empty())
            tell(emptyClassMessage(row), Tone::Stop);
        run.printLine("Creado " + *name);
    }
}

// A partial needs eleven columns and an exam six. gradeColumns hands them to openReturnedFile as
// required, while the absence counts and the teacher's texts are optional.
Fields requiredGradeColumns(Period period)
{
    Fields required{cod_mat, num_mat, nom_mat, apellid};
    if (!period.isExam()) {
        required += {partial(period), behaviour(period)};
        for (int number = 1; number <= 5; ++number)
            required += {component(period, number)};
    } else {
        required += {exam(period.quimestre), quimestreGrade(period.quimestre)};
    }
    return required;
}

std::optional<ReturnedGradeFile> readReturnedGradeFile(const QString& path, Period period,
                                                       const Fields& history, const Table& records,
                                                       const QDateTime& now, const QString& initials)
{
    std::optional<Table> file = openReturnedFile(path, gradeColumns(period, history));
    if (!file || !parametersOfOneType(*file, period))
        return std::nullopt;
    // Two checks fill leftOut. Rows that do not fit the history are not staged at all; rows whose
    // letters do not fit the grade records are staged for the history but not merged.
    ReturnedGradeFile returned{*file, Table::inMemory(history, "notas"), {}};
    stageForHistory(returned, history, now, initials);
    const Fields letters = lettersOf(*file, period);
    for (const Record& row : View{*file})
        if (!(period.isExam() ? textsFit(row, records, letters) : lettersFit(row, records, letters)))
            returned.leftOut.insert(row.number());
    return returned;
}

void mergeGradeRow(const Record& grades, const Record& returned, const Table& file, Period period)
{
    // The state is reset before the merge because a second exam may set it again through
    // classifyAfterSecondExam; in the other order that result would be lost. Courses starting with
    // B or D become NotCalculated, and the others get the empty code.
    grades.set(suple_n,
               isOfUpperCourses(grades) ? SupplementaryState::NotCalculated : Code<SupplementaryState>{});
    if (period.isExam())
        mergeExam(grades, returned, file, period.quimestre);
    else
        mergePartial(grades, returned, file, period);
}

void classifyAfterSecondExam(const Record& grades)
{
    const Grade first = grades[nota1];
    const Grade second = grades[nota2];
    // With 7.00 and 6.99 the half of the sum is 6.995, which is cut to 6.99, so the student stays
    // below 7 and goes to the supletorio.
    const Grade mean = (first + second) / 2; // cut, not rounded
    grades.set(pro_not, mean);
    grades.set(pro_def, Grade{});
    // This is tested ahead of the bounds, because a mean that lacks one of its grades must not
    // send the student to an exam. The mean stays in pro_not, while pro_def remains empty.
    if (first.missing() || second.missing()) {
        grades.set(suple_n, SupplementaryState::GradesMissing);
        grades.set(gracia_n, GraciaState::GradesMissing);
    } else if (mean < 5_grade) {
        // The bounds belong to the better side: 4.99 goes to the remedial, 5.00 and 6.99 to the
        // supletorio, and 7.00 clears the state.
        grades.set(suple_n, SupplementaryState::Remedial);
    } else if (mean < 7_grade) {
        grades.set(suple_n, SupplementaryState::Supletorio);
    } else {
        grades.set(suple_n, {});
        // A grade in recupera keeps the mean from becoming the final grade; pro_def then stays
        // empty, as set above.
        if (grades[recupera].missing())
            grades.set(pro_def, mean);
    }
}

Skipped refusedWhole(const Table& header, const QString& refusal, const Tell& tell)
{
    tell(refusal, Tone::Stop);
    // Each header row stands for one file, so a refused package counts them all as skipped.
    return {.files = View{header}.size()};
}

Skipped mergeGradePackage(Run& run, const ReturnedPackage& package, const Table& header, const Tell& tell)
{
    Skipped skipped;
    const std::optional<Period> period = periodOf(header);
    // Without a period neither the history nor the columns to read can be chosen, so the merge
    // ends with nothing counted.
    if (!period)
        return skipped;
    HeaderClaims claims{run.folder, package, header, run.printLine};
    // A refusal concerns the package as a whole and is settled before the first history or grade
    // record is written.
    if (const std::optional<QString>& refusal = claims.refusal())
        return refusedWhole(header, *refusal, tell);
    const Table records = run.open(tables::G_MATES);
    ReturnedRows rows{run, tables::G_MATES, tell};
    for (const Record& row : View{header}) {
        const std::optional<QString> name = fileNameOf(row);
        // A header row whose claim is not taken counts as a skipped file, and the loop goes on
        // with the next one.
        if (!claims.take(row, name)) {
            ++skipped.files;
            continue;
        }
        const QString path = package.path(name.value_or(""));
        // A refused file leaves a missing history missing.
        const Schema& historySchema = tables::history(*period);
        std::optional<Table> history;
        if (run.folder.has(historySchema))
            history = run.folder.open(historySchema);
        // While the history does not exist, the fields of its schema stand in for it, so a file
        // can be judged without creating the table. An existing history is asked for its own
        // fields, as the staged rows are appended to that table.
        std::optional<ReturnedGradeFile> read =
            name ? readReturnedGradeFile(path, *period, history ? history->fields() : historySchema.fields(),
                                         records, run.now(), run.account.inicial)
                 : std::nullopt;
        // A header row without a file name ends here too, since nothing was read for it.
        if (!read) {
            tell("Existe error en la carpeta origen\n" + shownOnOneLine(package.shown(name.value_or("")))
                     + "\no chequear: " + shownOnOneLine(row[pro_mat::cod_mat]),
                 Tone::Question);
            ++skipped.files;
            continue;
        }
        // The name can be dereferenced from here on, because a file is read only when it has one.
        run.printLine(" Trabajando en " + *name);
        if (!history)
            history = run.folder.openOrCreate(historySchema);
        // The history takes the staged rows before the grade records change, and so also keeps
        // rows that find no record below.
        if (read->staged.recordCount() > 0)
            history->appendFrom(read->staged);

        const Table& file = read->file;
        // A reference, so it starts with the rows refused while reading, and the loop adds those
        // without a key or a grade record.
        std::set<int>& omitted = read->leftOut;
        rows.beginFile(row, ClassChoice::ofAssignment(row, Sexes::Todos));
        // Each file has its own batch, committed after its last row, so the files already merged
        // stand when a later one is refused.
        WriteBatch batch{records};
        for (const Record& returned : View{file}) {
            const QString subject = returned[cod_mat];
            const QString student = returned[num_mat];
            if (subject.trimmed().isEmpty() || student.trimmed().isEmpty()) {
                rows.tellUnknown(returned, "error en: " + shownOnOneLine(subject + student), Tone::Stop);
                omitted.insert(returned.number());
                continue;
            }
            // The message is built inside a lambda, so its text is put together only if recordOf
            // calls for it.
            const Record record = rows.recordOf(
                returned,
                [&] {
                    return "hay un error en Materia: " + shownOnOneLine(subject + " " + returned[nom_mat])
                           + "\nEstudiante: " + shownOnOneLine(student + " " + returned[apellid])
                           + "\nEs posible que deba ejecutar Academico/Genera Mater-Estud\no Anuló su "
                             "Matricula!!!";
                },
                Tone::Plain);
            // The lookup comes before the test of omitted, so a row that does not fit is still
            // checked for an unknown student.
            if (!record) {
                omitted.insert(returned.number());
                continue;
            }
            if (omitted.contains(returned.number()))
                continue; // it does not fit whole, and is counted once
            mergeGradeRow(record, returned, file, *period);
        }
        batch.commit();
        skipped.rows += static_cast<int>(omitted.size());
    }
    return skipped;
}

QString gradeProofLayout(const Settings& settings, Period period)
{
    const QString name = period.isExam()
                             ? QString{"d_nota%1e"}.arg(numberOf(period.quimestre))
                             : QString{"d_nota%1%2"}.arg(numberOf(period.quimestre)).arg(period.partial);
    // Only a partial without criteria gets the suffix. The second partial of the first quimestre
    // is "d_nota12" or "d_nota12c", and the exam is "d_nota1e" under either setting.
    // addExchangeLayouts registers its proofs by calling this function, so both sides follow a
    // change made here.
    return period.isExam() || settings.isYes(it::comp) ? name : name + 'c';
}

} // namespace tavorin
