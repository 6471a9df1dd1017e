#include "pupils.h"

#include "platform/base/os_file.h"

#include <QFile>

namespace tavorin::pupils {
namespace {

// Many blocks of records, of which a change of one record may read only its own: a block is at most
// a page, and the table some thirty.
constexpr int pupils = 3000;
constexpr std::int64_t page = 4096;

struct ARecordChange : SharedFolder {
    ARecordChange()
    {
        WriteBatch appends{table};
        for (int i = 1; i <= pupils; ++i)
            add(table, QString::number(i), "A", 5);
        appends.commit();
    }

    // What `work` read from the files.
    static std::int64_t bytesReadBy(const std::function<void()>& work)
    {
        const std::int64_t before = OsFile::bytesRead();
        work();
        return OsFile::bytesRead() - before;
    }

    Table table = ours.openOrCreate(schema);
    Table other = theirs.open(schema);
};

TEST_F(ARecordChange, ReadsOnlyItsBlockAndStillSeesWhatAnotherDesktopWrote)
{
    other.refresh();
    const View byName{table, {}, {name}};
    const Record ours1500 = table.record(1500);
    ASSERT_EQ(ours1500[mark], 5_dec);
    other.record(1500).set(mark, 9);
    other.record(2900).set(absences, 4);
    other.record(2901).set(name, "0");

    const std::int64_t read = bytesReadBy([&] {
        WriteBatch change{ours1500};
        EXPECT_EQ(ours1500[mark], 9_dec);
        ours1500.set(absences, 2);
        change.commitUnsynced();
    });
    EXPECT_LE(read, page);
    EXPECT_EQ(onDisk().record(1500)[mark], 9_dec);
    EXPECT_EQ(onDisk().record(1500)[absences], 2);

    // A record looked at afterwards is read again with its block, and a view's look-up reads the
    // table whole, as after any other desktop's write.
    EXPECT_LE(bytesReadBy([&] { EXPECT_EQ(table.record(2900)[absences], 4); }), page);
    EXPECT_EQ(byName.at(0)[name], "0");
    EXPECT_EQ(byName.find({"1500"})[absences], 2);
    EXPECT_EQ(byName.find({"2900"})[absences], 4);
}

// Written as another program would: the same fields and fewer records, or other fields.
QByteArray tableOf(const Fields& fields, int count)
{
    const Table rows = Table::inMemory(fields);
    for (int i = 1; i <= count; ++i)
        rows.append().set(name, QString::number(i));
    return rows.bytes();
}

TEST_F(ARecordChange, RefusesATableThatAnotherDesktopReplacedPackedOrShortened)
{
    const Fields fields = schema.fields();
    const QByteArray shorter = tableOf(fields, 100);
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[]{
        {"replaced by a file of other fields",
         [&] {
             files::write(path, tableOf({group, name}, pupils));
         }},
        {"packed into a file that takes its place", [&] { files::write(path, shorter); }},
        {"shortened in place",
         [&] {
             QFile file{path};
             ASSERT_TRUE(file.open(QFile::ReadWrite | QFile::Unbuffered));
             ASSERT_EQ(file.write(shorter), shorter.size());
             ASSERT_TRUE(file.resize(shorter.size()));
         }},
    };
    const QByteArray original = files::read(path);
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        files::write(path, original);
        table.refresh();
        const Record last = table.record(pupils);
        ASSERT_TRUE(last);
        change();
        const QByteArray changed = files::read(path);
        EXPECT_THROW(
            {
                WriteBatch batch{last};
                last.set(mark, 7);
                batch.commitUnsynced();
            },
            Error);
        EXPECT_EQ(files::read(path), changed);
    }
}

} // namespace
} // namespace tavorin::pupils
