/*
 * Checks what several desktops see and keep when they use one table at the same time. Some tests
 * play the second desktop with another DataFolder in the same process, others with child processes
 * that pause and resume at chosen points, so that the order of the writes is known. The expected
 * outcome is mostly read from the file itself, since a table object may hold changes that are not
 * written yet. Batches get the closest look: which fields they write, when they give way and what
 * they drop.
 */
#include "pupils.h"

#include "platform/base/os_file.h"
#include "support/processes.h"

#include <QFile>

#include <array>
#include <list>

namespace tavorin::pupils {
namespace {

struct Sharing : SharedFolder {
    // The tests count on this record being number 1, with mark 5 and absences left blank.
    Sharing() { add(ours.openOrCreate(schema), "Ana", "A", 5); }

    // Each child opens the table and pauses before its work starts. They are resumed only when all
    // of them have paused, so that their work overlaps instead of running one after another.
    void onDesktopsAtOnce(int desktops, const std::function<void(const Table&, int desktop)>& work)
    {
        // A list never moves its elements, so each ChildProcess stays where it was built while
        // others are added.
        std::list<ChildProcess> children;
        for (int desktop = 0; desktop < desktops; ++desktop) {
            children.emplace_back([&] {
                const Table table = theirs.open(schema);
                ChildProcess::pause();
                work(table, desktop);
            });
            ASSERT_TRUE(children.back().waitUntilPaused());
        }
        std::ranges::for_each(children, &ChildProcess::resume);
        for (ChildProcess& child : children)
            EXPECT_TRUE(child.succeeds());
    }
};

TEST_F(Sharing, AnOpenTableAndAnExclusiveOneShutEachOtherOutUntilTheProcessDies)
{
    ChildProcess reader{[&] {
        const Table table = theirs.open(schema);
        ChildProcess::pause();
    }};
    ASSERT_TRUE(reader.waitUntilPaused());
    // The reader still has the table open at its pause, so exclusive use is refused here.
    EXPECT_FALSE(Exclusive{ours.open(schema)});
    reader.kill();

    // While it holds the table alone, this process opens, locks, packs and reads the same file
    // again. None of that may end its exclusive hold, which the parent tests while the child is
    // paused.
    ChildProcess packer{[&] {
        const Exclusive alone{theirs.open(schema)};
        const TableLock lock{theirs.open(schema)};
        theirs.open(schema).pack();
        files::read(path);
        ChildProcess::pause();
    }};
    ASSERT_TRUE(packer.waitUntilPaused());
    EXPECT_FALSE(ours.tryOpen(schema));
    EXPECT_THAT([&] { ours.open(schema); }, FailsWith(ErrorCode::FileBusy, "ALUMNOS.dbf"));
    packer.kill();

    EXPECT_TRUE(Exclusive{ours.open(schema)});
    // Number 2 shows that Ana's record survived the pack and the killed process.
    EXPECT_EQ(add(ours.open(schema), "Eva").number(), 2);
}

TEST_F(Sharing, ExclusiveNestsAndLetsNobodyInWhileTheFileIsReplaced)
{
    const Table table = ours.open(schema);
    const Table restored = Table::inMemory({name, group, mark});
    add(restored, "Luz");
    {
        const Exclusive outer{table};
        // This inner Exclusive is a temporary that ends with the statement. The outer one must
        // still hold afterwards, which the watch below checks at each step of the replacement.
        EXPECT_TRUE(Exclusive{table});
        const files::StepWatch watch{[&](const QString&) { EXPECT_FALSE(theirs.tryOpen(schema)); }};
        table.replaceWith(restored);
        add(table, "Sol");
    }
    const View seen = theirs.select(schema);
    EXPECT_EQ(namesOf(seen), "Luz Sol");
    // The exclusive hold ended with its block, but `table` is still open in the other folder, so
    // nobody can be alone with the file.
    EXPECT_FALSE(Exclusive{seen.table()});
}

TEST_F(Sharing, EditsOfDifferentFieldsOfOneRecordAreAllKept)
{
    onDesktopsAtOnce(3, [](const Table& table, int desktop) {
        // Each desktop has a field to itself: 0 writes the name, 1 the mark and 2 the absences,
        // all in record 1.
        const AnyField field = Fields{name, mark, absences}[desktop];
        for (int i = 1; i <= 300; ++i) {
            // Every thirtieth edit goes through a batch and the others straight to the file, so
            // both ways of writing compete with the other desktops.
            std::optional<WriteBatch> batch;
            if (i % 30 == 0)
                batch.emplace(table);
            table.record(1).setValue(field, i);
            if (batch)
                batch->commit();
            ASSERT_EQ(table.first().value(field).number(), i);
        }
    });
    EXPECT_EQ(onDisk().count(name == "300" && mark == 300 && absences == 300), 1);
}

TEST_F(Sharing, ConcurrentAppendsLoseNothingAndNextNumbersAreUnique)
{
    onDesktopsAtOnce(4, [](const Table& table, int desktop) {
        const View numbered{table, {}, {descending(absences)}};
        for (int i = 0; i < 100; ++i) {
            add(table, QString::number(i), QString::number(desktop));
            // Reading the highest number and appending the next must be one step. Without the lock
            // two desktops could both read 7 and both append 8.
            const TableLock lock{table};
            table.append([&](const Record& record) { record.set(absences, numbered.at(0)[absences] + 1); });
        }
    });
    const Table table = onDisk();
    // Four desktops append 100 named and 100 numbered records each, 800 in all, and Ana's makes
    // 801.
    EXPECT_EQ(table.recordCount(), 801);
    const View byName{table, {}, {group, name}};
    const View byNumber{table, {}, {absences}};
    // For i = 237 the first look-up wants the record named 37 of desktop 2, and the second wants
    // the number 238.
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(byName.findAll({i / 100, i % 100}).size(), 1);
        EXPECT_EQ(byNumber.findAll({i + 1}).size(), 1);
    }
}

TEST_F(Sharing, ABatchWritesOnlyItsOwnFieldsAndYieldsToAnotherDesktop)
{
    const Table table = ours.open(schema);
    const Table other = theirs.open(schema);
    const Record ana = table.record(1);
    WriteBatch batch{table};
    ana.set(mark, 6);
    ana.set(absences, 6);
    // The name is a field that the batch has not set, while the mark is one that it has. The batch
    // must leave both as written here, the mark because it is no longer the 5 that the batch read.
    other.record(1).set(name, "Anita");
    other.record(1).set(mark, 9);
    add(other, "Eva");
    add(table, "Luz").set(mark, 8);
    // Until the commit the file knows nothing of the batch, so absences still read as 0.
    EXPECT_EQ(onDisk().record(1)[absences], 0);
    batch.commit();

    // Luz was appended in the batch and gets her place at the commit, after the Eva that the other
    // desktop had already written.
    EXPECT_EQ(namesOf(View{other}), "Anita Eva Luz");
    EXPECT_EQ(other.count(mark == 9 && absences == 6), 1);
    EXPECT_EQ(other.record(3)[mark], 8_dec);
    // The record object that set 6 also shows the value that won.
    EXPECT_EQ(ana[mark], 9_dec);
}

// Another desktop's value stays whichever of its bytes differs from the one that the batch read: the
// first, one in the middle or the last.
TEST_F(Sharing, ABatchYieldsToAValueChangedInAnyOfItsBytes)
{
    const Table table = ours.open(schema);
    // Both fields are stored full width, so one changed byte is the whole difference. The stored
    // mark " 5.25" becomes "15.25", " 5.05" or " 5.26", which differ from it in the first, a
    // middle and the last byte.
    const std::vector<std::pair<QString, Decimal>> changes{
        {"Xnabel Lopez", 15.25_dec}, {"Anabel Xopez", 5.05_dec}, {"Anabel Lopex", 5.26_dec}};
    for (std::size_t i = 0; i < changes.size(); ++i)
        add(table, "Anabel Lopez", "A", 5.25_dec);
    const Table other = theirs.open(schema);
    WriteBatch batch{table};
    // The new records are 2 to 4, after Ana. The batch sets its values first, so that the other
    // desktop's writes come after what the batch read.
    for (int number = 2; number <= 4; ++number) {
        table.record(number).set(name, "Ana");
        table.record(number).set(mark, 7);
    }
    for (int i = 0; i < 3; ++i) {
        other.record(i + 2).set(name, changes[i].first);
        other.record(i + 2).set(mark, changes[i].second);
    }
    batch.commit();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(onDisk().record(i + 2)[name], changes[i].first);
        EXPECT_EQ(onDisk().record(i + 2)[mark], changes[i].second);
    }
}

// Records longer than a page go to the file in runs of 256, each under its own lock: the batch's
// fields reach every record, and another desktop's stay theirs on both sides of each boundary.
TEST_F(Sharing, ABatchOverSeveralRunsYieldsToAnotherDesktopInEach)
{
    // Seventeen fields of 250 bytes make 4,250, which takes a record past a page of 4,096. The
    // array is static so that the lambda below can use it without a capture.
    static constexpr std::array<std::string_view, 17> padding{
        "relleno01", "relleno02", "relleno03", "relleno04", "relleno05", "relleno06",
        "relleno07", "relleno08", "relleno09", "relleno10", "relleno11", "relleno12",
        "relleno13", "relleno14", "relleno15", "relleno16", "relleno17"};
    const Schema wide{"ANCHOS", [] {
                          Fields fields{name, mark, absences};
                          for (const std::string_view each : padding)
                              fields.push_back(TextField{each, 250});
                          return fields;
                      }};
    const Table table = ours.openOrCreate(wide);
    {
        WriteBatch appends{table};
        for (int i = 1; i <= 600; ++i)
            table.append([&](const Record& record) { record.set(name, QString::number(i)); });
        appends.commit();
    }
    const Table other = theirs.open(wide);
    // The runs cover records 1 to 256, 257 to 512 and 513 to 600; these are the first and last
    // record of each.
    const std::vector<int> theirNumbers{1, 256, 257, 512, 513, 600};
    WriteBatch batch{table};
    for (int number = 1; number <= 600; ++number)
        table.record(number).set(mark, 7);
    for (const int number : theirNumbers) {
        // The batch has set this mark too and must give way; the absences it never set and must
        // not overwrite.
        other.record(number).set(mark, 9);
        other.record(number).set(absences, number);
    }
    batch.commit();

    const QString path = folder.path("ANCHOS.dbf");
    const Table file = Table::parse(files::read(path), path);
    EXPECT_EQ(file.count(mark == 7 && absences == 0), 600 - std::ssize(theirNumbers));
    for (const int number : theirNumbers) {
        EXPECT_EQ(file.record(number)[mark], 9_dec) << number;
        EXPECT_EQ(file.record(number)[absences], number) << number;
    }
}

// Records of a few hundred bytes go to the file in runs of several blocks. Just before each run is
// locked, another desktop writes into records that lie between two of the batch's, which the batch's
// writes span, and into a field of the batch's records that lies between two that the batch sets: all
// that it wrote stays, in the run about to be written, in those written before and in those still to
// come. Every third record is the batch's to leave alone; each step of the other desktop takes its
// own records, one triplet in 32.
TEST_F(Sharing, ABatchKeepsWhatAnotherDesktopWroteJustBeforeEachRun)
{
    static constexpr TextField remarks{"observa", 240};
    // The order of the fields matters: absences has to lie between mark and group, the two that
    // the batch sets. One byte for the deletion mark and 12 + 5 + 4 + 2 + 240 for the fields give
    // the 264.
    const Schema shape{"CLASE", [] { return Fields{name, mark, absences, group, remarks}; }};
    // 264 bytes a record: runs of 15 blocks of 256 records, 3,840 records, so three runs.
    constexpr int count = 9000;
    constexpr int spread = 32;
    const Table table = ours.openOrCreate(shape);
    {
        WriteBatch appends{table};
        for (int i = 1; i <= count; ++i)
            add(table, QString::number(i), "A", 5);
        appends.commit();
    }
    ChildProcess other{[&] {
        const Table theirTable = theirs.open(shape);
        // The loop has no end of its own: each resume lets it write one step and pause again,
        // until the parent kills it.
        for (int step = 1;; ++step) {
            ChildProcess::pause();
            // Step 2 writes records 4 to 6, then 100 to 102, and so on every 96. As `count` is a
            // multiple of 3, the last triplet is whole.
            for (int first = 3 * (step - 1) + 1; first <= count; first += 3 * spread) {
                theirTable.record(first).set(absences, step);
                theirTable.record(first + 1).set(absences, step);
                theirTable.record(first + 2).set(remarks, QString{"paso %1"}.arg(step));
            }
        }
    }};
    ASSERT_TRUE(other.waitUntilPaused());

    WriteBatch batch{table};
    for (int number = 1; number <= count; ++number) {
        if (number % 3 != 0) {
            table.record(number).set(mark, 7);
            table.record(number).set(group, "B");
        }
    }
    int steps = 0;
    {
        const files::StepWatch watch{[&](const QString&, os::Step step) {
            if (step != os::Step::Lock)
                return;
            ++steps;
            other.resume();
            // The other desktop must have finished its step before this callback returns and the
            // batch goes on to its lock.
            ASSERT_TRUE(other.waitUntilPaused()) << "the other desktop failed at step " << steps;
        }};
        batch.commit();
    }
    other.kill();
    ASSERT_GE(steps, 3) << "the batch went to the file in fewer than three runs";
    // After 32 steps the other desktop would come round to triplets it had already written, and
    // the expected values below would no longer hold.
    ASSERT_LE(steps, spread);

    const QString path = folder.path("CLASE.dbf");
    const Table file = Table::parse(files::read(path), path);
    ASSERT_EQ(file.recordCount(), count);
    QStringList wrong;
    for (int number = 1; number <= count; ++number) {
        const Record record = file.record(number);
        const bool ofTheBatch = number % 3 != 0;
        // Record 100 is in triplet 33, counted from 0, which gives turn 1 and so step 2. If the
        // batch ended before that step came, nothing was written there and 0 is expected.
        const int turn = (number - 1) / 3 % spread; // of the other desktop's steps, the one that wrote here
        const int step = turn < steps ? turn + 1 : 0;
        const QString remark = !ofTheBatch && step > 0 ? QString{"paso %1"}.arg(step) : QString{};
        if (record[name] != QString::number(number) || record[mark] != (ofTheBatch ? 7_dec : 5_dec)
            || record[group] != (ofTheBatch ? "B" : "A") || record[absences] != (ofTheBatch ? step : 0)
            || record[remarks] != remark) {
            // Wrong records are collected with all their values and reported together, so a
            // failure shows a pattern instead of thousands of messages.
            QString& told = wrong.emplace_back(QString::number(number) + u':');
            for (const AnyField& field : file.fields())
                told += u' ' + record.value(field).text();
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " records wrong, as\n"
                                 << wrong.mid(0, 10).join(u'\n').toStdString();
}

TEST_F(Sharing, WhatABatchDidNotCommitIsDropped)
{
    const Table table = ours.open(schema);
    const View view{table, {}, {name}};
    {
        WriteBatch batch{table};
        {
            const TableLock lock{table};
            add(table, "Eva");
        }
        // This writes Eva, yet the batch goes on: what follows is again held back until another
        // commit.
        batch.commit();
        const TableLock lock{table};
        WriteBatch inner{table};
        table.record(1).set(name, "Zoe");
        add(table, "Bea");
        // Committing the inner batch only hands its changes to the outer one. The view in this
        // process sees them, but they are dropped because the outer batch does not commit again.
        inner.commit();
        EXPECT_EQ(namesOf(view), "Bea Eva Zoe");
    }
    EXPECT_EQ(namesOf(view), "Ana Eva");
    // Bea's number 3 was never used in the file, so the next append gets it.
    EXPECT_EQ(add(theirs.open(schema), "Luz").number(), 3);
}

TEST_F(Sharing, WritesOfOtherProgramsAreNoticed)
{
    const View view = ours.select(schema, {}, {name});
    const Record ana = view.current();
    theirs.open(schema).record(1).set(mark, 7);
    ana.reload();
    EXPECT_EQ(ana[mark], 7_dec);

    // The same field names in another order, so offsets remembered from the old structure would
    // point at the wrong bytes.
    const Table other = Table::inMemory({mark, group, name});
    add(other, "Eva");
    QFile file{path};
    // Opening with WriteOnly empties the existing file and writes into it, whereas files::write
    // further down puts a new file in its place.
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Unbuffered) && file.write(other.bytes()) > 0);
    EXPECT_THROW(ana.set(mark, 1), Error);
    const Record eva = view.find({"Eva"});
    EXPECT_TRUE(eva);

    add(other, "Luz");
    files::write(path, other.bytes());
    // Eva is still record 1 with the same fields, but the record was obtained before the file was
    // replaced, so it is refused. A fresh look-up through the view works.
    EXPECT_THROW(eva.set(mark, 1), Error);
    view.find({"Luz"}).set(mark, 2);
    EXPECT_EQ(onDisk().record(2)[mark], 2_dec);
}

} // namespace
} // namespace tavorin::pupils
