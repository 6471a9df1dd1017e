/*
 * Writes the absence file that goes out and merges the one that comes back. writeAbsenceFile
 * copies the chosen grade records with their counters and puts the code of the period in tr on
 * every row. On return, openReturnedAbsenceFile checks the columns, absencePeriodOf reads the
 * period from the first row, and mergeAbsenceFile takes the two counts of each row into its grade
 * record. The period travels in tr alone, so tr decides which counters are read.
 */
#include "exchange/rules/absence_package.h"

#include "core/rules/absences.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {
namespace {

using namespace mates;

// For each quimestre come the justified total and its partials, then the unjustified ones in the
// same order.
Fields counters()
{
    Fields fields;
    for (const Quimestre quimestre : quimestres) {
        fields.push_back(justified(quimestre));
        for (const Period period : partialsOf(quimestre))
            fields.push_back(justified(period));
        fields.push_back(unjustified(quimestre));
        for (const Period period : partialsOf(quimestre))
            fields.push_back(unjustified(period));
    }
    return fields;
}

} // namespace

// The tr column must stay last: writeAbsenceFile drops the last field to get the list that it
// copies from the grade records, and sets tr itself.
Fields g_faltas::fields()
{
    Fields all{cod_mat, nom_mat, num_mat, apellid, nombres, curso, mates::espec, paral, cod_ext, sexo};
    const Fields counts = counters();
    all.insert(all.end(), counts.begin(), counts.end());
    all.push_back(tr);
    return all;
}

QString absenceMailText(Period period)
{
    return periodOrdinal(numberOf(period.quimestre)) + " Quim. " + periodCaption(period);
}

QString absenceConfirmation(Period period)
{
    return quimestreCaption(period.quimestre) + ' ' + periodCaption(period);
}

QString absenceBackupName(std::optional<Period> period)
{
    if (!period)
        return "G_Faltas.respaldo";
    return QString{"G_Faltas_%1Q_%2P.Respaldo"}.arg(numberOf(period->quimestre)).arg(period->partial);
}

std::optional<Period> absencePeriodOf(const Table& file)
{
    const Record first = file.first();
    if (!first || !file.has(g_faltas::tr) || first.value(g_faltas::tr).isBlank())
        return std::nullopt;
    // A value that does not fit becomes 0, which the range check then turns away like any other
    // code outside 1 to 6.
    const int code = first.fitting(g_faltas::tr).value_or(0);
    if (code < 1 || code > 6)
        return std::nullopt;
    return Period::fromCode(code);
}

void writeAbsenceFile(Run& run, const Condition& among, Period period, const QString& path)
{
    const View records = run.select(tables::G_MATES,
                                    cod_ext == run.campus.cod_ext && subg != SubjectGroup::Composite
                                        && reti == Code<Withdrawal>{} && among,
                                    {apellid, nombres, cod_mat});
    const Table file = Table::inMemory(g_faltas::fields(), "g_faltas");
    const Fields copied = [] {
        Fields fields = g_faltas::fields();
        fields.pop_back();
        return fields;
    }();
    for (const Record& record : records)
        file.append([&](const Record& row) {
            row.copyFrom(record, copied);
            row.set(g_faltas::tr, period.code());
        });
    file.copyTo(path);
}

std::optional<Table> openReturnedAbsenceFile(const QString& path)
{
    // The quimestre totals are not listed, because the merge reads the counts of partials and no
    // total from the file.
    Fields counts;
    for (const Quimestre quimestre : quimestres)
        for (const Period period : partialsOf(quimestre))
            counts.insert(counts.end(), {justified(period), unjustified(period)});
    std::optional<Table> file =
        openReturnedFile(path, {.required = {cod_mat, num_mat, g_faltas::tr}, .optional = counts});
    if (!file)
        return std::nullopt;
    // The counts are optional while opening, since those of other partials may be lacking; the two
    // of the first row's partial are demanded here. A file whose first row names no partial passes
    // this check.
    if (const std::optional<Period> period = absencePeriodOf(*file))
        if (!file->has(justified(*period)) || !file->has(unjustified(*period)))
            return std::nullopt;
    return file;
}

std::optional<ReturnedCounts> readReturnedCounts(const Table& file, const Record& row)
{
    const std::optional<int> code = row.fitting(g_faltas::tr);
    if (!code)
        return std::nullopt;
    // This is an empty result and not nullopt, so the merge neither writes the row nor counts it
    // as left out.
    if (*code < 1 || *code > 6)
        return ReturnedCounts{};
    const Period period = Period::fromCode(*code);
    // A count too large for a whole number leaves its row out, as one too large for its counter does.
    const auto countOf = [&](const IntField& field) -> std::optional<int> {
        return file.hasOfType(field) ? row.fitting(field) : 0;
    };
    const std::optional<int> unjustifiedCount = countOf(unjustified(period));
    const std::optional<int> justifiedCount = countOf(justified(period));
    if (!unjustifiedCount || !justifiedCount)
        return std::nullopt;
    return ReturnedCounts{period, *unjustifiedCount, *justifiedCount};
}

int mergeAbsenceFile(Run& run, const Table& file, Period asked)
{
    const Table table = run.open(tables::G_MATES);
    // The key is subject and student number, the two columns that openReturnedAbsenceFile requires
    // besides tr.
    const RecordsByKey records{run.folder, tables::G_MATES};
    int missing = 0;
    WriteBatch batch{table};
    for (const Record& row : View{file}) {
        const Record record = records.find(row[cod_mat], row[num_mat]);
        if (!record) {
            run.printLine("no encuentro " + keyShown(row));
            ++missing;
            continue;
        }
        // The user agreed to the partial of the first row; a row of another would write counts of a
        // partial that he was never asked about.
        const std::optional<ReturnedCounts> counts = readReturnedCounts(file, row);
        // A row is left out when its counts cannot be read, when it names another partial than the
        // one asked, or when takeReturnedAbsences gives false. The partial is compared first
        // because that call is the one that changes the record.
        if (!counts || (counts->period && *counts->period != asked)
            || (counts->period
                && !takeReturnedAbsences(record, *counts->period, counts->unjustified, counts->justified)))
            ++missing;
    }
    // The writes of the whole file are committed here, after the last row; a row left out does not
    // hold back the others.
    batch.commit();
    return missing;
}

} // namespace tavorin
