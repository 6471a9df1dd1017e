#include "pupils.h"

#include "platform/tables/memory_file.h"
#include "support/tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace tavorin::pupils {
namespace {

// An old table made by hand, or a current one whose "nota" may be null and whose "raro" we cannot read:
// it points at a memo file that is not there, and a copy of the record points nowhere.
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
              QByteArray(" Ana 9.0abcd  \0 Luz    ijkl  \1 Ana    \0\0\0\0  \1\x1A", 46));
}

// A batch notes a field with its flag, and leaves the other flags of the byte as they were.
TEST_F(ForeignTables, ABatchSetsAndClearsNullsOfItsOwnFields)
{
    files::write(path, handMade(true));
    const Table table = ours.open(schema);
    WriteBatch batch{table};
    table.record(1).set(mark, 9);
    table.record(3).setValue(mark, {});
    table.record(3).setValue(mark, {});
    EXPECT_EQ(table.record(1).value(mark), Value{9_dec});
    EXPECT_EQ(table.record(3).value(mark), Value{});
    batch.commit();
    EXPECT_EQ(files::read(path).right(39), QByteArray(" Ana 9.0abcd\0*Eva 8.0efgh\2 Luz    ijkl\3", 39));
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

// A number too large for a whole number is refused: never the number that its lower bits would make.
TEST_F(ForeignTables, AWholeNumberTooLargeToReadIsRefusedNeverWrapped)
{
    pythonWithForeignTables(R"(
foreign.write(sys.argv[1], 0x30, [('faltas', 'N', 11, 0), ('entero', 'I', 4, 0)],
              [{'faltas': '4294967299', 'entero': -2147483648},
               {'faltas': '-2147483649', 'entero': 2147483647},
               {'faltas': '2147483647', 'entero': 0}]))",
                            {path});
    const Table table = ours.open("ALUMNOS");
    const IntField faltas{"faltas", 11}, entero{"entero", 11};
    for (const int number : {1, 2}) {
        const Record record = table.record(number);
        EXPECT_FALSE(record.fitting(faltas));
        EXPECT_THROW(record[faltas], Error);
        EXPECT_THROW(record.value(faltas).as<int>(), Error);
    }
    EXPECT_EQ(table.record(1)[DecimalField("faltas", 11, 0)].toString(), "4294967299");
    EXPECT_EQ(table.record(3)[faltas], 2147483647);
    EXPECT_EQ(table.record(1)[entero], -2147483648);
    EXPECT_EQ(table.record(2)[entero], 2147483647);
}

// What another program writes where it has no number reads as 0 in our own tables, as always, but a
// file from outside is read with `fitting`, which takes it for no number: never 0. Blanks and NULs
// alone are an empty number, an exponent is a number, and a whole number written with decimals is
// whole when they are zeros.
TEST_F(ForeignTables, WhatIsNoNumberFitsNothing)
{
    pythonWithForeignTables(R"(
foreign.write(sys.argv[1], 0x30, [('texto', 'N', 6, 2), ('doble', 'B', 8, 0)],
              [{'texto': '*****', 'doble': float('nan')}, {'texto': 'NaN', 'doble': float('inf')},
               {'texto': 'nueve', 'doble': 2.5}, {'texto': '2.50', 'doble': 2.0},
               {'texto': '2.00', 'doble': 0.0}, {'texto': '9e-0', 'doble': 0.0},
               {'texto': '0', 'doble': 0.0}, {'texto': None, 'doble': 0.0}])
import struct
data = bytearray(open(sys.argv[1], 'rb').read())
start = struct.unpack('<H', data[8:10])[0] + 6 * 15
data[start + 1:start + 7] = b'\0' * 6
open(sys.argv[1], 'wb').write(bytes(data)))",
                            {path});
    const Table table = ours.open("ALUMNOS");
    const IntField count{"texto", 6};
    const IntField whole{"doble", 8};
    const auto shown = [](const std::optional<int>& read) { return read ? QString::number(*read) : "-"; };
    QStringList read;
    for (int number = 1; number <= 8; ++number) {
        const Record record = table.record(number);
        read << shown(record.fitting(count)) + ' ' + shown(record.fitting(whole)) + ' '
                    + (record.fittingValue(count) ? record.fittingValue(count)->text() : "-");
    }
    EXPECT_EQ(read, (QStringList{"- - -", "- - -", "- - -", "- 2 2.5", "2 0 2", "9 0 9", "0 0 0", "0 0 0"}));
    EXPECT_EQ(table.record(1)[DecimalField("texto", 6, 2)], 0);
    EXPECT_EQ(table.record(2)[DecimalField("doble", 8, 0)], 0);
}

// The usual forms of a number and the unusual ones that other programs write, each as wide as the field.
TEST_F(ForeignTables, EachFormOfANumberReadsAsItsDigitsSay)
{
    const QStringList stored{" 12.50", "-12.05", " -0.00", "   .5 ", "   12.", "123456", "      ", "    - ",
                             "  1,50", " +1.50", " 1.2.3", "  12 3", "- 12  ", "1-    ", " 12.5-"};
    const QStringList expected{"12.5", "-12.05", "0", "0.5", "12", "123456", "0", "0",
                               "1.5",  "1.5",    "-", "-",   "-",  "-",      "-"};
    pythonWithForeignTables(R"(
foreign.write(sys.argv[1], 0x30, [('nota', 'N', 6, 2)], [{'nota': text} for text in sys.argv[2:]]))",
                            QStringList{path} + stored);
    const Table table = ours.open("ALUMNOS");
    const DecimalField read{"nota", 6, 2};
    QStringList texts;
    for (int number = 1; number <= table.recordCount(); ++number) {
        const std::optional<Value> value = table.record(number).fittingValue(read);
        texts << (value ? value->text() : "-");
    }
    EXPECT_EQ(texts, expected);
}

// A header that ends before its descriptors and their backlink is no table: its records would be read
// from the wrong place.
TEST_F(ForeignTables, AHeaderShorterThanItsFieldsIsRefused)
{
    for (const int version : {0x30, 0x03}) {
        for (const int shorter : {0, 1, 32}) {
            SCOPED_TRACE(version * 100 + shorter);
            pythonWithForeignTables(R"(
path, version, shorter = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
foreign.write(path, version, [('nombre', 'C', 30, 0), ('nota', 'N', 5, 2)],
              [{'nombre': 'ANA', 'nota': 7.5}, {'nombre': 'LUIS', 'nota': 8}])
data = bytearray(open(path, 'rb').read())
data[8:10] = (int.from_bytes(data[8:10], 'little') - shorter).to_bytes(2, 'little')
open(path, 'wb').write(bytes(data))
)",
                                    {path, QString::number(version), QString::number(shorter)});
            if (shorter == 0) {
                EXPECT_EQ(namesOf(View{DataFolder{folder.path()}.open("ALUMNOS")}), "ANA LUIS");
                continue;
            }
            try {
                DataFolder{folder.path()}.open("ALUMNOS");
                ADD_FAILURE() << "read";
            } catch (const Error& error) {
                EXPECT_EQ(error.code(), ErrorCode::BadFile);
            }
        }
    }
}

// Some writers of the current version end the header at its terminator, with no backlink: such a
// table opens and reads as dbfread reads it. A backlinked header whose length falls short by just the
// backlink is still refused, for its records would be read from the backlink on.
TEST_F(ForeignTables, ACurrentHeaderWithoutItsBacklinkOpens)
{
    // dbfread's values, as we name them: a blank number is 0 and a blank logical false.
    const QString written = R"(
path, case = sys.argv[1], sys.argv[2]
rows = [{'nombre': 'ANA', 'nota': 7.65, 'nacido': datetime.date(2012, 2, 29), 'activo': True},
        {'nombre': 'LUIS', 'nota': None, 'nacido': None, 'activo': False, '_deleted': case == 'borrado'},
        {'nombre': 'EVA', 'nota': 10, 'nacido': datetime.date(2013, 12, 31), 'activo': None}]
foreign.write(path, 0x30, [('nombre', 'C', 12, 0), ('nota', 'N', 5, 2), ('nacido', 'D', 8, 0), ('activo', 'L', 1, 0)],
              {'vacia': [], 'borrado': rows[1:]}.get(case, rows), backlink=case == 'recortada')
if case == 'recortada':
    data = bytearray(open(path, 'rb').read())
    data[8:10] = (int.from_bytes(data[8:10], 'little') - 263).to_bytes(2, 'little')
    open(path, 'wb').write(bytes(data))
else:
    import dbfread
    result = [[row['NOMBRE'], '%.2f' % (row['NOTA'] or 0), row['NACIDO'].isoformat() if row['NACIDO'] else '',
               'T' if row['ACTIVO'] else 'F'] for row in dbfread.DBF(path)]
)";
    const QJsonArray ana{"ANA", "7.65", "2012-02-29", "T"}, luis{"LUIS", "0.00", "", "F"},
        eva{"EVA", "10.00", "2013-12-31", "F"};
    const struct {
        const char* kind;
        QJsonArray rows;
    } cases[]{{"corta", {ana, luis, eva}},
              {"borrado", QJsonArray{QJsonValue{eva}}},
              {"vacia", {}},
              {"recortada", {}}};
    for (const auto& [kind, rows] : cases) {
        SCOPED_TRACE(kind);
        const QJsonValue dbfread = pythonWithForeignTables(written, {path, kind});
        if (dbfread.isNull()) {
            EXPECT_THAT([&] { DataFolder{folder.path()}.open("ALUMNOS"); },
                        FailsWith(ErrorCode::BadFile, "ALUMNOS"));
            continue;
        }
        const auto json = [](const QJsonArray& array) {
            return QString{QJsonDocument{array}.toJson(QJsonDocument::Compact)};
        };
        EXPECT_EQ(json(dbfread.toArray()), json(rows));
        QJsonArray read;
        for (const Record& record : View{DataFolder{folder.path()}.open("ALUMNOS")})
            read += QJsonArray{record[name], record[mark].toString(2), record[born].toString(Qt::ISODate),
                               record[active] ? "T" : "F"};
        EXPECT_EQ(json(read), json(rows));
    }
}

// What dbfread reads of each live record, memos included, without the fields named in argv[3:].
constexpr auto readByDbfread = R"py(
import dbfread
class Parser(dbfread.FieldParser):
    def field_type_supported(self, kind):
        return True
    def parse(self, field, data):
        try:
            return dbfread.FieldParser.parse(self, field, data)
        except (ValueError, KeyError):
            return bytes(data)
    def parseW(self, field, data):
        return self.parseM(field, data)
def rows(path):
    table = dbfread.DBF(path, parserclass=Parser, char_decode_errors='replace')
    return [repr({k: v for k, v in record.items() if k not in sys.argv[3:] + ['_NullFlags']}) for record in table]
)py";

// A table read, copied record by record into another, packed and given a new field: dbfread then
// reads every value of the copy as it reads the original's.
void expectACopyKeepsEveryValue(DataFolder& ours, const QString& folder, const QString& name)
{
    const Table source = ours.open(name);
    const QString copy = folder + "/copia_" + name + ".dbf";
    source.copyTo(copy, [](const Record&) { return false; });
    const Table target = ours.open("copia_" + name + ".dbf");
    target.appendFrom(source);
    {
        const Exclusive alone{target};
        target.pack();
        target.restructure({TextField{"nuevo", 3}});
    }
    const QJsonValue compared = python(QString{readByDbfread} + R"py(
original, copied = rows(sys.argv[1]), rows(sys.argv[2])
result = 'same' if original == copied and original else '\n'.join(original + ['---'] + copied))py",
                                       {source.path(), copy, "NUEVO"});
    EXPECT_EQ(compared.toString(), "same") << name.toStdString();
}

// Memos, auto-increment, null flags, wide numbers, currency, doubles and times, as another program
// writes them.
constexpr auto everyKind = R"py(
foreign.write(sys.argv[1], 0x31, [('codigo', 'I', 4, 0, 0x0C, 3, 1), ('nombre', 'C', 10, 0), ('nota', 'M', 4, 0),
                                  ('largo', 'N', 19, 8, 2), ('moneda', 'Y', 8, 4), ('doble', 'B', 8, 2),
                                  ('cuando', 'T', 8, 0), ('dia', 'D', 8, 0), ('si', 'L', 1, 0)],
              [{'codigo': 1, 'nombre': 'Ana', 'nota': 'Una nota larga, ' * 9, 'largo': 3.14159265,
                'moneda': '-1234567890.1234', 'doble': 0.1 + 0.2, 'cuando': datetime.datetime(2026, 3, 1, 8, 30, 5),
                'dia': datetime.date(2026, 2, 28), 'si': True},
               {'codigo': 2, 'nombre': 'Eva', 'nota': None, 'largo': None, 'moneda': 0, 'doble': 1e300,
                'cuando': None, 'dia': None, 'si': False, '_deleted': True},
               {'codigo': 2, 'nombre': 'Luz', 'nota': 'corta', 'largo': -900000000.5, 'moneda': '0.0001',
                'doble': -5e-324, 'cuando': datetime.datetime(1999, 12, 31, 23, 59, 59), 'dia': datetime.date(2000, 1, 1),
                'si': None}])
)py";

TEST_F(ForeignTables, ACopyOfEveryKindKeepsEveryValue)
{
    pythonWithForeignTables(everyKind, {folder.path("todo.dbf")});
    expectACopyKeepsEveryValue(ours, folder.path(), "todo");
}

// A copied memo gets blocks of its own, in the target's memo file, whichever table it came from.
TEST_F(ForeignTables, ACopiedMemoIsCopiedAndNotShared)
{
    pythonWithForeignTables(everyKind, {folder.path("todo.dbf")});
    pythonWithForeignTables(R"py(
foreign.write(sys.argv[1], 0x30, [('nombre', 'C', 10, 0), ('nota', 'M', 4, 0)],
              [{'nombre': 'Otra', 'nota': 'de otra tabla ' * 20}] * 3))py",
                            {folder.path("otra.dbf")});
    const Table table = ours.open("todo");
    const Table other = ours.open("otra");
    table.appendFrom(other, [](const Record& record) { return record.number() == 2; });
    table.append([&](const Record& copy) { copy.copyFrom(table.record(1)); });
    other.record(3).copyFrom(table.record(3), {TextField{"nombre", 1}});
    other.record(1).copyFrom(table.record(3));
    EXPECT_EQ(python(R"py(
import dbfread, struct
table = [dict(r) for r in dbfread.DBF(sys.argv[1], raw=True)]
other = [dict(r) for r in dbfread.DBF(sys.argv[2], raw=True)]
notes = [r['NOTA'] for r in dbfread.DBF(sys.argv[1])] + [r['NOTA'] for r in dbfread.DBF(sys.argv[2])]
def unique(rows):
    blocks = [struct.unpack('<I', r['NOTA'])[0] for r in rows]
    return len(set(blocks)) == len(blocks) and 0 not in blocks
result = [unique(table) and unique(other)] + [n and n[:14] for n in notes])py",
                     {table.path(), other.path()}),
              QJsonArray({true, "Una nota larga", "corta", "de otra tabla ", "Una nota larga", "corta",
                          "de otra tabla ", "de otra tabla "}));
}

// A memo file whose next free block lies past its end would have the next memo written far beyond
// it, and a copy write all that length out: the table is damaged, and nothing is written. A last block
// without its padding is no damage, nor is a next free block before memos still in use: a new memo
// goes past the file's end, and every memo stored before reads back as it was, also from a copy.
TEST_F(ForeignTables, AMemoIsWrittenPastTheMemoFileOrNotAtAll)
{
    const struct {
        const char* header;
        std::uint32_t nextFree; // 0 leaves it
        int back;               // blocks taken from the next free block
        std::uint16_t blockSize;
        int cut; // bytes taken from the end
        bool damaged;
    } cases[]{{"far past the end", 1'240'727'552, 0, 12, 0, true},
              {"one block past the end", 0, 0, 64, 64, true},
              {"shorter than a header", 0, 0, 64, 1000, true},
              {"the last block unpadded", 0, 0, 64, 20, false},
              {"at the padded end", 0, 0, 64, 0, false},
              {"inside the last memo", 0, 1, 64, 0, false},
              {"at the first memo, the last block unpadded", 8, 0, 64, 20, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.header);
        for (const QString& name : files::namesIn(folder.path()))
            files::remove(folder.path(name));
        for (const QString name : {"todo.dbf", "otra.dbf"})
            pythonWithForeignTables(R"py(
foreign.write(sys.argv[1], 0x30, [('nombre', 'C', 10, 0), ('nota', 'M', 4, 0)],
              [{'nombre': 'Ana', 'nota': 'primera nota'}, {'nombre': 'Eva', 'nota': 'segunda ' * 10}]))py",
                                    {folder.path(name)});
        const QString memos = folder.path("todo.fpt");
        QByteArray bytes = files::read(memos);
        ASSERT_EQ(bytes.size(), 512 + 3 * 64);
        const auto nextFree =
            (test.nextFree != 0 ? test.nextFree : qFromBigEndian<quint32>(bytes.constData())) - test.back;
        qToBigEndian<quint32>(nextFree, bytes.data());
        qToBigEndian<quint16>(test.blockSize, bytes.data() + 6);
        bytes.chop(test.cut);
        files::write(memos, bytes);
        const FolderFiles before{folder.path()};

        const Table table = ours.open("todo");
        const Table other = ours.open("otra");
        const std::function<void()> writes[]{
            [&] { table.append([&](const Record& copy) { copy.copyFrom(other.record(2)); }); },
            [&] { table.appendFrom(other); }, [&] { table.copyTo(folder.path("copia.dbf")); }};
        if (!test.damaged) {
            for (const auto& write : writes)
                write();
            other.append([&](const Record& copy) { copy.copyFrom(table.record(2)); });
            // The blocks of the new memos lie past the old end, and no two memos share one.
            EXPECT_EQ(
                python(R"py(
import dbfread, struct
notes = [[r['NOTA'] for r in dbfread.DBF(path)] for path in sys.argv[1:4]]
blocks = [struct.unpack('<I', r['NOTA'])[0] for r in dbfread.DBF(sys.argv[1], raw=True)]
first, second = 'primera nota', 'segunda ' * 10
result = [notes[0] == notes[1] == [first, second, second, first, second], notes[2] == [first, second, second],
          len(set(blocks)) == 5 and min(blocks[2:]) >= (int(sys.argv[4]) + 63) // 64])py",
                       {table.path(), folder.path("copia.dbf"), other.path(), QString::number(bytes.size())}),
                QJsonArray({true, true, true}));
            continue;
        }
        for (const auto& write : writes)
            EXPECT_THAT(write,
                        FailsWith(ErrorCode::BadFile, "El archivo de memos de la tabla " + table.path()));
        EXPECT_EQ(files::namesIn(folder.path()),
                  (QStringList{"otra.dbf", "otra.fpt", "todo.dbf", "todo.fpt"}));
        for (const QString name : {"todo.dbf", "todo.fpt", "otra.fpt"})
            EXPECT_EQ(files::read(folder.path(name)), before.bytes(name)) << name.toStdString();
    }
}

// The next number goes to a new record, a copied record keeps its own, and the counter in the
// file moves past both, whatever pack and a change of structure do.
TEST_F(ForeignTables, AnAutomaticNumberIsHandedOutOnce)
{
    pythonWithForeignTables(everyKind, {folder.path("todo.dbf")});
    const Table table = ours.open("todo");
    constexpr DecimalField code{"codigo", 4, 0};
    EXPECT_EQ(table.append()[code], 3);
    table.appendFrom(Table::parse(files::read(table.path()), "copia"),
                     [](const Record& record) { return record.number() == 1; });
    EXPECT_EQ(table.record(5)[code], 1);
    table.append([&](const Record& copy) { copy.setValue(code, 40); });
    {
        const Exclusive alone{table};
        table.pack();
        table.restructure({TextField{"nuevo", 3}});
    }
    EXPECT_EQ(theirs.open("todo").append()[code], 41);
    EXPECT_EQ(python(R"py(
import dbfread, struct
data = open(sys.argv[1], 'rb').read()
counter = struct.unpack_from('<I', data, 32 + 19)[0]
result = [counter] + [r['CODIGO'] for r in dbfread.DBF(sys.argv[1])])py",
                     {table.path()}),
              QJsonArray({42, 1, 2, 3, 1, 40, 41}));
}

// An old table with memos that is given a field of the current version becomes one, with its block
// numbers in the current form.
TEST_F(ForeignTables, AnOldTableWithMemosBecomesCurrentForATime)
{
    pythonWithForeignTables(R"py(
foreign.write(sys.argv[1], 0xF5, [('nombre', 'C', 10, 0), ('nota', 'M', 10, 0)],
              [{'nombre': 'Ana', 'nota': 'primera ' * 10}, {'nombre': 'Eva', 'nota': None},
               {'nombre': 'Luz', 'nota': 'tercera'}]))py",
                            {folder.path("vieja.dbf")});
    const Table table = ours.open("vieja");
    {
        const Exclusive alone{table};
        table.restructure({TextField{"nuevo", 3}});
        EXPECT_EQ(files::read(table.path())[0], '\xF5');
        table.restructure({DateTimeField{"cuando"}});
    }
    EXPECT_EQ(python(R"py(
import dbfread
table = dbfread.DBF(sys.argv[1])
result = [hex(table.header.dbversion), open(sys.argv[1], 'rb').read()[28],
          [(f.name, f.length) for f in table.fields if f.name == 'NOTA'][0][1]]
result += [r['NOTA'] and r['NOTA'][:7] for r in table])py",
                     {table.path()}),
              QJsonArray({"0x30", 2, 4, "primera", QJsonValue{}, "tercera"}));
}

// A table with fields of varying length, text and bytes, one of them nullable, as their writers lay it
// out: a short value has its length in the field's last byte and its bit among the null flags set.
constexpr auto varyingFields = R"py(
import struct
FIELDS = [('NOMBRE', 'C', 10, 0), ('APODO', 'V', 10, 0), ('DATOS', 'Q', 6, 4), ('NOTA', 'V', 8, 2)]
VARYING, NULLABLE = ('V', 'Q'), 2

def bits():
    short, null, bit = {}, {}, 0
    for name, kind, width, flags in FIELDS:
        if kind in VARYING:
            short[name], bit = bit, bit + 1
        if flags & NULLABLE:
            null[name], bit = bit, bit + 1
    return short, null

def write(path, rows):
    short, null = bits()
    stored = FIELDS + [('_NullFlags', '0', 1, 5)]
    header_length, record_length = 32 + 32 * len(stored) + 1 + 263, 1 + sum(f[2] for f in stored)
    head = struct.pack('<B3BIHH16xBBxx', 0x32, 26, 1, 15, len(rows), header_length, record_length, 0, 3)
    offset = 1
    for name, kind, width, flags in stored:
        head += struct.pack('<11scIBBB13x', name.encode(), kind.encode(), offset, width, 0, flags)
        offset += width
    body = b''
    for row in rows:
        flags, record = 0, b' '
        for name, kind, width, _ in FIELDS:
            value = row[name]
            if value is None:
                flags |= 1 << null[name]
                value = b''
            data = value.encode('cp1252') if isinstance(value, str) else value
            if kind in VARYING and len(data) < width:
                flags |= 1 << short[name]
                record += data.ljust(width - 1, b'\0') + bytes([len(data)])
            else:
                record += data.ljust(width, b' ')
        body += record + bytes([flags])
    open(path, 'wb').write(head + b'\r' + b'\0' * 263 + body + b'\x1a')

def read(path):
    short, null = bits()
    data = open(path, 'rb').read()
    count, header_length, record_length = struct.unpack_from('<IHH', data, 4)
    fields, place = [], 32
    while data[place] != 0x0D:
        name = data[place:place + 11].split(b'\0')[0].decode()
        fields.append((name, chr(data[place + 11]), data[place + 16]))
        place += 32
    rows = []
    for number in range(count):
        record = data[header_length + number * record_length:][:record_length]
        flags, values, offset = record[-1], {}, 1
        for name, kind, width in fields:
            value = record[offset:offset + width]
            offset += width
            if name in null and flags >> null[name] & 1:
                value = None
            elif kind in VARYING and flags >> short[name] & 1:
                value = value[:value[-1]]
            if name in ('APODO', 'DATOS', 'NOTA'):
                values[name] = None if value is None else value.hex() if kind == 'Q' else value.decode('cp1252')
            elif name == 'NOMBRE':
                values[name] = value.decode('cp1252').rstrip()
        rows.append(values)
    return rows
)py";

// A blank record leaves its fields of varying length empty, as their writers do, whatever lays it out: an
// append, a copy from a table without them, a change of structure; and the values stored stay as they were.
TEST_F(ForeignTables, AFieldOfVaryingLengthIsEmptyInABlankRecord)
{
    python(QString{varyingFields} + R"py(
write(sys.argv[1], [{'NOMBRE': 'Ana', 'APODO': 'Anita', 'DATOS': b'\x01\x02', 'NOTA': 'muy bien'},
                    {'NOMBRE': 'Eva', 'APODO': 'Evangelina', 'DATOS': b'abcdef', 'NOTA': None}])
result = None)py",
           {path});
    const Table table = ours.open("ALUMNOS");
    const Record added = table.append();
    EXPECT_EQ(added[TextField("apodo", 10)], "");
    EXPECT_EQ(added.value(TextField("nota", 8)), Value{});
    const Table others = Table::inMemory({name});
    others.append([](const Record& row) { row.set(name, "Luz"); });
    table.appendFrom(others);
    const QJsonValue appended = python(QString{varyingFields} + "result = read(sys.argv[1])", {path});
    {
        const Exclusive alone{table};
        table.restructure({TextField{"nuevo", 3}});
    }
    const auto row = [](const char* nombre, const QJsonValue& apodo, const QJsonValue& datos,
                        const QJsonValue& nota) {
        return QJsonObject{{"NOMBRE", nombre}, {"APODO", apodo}, {"DATOS", datos}, {"NOTA", nota}};
    };
    const QJsonArray expected{row("Ana", "Anita", "0102", "muy bien"),
                              row("Eva", "Evangelina", "616263646566", {}), row("", "", "", ""),
                              row("Luz", "", "", "")};
    EXPECT_EQ(appended, expected);
    EXPECT_EQ(python(QString{varyingFields} + "result = read(sys.argv[1])", {path}), expected);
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

TEST_F(Samples, ACopyKeepsEveryValue)
{
    for (const char* name : {"many_types", "memo_block64", "money_time"})
        expectACopyKeepsEveryValue(ours, folder.path(), name);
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
