/*
 * Drives data grids through scripted users and checks what the screen shows, what the tables hold
 * and which callbacks ran. A test puts a grid over a View and hands it to show, which registers
 * the script and then opens the form; the script clicks and types while that form is open. Checks
 * placed after show read what closing the form left behind in the records or in events. The
 * fixture's class lives in memory and is sorted by name, so rows count from 0 at ANA. The last
 * test opens one folder twice to act as two desktops.
 */
#include "platform/base/os_file.h"
#include "platform/base/temporary_folder.h"
#include "platform/forms/form.h"
#include "platform/forms/look.h"
#include "platform/tables/data_folder.h"
#include "support/printers.h"
#include "support/user.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

namespace tavorin {

using testing::ElementsAre;

namespace {

constexpr TextField name{"nombre", 20, "!"};
constexpr DecimalField first{"nota1", 5, 2};
constexpr DecimalField second{"nota2", 5, 2};
constexpr IntField tick{"marca", 1};
constexpr IntField absences{"faltas", 3};
// Together too wide for any window.
constexpr std::array<TextField, 4> lines{TextField{"linea1", 40}, TextField{"linea2", 40},
                                         TextField{"linea3", 40}, TextField{"linea4", 40}};

// Record numbers follow the order of appending, from 1: ANA is 1, LUIS 2 and ROSA 3. That is also
// their name order, so record 3 stands in row 2 until a test adds or renames someone. Marks left
// unset read as zero.
Table classOfThree()
{
    const Table table = Table::inMemory({name, first, second, tick});
    for (const char* student : {"ANA", "LUIS", "ROSA"})
        table.append().set(name, student);
    return table;
}

class Grids : public testing::Test {
protected:
    void show(const Item& content, const User::Script& script)
    {
        // The script has to be registered before the form opens, because it runs while show is
        // still at work.
        user.expectForm("cuadricula", script);
        Form{user, "cuadricula", "Cuadrícula"}.show(content);
    }

    // Gives a callback that logs the event with the student's name, such as "in ANA". It captures
    // the fixture, so it must not outlive the test.
    RecordAction note(const QString& event)
    {
        return [this, event](const Record& record) { events << event + ' ' + record[name]; };
    }

    User user;
    // Sorted by name: a student appended later appears at the place of the name, not at the end.
    View students{classOfThree(), {}, {name}};
    QStringList events;
};

// The grid as the screen shows it, against the grid drawn afresh.
bool showsWhatItHolds(const Screen& screen)
{
    // Pending events have to be handled first, or the screen would still lack a repaint that is
    // already on its way.
    settle();
    QWidget* area = screen.window().findChild<QTableView*>()->viewport();
    const QPoint at = area->mapTo(area->window(), QPoint{});
    // These are the pixels already on the screen, cut out at the viewport's place in its window.
    // The grab below draws the widget anew from its data, so a cell that missed its repaint shows
    // up as a difference.
    const QImage shown =
        area->screen()
            ->grabWindow(area->window()->winId(), at.x(), at.y(), area->width(), area->height())
            .toImage();
    // Images in different formats compare as unequal, so both are brought to one format without
    // alpha.
    return shown.convertToFormat(QImage::Format_RGB32)
           == area->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts how often a widget is drawn.
class Paints : public QObject {
public:
    explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 0 or 1, and returning false lets the widget still receive the event.
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

TEST_F(Grids, WhatChangesUnderTheGridIsDrawnAtTheNextStepAndNothingElse)
{
    QString search;
    const Grid marks = grid(students, {column(name), column(first), column(tick).checkBox(1, 0)});
    show(Column{marks, box("Buscar", {search, name}),
                button("Notas", [&] { marks.unlock(first).focus(first); })},
         [&](Screen& screen) {
             // The first letter goes in before counting starts, so that the repaints caused by
             // moving the focus are over.
             screen.click("Buscar").type("A");
             ASSERT_TRUE(showsWhatItHolds(screen));
             Paints paints{screen.window().findChild<QTableView*>()->viewport()};
             screen.type("NA");
             // The count has to be read before showsWhatItHolds runs again: its grab draws the
             // viewport and so sends a paint event too.
             EXPECT_EQ(paints.count, 0);

             // Another desktop writes, and the user goes on typing elsewhere.
             students.table().record(3).set(first, 9.5_dec);
             students.table().record(2).set(tick, 1);
             // The key goes to the search box, not to the grid, yet it is the step after which
             // both foreign writes must be visible.
             screen.type("S");
             EXPECT_TRUE(showsWhatItHolds(screen));
             EXPECT_EQ(screen.cell(2, "nota1"), "9.50");

             screen.click("Notas"); // the frame of the current cell comes
             EXPECT_TRUE(showsWhatItHolds(screen));
             screen.type("7\n").press(Qt::Key_Up);
             EXPECT_TRUE(showsWhatItHolds(screen));

             // BETO sorts in at row 1, so LUIS and ROSA each move down a row and have to be
             // redrawn there.
             students.table().append().set(name, "BETO");
             screen.press(Qt::Key_Down);
             EXPECT_TRUE(showsWhatItHolds(screen));
             EXPECT_THAT(screen.cells("nombre"), ElementsAre("ANA", "BETO", "LUIS", "ROSA"));
         });
}

// Cells are drawn once for each look and then copied: each copy must be what Qt itself would draw.
TEST_F(Grids, CellsLookAsQtDrawsThemWhateverTheirColourAndRow)
{
    students.table().append().set(name, "BETO");
    for (const int number : {1, 2, 3, 4}) {
        // Record 2, LUIS, gets 9 and keeps the default colour, while the other three get 5 and
        // turn red. In name order rows 0, 1 and 3 are red and row 2 is not, so equal texts occur
        // in different looks.
        students.table().record(number).set(first, number == 2 ? 9 : 5);
        students.table().record(number).set(second, 5);
    }
    // An invalid QColor stands for a row without a colour of its own.
    const auto redWhenLow = [](const Record& r) { return r[first] < 7 ? colours::red : QColor{}; };
    const Grid marks = grid(students, {column(name), column(first), column(second).editable(),
                                       column(tick).checkBox(1, 0), column(first).width(3)});
    show(marks.rowColour(redWhenLow), [&](Screen& screen) {
        screen.press(Qt::Key_Down).clickCell(2, "marca");
        settle();
        auto* table = screen.window().findChild<QTableView*>();
        const QImage ours = table->viewport()->grab().toImage();
        QAbstractItemDelegate* own = table->itemDelegate();
        QStyledItemDelegate qts;
        // The view does not take ownership of a delegate, so the grid's own one must be put back
        // before this local one is destroyed.
        table->setItemDelegate(&qts);
        const QImage theirs = table->viewport()->grab().toImage();
        table->setItemDelegate(own);
        EXPECT_TRUE(ours == theirs);
        // Drawing once more with the grid's own delegate must give the same picture after the
        // exchange as before it.
        EXPECT_TRUE(table->viewport()->grab().toImage() == theirs);
    });
}

TEST_F(Grids, TypingReplacesCellsAndEveryWayOutStoresThem)
{
    const auto redWhenLow = [](const Record& r) { return r[first] < 7 ? colours::red : QColor{}; };
    const Grid marks = grid(students, {column(name), column(first).editable().blankZero(),
                                       column(tick).editable().locked(), column(second).editable()});
    show(Column{marks.rowColour(redWhenLow), button("Otro", {})}, [&](Screen& screen) {
        // The comma counts as a decimal point and the minus is not taken, so "-6.25" becomes 6.25.
        // Enter goes from nota1 over the locked marca to nota2 and then to the next row, whereas
        // Right stops on marca, which is why it is pressed twice.
        screen.type("7,5\n8\n-6.25").press(Qt::Key_Down).type("9").press(Qt::Key_Right).press(Qt::Key_Right);
        // The second Enter finds no further row, so the current row remains 2.
        screen.type("10\n\n");
        EXPECT_EQ(screen.currentRow(), 2);
        EXPECT_THAT(screen.cells("nota1"), ElementsAre("7.50", "6.25", "9.00"));
        EXPECT_THAT(screen.cells("nota2"), ElementsAre("8.00", "0.00", "10.00"));
        EXPECT_EQ(screen.ink(1, "nombre"), colours::red);

        // Delete leaves a zero, which blankZero shows as an empty cell.
        screen.clickCell(0, "nota1").press(Qt::Key_Delete).click("Otro");
        EXPECT_EQ(screen.cell(0, "nota1"), "");
        // F2 edits the text already there instead of replacing it: Backspace turns 6.25 into 6.2,
        // and leaving with Escape stores that too.
        screen.clickCell(1, "nota1").press(Qt::Key_F2).press(Qt::Key_Backspace).press(Qt::Key_Escape);
    });
    EXPECT_EQ(students.at(1)[first], 6.2_dec);
}

TEST_F(Grids, ACellClosedOnItsRowTakesTheFocusButNoTyping)
{
    const auto notLuis = [](const Record& record) { return record[name] != "LUIS"; };
    const Grid marks = grid(
        students, {column(name), column(first).editable().typedOnlyWhere(notLuis).onLeave(note("left"))});
    show(marks, [&](Screen& screen) {
        // The 8 is typed while LUIS has the focus and is dropped, but the Enter after it still
        // moves on to ROSA.
        screen.type("7\n8\n9\n");
        EXPECT_THAT(screen.cells("nota1"), ElementsAre("7.00", "0.00", "9.00"));
        screen.doubleClickCell(1, "nota1").press(Qt::Key_F2).type("5").press(Qt::Key_Up);
        EXPECT_EQ(screen.ink(1, "nota1"), colours::faint);
    });
    EXPECT_EQ(students.at(1)[first], Decimal{});
    // Three Enters leave ANA, LUIS and ROSA. The double click leaves ROSA again, Up leaves LUIS,
    // and closing the form leaves ANA.
    EXPECT_THAT(events,
                ElementsAre("left ANA", "left LUIS", "left ROSA", "left ROSA", "left LUIS", "left ANA"));
}

TEST_F(Grids, CellEventsFireOnceEvenWhenNothingChanged)
{
    const Grid marks =
        grid(students, {column(name), column(first).editable().onEnter(note("in")).onLeave(note("left"))})
            .onRowChange(note("row"));
    show(Column{marks, button("Último", [&] { students.goToRow(2); })},
         [&](Screen& screen) { screen.type("\n").clickCell(1, "nota1").click("Último"); });
    // The row event comes between leaving the old cell and entering the new one. Clicking the cell
    // that is already current adds nothing, and no "in ROSA" follows because the focus is then on
    // the button.
    EXPECT_THAT(events, ElementsAre("in ANA", "left ANA", "row LUIS", "in LUIS", "left LUIS", "row ROSA"));
}

TEST_F(Grids, AnEditThatReordersTheRowsStillMovesToTheNextStudent)
{
    const Grid names = grid(students, {column(name).editable(), column(tick).checkBox(1, 0)});
    show(Column{names, button("Agregar",
                              [&] {
                                  names.append();
                                  names.focus(name);
                              })},
         [&](Screen& screen) {
             // Storing ZOILA sends the row from first to last, so LUIS is now row 0. Down must
             // still lead to LUIS, and the Tab and space then tick that student.
             screen.type("zoila").press(Qt::Key_Down).type("\t ");
             EXPECT_THAT(screen.cells("nombre"), ElementsAre("LUIS", "ROSA", "ZOILA"));
             EXPECT_THAT(screen.cells("marca"), ElementsAre("x", "", ""));

             // The click takes away the tick of LUIS. MARIO sorts to row 1 once stored, and Enter
             // must follow the record there for the space to tick it.
             screen.clickCell(0, "marca").click("Agregar").type("mario\n ");
             EXPECT_THAT(screen.cells("nombre"), ElementsAre("LUIS", "MARIO", "ROSA", "ZOILA"));
             EXPECT_THAT(screen.cells("marca"), ElementsAre("", "x", "", ""));
         });
}

TEST_F(Grids, AReadOnlyGridSelectsRowsUntilAColumnIsUnlocked)
{
    const auto backwards = [&] { students.setOrder({descending(name)}); };
    const Grid list =
        grid(students, {column(name).onHeaderClick(backwards), column(first)}).onActivate(note("open"));
    show(Column{list, button("Notas", [&] { list.unlock(first).focus(first); })}, [&](Screen& screen) {
        // The 5 changes nothing in a read-only grid. End and Enter open ROSA; the heading then
        // reverses the order to ROSA, LUIS, ANA, so row 1 is LUIS.
        screen.type("5").press(Qt::Key_End).type("\n").clickHeading("nombre").doubleClickCell(1, "nombre");
        EXPECT_THAT(events, ElementsAre("open ROSA", "open LUIS"));

        screen.click("Notas").type("8\n");
        EXPECT_THAT(screen.cells("nota1"), ElementsAre("0.00", "8.00", "0.00"));
        EXPECT_EQ(screen.paper(0, "nota1"), colours::tint);
    });
}

// Beside a grid too wide for any window, a short list still shows all its columns.
TEST_F(Grids, AShortListBesideAWideGridKeepsItsWholeWidth)
{
    View notes{Table::inMemory({lines[0], lines[1], lines[2], lines[3]}), {}, {}};
    GridColumns wide;
    for (const TextField& line : lines)
        wide.push_back(column(line));
    show(
        Row{grid(students, {column(name).width(30), column(first)}), grid(notes, wide)}, [&](Screen& screen) {
            // Keyed by the number of columns, so the result does not depend on the order in which
            // findChildren gives the tables.
            std::map<int, bool> scrollsByColumns;
            for (const QTableView* table : screen.window().findChildren<QTableView*>())
                scrollsByColumns[table->model()->columnCount()] = table->horizontalScrollBar()->maximum() > 0;
            EXPECT_THAT(scrollsByColumns, ElementsAre(std::pair{2, false}, std::pair{4, true}));
        });
}

// A grid wider than its view opens on its first columns, wherever its current cell lies; the first
// key that the user gives it brings that cell into sight and goes into it.
TEST_F(Grids, AWideGridOpensOnItsFirstColumnsUntilTheUserWorksInIt)
{
    const Table table = Table::inMemory({lines[0], lines[1], lines[2], lines[3], first});
    const Record row = table.append();
    View rows{table, {}, {}};
    GridColumns columns;
    for (const TextField& line : lines)
        columns.push_back(column(line));
    columns.push_back(column(first).editable());
    show(grid(rows, columns), [&](Screen& screen) {
        const QTableView& view = *screen.window().findChild<QTableView*>();
        // Without something to scroll the next check would hold for any grid. A failed ASSERT
        // leaves just this script, so the checks after show still run.
        ASSERT_GT(view.horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
        // The current cell is in the one editable column, the last, although the view is scrolled
        // to the first.
        EXPECT_EQ(view.currentIndex().column(), 4);
        screen.type("7");
        EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(view.currentIndex())));
        screen.type("\n");
    });
    EXPECT_EQ(row[first], 7);
}

// Another desktop writes while the user types in a large class: leaving the cell reads only its
// record's block, and the repaint only the blocks of the rows in sight, one of which the other
// desktop changed.
TEST_F(Grids, AnotherDesktopsWriteCostsACellItsBlockAndAPaintTheRowsInSight)
{
    constexpr Schema marks{"NOTAS", [] { return Fields{name, first, second, absences}; }};
    // Hides the fixture's view of the same name, which this test does not use.
    constexpr int students = 3000;
    constexpr std::int64_t page = 4096; // the most that a block of records takes
    const TemporaryFolder folder;
    DataFolder ours{folder.path()};
    DataFolder theirs{folder.path()};
    const Table table = ours.openOrCreate(marks);
    {
        WriteBatch appends{table};
        // Padding to four digits makes name order equal record order, so record n stands in row n
        // - 1 for all 3000.
        for (int i = 1; i <= students; ++i)
            table.append().set(name, QString{"ALUMNO %1"}.arg(i, 4, 10, QChar{'0'}));
        appends.commit();
    }
    View rows{table, {}, {name}};
    // Runs on leaving nota1 and fills nota2: 7 gives 14.
    const auto doubled = [](const Record& record, bool) { record.set(second, record[first] * 2); };
    const auto readBy = [](const std::function<void()>& work) {
        const std::int64_t before = OsFile::bytesRead();
        work();
        return OsFile::bytesRead() - before;
    };
    show(grid(rows, {column(name), column(first).editable().onLeaveWithValue(doubled), column(second)}),
         [&](Screen& screen) {
             ASSERT_TRUE(showsWhatItHolds(screen));
             const QTableView& view = *screen.window().findChild<QTableView*>();
             // Counts the rows in sight from the one at the viewport's last pixel line. If no row
             // reaches that line, rowAt gives -1, the count is 0 and the next check stops the
             // script.
             const int inSight = view.rowAt(view.viewport()->height() - 1) + 1;
             ASSERT_GT(inSight, 2);
             ASSERT_LT(inSight, 100);

             screen.type("7");
             const Table other = theirs.open(marks);
             // Changes another field of the very record being edited, while the 7 is typed but not
             // yet stored. Both must survive in the file.
             other.record(1).set(absences, 3);
             other.record(2).set(first, 9.5_dec);
             // Far below the rows in sight, so the repaint has no need to read it.
             other.record(students - 1).set(first, 4);
             EXPECT_LE(readBy([&] { screen.press(Qt::Key_Tab); }), page);
             // The division is between integers: 40 rows allow 40 / 32 + 2 = 3 blocks. This has to
             // be measured before showsWhatItHolds, whose own drawing would read the blocks first.
             EXPECT_LE(readBy([&] { screen.window().repaint(); }), page * (inSight / 32 + 2));
             EXPECT_TRUE(showsWhatItHolds(screen));
             EXPECT_EQ(screen.cell(0, "nota1"), "7.00");
             EXPECT_EQ(screen.cell(0, "nota2"), "14.00");
             EXPECT_EQ(screen.cell(1, "nota1"), "9.50");
         });
    // In a list that the user only looks at, a step brings what the other desktop wrote since to
    // every row in sight.
    show(grid(rows, {column(name), column(first), column(second)}), [&](Screen& screen) {
        ASSERT_TRUE(showsWhatItHolds(screen));
        theirs.open(marks).record(5).set(second, 8);
        screen.press(Qt::Key_Down);
        EXPECT_TRUE(showsWhatItHolds(screen));
        EXPECT_EQ(screen.cell(4, "nota2"), "8.00");
    });
    const Table file = theirs.open(marks);
    // Record 1 must hold the user's 7, the 14 computed from it and the other desktop's 3 together.
    EXPECT_EQ(file.record(1)[first], 7_dec);
    EXPECT_EQ(file.record(1)[second], 14_dec);
    EXPECT_EQ(file.record(1)[absences], 3);
    EXPECT_EQ(file.record(students - 1)[first], 4_dec);
    // Row 2998 is record 2999, read here through the first desktop's own table.
    EXPECT_EQ(View(table, {}, {name}).at(students - 2)[first], 4_dec);
}

} // namespace tavorin
