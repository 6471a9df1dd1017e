#pragma once

#include "platform/forms/entry_format.h"
#include "platform/forms/grid.h"

#include <QTableView>

namespace tavorin {

class Ui;

bool isLocked(const GridColumnState& column);
bool isEditable(const GridColumnState& column);
bool takesTyping(const GridColumnState& column, const Record& record); // on that row
bool selectsCells(const GridState& grid);
Value cellValue(const GridColumnState& column, const Record& record);
EntryFormat cellFormat(const GridState& grid, const GridColumnState& column);

// The face of a grid: it draws the view's rows and decides nothing.
class GridView : public QTableView {
public:
    GridView(const GridState& grid, Ui& ui);

    // What a column must show whole: its heading, and so many characters of its cells, in figures or
    // in letters. Spare room goes to the long columns; when room is missing the grid scrolls sideways.
    struct Room {
        int characters;
        bool figures;
    };
    void setRoom(const std::vector<Room>& room);

    // Takes in the view as it is now, and keeps the cell in sight when it has moved. Only the cells
    // whose face has changed since they were drawn are drawn again; after news of another desktop,
    // every cell in sight, whose records are then read again.
    void showCell(int row, int column);
    void scrollSideways(int step);

    // Until the user works in it, the grid shows its first columns wherever its current cell lies, so
    // that one wider than its view opens at its left edge, as it is read. Then the current cell is
    // brought into sight, unless a click has just chosen one.
    void takeInput(bool showCurrentCell);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    class Model;
    class Delegate;

    // Where the frame of the current cell is drawn, and how.
    struct Frame {
        QModelIndex cell;
        bool focused = false;
        bool shown = false;
        bool operator==(const Frame&) const = default;
    };
    Frame frame() const;
    struct Cells {
        int top, bottom, left, right;
    };
    std::optional<Cells> cellsInSight() const;
    void keepInSight(const QModelIndex& cell);
    void repaintChanged();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void fitColumns();

    const GridState& grid_;
    Model* model_;
    Delegate* delegate_;
    std::vector<int> naturalWidths_;
    Frame drawnFrame_;
    std::uint32_t newsSeen_ = 0; // of the table's news taken record by record
    bool opening_ = true;
};

} // namespace tavorin
