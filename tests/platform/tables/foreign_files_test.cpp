#include "pupils.h"

#include "platform/tables/memory_file.h"
#include "support/tools.h"

namespace tavorin::pupils {
namespace {

// An old table made by hand, or a current one whose "nota" may be null and whose "raro" we cannot read.
QByteArray handMade(bool current)
{
    const auto descriptor = [](const QByteArray& name, char type, char width, char decimals, char flags) {
        return (name.leftJustified(11, '\0') + type + "junk" + width + decimals + flags)
            .leftJustified(32, '\0');
    };
    const QByteArray descriptors =
        descriptor("NOMBRE", 'C', 3, 0, 0) + descriptor("NOTA", 'N', 4, 1, 2)
        + descriptor("RARO", 'G', 4, 0, 0)
        + descriptor(current ? "_NullFlags" : "OTRO", current ? '0' : 'C', 1, 0, 5);
    QByteArray header =
        QByteArray::fromHex(current ? "301a010103000000a8010d00" : "037e010103000000a2000d00");
    header = (header.leftJustified(32, '\0') + descriptors + '\r').leftJustified(current ? 424 : 162, '\0');
    return header + " Ana 7.5abcd\1" + "*Eva 8.0efgh\2" + " Luz****ijkl\2";
}

using ForeignTables = SharedFolder;

TEST_F(ForeignTables, TheOldVersionIsReadWhateverItsFlagsHold)
{
    files::write(path, handMade(false));
    const Table table = ours.open(schema);
    EXPECT_EQ(namesOf(View{table}), "Ana Luz");
    EXPECT_EQ(table.record(1)[mark], 7.5_dec);
    EXPECT_EQ(table.record(3)[mark], 0_dec);
}

TEST_F(ForeignTables, NullsAndUnknownTypesSurviveEveryWrite)
{
    files::write(path, handMade(true));
    const Table table = ours.open(schema);
    EXPECT_EQ(table.record(1).value(mark), Value{});
    EXPECT_EQ(table.record(1)[mark], 0_dec);
    EXPECT_FALSE(table.field(u"raro"));

    table.record(3).setValue(mark, {});
    table.append([&](const Record& copy) { copy.copyFrom(table.record(1)); });
    table.record(1).set(mark, 9);
    const Exclusive alone{table};
    table.pack();
    table.restructure({group});
    EXPECT_EQ(files::read(path).right(46),
              QByteArray(" Ana 9.0abcd  \0 Luz    ijkl  \1 Ana    abcd  \1\x1A", 46));
}

// Every digit of a wide number, a currency and a double, as another program wrote them, is read; and
// a value set back unchanged leaves the very same bytes.
TEST_F(ForeignTables, NumbersKeepEveryDigit)
{
    pythonWithForeignTables(R"(
foreign.write(sys.argv[1], 0x30, [('largo', 'N', 19, 8), ('ancho', 'N', 20, 18), ('entero', 'N', 20, 0),
                                  ('moneda', 'Y', 8, 4), ('doble', 'B', 8, 0), ('raro', 'N', 10, 2)],
              [{'largo': 3.14159265, 'ancho': '0.123456789012345678', 'entero': '12345678901234567890',
                'moneda': '922337203685477.5807', 'doble': 0.1 + 0.2, 'raro': '1.234E+12'},
               {'largo': -900000000.5, 'ancho': '-0.00000000000000001', 'entero': '-9999999999999999999',
                'moneda': -1234567890.1234, 'doble': 1e300, 'raro': '**********'}]))",
                            {path});
    const Table table = ours.open("ALUMNOS");
    const auto number = [&](int record, const char* field) {
        return table.record(record)[DecimalField(field, 1, 0)];
    };
    EXPECT_EQ(number(1, "largo"), 3.14159265_dec);
    EXPECT_EQ(number(1, "ancho"), 0.123456789012345678_dec);
    EXPECT_EQ(number(1, "entero").toString(), "12345678901234567890");
    EXPECT_EQ(number(1, "doble"), 0.30000000000000004_dec);
    EXPECT_EQ(number(1, "raro"), 1'234'000'000'000);
    EXPECT_EQ(number(1, "moneda").toString(), "922337203685477.5807");
    EXPECT_EQ(number(2, "largo"), -900000000.5_dec);
    EXPECT_EQ(number(2, "ancho"), -0.00000000000000001_dec);
    EXPECT_EQ(number(2, "entero").toString(), "-9999999999999999999");
    EXPECT_EQ(number(2, "moneda"), -1234567890.1234_dec);
    EXPECT_EQ(number(2, "doble").toDouble(), 1e300);
    EXPECT_EQ(number(2, "raro"), 0);

    const QByteArray before = files::read(path);
    for (const int record : {1, 2})
        for (const AnyField& field : table.fields())
            if (field.title() != u"raro")
                table.record(record).setValue(field, table.record(record).value(field));
    EXPECT_EQ(files::read(path).mid(4), before.mid(4));
}

// Files that other programs wrote. They lie beside the project, where there are any, or in
// the folder that TAVORIN_SAMPLES names.
struct Samples : SharedFolder {
    void SetUp() override
    {
        QString samples = qEnvironmentVariable("TAVORIN_SAMPLES");
        if (samples.isEmpty())
            samples = qEnvironmentVariable("TAVORIN_SOURCES") + "/../shared/samples";
        if (!files::exists(samples))
            GTEST_SKIP() << "no sample files";
        files::copyFolder(samples, folder.path());
    }
};

TEST_F(Samples, TablesAreRead)
{
    constexpr DateTimeField time{"time"};
    const View rows{ours.open("memo_block64")};
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[TextField("char", 1)], "Text1");
    EXPECT_EQ(rows[DecimalField("num", 1, 0)], 999.5_dec);
    EXPECT_EQ(rows[DateField{"date"}], QDate(2021, 10, 11));
    EXPECT_EQ(rows[time].time(), QTime(22, 34, 50));
    EXPECT_EQ(rows.at(1)[time].time(), QTime(12, 12, 12));

    const Record money = ours.open("money_time").first();
    EXPECT_EQ(money[DateTimeField{"dtime"}], QDateTime({2016, 11, 14}, {9, 10, 44}));
    EXPECT_EQ(money[DecimalField("number", 1, 0)], 8027846523_dec);
    EXPECT_EQ(money[DecimalField("curr", 1, 0)], 1234567890.1234_dec);
}

TEST_F(Samples, ACopyKeepsEveryTypeAndTheMemoFile)
{
    const Table table = ours.open("many_types");
    ASSERT_EQ(table.recordCount(), 4);
    table.copyTo(folder.path("copia.dbf"));
    EXPECT_EQ(files::read(folder.path("copia.dbf")).mid(4), files::read(table.path()).mid(4) + '\x1A');
    EXPECT_EQ(files::read(folder.path("copia.fpt")), files::read(folder.path("many_types.fpt")));
}

TEST_F(Samples, MemoryFilesAreReadAndKept)
{
    const auto load = [&](const QString& file) {
        const MemoryFile read = MemoryFile::load(folder.path(file));
        EXPECT_EQ(read.bytes(), files::read(folder.path(file)));
        return read;
    };
    EXPECT_EQ(load("null_and_numbers.mem").find("ñapalateros"), Value{});
    EXPECT_EQ(load("null_and_numbers.mem").find("n_valor__11"), Value{11.11_dec});
    EXPECT_EQ(load("date_long_name.mem").find("ÑAPALATEROS"), Value{QDate(2018, 3, 24)});
    EXPECT_EQ(load("currency.mem").find("ñapalatero"), Value{123.45_dec});
    EXPECT_EQ(load("array_long_name.mem").names(), QStringList{"a_valoress_longname"});

    MemoryFile ourOwn;
    ourOwn.set("ñapalateros", {});
    ourOwn.set("n_valor_10", 10);
    ourOwn.set("n_valor__11", 11.11_dec);
    EXPECT_EQ(ourOwn.bytes(), load("null_and_numbers.mem").bytes());
}

} // namespace
} // namespace tavorin::pupils
