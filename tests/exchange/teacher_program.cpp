/*
 * Test helpers that act on DBF class files from outside the C++ code, through embedded Python
 * scripts and the pgdbf tool. One half alters or rebuilds a file by parsing its header by hand;
 * the other returns columns and rows as JSON for a test to compare. Structured arguments travel as
 * JSON on the command line, and what a script puts in `result` comes back. The scripts use sys and
 * json without importing them, so the runner has to supply them.
 */
#include "exchange/teacher_program.h"

#include "support/tools.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tavorin {

void teacherFills(const QString& classFile, const QJsonObject& rows)
{
    // Field descriptors of 32 bytes run from byte 32 to the 0x0D mark, and offsets start at 1
    // because the deletion mark fills byte 0 of a record. With width 5 and 2 decimals, "8.75"
    // becomes " 8.75"; an empty text blanks a number but stores 0 in a double. Keys by num_mat are
    // applied first, so "#n" wins where both name a column. An unknown column, or a text wider
    // than its cell, raises an error before the file is written.
    python(R"(
import struct
path, rows = sys.argv[1], json.loads(sys.argv[2])
data = bytearray(open(path, 'rb').read())
count, header, length = struct.unpack('<IHH', data[4:12])
fields, at, offset = {}, 32, 1
while data[at] != 0x0D:
    name = data[at:at + 11].split(b'\0')[0].decode('ascii').lower()
    kind, width, decimals = chr(data[at + 11]), data[at + 16], data[at + 17]
    fields[name] = (offset, kind, width, decimals)
    offset += width
    at += 32
def put(record, name, text):
    if name == '_deleted':  # the mark before the record
        data[record:record + 1] = b'*' if text else b' '
        return
    start, kind, width, decimals = fields[name]
    if kind == 'B':
        data[record + start:record + start + width] = struct.pack('<d', float(text or 0))
        return
    if kind == 'N':
        try:
            written = '%.*f' % (decimals, float(text)) if 'e' not in text.lower() else text
        except ValueError:  # what is no number goes in as it is: "*****"
            written = text
        cell = written.rjust(width)
    else:
        cell = text.ljust(width)
    try:
        cell = cell.encode('cp1252')
    except UnicodeEncodeError:  # the five bytes that stand for nothing, written as they are
        cell = cell.encode('latin-1')
    assert len(cell) == width, (name, text)
    data[record + start:record + start + width] = cell
for number in range(count):
    record = header + number * length
    code = '#%d' % (number + 1)
    if 'num_mat' in fields:
        start, _, width, _ = fields['num_mat']
        code = data[record + start:record + start + width].decode('cp1252').strip()
    for name, text in list(rows.get(code, {}).items()) + list(rows.get('#%d' % (number + 1), {}).items()):
        put(record, name, text)
open(path, 'wb').write(bytes(data))
)",
           {classFile, QString::fromUtf8(QJsonDocument{rows}.toJson(QJsonDocument::Compact))});
}

namespace {

// Writes the class file anew, with its columns changed and the rows added, by the format alone.
void teacherRewrites(const QString& classFile, const QJsonObject& columns, const QJsonArray& added)
{
    // Rows are held as dictionaries by column name, so columns are renamed only after the table is
    // written: two of one name would share one value. Columns of type '0' are dropped, though
    // their width still moves the offset. A change is looked up by lower-case name: no entry keeps
    // the column, null drops it, a fourth item renames it. Values for a B column become floats
    // because an N column is read as text.
    pythonWithForeignTables(
        R"(
import struct
path, changes, added = sys.argv[1], json.loads(sys.argv[2]), json.loads(sys.argv[3])
data = open(path, 'rb').read()
count, header, length = struct.unpack('<IHH', data[4:12])
fields, at, offset = [], 32, 1
while data[at] != 0x0D:
    name = data[at:at + 11].split(b'\0')[0].decode('ascii')
    kind, width, decimals = chr(data[at + 11]), data[at + 16], data[at + 17]
    if kind != '0':
        fields.append((name, kind, width, decimals, offset))
    offset += width
    at += 32
def read(cell, kind):
    if kind == 'C':
        return cell.decode('latin-1').rstrip()
    if kind in 'NF':
        return cell.decode('ascii').strip() or None
    if kind == 'L':
        return None if cell in b' ?' else cell in b'TtYy'
    if kind == 'D':
        text = cell.decode('ascii').strip()
        return datetime.date(int(text[:4]), int(text[4:6]), int(text[6:])) if text else None
    if kind == 'B':
        return struct.unpack('<d', cell)[0]
    raise ValueError(kind)
records = []
for number in range(count):
    record = header + number * length
    records.append({name: read(data[record + start:record + start + width], kind)
                    for name, kind, width, decimals, start in fields})
    if data[record:record + 1] == b'*':
        records[-1]['_deleted'] = True
records += [{name: row.get(name.lower()) for name, kind, width, decimals, start in fields} for row in added]
stored, renamed = [], {}
for name, kind, width, decimals, start in fields:
    change = changes.get(name.lower(), [kind, width, decimals])
    if change is None:
        continue
    stored.append((name, *change[:3]))
    if len(change) > 3:
        renamed[name.upper()] = change[3]
for row in records:
    for name, kind, width, decimals in stored:
        if kind == 'B' and row[name] is not None:
            row[name] = float(row[name])
foreign.write(path, data[0], stored, records)
# A column renamed keeps its values under its new name, which another column may bear too.
data = bytearray(open(path, 'rb').read())
at = 32
while data[at] != 0x0D:
    name = data[at:at + 11].split(b'\0')[0].decode('ascii')
    if name in renamed:
        data[at:at + 11] = renamed[name].encode('ascii').ljust(11, b'\0')
    at += 32
open(path, 'wb').write(bytes(data))
)",
        {classFile, QString::fromUtf8(QJsonDocument{columns}.toJson(QJsonDocument::Compact)),
         QString::fromUtf8(QJsonDocument{added}.toJson(QJsonDocument::Compact))});
}

} // namespace

void teacherRetypes(const QString& classFile, const QJsonObject& columns)
{
    teacherRewrites(classFile, columns, {});
}

void teacherAddsRows(const QString& classFile, const QJsonArray& rows)
{
    // With no changes given, each column keeps its type, width and decimals.
    teacherRewrites(classFile, {}, rows);
}

QString zipped(const QString& folder, const QString& zip, const QStringList& extra)
{
    // Entries are stored flat, under their bare names and in sorted order, and the extra ones
    // follow with a made-up content. The zip must lie outside the folder, since it already exists
    // when the folder is listed.
    python(R"(
import os, zipfile
with zipfile.ZipFile(sys.argv[2], 'w') as archive:
    for name in sorted(os.listdir(sys.argv[1])):
        archive.write(os.path.join(sys.argv[1], name), name)
    for name in sys.argv[3:]:
        archive.writestr(name, 'fuera')
)",
           QStringList{folder, zip} + extra);
    return zip;
}

QJsonArray columnsOf(const QString& table)
{
    // Whether a column is nullable is read from the flag of value 2 in byte 18 of its descriptor.
    // Names are lower-cased on both sides, or the lookup by f.name would fail.
    return python(R"(
import dbfread
data = open(sys.argv[1], 'rb').read()
nullable, at = {}, 32
while data[at] != 0x0D:
    nullable[data[at:at + 11].split(b'\0')[0].decode('ascii').lower()] = bool(data[at + 18] & 2)
    at += 32
table = dbfread.DBF(sys.argv[1], encoding='cp1252', lowernames=True)
result = [[f.name, f.type, f.length, f.decimal_count, nullable[f.name]] for f in table.fields
          if f.type != '0']
)",
                  {table})
        .toArray();
}

QJsonArray rowsOf(const QString& table)
{
    // dbfread passes over deleted rows, so only live ones come back. None becomes "", and other
    // values take Python's own text: a date reads "2012-02-29" and a stored 10.00 reads "10.0".
    return python(R"(
import dbfread
table = dbfread.DBF(sys.argv[1], encoding='cp1252', lowernames=True, char_decode_errors='strict')
result = [{k: ('' if v is None else str(v)) for k, v in row.items() if k != '_nullflags'} for row in table]
)",
                  {table})
        .toArray();
}

QStringList columnNames(const QJsonArray& columns)
{
    QStringList names;
    for (const QJsonValue& column : columns)
        names << column.toArray().first().toString();
    return names;
}

bool pgdbfReads(const QString& table)
{
    return outputOf("pgdbf", {table}).contains("CREATE TABLE");
}

} // namespace tavorin
