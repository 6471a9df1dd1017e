#include "core/rules/absences.h"
#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/history.h"
#include "core/rules/tables/staff.h"
#include "exchange/rules/absence_package.h"
#include "exchange/rules/grade_package.h"
#include "exchange/rules/initial_package.h"
#include "exchange/rules/package.h"
#include "exchange/rules/supplementary_package.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/tables/view.h"

#include <QFileInfo>

using namespace tavorin;

// A file of a returned package, read through what the merges read it with: opened and checked for
// the columns that its merge needs, its rows staged for the history, each row taken or left out as
// the merge takes it, and what is taken written into a record of our own in memory. The first byte
// says which file it is. Once a file has opened, nothing of it may fail: the merges read it without a
// guard.
namespace {

const QDateTime merged{QDate{2026, 1, 15}, QTime{10, 30}};

Record freshRecord(const Schema& schema)
{
    return Table::inMemory(schema.fields(), QString::fromUtf8(schema.name)).append();
}

void readClassFile(const QString& path, Period period)
{
    const Fields history = tables::history(period).fields();
    const Record grades = freshRecord(tables::G_MATES);
    grades.set(mates::curso, "B1"); // which a second-quimestre exam classifies anew
    const std::optional<ReturnedGradeFile> read =
        readReturnedGradeFile(path, period, history, grades.table(), merged, "ABCD");
    if (!read)
        return;
    Table::inMemory(history, "historia").appendFrom(read->staged);
    for (const Record& row : View{read->file})
        if (!read->leftOut.contains(row.number()))
            mergeGradeRow(grades, row, read->file, period);
}

void readInitialFile(const QString& path, Period period)
{
    const std::optional<ReturnedInitialFile> read = readReturnedInitialFile(path, period);
    if (!read)
        return;
    const Record record = freshRecord(tables::G_INICIAL);
    for (const Record& row : View{read->file})
        if (lettersFit(row, record, read->letters))
            for (const AnyField& letter : read->letters)
                record.setValue(letter, row.value(letter));
}

void readSupplementaryFile(const QString& path, ExamKind kind)
{
    const std::optional<Table> file = openReturnedSupplementaryFile(path, kind);
    if (!file)
        return;
    const Record grades = freshRecord(tables::G_MATES);
    for (const Record& row : View{*file})
        if (const ReturnedExam exam = readReturnedExam(row, kind, 10_grade); !exam.leftOut) {
            grades.set(examMark(kind), exam.mark);
            grades.set(mates::pro_def, exam.definitive);
        }
}

void readAbsenceFile(const QString& path)
{
    const std::optional<Table> file = openReturnedAbsenceFile(path);
    if (!file)
        return;
    std::ignore = absencePeriodOf(*file);
    const Record grades = freshRecord(tables::G_MATES);
    for (const Record& row : View{*file})
        if (const std::optional<ReturnedCounts> counts = readReturnedCounts(*file, row);
            counts && counts->period)
            std::ignore =
                takeReturnedAbsences(grades, *counts->period, counts->unjustified, counts->justified);
}

// A school of one teacher, whose load is one class: the one that the header's seed claims first.
DataFolder& oneTeachersSchool()
{
    static const TemporaryFolder place;
    static DataFolder school{place.path()};
    static const bool made = [] {
        school.openOrCreate(tables::G_PROFESOR).append([](const Record& teacher) {
            teacher.set(profesor::cod_pro, "0102030405");
            teacher.set(profesor::nombres, "DOCENTE");
        });
        school.openOrCreate(tables::G_PRO_MAT).append([](const Record& assignment) {
            assignment.set(pro_mat::cod_pro, "0102030405");
            assignment.set(pro_mat::cod_ext, "001");
            assignment.set(pro_mat::cod_mat, "B101");
            assignment.set(pro_mat::paral, "A");
        });
        return true;
    }();
    std::ignore = made;
    return school;
}

// The header's period, its teacher and the classes it claims, as the return screens and the merges
// read them.
void readHeader(const QString& path)
{
    const std::optional<Table> header = openReturnedFile(path, {});
    if (!header)
        return;
    std::ignore = periodOf(*header);
    DataFolder& school = oneTeachersSchool();
    std::ignore = packageTeacher(school, *header, path, false);
    HeaderClaims claims{school, ReturnedPackage{QFileInfo{path}.path()}, *header, [](const QString&) {}};
    if (claims.refusal())
        return;
    for (const Record& row : View{*header})
        std::ignore = claims.take(
            row, classFileName(row[pro_mat::cod_ext], row[pro_mat::cod_mat], row[pro_mat::paral]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const TemporaryFolder folder;
    const QString path = folder.path("001B1_01A.dbf");
    files::write(path, QByteArray{reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1)});
    const int kind = data[0] % 16;
    const Period period =
        kind < 6 ? allPartials[kind] : Period::exam(kind == 6 ? Quimestre::First : Quimestre::Second);
    if (kind < 8)
        readClassFile(path, period);
    else if (kind < 10)
        readInitialFile(path, kind == 8 ? allPartials[0] : Period::exam(Quimestre::Second));
    else if (kind < 12)
        readSupplementaryFile(path, kind == 10 ? ExamKind::Supletorio : ExamKind::Remedial);
    else if (kind < 14)
        readAbsenceFile(path);
    else
        readHeader(path);
    return 0;
}
