#pragma once

#include "platform/reports/designer/design.h"

#include <optional>

class QPainter;

namespace tavorin {

class Samples;

// A design as it lies on the screen: a ruler, and each band under a bar with its name.
class DrawingBoard {
public:
    static constexpr int margin = 16;

    DrawingBoard(const Design& design, double pixelsPerMillimetre);

    QSize size() const;
    QRectF barOf(int band) const;
    QRectF areaOf(int band) const;
    QRectF rectOf(ItemPlace place) const;
    QPointF inBand(int band, QPointF point) const; // in millimetres

    int bandAt(QPointF point) const; // the nearest; a bar belongs to its band
    std::optional<int> bandFootAt(QPointF point) const;
    std::optional<ItemPlace> itemAt(QPointF point) const;
    std::set<ItemPlace> itemsIn(const QRectF& rect) const;

    struct Handle {
        ItemPlace place;
        Qt::Edges edges;
        QPointF centre;
    };
    std::optional<Handle> handleAt(QPointF point) const;

    void paint(QPainter& painter, Samples& samples) const;

private:
    std::vector<Handle> handles() const;
    void paintRuler(QPainter& painter) const;
    void paintBar(QPainter& painter, int band) const;
    void paintGrid(QPainter& painter, int band) const;
    void paintItem(QPainter& painter, ItemPlace place, Samples& samples) const;
    void paintChoice(QPainter& painter) const;

    const Design& design_;
    double scale_;
    std::vector<QRectF> areas_;
};

} // namespace tavorin
