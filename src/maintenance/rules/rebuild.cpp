#include "maintenance/rules/rebuild.h"

#include "core/rules/indexes.h"
#include "core/rules/tables/all.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/os_file.h"
#include "platform/tables/index_file.h"

#include <QRegularExpression>

namespace tavorin {
namespace {

// The fee program's tables. We know only the fields that the rebuild fills.
namespace pension {
inline constexpr TextField n_fac{"n_fac", 20};
inline constexpr auto num_fac = u"num_fac";
inline constexpr auto representativeFields = {u"ced_rep", u"nom_rep",  u"dir_rep", u"tel_rep",
                                              u"ema_rep", u"tpidprov", u"tipocomp"};
inline constexpr auto studentFields = {u"apellid", u"nombres", u"curso", u"paral"};
} // namespace pension

// What is done to each run of the records of the new table before it is written.
using Fix = std::function<void(const Table& rows)>;

struct Plan {
    Condition keep;               // besides the records not marked deleted
    Order order;                  // empty: the records stay in stored order
    bool onlyWhenPresent = false; // the fee tables
    bool templateWhenMissing = false;
    std::function<Fix(DataFolder&)> fix;
};

template <void (*fix)(const Table&)>
Fix plainFix(DataFolder&)
{
    return fix;
}

void setWhereBlank(const Table& table, const AnyField& field, const Value& value)
{
    if (!table.has(field))
        return;
    for (int number = 1; number <= table.recordCount(); ++number)
        if (const Record record = table.record(number); record.isBlank(field))
            record.setValue(field, value);
}

void fixStudents(const Table& students)
{
    setWhereBlank(students, estno::parterelvt, "NO");
}

void fixSubjects(const Table& subjects)
{
    setWhereBlank(subjects, mater::n_parc, 3);
    setWhereBlank(subjects, mater::n_subp, 5);
}

// The quimestres' means wait for the calculations; each partial keeps a copy of its evaluation. Each
// is worked out once for each value in the whole table, not once in each run.
Fix gradeFix(DataFolder&)
{
    auto known =
        std::make_shared<std::vector<Table::Derived>>(std::size(quimestres) + std::size(allPartials));
    return [known](const Table& grades) {
        auto next = known->begin();
        for (const Quimestre quimestre : quimestres) {
            const GradeField& mean = mates::partialsMean(quimestre);
            grades.derive(
                mean, mean, [&](const Record& record) { record.set(mean, Grade{}); }, &*next++);
        }
        for (const Period period : allPartials) {
            const GradeField& copy = mates::evaluationCopy(period);
            const GradeField& evaluation = mates::component(period, 5);
            grades.derive(
                copy, evaluation, [&](const Record& record) { record.set(copy, record[evaluation]); },
                &*next++);
        }
    };
}

// What VAL() makes of a text: the number that it begins with, or 0.
Decimal leadingNumber(const QString& text)
{
    static const QRegularExpression number{R"(\A\s*[-+]?(\d+(\.\d*)?|\.\d+))"};
    const auto match = number.match(text);
    return match.hasMatch() ? Decimal::parse(match.captured(0).trimmed()).value_or(Decimal{}) : Decimal{};
}

void copyByName(const Record& from, const Record& to, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* name : names) {
        const AnyField* source = from.table().field(QStringView{name});
        const AnyField* target = to.table().field(QStringView{name});
        if (source && target)
            to.setValue(*target, from.value(*source));
    }
}

bool blankIn(const Record& record, QStringView name)
{
    const AnyField* field = record.table().field(name);
    return field && record.isBlank(*field);
}

// The fee program's invoice number as a number, and the representative and class of its student
// where the fee record has none. A fee record without a student is left as it was.
void fixFees(const View& students, const Table& fees)
{
    const AnyField* invoice = fees.field(pension::n_fac.title());
    const AnyField* invoiceNumber = fees.field(pension::num_fac);
    for (int number = 1; number <= fees.recordCount(); ++number) {
        const Record fee = fees.record(number);
        if (invoice) {
            const QString trimmed = fee.value(*invoice).text().trimmed();
            fee.setValue(*invoice, trimmed);
            if (invoiceNumber)
                fee.setValue(*invoiceNumber, leadingNumber(trimmed));
        }
        const Record student = students.find({fee[estno::num_mat]});
        if (!student)
            continue;
        if (blankIn(fee, u"ced_rep"))
            copyByName(student, fee, pension::representativeFields);
        if (blankIn(fee, u"apellid"))
            copyByName(student, fee, pension::studentFields);
    }
}

Fix feeFix(DataFolder& folder)
{
    auto students = std::make_shared<View>(folder.open(tables::G_ESTNO), Condition{}, Order{estno::num_mat});
    return [students](const Table& fees) { fixFees(*students, fees); };
}

const std::map<QString, Plan>& plans()
{
    static const std::map<QString, Plan> plans{
        {"g_espec.dbf", {.order = {espec::simbolo}}},
        {"g_estno.dbf", {.fix = plainFix<fixStudents>}},
        {"g_mater.dbf", {.order = {mater::cod_mat}, .fix = plainFix<fixSubjects>}},
        {"g_mates.dbf", {.fix = gradeFix}},
        {"g_pro_mat.dbf", {.order = {pro_mat::cod_pro, pro_mat::cod_mat, pro_mat::paral}}},
        {"g_pension.dbf", {.onlyWhenPresent = true, .fix = feeFix}},
        {"g_pension1.dbf", {.onlyWhenPresent = true}},
        {"g_padres.dbf", {.templateWhenMissing = true}},
        {"g_faltas.dbf",
         {.keep = [](const Record& row) { return row[faltas::inj] + row[faltas::jus] > 0; },
          .templateWhenMissing = true}},
        {"g_atraso.dbf",
         {.keep = [](const Record& row) { return row[atrasos::atraso] > 0; }, .templateWhenMissing = true}},
    };
    return plans;
}

// "G_ESTNO" for "g_estno.dbf".
QString baseNameOf(const QString& file)
{
    return file.chopped(4).toUpper();
}

const Plan& planOf(const QString& file)
{
    static const Plan plain;
    const auto found = plans().find(file);
    return found == plans().end() ? plain : found->second;
}

std::optional<Schema> schemaOf(const QString& file)
{
    for (const Schema& schema : tables::all())
        if (QString::fromLatin1(schema.name).toLower() + ".dbf" == file)
            return schema;
    return std::nullopt;
}

// A template's fields that the table lacks, or holds narrower. Fields that the template lacks stay:
// other programs add fields that our templates do not know.
Fields grownFields(const Fields& shipped, const Table& table)
{
    Fields grown;
    for (const AnyField& field : shipped) {
        const AnyField* held = table.field(field.title());
        if (!held || (held->type == field.type && held->width < field.width))
            grown.push_back(field);
    }
    return grown;
}

// The records that are kept, in their order. Nothing for every record not marked deleted, in stored
// order, which the rewrite itself picks out as it goes.
std::optional<std::vector<int>> keptRecords(const Table& live, const Plan& plan)
{
    if (plan.keep.takesAll() && plan.order.empty())
        return std::nullopt;
    std::vector<int> numbers;
    for (const Record record : View{live, plan.keep, plan.order})
        numbers.push_back(record.number());
    return numbers;
}

void writeFeeIndex(DataFolder& folder, const Table& fees)
{
    writeIndexFile(folder.path("G_PENSION.idx"), fees, {{estno::num_mat}, "num_mat"});
}

} // namespace

const std::vector<TableRebuild>& rebuiltTables()
{
    const auto inUse = [](const char* table) { return QString{"Otro usuario esta usando la base "} + table; };
    static const std::vector<TableRebuild> tables{
        {"g_espec.dbf", inUse("G_ESPEC")},     {"g_estno.dbf", inUse("G_ESTNO")},
        {"g_etnia.dbf", inUse("G_ETNIA")},     {"g_inscrip.dbf", inUse("G_INSCRIP")},
        {"g_mater.dbf", inUse("G_MATER")},     {"g_mates.dbf", "Error en la base G_MATES"},
        {"g_pro_mat.dbf", inUse("G_PRO_MAT")}, {"g_profesor.dbf", inUse("G_PROFESOR")},
        {"g_secre.dbf", inUse("G_SECRE")},     {"g_secre1.dbf", inUse("G_SECRE1")},
        {"g_exten.dbf", inUse("G_ESTEN")},     {"g_inicial.dbf", inUse("G_INICIAL")},
        {"g_pension.dbf", inUse("G_PENSION")}, {"g_pension1.dbf", inUse("G_PENSION")},
        {"g_padres.dbf", inUse("G_PADRES")},   {"g_faltas.dbf", inUse("G_FALTAS")},
        {"g_atraso.dbf", inUse("G_ATRASO")},
    };
    return tables;
}

RebuildOutcome rebuildTable(DataFolder& folder, const TableRebuild& rebuilt)
{
    const RebuildOutcome failed{RebuildResult::Failed, rebuilt.failure};
    const Plan& plan = planOf(rebuilt.file);
    const QString shipped = QString{rebuildFolder} + u'/' + rebuilt.file;
    if (!folder.has(rebuilt.file)) {
        if (plan.onlyWhenPresent)
            return {RebuildResult::Skipped};
        if (plan.templateWhenMissing) {
            if (!folder.has(shipped))
                return failed;
            folder.open(shipped).copyTo(folder.path(rebuilt.file));
            return {RebuildResult::Rebuilt};
        }
    }
    if (!folder.has(shipped))
        return {RebuildResult::Skipped};

    try {
        const Table live = folder.open(rebuilt.file);
        const Exclusive alone{live};
        if (!alone)
            return failed;

        const auto kept = keptRecords(live, plan);
        // The names of the template's fields live as long as the template is open.
        const Table model = folder.open(shipped);
        const Fields grown = grownFields(model.fields(), live);
        const auto fix = plan.fix ? plan.fix(folder) : std::function<void(const Table&)>{};

        // A kill before the indexes are written again leaves them missing, never stale.
        const auto schema = schemaOf(rebuilt.file);
        live.rewrite(grown, kept, fix, [&] {
            if (schema)
                removeIndexes(folder, *schema);
        });
        if (schema)
            writeIndexes(folder, *schema);
        else if (rebuilt.file == "g_pension.dbf")
            writeFeeIndex(folder, live);
        return {RebuildResult::Rebuilt};
    } catch (const WriteRefused& refusal) {
        // A full or read-only disk is no other user's doing.
        return {RebuildResult::Failed, QString{"No se pudo reconstruir la base %1: %2."}.arg(
                                           baseNameOf(rebuilt.file), refusal.reason())};
    } catch (const Error&) {
        return failed;
    }
}

QStringList addMissingListTables(DataFolder& folder)
{
    QStringList missing;
    std::vector<QString> files;
    for (const Period period : partialsAndExams)
        files.push_back(QString::fromLatin1(tables::history(period).name).toLower() + ".dbf");
    files.push_back("g_provincia.dbf");
    for (const QString& file : files) {
        if (folder.has(file))
            continue;
        const QString shipped = QString{rebuildFolder} + u'/' + file;
        if (folder.has(shipped))
            folder.open(shipped).copyTo(folder.path(file));
        else
            missing << file;
    }
    return missing;
}

QString withSingleBlanks(const QString& name)
{
    QString single = name;
    return single.replace("  ", " ");
}

QString withPlainCapitals(const QString& name)
{
    QString plain = name;
    for (const auto& [accented, capital] :
         {std::pair{u'Á', u'A'}, {u'É', u'E'}, {u'Í', u'I'}, {u'Ó', u'O'}, {u'Ú', u'U'}})
        plain.replace(accented, capital);
    return plain;
}

bool cleanStudentNames(DataFolder& folder)
{
    const Table students = folder.open(tables::G_ESTNO);
    const Exclusive alone{students};
    if (!alone)
        return false;
    {
        WriteBatch batch{students};
        for (int number = 1; number <= students.recordCount(); ++number) {
            const Record student = students.record(number);
            for (const TextField& name : {estno::apellid, estno::nombres})
                student.set(name, withPlainCapitals(withSingleBlanks(student[name])));
            for (const TextField& name : {estno::n_padre, estno::n_madre, estno::represe})
                student.set(name, withSingleBlanks(student[name]));
        }
        batch.commit();
    }
    writeIndexes(folder, tables::G_ESTNO);
    return true;
}

} // namespace tavorin
