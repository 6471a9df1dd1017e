#include "harness.h"

#include "core/rules/student.h"
#include "grades/entry/screens/class_grids.h"
#include "grades/entry/screens/initial_grids.h"
#include "platform/base/os_file.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTableView>

#include <map>

#include <unistd.h>

namespace tavorin {
namespace {

// A class launcher of course `curso`, parallel A, with the class's first subject chosen, through the
// real window.
struct ClassLauncher {
    QString form;
    QString courseButton;
    QString curso;
    const Schema& records;
    void (*open)(Run& run);
};

const ClassLauncher partials{"nota", "8vo. (B1)", "B1", tables::G_MATES, nota};
const ClassLauncher initialLevels{"nota_i", "1er. Grado (P1)", "P1", tables::G_INICIAL, nota_i};

void inLauncher(School& school, const ClassLauncher& launcher, const std::function<void(Screen&)>& work)
{
    const QString subject =
        school.run.open(launcher.records).first(mates::curso == launcher.curso)[mates::cod_mat];
    school.user.expectForm(launcher.form, [&](Screen& screen) {
        screen.click(launcher.courseButton).pick("Codigo materia:", subject);
        work(screen);
    });
    launcher.open(school.run);
}

void inLauncher(School& school, const std::function<void(Screen& launcher)>& work)
{
    inLauncher(school, partials, work);
}

// From "Continuar" to the grid of the first partial painted with the class's records.
void openFirstPartial(benchmark::State& state, const ClassLauncher& launcher, const QString& grid)
{
    School& school = sampleSchool(state);
    inLauncher(school, launcher, [&](Screen& screen) {
        for (auto _ : state) {
            school.user.expectForm(grid, [&](Screen& painted) {
                painted.window().repaint();
                state.PauseTiming();
                if (painted.rows() == 0)
                    state.SkipWithError("the class is empty");
            });
            screen.click("Continuar");
            state.ResumeTiming();
        }
    });
}

void openGrid(benchmark::State& state)
{
    openFirstPartial(state, partials, "nota11");
}

void openInitialGrid(benchmark::State& state)
{
    openFirstPartial(state, initialLevels, "nota_i11");
}

// Leaving a mark's cell: the mark is stored, the partial average recomputed and the grid repainted.
void enterMark(benchmark::State& state)
{
    School school{sampleSchool(state).path()};
    inLauncher(school, [&](Screen& launcher) {
        school.user.expectForm("nota11", [&](Screen& grid) {
            int mark = 0;
            for (auto _ : state) {
                state.PauseTiming();
                grid.clickCell(0, "Tareas").type(QString::number(6 + mark++ % 4));
                state.ResumeTiming();
                grid.press(Qt::Key_Tab);
                grid.window().repaint();
            }
        });
        launcher.click("Continuar");
    });
}

// A field of a record read straight from the file's bytes by the table format, not by our engine.
QByteArray storedField(const QString& path, int number, const QByteArray& field)
{
    QFile file{path};
    if (!file.open(QFile::ReadOnly))
        return {};
    const QByteArray head = file.read(32);
    const auto word = [&](int at) { return quint8(head[at]) | quint8(head[at + 1]) << 8; };
    const int headerLength = word(8);
    const int recordLength = word(10);
    const QByteArray descriptors = file.read(headerLength - 32);
    int offset = 1; // past the mark of deletion
    for (qsizetype at = 0; at + 32 <= descriptors.size() && descriptors[at] != '\r'; at += 32) {
        const QByteArray name = descriptors.mid(at, 11).split('\0').front();
        const int width = quint8(descriptors[at + 16]);
        if (name.compare(field, Qt::CaseInsensitive) == 0) {
            file.seek(headerLength + qint64{number - 1} * recordLength + offset);
            return file.read(width).trimmed();
        }
        offset += width;
    }
    return {};
}

// The bytes of the block of records that a desktop reads at a time: as many records as fit in a
// page, in a power of two up to 256, or one record alone.
std::int64_t blockBytes(const QString& path)
{
    QFile file{path};
    if (!file.open(QFile::ReadOnly))
        return 0;
    const QByteArray head = file.read(12);
    const std::int64_t length = quint8(head[10]) | quint8(head[11]) << 8;
    int records = 256;
    while (records > 1 && records * length > 4096)
        records /= 2;
    return records * length;
}

// What a cell read at each size, to hold the larger school to the smaller one's figure.
std::map<int, double> leavingBytes;

// The bytes that the grid's paintings read, told apart from those of the step that they are part of:
// each paint event is delivered within the count, and then not again.
class PaintedBytes : public QObject {
public:
    explicit PaintedBytes(QWidget& viewport) : viewport_{viewport} { viewport_.installEventFilter(this); }
    std::int64_t bytes = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const std::int64_t before = OsFile::bytesRead();
        viewport_.removeEventFilter(this);
        QCoreApplication::sendEvent(&viewport_, event);
        viewport_.installEventFilter(this);
        bytes += OsFile::bytesRead() - before;
        return true;
    }

    QWidget& viewport_;
};

// Leaving a mark's cell while a second desktop of the same process, with its own data folder and
// handles, writes one grade record between every two cells, outside the timed part: the cell reads
// its record, not the table, whatever the other desktop wrote. Painting the grid afterwards reads the
// blocks of the rows in sight again, and is counted apart. The marks of a partial are looked up by no
// index, so a cell may read no more than its record's block.
void enterMarkShared(benchmark::State& state)
{
    School school{sampleSchool(state).path()};
    // The copy is on the disk before the clock starts, so that writing it out does not slow the cells.
    ::sync();
    DataFolder otherDesktop{school.path()};
    const Table theirs = otherDesktop.open(tables::G_MATES);
    const int records = theirs.recordCount();
    const QString file = school.path("G_MATES.dbf");
    const std::int64_t block = blockBytes(file);
    const QByteArray typedField = mates::component({Quimestre::First, 1}, 1).title().toLatin1();
    std::int64_t leaving = 0;
    std::int64_t painting = 0;
    int cells = 0;
    std::string failure;
    inLauncher(school, [&](Screen& launcher) {
        school.user.expectForm("nota11", [&](Screen& grid) {
            // Found once by our engine; what it holds is then read from the file's own bytes.
            const QString student = grid.cell(0, "Apellidos / Nombres");
            const Table grades = school.run.open(tables::G_MATES);
            const QString subject = grades.first(mates::curso == "B1")[mates::cod_mat];
            const Record typed = grades.first([&](const Record& record) {
                return record[mates::curso] == "B1" && record[mates::paral] == "A"
                       && record[mates::cod_mat] == subject && fullName(record) == student;
            });
            if (!typed)
                failure = "the first row's record is not found";
            PaintedBytes painted{*grid.window().findChild<QTableView*>()->viewport()};
            for (auto _ : state) {
                state.PauseTiming();
                const int mark = 6 + cells % 4;
                grid.clickCell(0, "Tareas").type(QString::number(mark));
                theirs.record(1 + int(std::int64_t{cells} * 7919 % records))
                    .set(mates::recupera, cells % 2 == 0 ? 5_grade : 6_grade);
                const std::int64_t read = OsFile::bytesRead();
                const std::int64_t paintedBefore = painted.bytes;
                state.ResumeTiming();
                grid.press(Qt::Key_Tab);
                grid.window().repaint();
                state.PauseTiming();
                const std::int64_t paint = painted.bytes - paintedBefore;
                const std::int64_t left = OsFile::bytesRead() - read - paint;
                leaving += left;
                painting += paint;
                ++cells;
                if (left > block && failure.empty())
                    failure = "a cell read " + std::to_string(left) + " bytes";
                if (storedField(file, typed.number(), typedField).toDouble() != mark && failure.empty())
                    failure = "a typed mark did not reach the file";
                state.ResumeTiming();
            }
        });
        launcher.click("Continuar");
    });
    const int students = static_cast<int>(state.range(0));
    const double perCell = double(leaving) / std::max(cells, 1);
    leavingBytes[students] = perCell;
    const auto smaller = leavingBytes.find(3'000);
    if (failure.empty() && smaller != leavingBytes.end() && students > 3'000 && perCell > smaller->second)
        failure = "a cell reads more in the larger school";
    state.counters["bytes_per_cell"] = perCell;
    state.counters["block_bytes"] = double(block);
    state.counters["painted_bytes_per_cell"] = double(painting) / std::max(cells, 1);
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
}

} // namespace

BENCHMARK(openGrid)->Name("open_grid")->Apply(atBothSizes);
BENCHMARK(openInitialGrid)->Name("open_initial_grid")->Apply(atBothSizes);
BENCHMARK(enterMark)->Name("enter_mark")->Apply(atBothSizes);
BENCHMARK(enterMarkShared)->Name("enter_mark_shared")->Apply(atBothSizes);

} // namespace tavorin
