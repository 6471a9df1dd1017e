/*
 * Prints the list of students to PDF in two ways: through `Print` with its layout, and by painting
 * the cells directly, as a floor to compare the first with. Both take their rows from
 * `wholeSchool` before the rounds and write over the same file.
 */
#include "harness.h"

#include "core/screens/printing.h"
#include "platform/base/files.h"
#include "support/printed.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace tavorin {
namespace {

View wholeSchool(Run& run)
{
    return run.select(tables::G_ESTNO, {}, {estno::apellid, estno::nombres});
}

void listPdf(benchmark::State& state)
{
    School& school = sampleSchool(state);
    addLayouts(school.run, {"alumnos"});
    const View students = wholeSchool(school.run);
    for (auto _ : state) {
        if (!Print{school.run, "alumnos", students}.toPdf(school.path("../list.pdf")))
            state.SkipWithError("The list was not printed");
    }
}
BENCHMARK(listPdf)->Name("list_pdf")->Apply(atBothSizes);

QStringList cellsOf(const Record& student, int number)
{
    using namespace estno;
    // The ten cells must stay in step with the ten `widths` in `drawnByHand`, which are looked up
    // by the same index.
    return {QString::number(number), student[num_mat],      student[apellid] + u' ' + student[nombres],
            student[cedula],         student[sexo],         student[fec_nac].toString(u"dd/MM/yyyy"),
            student[curso],          student[estno::espec], student[paral],
            student[matri].text()};
}

// The cells and rules of that list, without its letterhead, headings or foot.
QByteArray drawnByHand(const View& students)
{
    // At 1016 dots per inch and 25.4 millimetres per inch, a millimetre is exactly 40 dots, so all
    // positions stay whole numbers.
    constexpr int dotsPerMillimetre = 40;
    constexpr int rowsPerPage = 47;
    constexpr std::array widths{9, 19, 65, 21, 8, 19, 10, 8, 8, 8};

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer{&buffer};
    writer.setResolution(1016);
    QPainter painter{&writer};
    QFont font{"Liberation Sans", 8}; // set as plainly as the reports set theirs
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
    for (int row = 0; row < students.size(); ++row) {
        // The writer already starts on a page, so row 0 asks for none; rows 47, 94 and so on do.
        if (row > 0 && row % rowsPerPage == 0)
            writer.newPage();
        const QStringList cells = cellsOf(students.at(row), row + 1);
        // Row 50 is the fourth of its page: 50 % 47 = 3, and 3 * 5 * 40 puts it 600 dots down. The
        // zero width lets the first column start at 0, and the second then starts at 9 * 40 = 360.
        QRect cell{0, row % rowsPerPage * 5 * dotsPerMillimetre, 0, 5 * dotsPerMillimetre};
        for (int column = 0; column < cells.size(); ++column) {
            cell = {cell.x() + cell.width(), cell.y(), widths[column] * dotsPerMillimetre, cell.height()};
            painter.drawRect(cell);
            painter.drawText(cell, Qt::AlignCenter | Qt::TextDontClip, cells[column]);
        }
    }
    // Ending the painter completes the PDF, which must happen before the buffer is read.
    painter.end();
    return buffer.data();
}

void listPdfFloor(benchmark::State& state)
{
    School& school = sampleSchool(state);
    const View students = wholeSchool(school.run);
    for (auto _ : state)
        files::write(school.path("../list.pdf"), drawnByHand(students));
}
BENCHMARK(listPdfFloor)->Name("list_pdf_floor")->Apply(atBothSizes);

} // namespace
} // namespace tavorin
