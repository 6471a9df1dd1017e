/*
 * Writes a table as an .xls file of a single sheet, building all its bytes in memory and saving
 * them in one go. Stream frames the records, writeCell picks the record that fits a value, and
 * writeXls puts them in order: start, code page, font, formats, dimensions, cells and end. Rows
 * and columns beyond the limits are left out without an error, and long texts are cut.
 */
#include "platform/services/xls_writer.h"

#include "platform/base/files.h"
#include "platform/tables/code_page.h"

#include <QtEndian>

#include <bit>

namespace tavorin {
namespace {

// The records of the first binary format, which held one sheet and no workbook around it.
enum Record : quint16 {
    Dimensions = 0x0000,
    Number = 0x0003,
    Label = 0x0004,
    BoolErr = 0x0005,
    Bof = 0x0009,
    Eof = 0x000A,
    Format = 0x001E,
    Font = 0x0031,
    CodePage = 0x0042,
};

// Number formats are counted in the order of their records, and a cell names one by that count.
enum NumberFormat : char { General, Day, Moment };

// Counts the heading row too, so at most 65,534 rows of data are written. The count itself must
// fit the 16 bits it has in the Dimensions record.
constexpr int maxRows = 65'535;
constexpr int maxColumns = 256;
constexpr int maxText = 255;

class Stream {
public:
    // A record is its type, the length of its data and the data, with both numbers in 16 bits.
    void record(Record type, const QByteArray& data)
    {
        add16(type);
        add16(static_cast<quint16>(data.size()));
        bytes_ += data;
    }

    void cell(Record type, int row, int column, NumberFormat format, const QByteArray& value)
    {
        QByteArray data;
        put16(data, row);
        put16(data, column);
        data += char{0}; // no cell style of its own
        data += format;  // the first font
        data += char{0}; // aligned by its kind
        record(type, data + value);
    }

    // Puts the low byte first whatever the machine: 1252, which is 0x04E4, becomes E4 04.
    static void put16(QByteArray& data, int value)
    {
        const quint16 little = qToLittleEndian(static_cast<quint16>(value));
        data.append(reinterpret_cast<const char*>(&little), 2);
    }

    // The length goes in one byte ahead of the text, so a text of 300 bytes is cut to 255.
    static QByteArray counted(const std::string& text)
    {
        const auto length = std::min<std::size_t>(text.size(), maxText);
        return char(length) + QByteArray(text.data(), static_cast<qsizetype>(length));
    }

    const QByteArray& bytes() const { return bytes_; }

private:
    void add16(quint16 value) { put16(bytes_, value); }

    QByteArray bytes_;
};

QByteArray number(double value)
{
    const auto bits = qToLittleEndian(std::bit_cast<quint64>(value));
    return {reinterpret_cast<const char*>(&bits), 8};
}

// Days from the spreadsheet's day 0, as the 1900 calendar counts them.
double serial(const QDateTime& moment)
{
    // This origin allows for the 29 February 1900 that the spreadsheet calendar counts though it
    // never existed: 1 March 1900 is day 61. The time is the fraction of a day, so noon adds 0.5.
    static const QDate origin{1899, 12, 30};
    const QTime time = moment.time();
    return static_cast<double>(origin.daysTo(moment.date())) + time.msecsSinceStartOfDay() / 86'400'000.0;
}

void writeCell(Stream& stream, int row, int column, const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Null: return;
    case Value::Kind::Text: {
        QString text = value.text();
        // Trailing spaces are dropped, and a text of nothing but spaces writes no cell.
        while (text.endsWith(u' '))
            text.chop(1);
        if (!text.isEmpty())
            stream.cell(Label, row, column, General, Stream::counted(code_page::encode(text)));
        return;
    }
    case Value::Kind::Number:
        return stream.cell(Number, row, column, General, number(value.number().toDouble()));
    case Value::Kind::Date:
        if (value.date().isValid())
            stream.cell(Number, row, column, Day, number(serial(value.date().startOfDay())));
        return;
    case Value::Kind::DateTime:
        if (value.dateTime().isValid())
            stream.cell(Number, row, column, Moment, number(serial(value.dateTime())));
        return;
    case Value::Kind::Logical:
        // The second byte, zero, marks a logical and not an error code. The length is given
        // because the bytes include zeros, at which a plain C string would end.
        return stream.cell(BoolErr, row, column, General, QByteArray{value.flag() ? "\1\0" : "\0\0", 2});
    }
}

} // namespace

void writeXls(const QString& path, const QStringList& headings, const SheetRows& rows)
{
    const int rowCount = std::min<int>(static_cast<int>(rows.size()) + 1, maxRows);
    const int columnCount = std::min<int>(static_cast<int>(headings.size()), maxColumns);

    Stream stream;
    QByteArray data;
    Stream::put16(data, 0x0002);
    Stream::put16(data, 0x0010); // a worksheet
    stream.record(Bof, data);

    data.clear();
    // Tells the reader how to decode the label bytes, so it has to agree with what
    // code_page::encode yields.
    Stream::put16(data, 1252);
    stream.record(CodePage, data);

    data.clear();
    Stream::put16(data, 200); // ten points, in twentieths
    Stream::put16(data, 0);
    stream.record(Font, data + Stream::counted("Arial"));

    // The order must match NumberFormat: Day is 1 and so names the second record.
    for (const char* format : {"General", "dd/mm/yyyy", "dd/mm/yyyy hh:mm"})
        stream.record(Format, Stream::counted(format));

    data.clear();
    // First row, one past the last row, then the same for columns, counted from 0.
    for (const int bound : {0, rowCount, 0, columnCount})
        Stream::put16(data, bound);
    stream.record(Dimensions, data);

    for (int column = 0; column < columnCount; ++column)
        writeCell(stream, 0, column, headings[column]);
    // Sheet row 1 holds rows[0], as the headings take row 0. Values beyond the last heading are
    // dropped, and a short row leaves its remaining cells empty.
    for (int row = 1; row < rowCount; ++row) {
        const auto& values = rows[static_cast<std::size_t>(row - 1)];
        for (int column = 0; column < std::min<int>(columnCount, static_cast<int>(values.size())); ++column)
            writeCell(stream, row, column, values[static_cast<std::size_t>(column)]);
    }

    stream.record(Eof, {});
    files::write(path, stream.bytes());
}

} // namespace tavorin
