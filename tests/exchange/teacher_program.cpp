#include "exchange/teacher_program.h"

#include "support/tools.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tavorin {

void teacherFills(const QString& classFile, const QJsonObject& rows)
{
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
    start, kind, width, decimals = fields[name]
    if kind == 'N':
        cell = ('%.*f' % (decimals, float(text))).rjust(width) if text != '' else ' ' * width
    else:
        cell = text.ljust(width)
    cell = cell.encode('cp1252')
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

QJsonArray columnsOf(const QString& table)
{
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
