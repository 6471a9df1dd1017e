#include "pupils.h"

#include "platform/base/os_file.h"
#include "platform/tables/memory_file.h"
#include "platform/tables/record_image.h"
#include "support/tools.h"

#include <QDir>

namespace tavorin::pupils {
namespace {

QStringList contentsOf(const Table& table)
{
    QStringList rows;
    for (int number = 1; number <= table.recordCount(); ++number) {
        QString& row = rows.emplace_back(table.record(number).isDeleted() ? "*" : "");
        for (const AnyField& field : table.fields())
            row += table.record(number).value(field).text() + u'|';
    }
    return rows;
}

struct Interruption : SharedFolder {
    using Operation = std::function<void(const Table&)>;

    Interruption()
    {
        for (int i = 0; i < 300; ++i)
            add(start, QString::number(i), "A", 5);
        start.record(7).markDeleted();
    }

    // Whichever step fails, the file is as before or as after, and so is what we hold in memory.
    void expectAllOrNothing(const Operation& operation)
    {
        const Table finished = Table::parse(start.bytes(), path);
        operation(finished);
        // A killed append may leave its records behind the count marked deleted, which every reader
        // leaves aside.
        const auto checkFile = [&](bool completed, bool killed) {
            QStringList found = contentsOf(onDisk());
            while (killed && found.size() > start.recordCount() && found.back().startsWith(u'*'))
                found.removeLast();
            EXPECT_TRUE(found == contentsOf(finished) || (!completed && found == contentsOf(start)));
        };
        std::optional<Table> table;
        const auto prepare = [&] {
            table.reset();
            files::write(path, start.bytes());
        };
        const auto run = [&] { operation(table.emplace(ours.open(schema))); };
        failEachStep({prepare, run, [&](bool completed) {
                          checkFile(completed, false);
                          EXPECT_EQ(contentsOf(*table), contentsOf(onDisk()));
                          EXPECT_EQ(QDir{folder.path()}.entryList(QDir::Files | QDir::Hidden).size(), 1);
                          add(theirs.open(schema), "Sigue");
                      }});
        killAtEachStep({prepare, run, [&](bool completed) { checkFile(completed, true); }});
    }

    void expectAllOrNothingAlone(const Operation& operation)
    {
        expectAllOrNothing([&](const Table& table) {
            const Exclusive alone{table};
            operation(table);
        });
    }

    Table start = Table::inMemory(schema.fields());
};

TEST_F(Interruption, OfPack)
{
    expectAllOrNothingAlone(&Table::pack);
}

TEST_F(Interruption, OfZap)
{
    expectAllOrNothingAlone(&Table::zap);
}

TEST_F(Interruption, OfAChangeOfStructure)
{
    expectAllOrNothingAlone([](const Table& table) { table.restructure({TextField{"nuevo", 3}}); });
}

TEST_F(Interruption, OfAnEdit)
{
    expectAllOrNothing([](const Table& table) { table.record(2).set(mark, 9); });
}

TEST_F(Interruption, OfAnAppend)
{
    expectAllOrNothing([](const Table& table) { add(table, "Eva"); });
}

TEST_F(Interruption, OfGatheredAppends)
{
    expectAllOrNothing([&](const Table& table) { table.appendFrom(start); });
}

TEST_F(Interruption, OfABatchLeavesMemoryEqualToTheFile)
{
    std::optional<Table> table;
    failEachStep({[&] {
                      files::write(path, start.bytes());
                      table = ours.open(schema);
                  },
                  [&] {
                      WriteBatch batch{*table};
                      for (const Record& record : View{*table})
                          record.set(mark, 9);
                      batch.commit();
                  },
                  [&](bool) { EXPECT_EQ(contentsOf(*table), contentsOf(onDisk())); }});
    EXPECT_EQ(onDisk().count(mark == 9), 299);
}

// A batch writes records that lie apart, those near one another in one write with the records
// between, those far apart each on its own: a write cut short or refused at any of them leaves every
// record whole, each run of the commit as it was or as it was meant to be, and memory as the file.
// Four of the mark's five bytes change, so that half a write tears it. The records are 258 bytes
// long, so the commit goes in runs of 15 blocks of 256, 3,840 records, and 8,000 make three runs:
// every third lies close to the next, 4 and 60 two pages apart, 62 and 200 nine, and some stand on
// either side of the boundary between two runs.
TEST_F(Interruption, OfABatchOfRecordsApart)
{
    static constexpr TextField remarks{"observa", 240};
    constexpr int count = 8000;
    constexpr int runLength = 15 * RecordImage::blockSize;
    const Schema wide{"ALUMNOS", [] { return Fields{name, mark, remarks}; }};
    Table before = Table::inMemory(wide.fields());
    for (int i = 0; i < count; ++i)
        before.append([&](const Record& record) { record.set(name, QString::number(i)); });
    std::vector<int> everyThird;
    for (int number = 1; number <= count; number += 3)
        everyThird.push_back(number);
    for (const std::vector<int>& numbers :
         {everyThird, std::vector{1, 2, 4, 60, 62, 200, 260, 262, 300, 3840, 3841, 7680, 7681, 8000}}) {
        SCOPED_TRACE(numbers.size());
        const auto prepare = [&] { files::write(path, before.bytes()); };
        const auto setThem = [&](const Table& table) {
            WriteBatch batch{table};
            for (const int number : numbers)
                table.record(number).set(mark, 12.34_dec);
            batch.commit();
        };
        const auto expectRunsWhole = [&] {
            const Table file = onDisk();
            for (int first = 1; first <= count; first += runLength) {
                const auto inRun = [&](int number) { return number >= first && number < first + runLength; };
                const auto set = std::ranges::count_if(numbers, [&](int number) {
                    return inRun(number) && file.record(number).value(mark) == Value{12.34_dec};
                });
                EXPECT_TRUE(set == 0 || set == std::ranges::count_if(numbers, inRun)) << first;
            }
        };
        prepare();
        int runs = 0;
        {
            const files::StepWatch watch{
                [&](const QString&, os::Step step) { runs += step == os::Step::Lock; }};
            setThem(ours.open(wide));
        }
        EXPECT_EQ(runs, 3);
        expectNoRecordTorn(path, prepare, [&] { setThem(ours.open(wide)); });
        std::optional<Table> table;
        failEachStep({[&] {
                          prepare();
                          table = ours.open(wide);
                      },
                      [&] { setThem(*table); },
                      [&](bool) {
                          EXPECT_EQ(contentsOf(*table), contentsOf(onDisk()));
                          expectRunsWhole();
                      }});
        EXPECT_EQ(onDisk().count(mark == 12.34_dec), std::ssize(numbers));
    }
}

// Other readers take every byte past the count for records: whatever step of an append fails or
// is killed, dbfread, pgdbf and we list the same records, and no staged file of ours is left.
struct Readers : Interruption {
    void expectAllAgree(const Operation& operation)
    {
        std::optional<Table> table;
        const Trial trial{[&] {
                              table.reset();
                              files::write(path, start.bytes());
                          },
                          [&] { operation(table.emplace(ours.open(schema))); },
                          [&](bool) {
                              const DataFolder startingAgain{folder.path()};
                              EXPECT_EQ(QDir{folder.path()}.entryList(QDir::Files | QDir::Hidden),
                                        QStringList{"ALUMNOS.dbf"});
                              const Listings listed = listingsOf(path);
                              EXPECT_EQ(listed.dbfread, listed.ours);
                              EXPECT_EQ(listed.pgdbf, listed.ours);
                          }};
        failEachStep(trial);
        fillDiskAtEachStep(trial);
        killAtEachStep(trial);
    }
};

TEST_F(Readers, AgreeAfterAnAppend)
{
    expectAllAgree([](const Table& table) { add(table, "Eva"); });
}

TEST_F(Readers, AgreeAfterGatheredAppendsAndABatch)
{
    expectAllAgree([&](const Table& table) {
        const TableLock lock{table};
        WriteBatch batch{table};
        table.record(3).set(mark, 9);
        for (int i = 0; i < 40; ++i)
            add(table, "Nuevo" + QString::number(i));
        batch.commit();
    });
}

TEST_F(Readers, AgreeAfterAPack)
{
    expectAllAgree([](const Table& table) {
        const Exclusive alone{table};
        table.pack();
    });
}

TEST_F(Interruption, OfSavingAMemoryFile)
{
    const QString file = folder.path("a.mem");
    const auto save = [&](int number) {
        MemoryFile values;
        values.set("numero", number);
        values.save(file);
    };
    const Trial trial{
        [&] { save(1); }, [&] { save(2); },
        [&](bool completed) { EXPECT_EQ(MemoryFile::load(file).find("numero"), completed ? 2 : 1); }};
    failEachStep(trial);
    killAtEachStep(trial);
}

} // namespace
} // namespace tavorin::pupils
