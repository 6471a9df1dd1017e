/*
 * Checks how a View orders, filters and seeks the records of a table, and how it keeps up while
 * they change. The fixture stores five records, and many tests compare the names a view yields,
 * joined by blanks. Later tests write through records, through a second opening of the table and
 * through pack and zap, then ask the same view again. Ties come out as stored, so the order in
 * which the fixture adds its records is part of the expected results.
 */
#include "pupils.h"

#include <random>

namespace tavorin::pupils {
namespace {

struct Views : SharedFolder {
    Table table = ours.openOrCreate(schema);
    Record zoe = add(table, "Zoe", "A", 7);
    Record angel = add(table, "Ángel", "A", 10);
    Record ana = add(table, "Ana", "B", -1);
    Record anabel = add(table, "Anabel", "A", 7);
    Record eva = add(table, "eva", "B", 9.5_dec);
};

SortKey upperName()
{
    return SortKey{[](const Record& record) -> Value { return record[name].toUpper(); }};
}

TEST_F(Views, OrderByBytesWithTiesAsStored)
{
    EXPECT_EQ(namesOf(View{table}), "Zoe Ángel Ana Anabel eva");
    // Names compare by byte: capitals come before small letters and Á after both, hence Zoe, eva,
    // Ángel.
    EXPECT_EQ(namesOf(View{table, {}, {name}}), "Ana Anabel Zoe eva Ángel");
    EXPECT_EQ(namesOf(View{table, {}, {mark}}), "Ana Zoe Anabel eva Ángel");
    // Descending turns the keys round but not the ties: Zoe and Anabel both have 7 and stay in
    // stored order.
    EXPECT_EQ(namesOf(View{table, {}, {descending(mark)}}), "Ángel eva Zoe Anabel Ana");
    EXPECT_EQ(namesOf(View{table, {}, {descending(group), name}}), "Ana eva Anabel Zoe Ángel");
    EXPECT_EQ(namesOf(View{table, {}, {upperName()}}), "Ana Anabel eva Zoe Ángel");
    EXPECT_EQ(namesOf(View{table, {}, {descending(upperName())}}), "Ángel Zoe eva Anabel Ana");

    zoe.set(born, {2010, 1, 2});
    ana.set(born, {2009, 12, 31});
    EXPECT_EQ(namesOf(View{table, {}, {born}}), "Ángel Anabel eva Ana Zoe");
}

TEST_F(Views, ConditionFilterAndDeletedMarksCombine)
{
    EXPECT_EQ(namesOf(View{table, name == "Ana  "}), "Ana");
    EXPECT_EQ(namesOf(View{table, startsWith(name, "Ana") || mark == 9.5_dec}), "Ana Anabel eva");
    EXPECT_EQ(namesOf(View{table, startsWith(name, "Ana ")}), "Ana");
    EXPECT_EQ(table.count(group == "AB!"), 0);

    zoe.markDeleted();
    View view{table, group != "B"};
    // The filter narrows the condition given at construction and does not replace it. Zoe and
    // Anabel have 7, but Zoe is marked deleted; with the filter cleared, Ana and eva still stay
    // out.
    view.setFilter(mark == 7);
    EXPECT_EQ(namesOf(view), "Anabel");
    view.showDeleted(true);
    EXPECT_EQ(namesOf(view), "Zoe Anabel");
    view.setFilter({});
    EXPECT_EQ(namesOf(view), "Zoe Ángel Anabel");
    EXPECT_EQ(table.first(mark == 7), anabel);
}

TEST_F(Views, SeekWholeKeysAndPrefixes)
{
    View view{table, {}, {group, name}};
    EXPECT_EQ(namesOf(view.findAll({"A"})), "Anabel Zoe Ángel");
    EXPECT_EQ(view.find({"B", "Ana"}), ana);
    EXPECT_FALSE(view.find({"A", "Ana"}));
    // A single value is held against the group alone, so this finds nothing, while seekPrefix
    // works on the joined key, where "A Z" reaches Zoe.
    EXPECT_FALSE(view.find({"A Anabel"}));
    EXPECT_TRUE(view.seekPrefix("A Z"));
    EXPECT_EQ(view.current(), zoe);

    EXPECT_FALSE(view.seek({"C"}));
    EXPECT_EQ(view.currentRow(), -1);
    EXPECT_EQ(view[name], "");
    EXPECT_THROW(view.current().set(name, "x"), Error);

    view.setOrder({upperName()});
    EXPECT_EQ(view.find({"ANA  "}), ana);
    EXPECT_TRUE(view.seekPrefix("ANAB") && view.current() == anabel);
    EXPECT_TRUE(view.seekPrefix("ANA ") && view.current() == ana);
    EXPECT_FALSE(view.seekPrefix("AN "));
    EXPECT_EQ(View(table, {}, {mark}).find({9.5_dec}), eva);
}

TEST_F(Views, TheCurrentRecordFollowsEdits)
{
    View view{table, group == "A", {name}};
    const auto revision = view.revision();
    // The view stands on Anabel, its first row. The mark and Bea leave rows and order as they
    // were; Zulema falls between Zoe and Ángel, so the current row becomes 1.
    anabel.set(mark, 8);
    anabel.set(name, "Bea");
    EXPECT_EQ(view.revision(), revision);

    anabel.set(name, "Zulema");
    EXPECT_EQ(view.current(), anabel);
    EXPECT_EQ(view.currentRow(), 1);
    EXPECT_NE(view.revision(), revision);

    anabel.markDeleted();
    // When the current record drops out, the following row takes its place, or the preceding one
    // if none follows.
    EXPECT_EQ(view.current(), angel);
    angel.set(group, "B");
    EXPECT_EQ(view.current(), zoe);
    zoe.markDeleted();
    EXPECT_FALSE(view.current());
}

TEST_F(Views, BlankRecordsGoFirstAndLoopsKeepTheirRows)
{
    const View view{table, {}, {name}};
    // The loop has to keep the five rows it began with, although each renaming moves a row and
    // each append adds a blank one that sorts first.
    for (const Record& record : view) {
        record.set(name, "z" + record[name]);
        table.append();
    }
    EXPECT_EQ(namesOf(view), "     zAna zAnabel zZoe zeva zÁngel");
    EXPECT_EQ(view.findAll({""}).size(), 5);
}

TEST_F(Views, SeeAnotherDesktopAtTheNextLookUp)
{
    const View view{table, {}, {name}};
    const Table other = theirs.open(schema);
    for (int round = 0; round < 200; ++round) {
        zoe.set(absences, round);
        // Record 3 is Ana. Our own writes stand on both sides of this foreign one, so they must
        // not hide it from the next find.
        other.record(3).set(name, QString::number(round));
        zoe.set(mark, round % 10);
        ASSERT_EQ(view.find({QString::number(round)}), ana);
        ASSERT_EQ(other.first(absences == round)[name], "Zoe");
    }
    add(other, "Luz");
    EXPECT_EQ(view.find({"Luz"}).number(), 6);
}

TEST_F(Views, APackRenumbersTheRowsAndEndsOldRecords)
{
    View view{table, {}, {name}};
    zoe.markDeleted();
    view.goTo(eva);
    const Exclusive alone{table};
    table.pack();
    EXPECT_EQ(view[name], "eva");
    EXPECT_EQ(view.current().number(), 4);
    // Zoe's removal moves eva from 5 to 4, and Record objects taken before the pack refuse writes.
    EXPECT_THROW(ana.set(mark, 1), Error);
    table.zap();
    EXPECT_TRUE(view.empty());
}

TEST_F(Views, AgreeWithAFreshListAfterAnyWrites)
{
    const Table rows = Table::inMemory(schema.fields());
    const Order order{group, descending(mark), name};
    const View followed{rows, mark != 0, order};
    const View seldomUsed{rows, mark != 0, order};
    // The default seed repeats the same run each time. The 2,999 rows share at most 50 × 3 × 4 =
    // 600 keys, so ties are plentiful.
    std::minstd_rand random;
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int step = 1; step <= 80'000; ++step) {
        if (step < 3000)
            add(rows, QString::number(below(50)), QString::number(below(3)), below(4));
        const Record record = rows.record(1 + below(rows.recordCount()));
        below(10) == 0 ? record.markDeleted() : below(2) ? record.recall() : record.set(mark, below(4));
        if (step % 20'000 == 0) {
            ASSERT_EQ(followed.records(), View(rows, mark != 0, order).records());
        }
    }
    EXPECT_EQ(seldomUsed.records(), followed.records());
}

} // namespace
} // namespace tavorin::pupils
