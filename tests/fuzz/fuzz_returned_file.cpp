#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/history.h"
#include "exchange/rules/absence_package.h"
#include "exchange/rules/grade_package.h"
#include "exchange/rules/package.h"
#include "exchange/rules/supplementary_package.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/tables/code_page.h"
#include "platform/tables/view.h"

using namespace tavorin;

// A file of a returned package, read as the merges read it: opened and checked for the columns that
// its merge needs, each mark and count taken only where it fits, the letters and texts checked
// against a record, and each row staged for the history. The first byte says which file it is. Once
// a file has opened, nothing of it may fail: the merges read it without a guard.
namespace {

bool hasColumn(const Table& file, const AnyField& field)
{
    const AnyField* theirs = file.field(field.title());
    return theirs && theirs->type == field.type;
}

// As the merges take a mark or a count: from a column of numbers that the file has.
template <class T>
void fit(const Table& file, const Record& row, const Field<T>& field)
{
    if (hasColumn(file, field))
        std::ignore = row.fitting(field);
}

// Each row staged for the history by the names of its columns, where its values fit them whole.
void stageForHistory(const Table& file, const Record& row, const Record& line)
{
    for (const AnyField& field : line.table().fields()) {
        if (!hasColumn(file, field))
            continue;
        const Value value = row.value(*file.field(field.title()));
        const bool fits = field.type == FieldType::Text
                              ? std::ssize(code_page::encode(value.text())) <= field.width
                              : line.fits(field, value);
        if (fits)
            line.setValue(field, value);
    }
}

void readClassFile(const QString& path, Period period)
{
    const std::optional<Table> file = openReturnedFile(path, requiredGradeColumns(period));
    if (!file)
        return;
    const Record record = Table::inMemory(tables::G_MATES.fields(), "G_MATES").append();
    const Record line = Table::inMemory(tables::history(period).fields(), "historia").append();
    std::vector<const GradeField*> marks;
    Fields letters;
    if (period.isExam()) {
        marks = {&mates::exam(period.quimestre), &mates::quimestreGrade(period.quimestre)};
        letters = {historial::recome, historial::plande};
    } else {
        marks = {&mates::partial(period)};
        for (int number = 1; number <= 5; ++number)
            marks.push_back(&mates::component(period, number));
        letters = {mates::behaviour(period)};
        for (int number = 1; number <= 3; ++number)
            letters.push_back(mates::criterion(period, number));
    }
    std::erase_if(letters, [&](const AnyField& field) { return !hasColumn(*file, field); });
    for (const Record& row : View{*file}) {
        for (const GradeField* mark : marks)
            fit(*file, row, *mark);
        if (!period.isExam()) {
            fit(*file, row, mates::unjustified(period));
            fit(*file, row, mates::justified(period));
        }
        std::ignore = lettersFit(row, record, letters);
        stageForHistory(*file, row, line);
    }
}

void readInitialFile(const QString& path, Period period)
{
    const TextField& code = inicial::code(period);
    const std::optional<Table> file = openReturnedFile(path, {inicial::cod_mat, inicial::num_mat, code});
    if (!file)
        return;
    const Record record = Table::inMemory(tables::G_INICIAL.fields(), "G_INICIAL").append();
    Fields letters{code, period.isExam() ? inicial::result(period.quimestre) : inicial::behaviour(period)};
    std::erase_if(letters, [&](const AnyField& field) { return !hasColumn(*file, field); });
    for (const Record& row : View{*file})
        std::ignore = lettersFit(row, record, letters);
}

void readSupplementaryFile(const QString& path, ExamKind kind)
{
    const GradeField& mark = examMark(kind);
    const std::optional<Table> file =
        openReturnedFile(path, {mates::cod_mat, mates::num_mat, mark, mates::pro_def});
    if (!file)
        return;
    for (const Record& row : View{*file}) {
        fit(*file, row, mark);
        fit(*file, row, mates::pro_def);
    }
}

void readAbsenceFile(const QString& path)
{
    const std::optional<Table> file = openReturnedFile(path, requiredAbsenceColumns());
    if (!file)
        return;
    std::ignore = absencePeriodOf(*file);
    for (const Record& row : View{*file}) {
        fit(*file, row, g_faltas::tr);
        for (const Period period : allPartials) {
            fit(*file, row, mates::unjustified(period));
            fit(*file, row, mates::justified(period));
        }
    }
}

void readHeader(const QString& path)
{
    if (const std::optional<Table> header = openReturnedFile(path, {}))
        std::ignore = periodOf(*header);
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
