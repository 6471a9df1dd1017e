/*
 * Runs whole-table passes, write batches, copying and packing on a table of several thousand long
 * records that two desktops hold open at once. The fixture fills the table through the first
 * desktop and then opens it through the second, so a test can change it on one side and read it on
 * the other. Results are checked through the desktops' own tables and, in most tests, against a
 * fresh parse of the file's bytes, so that memory and disk cannot drift apart unnoticed.
 */
#include "pupils.h"

#include <thread>

namespace tavorin::pupils {
namespace {

// Records of about four kilobytes, so that a few thousand make a table larger than what a desktop
// keeps of it in memory.
inline constexpr TextField notes{"notas", 254};
// Nothing sets these fields; they only add length. Fourteen of them and the notes, at 254 bytes
// each, come to 3,810 bytes a record, or about 23 million for the table.
inline constexpr std::array<std::string_view, 14> padding{"r1", "r2", "r3",  "r4",  "r5",  "r6",  "r7",
                                                          "r8", "r9", "r10", "r11", "r12", "r13", "r14"};
inline constexpr Schema wide{"ANCHA", [] {
                                 Fields fields{name, mark, absences, notes};
                                 for (const std::string_view field : padding)
                                     fields.push_back(TextField{field, 254});
                                 return fields;
                             }};

constexpr int records = 6'000;

struct LargeTable : SharedFolder {
    static Table filled(DataFolder& desktop)
    {
        const Table table = desktop.openOrCreate(wide);
        const TableLock lock{table};
        WriteBatch batch{table};
        for (int i = 1; i <= records; ++i) {
            // Name and notes both follow from the record number, so a record read from the wrong
            // place shows: record 27 is named "27" and holds 200 times 'b', as 27 % 26 is 1.
            table.append([&](const Record& record) {
                record.set(name, QString::number(i));
                record.set(notes, QString(200, QChar(u'a' + i % 26)));
            });
        }
        batch.commit();
        return table;
    }

    Table disk() const { return Table::parse(files::read(file), file); }

    QString file = folder.path("ANCHA.dbf");
    // Must stay declared before the other table, which opens the file that this one creates and
    // fills.
    Table table = filled(ours);
    Table other = theirs.open(wide);
};

TEST_F(LargeTable, APassInAnyOrderReadsEveryRecordRightAndSeesWhatAnotherDesktopChanged)
{
    // Names sort as text, so "999" comes first, ahead of "6000", and the pass jumps about the file
    // instead of following it.
    const View byName{table, {}, {descending(name)}};
    ASSERT_EQ(byName.size(), records);
    int checked = 0;
    for (const Record& record : byName)
        checked += record[notes] == QString(200, QChar(u'a' + record[name].toInt() % 26));
    EXPECT_EQ(checked, records);

    View marked{table, mark == 9};
    other.record(2).set(mark, 9);
    other.record(records - 1).set(mark, 9);
    other.record(records - 1).set(name, "0");
    marked.refresh();
    // Record 5,999 answers to "0" by now, and the view without an order lists it after record 2.
    EXPECT_EQ(namesOf(marked), "2 0");
    // Only the other view was refreshed, yet this one must have moved the renamed record from
    // among the "5..." names to the very end.
    EXPECT_EQ(byName.at(records - 1)[name], "0");
    EXPECT_EQ(byName.at(0)[name], "999");
}

TEST_F(LargeTable, ABatchKeepsItsEditsOverEveryBlockAndMergesThemWithAnotherDesktops)
{
    {
        WriteBatch batch{table};
        for (const Record& record : View{table})
            record.set(absences, record.number());
        other.record(1).set(mark, 7);
        other.record(2).set(absences, 50);
        EXPECT_EQ(table.record(1)[absences], 1);
        EXPECT_EQ(table.record(records)[absences], records);
        // Reads within the open batch already see its uncommitted edits.
        EXPECT_EQ(table.count(absences == 0), 0);
        batch.commit();
    }
    const Table saved = disk();
    EXPECT_EQ(saved.record(1)[mark], 7_dec);
    EXPECT_EQ(saved.record(1)[absences], 1);
    // Both desktops set this field: the batch wrote 2, then the other wrote 50, and the 50 stays.
    // In record 1 they set different fields, and both values stay.
    EXPECT_EQ(saved.record(2)[absences], 50);
    EXPECT_EQ(saved.count(absences == 0), 0);
    EXPECT_EQ(table.record(2)[absences], 50);

    {
        // Ends without a commit, so its edits must vanish from memory and never reach the file.
        WriteBatch dropped{table};
        for (const Record& record : View{table})
            record.set(name, "x");
    }
    EXPECT_EQ(table.count(name == "x"), 0);
    EXPECT_EQ(disk().count(name == "x"), 0);
}

TEST_F(LargeTable, ABatchOfScatteredEditsKeepsWhatAnotherDesktopWroteBetweenThem)
{
    // The batch writes records 10 to 40 in one step: those between its edits go with them, as the
    // file holds them at that moment.
    {
        WriteBatch batch{table};
        for (const int number : {10, 12, 40})
            table.record(number).set(absences, number);
        // Records 11 and 30 lie between the batch's edits, while 12 is changed by both desktops,
        // in different fields.
        other.record(11).set(mark, 5);
        other.record(12).set(mark, 6);
        other.record(30).set(absences, 3);
        batch.commit();
    }
    const Table saved = disk();
    for (const auto& [number, wantedMark, wantedAbsences] : std::vector<std::tuple<int, Decimal, int>>{
             {10, 0_dec, 10}, {11, 5_dec, 0}, {12, 6_dec, 12}, {30, 0_dec, 3}, {40, 0_dec, 40}}) {
        EXPECT_EQ(saved.record(number)[mark], wantedMark) << number;
        EXPECT_EQ(saved.record(number)[absences], wantedAbsences) << number;
        EXPECT_EQ(table.record(number)[absences], wantedAbsences) << number;
    }
    EXPECT_EQ(saved.count(!(absences == 0)), 4);
    EXPECT_EQ(saved.count(!(mark == 0_dec)), 2);
    // 'k' marks the records whose number leaves 10 when divided by 26: 10, 36 and so on up to
    // 5,990, which makes 231.
    EXPECT_EQ(saved.count(notes == QString(200, u'k')), records / 26 + 1);
}

// The file was written a moment ago, so what another desktop read of it within the tick of its clock is
// in doubt until the tick is over; a pass that goes on past it reads on from the file.
TEST_F(LargeTable, ABatchThatGoesOnPastTheTickOfTheFilesClockKeepsItsEditsAndAnotherDesktops)
{
    {
        WriteBatch batch{other};
        for (int number = 1; number <= records; ++number) {
            if (number == records / 2)
                std::this_thread::sleep_for(std::chrono::milliseconds{2'100});
            other.record(number).set(absences, number);
        }
        EXPECT_EQ(other.record(1)[absences], 1);
        EXPECT_EQ(other.record(records)[name], QString::number(records));
        // The batch already holds an edit of this record's absences, so the commit has to keep
        // this mark beside it.
        table.record(records).set(mark, 7);
        batch.commit();
    }
    const Table saved = disk();
    EXPECT_EQ(saved.count(absences == 0), 0);
    EXPECT_EQ(saved.record(records)[mark], 7_dec);
    EXPECT_EQ(saved.record(records)[absences], records);
    EXPECT_EQ(other.record(records)[mark], 7_dec);
    EXPECT_EQ(other.count(notes == QString(200, u'k')), records / 26 + 1);
    EXPECT_EQ(table.record(records)[absences], records);
}

TEST_F(LargeTable, ABatchThatChangesNoByteWritesNothing)
{
    WriteBatch batch{table};
    for (const Record& record : View{table}) {
        const QString notesBefore = record[notes];
        record.set(name, record[name]);
        // The notes change and change back, so having been set is no sign that a record differs;
        // its final bytes decide.
        record.set(notes, "otras");
        record.set(notes, notesBefore);
    }
    int writes = 0;
    // Set up after the edits, so that it counts the steps of the commit alone.
    const files::StepWatch watch{[&](const QString&) { ++writes; }};
    const QByteArray before = files::read(file);
    batch.commit();
    EXPECT_EQ(files::read(file), before);
    EXPECT_LE(writes, 1); // the sync
}

TEST_F(LargeTable, PackingAndCopyingGoThroughTheWholeTable)
{
    // Lets go of the second desktop's hold on the table, which has to be held alone for the pack
    // below.
    other = Table::inMemory({});
    for (int number = 1; number <= records; number += 2)
        table.record(number).markDeleted();
    table.copyTo(folder.path("copia.dbf"));
    // A copy keeps the records marked deleted; only the pack drops them.
    EXPECT_EQ(ours.open("copia.dbf").recordCount(), records);
    {
        const Exclusive alone{table};
        ASSERT_TRUE(alone);
        table.pack();
    }
    EXPECT_EQ(table.recordCount(), records / 2);
    EXPECT_EQ(disk().recordCount(), records / 2);
    // The even records move up in order, so number 3,000 is now the former 6,000.
    EXPECT_EQ(table.record(records / 2)[name], QString::number(records));
}

} // namespace
} // namespace tavorin::pupils
