#pragma once

#include "platform/reports/document.h"

#include <QFont>
#include <QTextLayout>

#include <map>

namespace tavorin {

// Sets text in units of its own, so that lines break alike on the screen, on paper and in a PDF.
class Typesetter {
public:
    static constexpr double unitsPerMillimetre = 40;

    double heightOf(const Mark& mark); // the millimetres that a growing text needs
    void draw(QPainter& painter, const Mark& mark);

private:
    void prepare(const Mark& mark, double scale, QTextOption::WrapMode wrapping);
    QSizeF breakLines(const LayoutItem& item, double width);
    double fit(const Mark& mark, QSizeF room);
    const QFont& font(const TextStyle& style, double scale);

    QTextLayout lines_;
    std::map<std::tuple<int, bool, bool, QString>, QFont> fonts_;
};

} // namespace tavorin
