/*
 * Checks the rebuild of tables into the structure of the templates in the reconstruye folder,
 * along with the record corrections made on the way and the cleaning of students' names. Fixtures
 * change a template or a live table, rebuild by file name and read the outcome back, partly
 * through an independent Python reader. A rebuild reports Rebuilt, Skipped or Failed. Indexes
 * belong to the outcome as well: they must match the new records or be absent.
 */
#include "maintenance/rules/rebuild.h"

#include "core/rules/indexes.h"
#include "core/rules/tables/resized.h"
#include "platform/base/files.h"
#include "support/failures.h"
#include "support/school.h"
#include "support/tools.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tavorin {
namespace {

constexpr TextField feeProgramField{"cuota_x", 8}; // a field that only the fee program knows
constexpr TextField shippedField{"nuevo", 4};      // a field that a new version adds

// The result is dereferenced directly, so the name must be spelled as in the rebuild list, in
// small letters.
const TableRebuild& entryOf(const QString& file)
{
    return *std::ranges::find(rebuiltTables(), file, &TableRebuild::file);
}

// A table read by another program, as field names, widths and rows of text.
QJsonObject readByDbfread(const QString& path)
{
    // An independent reader shows that other programs can use the file. Strict decoding turns a
    // badly encoded character into an error, deleted records are left out, and values arrive as
    // text, so numbers are compared as strings.
    return python(R"(
import dbfread
table = dbfread.DBF(sys.argv[1], encoding='cp1252', char_decode_errors='strict')
result = {'widths': {f.name: f.length for f in table.fields},
          'rows': [{k: str(v) for k, v in r.items()} for r in table]})",
                  {path})
        .toObject();
}

class Rebuild : public School, public testing::Test {
protected:
    // The students' template with a field more, and a surname narrower than ours.
    void shipStudentsTemplate()
    {
        // Starts from the current field list, so the template differs in just two ways: a surname
        // of 25, which must not shorten the live one of 30, and one extra field.
        Fields fields = estno::fields();
        for (AnyField& field : fields)
            if (field.name == estno::apellid.name)
                field = resized(estno::apellid, 25);
        fields.push_back(shippedField);
        files::remove(path("reconstruye/g_estno.dbf"));
        run.folder.create("reconstruye/g_estno.dbf", fields);
    }

    void addFeeProgramField()
    {
        const Table students = run.open(tables::G_ESTNO);
        // Changing the structure needs the table alone. Lock and table are released on return, so
        // the rebuild can then take it.
        const Exclusive alone{students};
        students.restructure({feeProgramField});
    }

    RebuildResult rebuild(const QString& file) { return rebuildTable(run.folder, entryOf(file)).result; }
};

TEST_F(Rebuild, KeepsEveryRecordAndFieldInTheShippedStructure)
{
    addFeeProgramField();
    // PAGADO sits in a field that the template lacks; it has to survive with its contents.
    addStudent("VERA", "LUIS").set(feeProgramField, "PAGADO");
    addStudent("ZAMBRANO", "EVA", "B1A", {{estno::parterelvt, "SI"}});
    addStudent("BORRADO", "ANA").markDeleted();
    shipStudentsTemplate();

    EXPECT_EQ(rebuild("g_estno.dbf"), RebuildResult::Rebuilt);

    const QJsonObject read = readByDbfread(path("g_estno.dbf"));
    const QJsonObject widths = read["widths"].toObject();
    // Widths follow the larger side: 30 in the live table against 25 in the template gives 30.
    EXPECT_EQ(widths["APELLID"].toInt(), 30); // never narrowed
    EXPECT_EQ(widths["CUOTA_X"].toInt(), 8);
    EXPECT_EQ(widths["NUEVO"].toInt(), 4);
    const QJsonArray rows = read["rows"].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["APELLID"], "VERA");
    EXPECT_EQ(rows[0]["CUOTA_X"], "PAGADO");
    // VERA was added without a value here, and the rebuild fills in NO, while the SI of ZAMBRANO
    // stays.
    EXPECT_EQ(rows[0]["PARTERELVT"], "NO");
    EXPECT_EQ(rows[1]["APELLID"], "ZAMBRANO");
    EXPECT_EQ(rows[1]["PARTERELVT"], "SI");
    EXPECT_EQ(rows[1]["NUEVO"], "");
    EXPECT_TRUE(files::read(path("G_ESTNO2.idx")).contains("ZAMBRANO"));
    // The reader hides deleted records anyway, so the index gives separate evidence that BORRADO
    // is gone.
    EXPECT_FALSE(files::read(path("G_ESTNO2.idx")).contains("BORRADO"));
}

TEST_F(Rebuild, SubjectsComeInCodeOrderWithTheirPartialsAndGradesAwaitTheCalculations)
{
    // Added in reverse order of code, so that the sorted result cannot come from the order of
    // entry. Zeros stand for counts never set.
    const Record second = addSubject("B1 02", "LENGUA", {{mater::n_parc, 0}, {mater::n_subp, 0}});
    const Record first = addSubject("B1 01", "MATEMATICA", {{mater::n_parc, 2}, {mater::n_subp, 3}});
    const Record student = addStudent("VERA", "LUIS");
    // The means are put in to be cleared, and component 5 of two partials is there to be copied to
    // their evaluation copies.
    addGrades(student, second,
              {{mates::partialsMean(Quimestre::First), 8.5_grade},
               {mates::partialsMean(Quimestre::Second), 9_grade},
               {mates::component({Quimestre::First, 1}, 5), 9.25_grade},
               {mates::component({Quimestre::Second, 3}, 5), 6.1_grade}});

    EXPECT_EQ(rebuild("g_mater.dbf"), RebuildResult::Rebuilt);
    EXPECT_EQ(rebuild("g_mates.dbf"), RebuildResult::Rebuilt);

    const Table subjects = run.open(tables::G_MATER);
    EXPECT_EQ(subjects.record(1)[mater::cod_mat], "B1 01");
    EXPECT_EQ(subjects.record(1)[mater::n_parc], 2);
    EXPECT_EQ(subjects.record(1)[mater::n_subp], 3);
    EXPECT_EQ(subjects.record(2)[mater::cod_mat], "B1 02");
    // A zero in n_parc becomes 3 and one in n_subp becomes 5, while the 2 and 3 set for the other
    // subject are kept.
    EXPECT_EQ(subjects.record(2)[mater::n_parc], 3);
    EXPECT_EQ(subjects.record(2)[mater::n_subp], 5);
    (void)first;

    const Record grades = run.open(tables::G_MATES).record(1);
    // Both means are emptied until the calculations fill them again.
    EXPECT_EQ(grades[mates::partialsMean(Quimestre::First)], Grade{});
    EXPECT_EQ(grades[mates::partialsMean(Quimestre::Second)], Grade{});
    EXPECT_EQ(grades[mates::evaluationCopy({Quimestre::First, 1})], 9.25_grade);
    EXPECT_EQ(grades[mates::evaluationCopy({Quimestre::Second, 3})], 6.1_grade);
    // This partial had no component 5, so its copy stays empty too.
    EXPECT_EQ(grades[mates::evaluationCopy({Quimestre::First, 2})], Grade{});
}

TEST_F(Rebuild, DaysWithoutAbsencesOrLateArrivalsAreDropped)
{
    // A day goes only if both counts are zero: of (0,0), (1,0) and (0,2) the last two remain, in
    // their order.
    for (const auto& [inj, jus] : {std::pair{0, 0}, {1, 0}, {0, 2}})
        add(tables::G_FALTAS, {{faltas::num_mat, "2026-0001"}, {faltas::inj, inj}, {faltas::jus, jus}});
    for (const int atraso : {0, 1})
        add(tables::G_ATRASO, {{atrasos::num_mat, "2026-0001"}, {atrasos::atraso, atraso}});

    EXPECT_EQ(rebuild("g_faltas.dbf"), RebuildResult::Rebuilt);
    EXPECT_EQ(rebuild("g_atraso.dbf"), RebuildResult::Rebuilt);

    const Table absences = run.open(tables::G_FALTAS);
    ASSERT_EQ(absences.recordCount(), 2);
    EXPECT_EQ(absences.record(1)[faltas::inj], 1);
    EXPECT_EQ(absences.record(2)[faltas::jus], 2);
    EXPECT_EQ(run.open(tables::G_ATRASO).recordCount(), 1);
}

TEST_F(Rebuild, MissingTablesAndTemplates)
{
    // Without a template there is no structure to move to, so the table is skipped and keeps its
    // bytes.
    files::remove(path("reconstruye/g_etnia.dbf"));
    const QByteArray groups = files::read(path("g_etnia.dbf"));
    EXPECT_EQ(rebuild("g_etnia.dbf"), RebuildResult::Skipped);
    EXPECT_EQ(files::read(path("g_etnia.dbf")), groups);

    // The fee tables are the fee program's: without them there is nothing to rebuild.
    EXPECT_EQ(rebuild("g_pension.dbf"), RebuildResult::Skipped);
    // Skipping must not leave an empty fee table behind.
    EXPECT_FALSE(run.folder.has("g_pension.dbf"));

    // Parents and the attendance tables come from their templates when they are missing.
    files::remove(path("g_padres.dbf"));
    EXPECT_EQ(rebuild("g_padres.dbf"), RebuildResult::Rebuilt);
    EXPECT_EQ(run.open(tables::G_PADRES).recordCount(), 0);
    files::remove(path("g_faltas.dbf"));
    files::remove(path("reconstruye/g_faltas.dbf"));
    // With both the table and its template gone there is nothing to create it from, which for this
    // table is a failure and not a skip.
    EXPECT_EQ(rebuild("g_faltas.dbf"), RebuildResult::Failed);
}

TEST_F(Rebuild, ATableThatAnotherDesktopHoldsIsLeftAsItWas)
{
    // The deleted record and the changed template mean that a rebuild would alter the file, so
    // equal bytes really show that it did not happen.
    addStudent("VERA", "LUIS").markDeleted();
    shipStudentsTemplate();
    const QByteArray before = files::read(path("g_estno.dbf"));
    DataFolder otherDesktop{path()};
    // An ordinary open by another desktop is enough to stop the rebuild; no exclusive lock is
    // needed.
    const Table held = otherDesktop.open(tables::G_ESTNO);

    EXPECT_EQ(rebuild("g_estno.dbf"), RebuildResult::Failed);
    EXPECT_EQ(files::read(path("g_estno.dbf")), before);
    EXPECT_EQ(entryOf("g_exten.dbf").failure, "Otro usuario esta usando la base G_ESTEN");
    EXPECT_EQ(entryOf("g_mates.dbf").failure, "Error en la base G_MATES");
}

TEST_F(Rebuild, FeeRecordsTakeTheirStudentsRepresentativeAndClass)
{
    addStudent("VERA", "LUIS", "B1C",
               {{estno::ced_rep, "0912345678"}, {estno::nom_rep, "VERA MARIA"}, {estno::tipocomp, "01"}});
    // The template has the invoice number twice, as text in n_fac and as a whole number in
    // num_fac; the rebuild derives the second from the first.
    const Fields fees{estno::num_mat,         estno::ced_rep,         estno::nom_rep, estno::tipocomp,
                      estno::apellid,         estno::nombres,         estno::curso,   estno::paral,
                      TextField{"n_fac", 10}, IntField{"num_fac", 10}};
    run.folder.create("reconstruye/g_pension.dbf", fees);
    Fields withTheirOwn = fees;
    withTheirOwn.push_back(feeProgramField);
    // The live table has one field more than the template, so this also checks that the fee
    // program's own field is kept.
    const Table live = run.folder.create("g_pension.dbf", withTheirOwn);
    const auto addFee = [&](const QString& code, const QString& invoice, const QString& surname) {
        live.append([&](const Record& fee) {
            fee.set(estno::num_mat, code);
            // The field is looked up by name in the table because it has no constant of its own.
            fee.setValue(*live.field(u"n_fac"), invoice);
            fee.set(estno::apellid, surname);
            fee.set(feeProgramField, "X");
        });
    };
    // The three invoices try out the conversion: "  00123" loses its blanks and gives 123, "7A"
    // gives the leading 7, and " 55" gives 55. The last student code does not exist.
    addFee("2026-0001", "  00123", "");
    addFee("2026-0001", "7A", "OTRO");
    addFee("2019-0400", " 55", "");

    EXPECT_EQ(rebuild("g_pension.dbf"), RebuildResult::Rebuilt);

    const QJsonArray rows = readByDbfread(path("g_pension.dbf"))["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]["N_FAC"], "00123");
    EXPECT_EQ(rows[0]["NUM_FAC"], "123");
    EXPECT_EQ(rows[0]["CED_REP"], "0912345678");
    EXPECT_EQ(rows[0]["TIPOCOMP"], "01");
    // An empty surname is filled from the student, and the class comes along with it.
    EXPECT_EQ(rows[0]["APELLID"], "VERA");
    EXPECT_EQ(rows[0]["PARAL"], "C");
    EXPECT_EQ(rows[0]["CUOTA_X"], "X");
    EXPECT_EQ(rows[1]["NUM_FAC"], "7");
    EXPECT_EQ(rows[1]["APELLID"], "OTRO"); // its own name stays
    // As the fee already had a surname, its class is not filled in either.
    EXPECT_EQ(rows[1]["CURSO"], "");
    EXPECT_EQ(rows[2]["NUM_FAC"], "55");
    EXPECT_EQ(rows[2]["CED_REP"], ""); // no such student: left as it was
    EXPECT_TRUE(run.folder.has("G_PENSION.idx"));
}

TEST_F(Rebuild, AFailureOrAKillLeavesTheOldTableOrTheNewOne)
{
    addFeeProgramField();
    addStudent("VERA", "LUIS").set(feeProgramField, "PAGADO");
    addStudent("BORRADO", "ANA").markDeleted();
    shipStudentsTemplate();
    // The index has to exist and fit the old table, or the trials could not tell a stale one from
    // a current one.
    writeIndexes(run.folder, tables::G_ESTNO);
    const QByteArray old = files::read(path("g_estno.dbf"));
    const QByteArray oldIndex = files::read(path("G_ESTNO.idx"));

    // Sums up each visible record as surname, fee field and structure; the presence of NUEVO tells
    // whether the file is the old or the new one.
    const auto rows = [&] {
        QStringList names;
        for (const QJsonValue row : readByDbfread(path("g_estno.dbf"))["rows"].toArray())
            names << row["APELLID"].toString() + u'/' + row["CUOTA_X"].toString() + u'/'
                         + (row.toObject().contains("NUEVO") ? "new" : "old");
        return names;
    };
    // The old bytes are written back for table and index together, so a trial starts from a
    // matching pair.
    const Trial trial{[&] {
                          files::write(path("g_estno.dbf"), old);
                          files::write(path("G_ESTNO.idx"), oldIndex);
                      },
                      [&] {
                          DataFolder folder{path()};
                          // A failed rebuild is reported as a value; throwing here lets the trial
                          // see it as a run that did not complete.
                          if (rebuildTable(folder, entryOf("g_estno.dbf")) != RebuildResult::Rebuilt)
                              throw Error{"Error en la base G_ESTNO"};
                      },
                      [&](bool completed) {
                          const QStringList now = rows();
                          const QStringList before{"VERA/PAGADO/old"}; // the deleted one is hidden
                          const QStringList after{"VERA/PAGADO/new"};
                          if (completed)
                              EXPECT_EQ(now, after);
                          else
                              EXPECT_THAT(now, testing::AnyOf(before, after));
                          // An index is either missing, to be written at the next start, or current.
                          if (files::exists(path("G_ESTNO.idx")))
                              EXPECT_EQ(files::read(path("G_ESTNO.idx")).contains("2026-0002"),
                                        now == before);
                      }};
    // The same trial goes through three kinds of interruption: a failing step, a full disk and a
    // killed program.
    failEachStep(trial);
    fillDiskAtEachStep(trial);
    killAtEachStep(trial);
}

TEST_F(Rebuild, HistoryTablesAndProvincesAreAddedOnlyWhenMissing)
{
    // This record shows that a history table already in place is not replaced by an empty one.
    add(tables::history({Quimestre::First, 1}), {{estno::num_mat, "2026-0001"}});
    files::remove(path("notas1q.dbf"));
    files::remove(path("notas2q.dbf"));
    files::remove(path("reconstruye/notas2q.dbf"));
    files::remove(path("g_provincia.dbf"));

    // The list names what could not be added: notas2q.dbf has lost its template, while notas1q.dbf
    // is created from its own and so is not reported.
    EXPECT_EQ(addMissingListTables(run.folder), QStringList{"notas2q.dbf"});
    EXPECT_TRUE(run.folder.has("notas1q.dbf"));
    EXPECT_EQ(run.open(tables::G_PROVINCIA).count(), 24);
    EXPECT_EQ(run.open(tables::history({Quimestre::First, 1})).recordCount(), 1);
}

// Blanks are replaced pair by pair in a single pass, so three become two (one pair and one left
// over) and four become two as well. Only capital vowels with an acute accent become plain; Ñ, ü
// and small accented letters stay.
TEST(NameCleaning, PairsOfBlanksAndTheFiveAccentedCapitals)
{
    const std::vector<std::tuple<QString, QString, QString>> cases{
        // name, with single blanks, and with plain capitals too
        {"DE  LA TORRE", "DE LA TORRE", "DE LA TORRE"},
        {"A   B", "A  B", "A  B"},
        {"A    B", "A  B", "A  B"},
        {"ÁLVAREZ  PÉREZ", "ÁLVAREZ PÉREZ", "ALVAREZ PEREZ"},
        {"ÍÑIGUEZ ÓRDOÑEZ ÚRSULA", "ÍÑIGUEZ ÓRDOÑEZ ÚRSULA", "IÑIGUEZ ORDOÑEZ URSULA"},
        {"Müller Ramírez", "Müller Ramírez", "Müller Ramírez"},
    };
    for (const auto& [name, single, plain] : cases) {
        EXPECT_EQ(withSingleBlanks(name), single) << name.toStdString();
        // The accents are removed from the result of the first step, in the order in which both
        // cleanings apply to a surname.
        EXPECT_EQ(withPlainCapitals(withSingleBlanks(name)), plain) << name.toStdString();
    }
}

TEST_F(Rebuild, TheNameCleaningTouchesOnlyTheStudentsNames)
{
    addStudent("ÁLVAREZ  DE  LA", "JOSÉ  LUIS", "B1A",
               {{estno::n_padre, "ÁNGEL  ÁLVAREZ"}, {estno::represe, "ROSA   MERA"}});
    ASSERT_TRUE(cleanStudentNames(run.folder));
    const Record student = run.open(tables::G_ESTNO).record(1);
    EXPECT_EQ(student[estno::apellid], "ALVAREZ DE LA");
    EXPECT_EQ(student[estno::nombres], "JOSE LUIS");
    // Names of relatives only have their blanks reduced and keep their accents; the three blanks
    // in ROSA MERA's name become two, not one.
    EXPECT_EQ(student[estno::n_padre], "ÁNGEL ÁLVAREZ");
    EXPECT_EQ(student[estno::represe], "ROSA  MERA");
    // The surname is part of this index, so it has to be rewritten along with the table.
    EXPECT_TRUE(files::read(path("G_ESTNO1.idx")).contains("ALVAREZ DE LA"));

    DataFolder otherDesktop{path()};
    const Table held = otherDesktop.open(tables::G_ESTNO);
    // While another desktop has the students open, the cleaning gives up and reports it by
    // returning false.
    EXPECT_FALSE(cleanStudentNames(run.folder));
}

} // namespace
} // namespace tavorin
