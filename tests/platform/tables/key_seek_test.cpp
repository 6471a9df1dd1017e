#include "pupils.h"

#include "platform/tables/index_file.h"
#include "platform/tables/key_seek.h"
#include "support/tools.h"

#include <ranges>

namespace tavorin::pupils {
namespace {

// Enough pupils for an index of three levels; the first hundred names are held twice.
struct Pupils : SharedFolder {
    Table table = ours.openOrCreate(schema);
    QString index = folder.path("ALUMNOS.idx");
    Fields key{group, name};

    Pupils()
    {
        const TableLock lock{table};
        WriteBatch batch{table};
        for (int i = 0; i < 3000; ++i)
            add(table, QString{"N%1"}.arg(i % 2900), QString{"G%1"}.arg(i % 2900 % 3));
        batch.commit();
        writeIndex(key);
    }
    void TestBody() override {}

    void writeIndex(const Fields& indexed) const
    {
        writeIndexFile(index, table, {indexed, keyExpression(table, indexed)});
    }
    Record theirRecord(int number) { return theirs.open(schema).record(number); }
};

// Whatever became of the table since its index was written, a seek finds what a View in the key's
// order finds. Only a key that the index cannot lead to makes it read the whole table, as a key that
// the table lacks always does.
TEST(KeySeek, FindsWhatAViewFindsWhateverTheIndexMissed)
{
    struct Case {
        const char* since;
        std::function<void(Pupils&)> change;
        bool wholeTableRead; // while it seeks only keys that the table holds
    };
    const std::vector<Case> cases{
        {"nothing", [](Pupils&) {}, false},
        {"appends, ours and another desktop's, one of them under a key that the index has",
         [](Pupils& pupils) {
             add(pupils.table, "NUEVO", "G1");
             add(pupils.theirs.open(schema), "OTRO", "G2");
             add(pupils.theirs.open(schema), "N7", "G1");
         },
         false},
        {"deletions, of a key held twice and of one held once",
         [](Pupils& pupils) {
             pupils.theirRecord(5).markDeleted();
             pupils.theirRecord(200).markDeleted();
         },
         false},
        {"a key that another desktop changed",
         [](Pupils& pupils) { pupils.theirRecord(10).set(name, "CAMBIADO"); }, true},
        {"a pack that did not write the index again",
         [](Pupils& pupils) {
             pupils.table.record(3).markDeleted();
             const Exclusive alone{pupils.table};
             ASSERT_TRUE(alone);
             pupils.table.pack();
         },
         true},
        {"an index of another key", [](Pupils& pupils) { pupils.writeIndex({name}); }, true},
        {"an index cut short",
         [](Pupils& pupils) { files::write(pupils.index, files::read(pupils.index).left(1536)); }, true},
        {"no index", [](Pupils& pupils) { files::remove(pupils.index); }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.since);
        Pupils pupils;
        test.change(pupils);
        const Table table = pupils.ours.open(schema);
        const View expected{table, {}, {group, name}};
        const KeySeek seek{table, pupils.key, pupils.index};
        // From the last, so that a record's old key is sought before its new one.
        const std::vector<Record> records = View{pupils.theirs.open(schema)}.records();
        for (const Record& record : records | std::views::reverse) {
            const Key sought{record[group], record[name]};
            ASSERT_EQ(seek.find(sought).number(), expected.find(sought).number()) << record.number();
        }
        EXPECT_EQ(seek.readWholeTable(), test.wholeTableRead);

        for (const Key& absent : {Key{"G1", "N0"}, Key{"G0", "N9"}, Key{"G1", "N199"}, Key{"G0", "CAMBIADO"}})
            EXPECT_EQ(seek.find(absent).number(), expected.find(absent).number());
        EXPECT_TRUE(seek.readWholeTable());
        EXPECT_FALSE(seek.find({"G0", "UN NOMBRE DEMASIADO LARGO"}));
    }
}

// Another program pads a text with zeros, and a date of damaged bytes reads blank: each record is
// indexed under its own bytes, and a seek through the index still finds the first record of the value,
// as a View does.
TEST(KeySeek, FindsTheFirstRecordOfAValueWhateverItsBytes)
{
    struct : SharedFolder {
        void TestBody() override {}
    } shared;
    pythonWithForeignTables(R"py(
foreign.write(sys.argv[1], 0x30, [('grupo', 'C', 2, 0), ('nombre', 'C', 6, 0), ('nacido', 'D', 8, 0)],
              [{'grupo': 'G1', 'nombre': b'ANA\0\0\0', 'nacido': datetime.date(2012, 2, 29)},
               {'grupo': 'G1', 'nombre': 'ANA', 'nacido': datetime.date(2012, 2, 29)},
               {'grupo': 'G1', 'nombre': 'ANABEL', 'nacido': b'2012XX29'},
               {'grupo': 'G0', 'nombre': b'ANA\0 \0', 'nacido': None},
               {'grupo': 'G0', 'nombre': 'ANA', 'nacido': None},
               {'grupo': 'G2', 'nombre': b'\0\0\0\0\0\0', 'nacido': b'20130230'},
               {'grupo': 'G2', 'nombre': '', 'nacido': datetime.date(2013, 1, 1)},
               {'grupo': b'G\0', 'nombre': b'ANA\0  ', 'nacido': datetime.date(2013, 1, 1)},
               {'grupo': 'G ', 'nombre': 'ANA', 'nacido': None}]))py",
                            {shared.path});
    constexpr TextField grupo{"grupo", 2}, nombre{"nombre", 6};
    constexpr DateField nacido{"nacido"};
    const Table table = shared.ours.open("ALUMNOS");
    const QString index = shared.folder.path("ALUMNOS.idx");
    for (const Fields& key : {Fields{nombre}, Fields{grupo, nombre}, Fields{nacido}, Fields{grupo, nacido}}) {
        SCOPED_TRACE(keyExpression(table, key).toStdString());
        writeIndexFile(index, table, {key, keyExpression(table, key)});
        const KeySeek seek{table, key, index};
        const View expected{table, {}, Order{key.begin(), key.end()}};
        for (const Record& record : View{table}) {
            Key sought;
            for (const AnyField& field : key)
                sought.push_back(record.value(field));
            EXPECT_EQ(seek.find(sought).number(), expected.find(sought).number()) << record.number();
        }
        EXPECT_FALSE(seek.readWholeTable());
    }
}

} // namespace
} // namespace tavorin::pupils
