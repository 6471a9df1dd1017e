#include "exchange/rules/initial_package.h"

#include "core/rules/tables/field_family.h"
#include "core/rules/tables/grade_records.h"
#include "platform/base/shown_text.h"

namespace tavorin {
namespace {

using namespace inicial;

const Fields& listColumns()
{
    static const Fields columns{num_mat, cod_mat, nom_mat, apellid, nombres, curso, paral, estno::matri};
    return columns;
}

// The initial levels are taught by parallel, and their header has no group.
ClassChoice classOf(const Record& header)
{
    return {.cod_ext = header[pro_mat::cod_ext],
            .curso = header[pro_mat::cod_mat].left(2),
            .paral = header[pro_mat::paral],
            .withdrawnBySetting = false};
}

std::optional<QString> fileNameOf(const Record& header)
{
    // The initial levels are taught by parallel: a group letter never names their files.
    return classFileName(header[pro_mat::cod_ext], header[pro_mat::cod_mat], header[pro_mat::paral]);
}

} // namespace

Fields initialClassFileFields(Period period)
{
    Fields fields = listColumns();
    if (!period.isExam()) {
        fields += {code(period), cod_ext, behaviour(period)};
        return fields;
    }
    fields += {cod_ext, result(period.quimestre)};
    for (const Period partial : partialsOf(period.quimestre))
        fields += {code(partial)};
    fields += {code(period)};
    return fields;
}

void writeInitialClassFiles(Run& run, const Table& header, Period period, const QString& staged)
{
    DataFolder folder{staged};
    const RecordsByKey records{run.folder, tables::G_INICIAL};
    const Fields fields = initialClassFileFields(period);
    Fields fromRecord;
    for (const AnyField& field : fields)
        if (std::ranges::none_of(listColumns(), [&](const AnyField& f) { return f.key == field.key; }))
            fromRecord.push_back(field);

    for (const Record& row : View{header}) {
        const std::optional<QString> name = fileNameOf(row);
        if (!name)
            continue;
        const QString subject = row[pro_mat::cod_mat];
        const std::vector<Record> students = classStudents(run.folder, run.settings, classOf(row));
        const Table file = folder.create(*name, fields);
        for (const Record& student : students) {
            const Record record = records.find(subject, student[num_mat]);
            file.append([&](const Record& line) {
                line.copyFrom(student, {num_mat, apellid, nombres, curso, paral, estno::matri});
                line.set(cod_mat, subject);
                line.set(nom_mat, row[pro_mat::nom_mat]);
                if (record)
                    line.copyFrom(record, fromRecord);
            });
        }
        file.sync();
        run.printLine("Creado " + *name + " en " + staged);
    }
}

std::optional<ReturnedInitialFile> readReturnedInitialFile(const QString& path, Period period)
{
    const TextField& periodCode = code(period);
    const TextField& letter = period.isExam() ? result(period.quimestre) : behaviour(period);
    std::optional<Table> file =
        openReturnedFile(path, {.required = {cod_mat, num_mat, periodCode}, .optional = {letter}});
    if (!file)
        return std::nullopt;
    ReturnedInitialFile read{*file, {periodCode}};
    if (file->has(letter))
        read.letters.push_back(letter);
    return read;
}

Skipped mergeInitialPackage(Run& run, const ReturnedPackage& package, const Table& header, const Tell& tell)
{
    Skipped skipped;
    const std::optional<Period> period = periodOf(header);
    if (!period)
        return skipped;
    const TextField& periodCode = code(*period);
    HeaderClaims claims{run.folder, package, header, run.printLine};
    if (const std::optional<QString>& refusal = claims.refusal())
        return refusedWhole(header, *refusal, tell);
    const Table table = run.open(tables::G_INICIAL);
    ReturnedRows rows{run, tables::G_INICIAL, tell};
    for (const Record& row : View{header}) {
        const std::optional<QString> name = fileNameOf(row);
        if (!claims.take(row, name)) {
            ++skipped.files;
            continue;
        }
        const QString path = package.path(name.value_or(""));
        const std::optional<ReturnedInitialFile> read =
            name ? readReturnedInitialFile(path, *period) : std::nullopt;
        if (!read) {
            tell("Existe error en la carpeta origen\n" + shownOnOneLine(package.shown(name.value_or("")))
                     + "\no chequear: " + shownOnOneLine(row[pro_mat::cod_mat]),
                 Tone::Question);
            ++skipped.files;
            continue;
        }
        run.printLine(" Trabajando en " + *name + " ");
        const Table& file = read->file;
        const Fields& letters = read->letters;

        rows.beginFile(row, classOf(row));
        WriteBatch batch{table};
        for (const Record& returned : View{file}) {
            const Record record = rows.recordOf(
                returned, [&] { return unknownRowBox(returned); }, Tone::Stop);
            if (!record || !lettersFit(returned, record, letters)) {
                ++skipped.rows;
                continue;
            }
            const QString typed = returned[periodCode];
            if (!period->isExam()) {
                if (!typed.trimmed().isEmpty())
                    record.set(periodCode, typed);
                // A blank letter clears the stored one.
                if (file.has(behaviour(*period)))
                    record.set(behaviour(*period), returned[behaviour(*period)]);
            } else if (!typed.trimmed().isEmpty()) {
                record.set(periodCode, typed);
                if (file.has(result(period->quimestre)))
                    record.set(result(period->quimestre), returned[result(period->quimestre)]);
            }
        }
        batch.commit();
    }
    return skipped;
}

QString initialProofLayout(Period period)
{
    const int quimestre = numberOf(period.quimestre);
    return period.isExam() ? QString{"d_nota%1ep"}.arg(quimestre)
                           : QString{"d_nota%1%2p"}.arg(quimestre).arg(period.partial);
}

} // namespace tavorin
