#include "pupils.h"

#include "platform/tables/memory_file.h"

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
        const auto checkFile = [&](bool completed) {
            const QStringList found = contentsOf(onDisk());
            EXPECT_TRUE(found == contentsOf(finished) || (!completed && found == contentsOf(start)));
        };
        std::optional<Table> table;
        const auto prepare = [&] {
            table.reset();
            files::write(path, start.bytes());
        };
        const auto run = [&] { operation(table.emplace(ours.open(schema))); };
        failEachStep({prepare, run, [&](bool completed) {
                          checkFile(completed);
                          EXPECT_EQ(contentsOf(*table), contentsOf(onDisk()));
                          EXPECT_EQ(QDir{folder.path()}.entryList(QDir::Files | QDir::Hidden).size(), 1);
                          add(theirs.open(schema), "Sigue");
                      }});
        killAtEachStep({prepare, run, checkFile});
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
