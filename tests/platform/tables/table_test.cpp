/*
 * Checks how a table stores its values, and that programs with their own readers find the same
 * ones. Tables are written through the code under test and read back by dbfread, pgdbf or short
 * Python scripts that unpack the bytes themselves; one test goes the other way and starts from a
 * table written by Python. The rest cover rounding, text outside the code page, damaged files,
 * changes of structure and copies between tables, where a refused change must leave the stored
 * values alone.
 */
#include "pupils.h"

#include "platform/tables/index_file.h"
#include "platform/tables/key_seek.h"
#include "support/tools.h"

#include <QJsonArray>

namespace tavorin::pupils {
namespace {

struct Tables : SharedFolder {
    Table table = ours.openOrCreate(schema);

    // Leaves three records: one with every field filled, one marked as deleted and one wholly
    // blank. The text uses characters beyond ASCII that code page 1252 does have.
    void addOneOfEachKind()
    {
        const Record full = add(table, "Ñusta “Sol”", "€", -0.5_dec);
        full.set(absences, 9999);
        full.set(born, {2012, 2, 29});
        full.set(changed, {{2026, 12, 9}, {8, 30, 5}});
        full.set(active, true);
        add(table, "Borrada").markDeleted();
        table.append();
    }
};

TEST_F(Tables, DbfreadSeesTheSameValues)
{
    addOneOfEachKind();
    const QJsonValue read = python(R"(
import dbfread
table = dbfread.DBF(sys.argv[1])
result = '\n'.join([hex(table.header.dbversion), table.encoding, next(iter(table.deleted))['NOMBRE']]
                   + ['|'.join(map(str, record.values())) for record in table]))",
                                   {path});
    // The deleted record is listed apart from the others. In the blank one the two text fields
    // read as empty and the other five as None.
    EXPECT_EQ(read.toString(), "0x30\ncp1252\nBorrada\n"
                               "Ñusta “Sol”|€|-0.5|9999|2012-02-29|2026-12-09 08:30:05|True\n"
                               "||None|None|None|None|None");
}

TEST_F(Tables, PgdbfSeesTheSameValues)
{
    addOneOfEachKind();
    const QString script = outputOf("pgdbf", {"-s", "cp1252", path});
    EXPECT_THAT(script, Mentions("nombre VARCHAR(12), grupo VARCHAR(2), nota NUMERIC(5, 2)"));
    // The mark comes with both stored decimals, and the date of the timestamp as a Julian day
    // number.
    EXPECT_THAT(script, Mentions("\nÑusta “Sol”\t€\t-0.50\t9999\t2012-02-29\tJ2461384 08:30:05\tt\n"));
    EXPECT_THAT(script, testing::Not(Mentions("Borrada")));
}

TEST_F(Tables, NumbersAreRoundedOrRefused)
{
    const Record record = table.append();
    // Cuts the mark out of the last record. After it come 4 + 8 + 8 + 1 bytes of fields and the
    // byte that ends the file, so its 5 bytes start 27 from the end.
    const auto stored = [&] { return files::read(path).right(27).left(5); };
    // Halves round away from zero, and a zero result loses its minus sign. Where two decimals do
    // not fit in five characters, zeros at the end are given up: 99.995 rounds to 100.00 and is
    // stored as "100.0", and 1000 keeps no decimals.
    for (const auto& [number, digits] : {std::pair{0_dec, " 0.00"},
                                         {7.925_dec, " 7.93"},
                                         {-7.925_dec, "-7.93"},
                                         {-0.004_dec, " 0.00"},
                                         {0.005_dec, " 0.01"},
                                         {9.999_dec, "10.00"},
                                         {-10.2_dec, "-10.2"},
                                         {99.995_dec, "100.0"},
                                         {100_dec, "100.0"},
                                         {1000_dec, " 1000"}}) {
        record.set(mark, number);
        EXPECT_EQ(stored(), digits);
    }
    // The first two would fit only by losing a decimal that is not zero: -10.25 takes six
    // characters, and "-10.3" would be another number. The others have too many digits even
    // without decimals.
    for (const Decimal number :
         {100.01_dec, -10.25_dec, 100000_dec, -10000_dec, 123456789012345678901234567890_dec}) {
        EXPECT_FALSE(record.fits(mark, number));
        EXPECT_THAT([&] { record.set(mark, number); }, FailsWith(ErrorCode::Overflow, "nota"));
        // The last value that was accepted is still in the file.
        EXPECT_EQ(stored(), " 1000");
    }
    // The append fails as a whole, so neither the table nor the file gains a record.
    EXPECT_THAT([&] { add(table, "Eva", "A", 123.45_dec); }, FailsWith(ErrorCode::Overflow, "ALUMNOS"));
    EXPECT_EQ(table.recordCount(), 1);
    EXPECT_EQ(onDisk().recordCount(), 1);
}

TEST_F(Tables, TextIsCutAndKeptWithinTheCodePage)
{
    EXPECT_EQ(add(table, "María de los Ángeles")[name], "María de los");
    // Ω and the emoji are not in the code page, and each becomes one question mark, although the
    // emoji is two UTF-16 units. The e and its combining accent are joined into é, which the code
    // page has. The leading space stays.
    EXPECT_EQ(add(table, " Ω😀e\u0301œ")[name], " ??éœ");
}

enum class Shift { Morning, Evening };
// The unnamed argument carries no value; its type alone picks the letters that belong to this
// enum.
constexpr std::array<CodeLetters<Shift>, 2> lettersOf(Shift)
{
    return {{{Shift::Morning, "M"}, {Shift::Evening, "V"}}};
}
// Reads the same stored field as `group`, but as a code instead of text.
inline constexpr CodeField<Shift> shift{"grupo", 2};

// A code is told from its stored letters as reading it would tell it.
TEST_F(Tables, ACodeIsToldFromItsStoredLettersAsFromItsText)
{
    // Besides the two proper codes these are a leading space, an extra letter, a lower-case
    // letter, a blank and letters of no code. The test does not say which of them count as a code,
    // only that both ways of asking agree.
    for (const QString stored : {"M", "V", " M", "MV", "m", "", "Ñ", "X"}) {
        const Record record = add(table, "Ana", stored);
        for (const Shift code : {Shift::Morning, Shift::Evening})
            EXPECT_EQ(record.holds(shift, code), record[shift] == code) << stored.toStdString();
    }
    // The loop would also pass if both ways always said no, so one certain match is checked by
    // itself.
    EXPECT_TRUE(add(table, "Eva", "V").holds(shift, Shift::Evening));
    EXPECT_FALSE(Record{}.holds(shift, Shift::Morning));
}

TEST_F(Tables, FieldsAreFoundByNameWithTheWidthsOfTheFile)
{
    // The names differ in letter case from those of the source, two fields are narrower, and "mas"
    // has no counterpart there.
    const Table narrow =
        ours.create("otra", {IntField{"NOTA", 2}, TextField{"Nombre", 3}, TextField{"mas", 1}});
    add(table, "Anabel", "A", 7.5_dec);
    add(table, "Borrada").markDeleted();
    // Fields are paired by name and values made to fit the target: "Anabel" is cut to "Ana" and
    // 7.5 rounds to 8. The deleted record is not copied.
    narrow.appendFrom(table);

    ASSERT_EQ(narrow.recordCount(), 1);
    const Record copy = theirs.open("OTRA.DBF").first();
    // `name` is declared 12 wide, but the file's own width of 3 is what counts when reading.
    EXPECT_EQ(copy[name], "Ana");
    EXPECT_EQ(copy[mark], 8_dec);
    EXPECT_EQ(narrow.field(u"NOMBRE")->width, 3);
    EXPECT_THAT([&] { copy[group]; }, FailsWith(ErrorCode::UnknownField, "grupo"));
    EXPECT_THROW(ours.create("OTRA", {name}), Error);
    EXPECT_THAT([&] { ours.open("falta"); }, FailsWith(ErrorCode::FileMissing, "falta.dbf"));
}

TEST_F(Tables, ADamagedFileIsAnErrorThatNamesIt)
{
    addOneOfEachKind();
    const QByteArray whole = files::read(path);
    std::vector damaged{QByteArray{}, whole.left(20), whole.left(300), whole.chopped(2)};
    // In the header, byte 7 is the top byte of the record count, 9 that of the header length, and
    // 10 the low byte of the record length. Byte 48 is the width of the first field, and 256 the
    // mark that ends the seven field descriptions of 32 bytes each.
    for (const int place : {0, 7, 9, 10, 32 + 16, 32 + 7 * 32})
        damaged.emplace_back(whole)[place] = '\x7F';
    for (const QByteArray& bytes : damaged) {
        files::write(folder.path("rota.dbf"), bytes);
        EXPECT_THAT([&] { ours.open("rota"); }, FailsWith(ErrorCode::BadFile, "rota.dbf"));
    }
}

TEST_F(Tables, AChangeOfStructureKeepsValuesAndMarksOrIsRefused)
{
    addOneOfEachKind();
    // Packing needs the table to itself, so it is refused until the Exclusive below is held.
    EXPECT_THROW(table.pack(), Error);
    const Exclusive alone{table};
    // The stored 9999 does not fit in two digits. The refusal must leave the table whole, as the
    // next change of structure works on it.
    EXPECT_THAT(
        [&] {
            table.restructure({IntField{"faltas", 2}});
        },
        FailsWith(ErrorCode::Overflow, "faltas"));

    constexpr TextField added{"nuevo", 4};
    // The list names only the fields to add or change; `changed` is not in it and keeps its value,
    // as the checks below show.
    table.restructure({added, TextField{"nombre", 20}, DecimalField{"nota", 7, 3}});
    table.record(1).set(added, "sí");
    const Table read = onDisk();
    EXPECT_EQ(read.record(1)[name], "Ñusta “Sol”");
    EXPECT_EQ(read.record(1)[mark], -0.5_dec);
    EXPECT_EQ(read.record(1)[changed], QDateTime({2026, 12, 9}, {8, 30, 5}));
    EXPECT_EQ(read.record(1)[added], "sí");
    // Restructuring carries deleted records over with their marks instead of dropping them.
    EXPECT_TRUE(read.record(2).isDeleted());
    EXPECT_EQ(read.field(u"nombre")->width, 20);
}

// Fields of two tables of other structures go in as one change, each list of fields as asked; a
// value that does not fit, or a field that a table lacks, leaves the record as it was.
TEST_F(Tables, FieldsOfSeveralRecordsAreCopiedAsOneChange)
{
    // These share their names with the fields of the main table but are wider, so copying has to
    // convert the values. They are static so that the schema lambdas can use them without a
    // capture.
    static constexpr TextField wideName{"nombre", 20};
    static constexpr DecimalField fineMark{"nota", 7, 3};
    static constexpr IntField manyAbsences{"faltas", 6};
    const Table others = ours.openOrCreate(Schema{"OTROS", [] { return Fields{wideName, fineMark}; }});
    const Table groups = ours.openOrCreate(Schema{"GRUPOS", [] { return Fields{group, manyAbsences}; }});
    const Record other = others.append([&](const Record& row) {
        row.set(wideName, "Amaru");
        row.set(fineMark, 8.125_dec);
    });
    const Record inGroup = groups.append([&](const Record& row) {
        row.set(group, "B");
        row.set(manyAbsences, 12);
    });
    const Record record = add(table, "Killa", "A", 5_dec);

    record.copyFrom({{other, {name}}, {inGroup, {group, absences}}});
    EXPECT_EQ(std::tuple(record[name], record[group], record[mark], record[absences]),
              std::tuple(QString{"Amaru"}, QString{"B"}, 5_dec, 12));
    record.copyFrom({{other, {mark}}});
    // 8.125 has three decimals in its own table and is rounded to the two that fit here.
    EXPECT_EQ(std::tuple(record[name], record[mark]), std::tuple(QString{"Amaru"}, 8.13_dec));

    inGroup.set(manyAbsences, 99999);
    other.set(wideName, "Inti");
    // The name would fit and comes first in the list, yet it must not be written either: 99999 is
    // too wide for the four digits of absences. The next call fails because the group table has no
    // `born`.
    EXPECT_THAT(
        [&] {
            record.copyFrom({{other, {name}}, {inGroup, {absences}}});
        },
        FailsWith(ErrorCode::Overflow, "faltas"));
    EXPECT_THROW(record.copyFrom({{other, {name}}, {inGroup, {born}}}), Error);
    EXPECT_EQ(std::tuple(onDisk().record(1)[name], onDisk().record(1)[absences]),
              std::tuple(QString{"Amaru"}, 12));
}

TEST_F(Tables, AnIndexFileIsASortedLinkedTree)
{
    const QString index = folder.path("ALUMNOS.idx");
    // Writes the index and reads it back with a script that knows only the layout. It checks that
    // each key in an upper node equals the last key below it, that the entries are sorted without
    // repeats, and that the nodes of a level are linked both ways with -1 at the ends. The key
    // length of 14 is group's 2 plus name's 12.
    const auto walk = [&] {
        writeIndexFile(index, table, {{group, name}, "grupo+nombre", "nota>0", mark != 0});
        return python(R"py(
import struct
data = open(sys.argv[1], 'rb').read()
root, free, size, length, options = struct.unpack_from('<iiiHB', data)
assert (root, free, size, length, options) == (512, -1, len(data), 14, 8)
assert (data[16:29], data[236:243]) == (b'grupo+nombre\0', b'nota>0\0')
levels = {}
def entries(node, depth):
    attributes, count, left, right = struct.unpack_from('<HHii', data, node)
    assert attributes & 1 == (depth == 0)
    levels.setdefault(depth, []).append((left, node, right))
    for place in range(count):
        key, pointer = struct.unpack_from('>14si', data, node + 12 + 18 * place)
        below = [(key, pointer)] if attributes & 2 else list(entries(pointer, depth + 1))
        assert below[-1][0] == key
        yield from below
found = list(entries(root, 0))
assert found == sorted(set(found))
for level in levels.values():
    chain = [-1] + [node for _, node, _ in level] + [-1]
    assert level == list(zip(chain, chain[1:], chain[2:]))
result = f'{len(found)} keys, {len(levels)} levels, {[(k.decode(), n) for k, n in found[:1]]}')py",
                      {index})
            .toString();
    };
    // An empty index still has a root node, which is a leaf as well.
    EXPECT_EQ(walk(), "0 keys, 1 levels, []");
    // The mark is 1 for odd i and 0 for even i, so the condition lets through 1,000 of the 2,000
    // records.
    for (int i = 0; i < 2000; ++i)
        add(table, QString::number(i * 7 % 300), i % 3 ? "A" : "B", i % 2);
    table.record(44).markDeleted();
    // Record 44 comes from i = 43: 43 * 7 % 300 is 1, and 43 is not a multiple of 3, so its key is
    // "A " and "1" padded to 12. It is still found although it was marked as deleted, and it comes
    // before the later records with the same key.
    EXPECT_EQ(walk(), "1000 keys, 3 levels, [('A 1           ', 44)]");
}

// Another program evaluates the stored expression for each record and must find the key that the
// file holds: a number is joined as STR gives the value that it reads as, a blank one as zero, and a
// date as DTOS. A seek through such a file finds each record by its values.
TEST_F(Tables, AnIndexKeyIsWhatItsExpressionGives)
{
    EXPECT_EQ(keyExpression(table, {mark, born, name}), "STR(nota,5,2)+DTOS(nacido)+nombre");
    // A date with a time has no expression here, so it cannot be part of a key.
    EXPECT_THROW(keyExpression(table, {changed}), Error);

    // As another program left them: blank, zero, negative, as wide as the field, with fewer or more
    // decimals than the field, and too wide for any.
    pythonWithForeignTables(R"(
foreign.write(sys.argv[1], 0x30, [('nombre', 'C', 12, 0), ('nota', 'N', 5, 2), ('faltas', 'N', 6, 0),
                                  ('nacido', 'D', 8, 0)],
              [{'nombre': 'BLANCO'}, {'nombre': 'CERO', 'nota': '0', 'faltas': '0'},
               {'nombre': 'NEGATIVO', 'nota': '-1.5', 'faltas': '-42', 'nacido': datetime.date(2012, 2, 29)},
               {'nombre': 'ANCHO', 'nota': '12345', 'faltas': '999999'},
               {'nombre': 'UN DECIMAL', 'nota': '123.4', 'faltas': '7'},
               {'nombre': 'TRES', 'nota': '1.555', 'faltas': '1.5'},
               {'nombre': 'DESBORDE', 'nota': '99.99', 'faltas': '1.2E+9'}]))",
                            {path});
    // This local hides the fixture's folder of the same name. It is opened only now, after the
    // script has written its own file at that path.
    const Table theirs = ours.open("ALUMNOS");
    const QString marks = folder.path("NOTAS.idx"), counts = folder.path("FALTAS.idx");
    const Fields byMark{mark, name}, byCount{absences, born};
    // The stored expression is the one derived from the same fields as the keys, and the script
    // below evaluates it afresh for each record.
    writeIndexFile(marks, theirs, {byMark, keyExpression(theirs, byMark)});
    writeIndexFile(counts, theirs, {byCount, keyExpression(theirs, byCount)});

    // Straight from both formats, and STR() as those programs give it.
    const QJsonValue keys = python(R"py(
import decimal, re, struct
data = open(sys.argv[1], 'rb').read()
count, header, length = struct.unpack_from('<IHH', data, 4)
fields, offset = {}, 1
for place in range(32, header - 1, 32):
    if data[place] == 13: break
    name = data[place:place + 11].split(b'\0')[0].decode().lower()
    fields[name] = (offset, data[place + 16])
    offset += data[place + 16]
records = [data[header + length * i:][:length].decode('cp1252') for i in range(count)]

def STR(text, width, places):
    try:
        value = decimal.Decimal(text.strip() or '0')
    except decimal.InvalidOperation:
        value = decimal.Decimal(0)
    for kept in range(places, -1, -1):
        written = str(value.quantize(decimal.Decimal(1).scaleb(-kept), rounding=decimal.ROUND_HALF_UP))
        if len(written) <= width:
            return written.rjust(width)
    return '*' * width

def evaluate(expression, record):
    key = ''
    for part in expression.split('+'):
        number = re.fullmatch(r'STR\((\w+),(\d+)(?:,(\d+))?\)', part)
        name = number.group(1) if number else re.fullmatch(r'(?:DTOS\()?(\w+)\)?', part).group(1)
        start, width = fields[name]
        text = record[start:start + width]
        key += STR(text, int(number.group(2)), int(number.group(3) or 0)) if number else text
    return key

result = []
for path in sys.argv[2:]:
    index = open(path, 'rb').read()
    root, length = struct.unpack_from('<i', index)[0], struct.unpack_from('<H', index, 12)[0]
    expression = index[16:236].split(b'\0')[0].decode()
    attributes, entries = struct.unpack_from('<HH', index, root)
    assert attributes == 3
    stored = {struct.unpack_from('>i', index, root + 12 + (length + 4) * i + length)[0]:
              index[root + 12 + (length + 4) * i:][:length].decode('cp1252') for i in range(entries)}
    evaluated = {number + 1: evaluate(expression, record) for number, record in enumerate(records)}
    assert stored == evaluated, (stored, evaluated)
    result.append([evaluated[number] for number in sorted(evaluated)])
)py",
                                   {path, marks, counts});
    // Numbers give up decimals until they fit their width, as in "123.4" and "12345". A value too
    // wide even without decimals becomes asterisks, and a blank one counts as zero. The blank
    // dates leave eight spaces.
    EXPECT_EQ(keys,
              (QJsonArray{QJsonArray{" 0.00BLANCO      ", " 0.00CERO        ", "-1.50NEGATIVO    ",
                                     "12345ANCHO       ", "123.4UN DECIMAL  ", " 1.56TRES        ",
                                     "99.99DESBORDE    "},
                          QJsonArray{"     0        ", "     0        ", "   -4220120229", "999999        ",
                                     "     7        ", "     2        ", "******        "}}));

    const KeySeek seekByMark{theirs, byMark, marks}, seekByCount{theirs, byCount, counts};
    for (int number = 1; number <= theirs.recordCount(); ++number) {
        const Record record = theirs.record(number);
        EXPECT_EQ(seekByMark.find({record.value(mark), record.value(name)}).number(), number);
        // Records 1 and 2 have the same key here, a zero and a blank date, and the seek gives the
        // first, so number 2 cannot be found this way.
        if (number != 2)
            EXPECT_EQ(seekByCount.find({record.value(absences), record.value(born)}).number(), number);
    }
    // Finding the right records is not enough: both seeks must have done it through the index,
    // without reading the table from end to end.
    EXPECT_FALSE(seekByMark.readWholeTable() || seekByCount.readWholeTable());
}

} // namespace
} // namespace tavorin::pupils
