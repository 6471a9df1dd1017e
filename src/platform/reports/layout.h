#pragma once

#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <vector>

// What a layout file holds. Lengths are millimetres, font sizes points; a condition left empty holds.
namespace tavorin {

enum class Paper { A4, Letter, Oficio, Legal };

struct PageSetup {
    Paper paper = Paper::A4;
    bool landscape = false;
    QMarginsF margins{15, 12, 15, 10};
    int columns = 1; // details run across, then down; every other band spans the page
    double columnGap = 0;
    QString printer; // saved with the layout; empty for the printer of the run

    QSizeF size() const; // as turned
    QRectF body() const; // within the margins
    double columnWidth() const;

    bool operator==(const PageSetup&) const = default;
};

struct TextStyle {
    QString family = "Liberation Sans";
    double size = 9;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;

    bool operator==(const TextStyle&) const = default;
};

struct ValueFormat {
    int decimals = -1; // -1: as many as the number has
    bool decimalComma = false;
    bool blankWhenZero = false;
    bool longDate = false; // "4 de octubre de 2016", not "04/10/2016"

    bool operator==(const ValueFormat&) const = default;
};

struct LayoutItem {
    enum class Kind {
        Label, // `text` is wording with {values}, {values:2} of two decimals and **bold**; "{{" is a brace
        Field, // `text` is an expression
        Line,  // from the top left corner of `rect` to the bottom right one
        Box,
        Picture // `text` is a path in the data folder, which may hold values in {braces}
    };
    enum class Align { Left, Center, Right, Justify };
    enum class VerticalAlign { Top, Middle, Bottom };

    Kind kind = Kind::Label;
    QRectF rect; // within its band
    QString text;
    QString printWhen;

    ValueFormat format; // of a field, and of every value in a label
    TextStyle style;
    QString alertWhen; // while it holds (never, if empty) the text takes `alertColor`
    QColor alertColor{0xc0, 0x1c, 0x28};
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool rotated = false; // reads upwards
    double padding = 0;   // at both ends of each line
    double lineSpacing = 1;

    // A growing text takes the lines that it needs: what lies below moves down, and what reaches its
    // foot stretches with it. Any other text shrinks to fit.
    bool grows = false;

    QColor fill;   // invalid for none
    QColor stroke; // of a line, or around any other item; invalid for none
    double strokeWidth = 0.15;

    bool operator==(const LayoutItem&) const = default;
};

// A band of no height is not printed.
struct Band {
    double height = 0;
    QString printWhen;
    std::vector<LayoutItem> items; // later ones lie on top

    bool operator==(const Band&) const = default;
};

// A run of rows that give `expression` the same value. The header reads its first row, the footer its last.
struct LayoutGroup {
    QString expression;
    bool newPage = false;
    bool keepTogether = false;
    bool repeatHeader = false;
    double minHeight = 0; // half the page puts two cards on a sheet that is cut in the middle
    Band header;
    Band footer;

    bool operator==(const LayoutGroup&) const = default;
};

struct Layout {
    PageSetup page;
    Band title; // once, above the first page header
    Band pageHeader;
    std::vector<LayoutGroup> groups; // outermost first
    Band detail;
    Band summary;
    Band pageFooter;

    bool operator==(const Layout&) const = default;
};

// A layout's bands from top to bottom, as the designer shows them and as messages name them.
template <class B>
struct NamedBand {
    QString name; // "Encabezado de página", "Pie de grupo 1"
    B* band;
};
std::vector<NamedBand<Band>> bandsOf(Layout& layout);
std::vector<NamedBand<const Band>> bandsOf(const Layout& layout);

} // namespace tavorin
