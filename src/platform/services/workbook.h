#pragma once

#include "platform/base/value.h"

#include <map>
#include <optional>
#include <vector>

namespace tavorin {

// Rows and columns count from 1, as the spreadsheet shows them.
struct CellBlock {
    static constexpr int allRows = 1'048'576;
    static constexpr int allColumns = 16'384;

    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    static CellBlock parse(QStringView address); // "A1", "B4:AZ6", the rows "1:5", the columns "B:K"
};

QString columnName(int column); // 1 is "A", 27 is "AA"

// Indexes of the spreadsheet's standard palette, which runs from 1 to 56.
namespace palette {
inline constexpr int red = 3;
inline constexpr int blue = 5;
inline constexpr int darkYellow = 12;
inline constexpr int teal = 14;
} // namespace palette

// A workbook of one sheet, filled in any order and then saved as .xlsx. A format covers the cells
// written before and after it; where two formats disagree, the later one holds.
//
//     book.at("A1").set(name).font("Arial").size(12);
//     book.at("1:5").bold().height(20);
//     book.at(row, 1).across({surnames, course, birthDate});
//     book.at(row, 4).set(grade).format("0.00").colour(palette::red);
class Workbook {
public:
    class Range;

    Range at(const QString& address);
    Range at(int row, int column);
    Range at(int firstRow, int firstColumn, int lastRow, int lastColumn);

    void save(const QString& path) const;

private:
    friend class WorkbookWriter;

    struct Cell {
        Value value;
        bool formula = false;
    };
    enum class Trait { Font, Size, Bold, Colour, Fill, Format, Centred, Aligned, Wrapped, Turned, Ruled };
    struct Styling {
        CellBlock block;
        Trait trait;
        Value value;
    };
    struct Picture {
        CellBlock block;
        QString path;
        QString name;
    };

    using Place = std::pair<int, int>; // row and column

    // The cells as they stand, by row and column.
    std::vector<std::pair<Place, const Cell*>> written() const;

    // Every value in the order it was set: the last one for a cell holds, and an empty one clears it.
    std::vector<std::pair<Place, Cell>> cells_;
    bool inOrder_ = true; // each cell set after those before it
    std::vector<Styling> stylings_;
    std::vector<CellBlock> merges_;
    std::vector<Picture> pictures_;
    std::map<int, int> widths_;
    std::map<int, int> heights_;
};

class Workbook::Range {
public:
    // These write from the first cell of the range. Text is always text, whatever it looks like;
    // an empty text or date leaves the cell empty.
    Range set(const Value& value) const;
    Range across(const std::vector<Value>& values) const;          // gives the cells written
    Range formula(const QString& text) const;                      // "=AVERAGE(C6:E6)"
    Range picture(const QString& path, const QString& name) const; // JPEG or PNG, as high as its row

    Range font(const QString& family) const { return styled(Trait::Font, family); }
    Range size(int points) const { return styled(Trait::Size, points); }
    Range bold() const { return styled(Trait::Bold, true); }
    Range colour(int paletteIndex) const { return styled(Trait::Colour, paletteIndex); }
    Range fill(int paletteIndex) const { return styled(Trait::Fill, paletteIndex); }
    Range format(const QString& numberFormat) const { return styled(Trait::Format, numberFormat); }
    Range centred() const { return styled(Trait::Centred, true); } // both ways
    Range leftAligned() const { return styled(Trait::Aligned, -1); }
    Range rightAligned() const { return styled(Trait::Aligned, 1); }
    Range wrapped() const { return styled(Trait::Wrapped, true); }
    Range turned() const { return styled(Trait::Turned, true); } // to read upwards
    Range ruled() const { return styled(Trait::Ruled, true); }   // a frame, and lines between columns

    Range merged() const;
    Range width(int characters) const;
    Range height(int points) const;

private:
    friend class Workbook;
    Range(Workbook& book, CellBlock block) : book_{&book}, block_{block} {}
    Range styled(Trait trait, Value value) const;

    Workbook* book_;
    CellBlock block_;
};

} // namespace tavorin
