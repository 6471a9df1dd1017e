#pragma once

#include "platform/reports/designer/draft.h"
#include "platform/reports/designer/drawing_board.h"

#include <QRubberBand>
#include <QWidget>

namespace tavorin {

// Where items and bands are worked with the mouse and the keys.
class Canvas : public QWidget {
public:
    // What a list of fields hands over when one is dragged here.
    static constexpr auto fieldMimeType = "application/x-tavorin-field";

    Canvas(Draft& draft, Samples& samples, std::function<void()> onOpen);

    DrawingBoard board() const { return {*draft_, scale_}; }
    void setScale(double pixelsPerMillimetre);

private:
    using Drag = std::function<void(QPointF point, bool snaps)>;

    Drag dragFrom(QPointF point, bool adds);
    Drag moving(ItemPlace grabbed, QPointF from);
    Drag stretching(DrawingBoard::Handle handle, QPointF from);
    Drag resizingBand(int band, QPointF from);
    Drag choosing(QPointF from);
    Qt::CursorShape cursorAt(QPointF point) const;
    void nudge(QPointF by, Qt::KeyboardModifiers modifiers);

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    Draft& draft_;
    Samples& samples_;
    std::function<void()> onOpen_; // a double click, Enter or F2
    double scale_ = 1;
    Drag drag_;
    std::optional<QPointF> pressedAt_; // until the pointer has gone far enough to be dragging
    QRubberBand rubberBand_{QRubberBand::Rectangle, this};
};

} // namespace tavorin
