/*
 * Turns a Workbook into an .xlsx file through libxlsxwriter. Each cell is given the number of a
 * style, and every styling, in call order, replaces that number with the one of the changed style.
 * Only when all numbers are settled are widths and merges written, then the cells row by row, then
 * the pictures, which are scaled before the workbook is closed. The library counts rows and
 * columns from 0 and the Workbook from 1, so places are shifted by one on each call. Library
 * errors become an Error, and the target file is replaced only after a complete draft exists.
 */
#include "platform/services/workbook.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/os_file.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

namespace tavorin {
namespace {

// Looked up with the palette index less one, so index 3, red, is the third entry. Black is the
// library's own constant because the library takes a plain zero as no colour set.
constexpr std::array<lxw_color_t, 56> standardPalette{
    LXW_COLOR_BLACK, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, //
    0x800000,        0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, //
    0x9999FF,        0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, //
    0x000080,        0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, //
    0x00CCFF,        0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, //
    0x3366FF,        0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, //
    0x003366,        0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// The library's own texts are in English.
QString reasonOf(lxw_error result)
{
    switch (result) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return "no queda memoria";
    case LXW_ERROR_CREATING_XLSX_FILE:
        return "no se pudo crear el archivo: puede faltar permiso, o tenerlo abierto otro programa";
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE: return "no se pudo usar un archivo temporal junto a él";
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return "no se pudo escribir en el disco";
    case LXW_ERROR_IMAGE_DIMENSIONS: return "una imagen no se puede leer";
    default: return QString{"la biblioteca de libros dio el error número %1"}.arg(result);
    }
}

// The look of a cell, in a form that can be compared and shared. An empty text, a zero or false
// means that nothing was asked for, and describe then leaves the library's default.
struct Style {
    QString font;
    QString format;
    int size = 0;
    int colour = 0;
    int fill = 0;
    bool bold = false;
    bool centred = false;
    int aligned = 0; // across: -1 left, 1 right, 0 as `centred` says
    bool wrapped = false;
    bool turned = false;
    bool sides = false;
    bool top = false;
    bool bottom = false;

    // Two styles with equal keys share one number and one library format. A new field has to be
    // added here too, or cells that differ only in that field would come out alike.
    auto key() const
    {
        return std::tie(font, format, size, colour, fill, bold, centred, aligned, wrapped, turned, sides, top,
                        bottom);
    }
    bool operator<(const Style& other) const { return key() < other.key(); }
};

void describe(lxw_format* format, const Style& style)
{
    if (!style.font.isEmpty())
        format_set_font_name(format, style.font.toUtf8());
    if (!style.format.isEmpty())
        format_set_num_format(format, style.format.toUtf8());
    if (style.size > 0)
        format_set_font_size(format, style.size);
    // Indexes start at 1 and zero means no colour. The checked at() throws for an index above 56
    // instead of reading past the table.
    if (style.colour > 0)
        format_set_font_color(format, standardPalette.at(style.colour - 1));
    if (style.fill > 0)
        format_set_bg_color(format, standardPalette.at(style.fill - 1));
    if (style.bold)
        format_set_bold(format);
    if (style.wrapped)
        format_set_text_wrap(format);
    // Centring works both ways, but a left or right alignment takes over the horizontal part. A
    // style that is centred and aligned to the right is thus centred in height only.
    if (style.centred)
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    if (style.aligned != 0)
        format_set_align(format, style.aligned < 0 ? LXW_ALIGN_LEFT : LXW_ALIGN_RIGHT);
    else if (style.centred)
        format_set_align(format, LXW_ALIGN_CENTER);
    if (style.turned)
        format_set_rotation(format, 90);
    const auto line = [](bool drawn) { return drawn ? LXW_BORDER_THIN : LXW_BORDER_NONE; };
    format_set_left(format, line(style.sides));
    format_set_right(format, line(style.sides));
    format_set_top(format, line(style.top));
    format_set_bottom(format, line(style.bottom));
}

// Dates are stored as plain numbers, so without a format they would show as a day count. A Format
// styling laid later replaces this one.
QString naturalFormat(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Date: return "dd/mm/yyyy";
    case Value::Kind::DateTime: return "dd/mm/yyyy hh:mm:ss";
    default: return {};
    }
}

} // namespace

// libxlsxwriter wants each cell's whole format at once, so the formats are first laid over the cells.
// Every cell is then known, so the sheet is streamed row by row: the library keeps one row in memory
// and writes text in place instead of gathering it into a shared table.
class WorkbookWriter {
public:
    // Members are initialised in the order of their declaration, not of this list: scratch_ has to
    // exist before open borrows its bytes, and file_ before the sheet is added to it.
    WorkbookWriter(const Workbook& book, const QString& path)
        : book_{book}, path_{path}, scratch_{QFile::encodeName(QFileInfo{path}.absolutePath())},
          file_{open(path, scratch_), lxw_workbook_free}, sheet_{workbook_add_worksheet(file_.get(), "Hoja1")}
    {}

    // To be called once, since closing gives the workbook away at the end.
    void write()
    {
        // The cells come sorted and without duplicates, so each one belongs at the end of the map
        // and the hint saves a search.
        for (const auto& [place, cell] : cells_)
            styles_.emplace_hint(styles_.end(), place, naturalStyle(cell->value));
        // All empty cells that will show are added before the first styling is laid. A font set
        // before a fill thus reaches them as well.
        for (const Workbook::Styling& styling : book_.stylings_)
            addCellsThatShow(styling);
        for (std::size_t ordinal = 0; ordinal < book_.stylings_.size(); ++ordinal)
            lay(static_cast<int>(ordinal));

        writeShape();
        writeRows();
        for (const Workbook::Picture& picture : book_.pictures_)
            insert(picture);
        // Has to come before the close, which is when the library writes the pictures' sizes out.
        fitPicturesToRows();
        // workbook_close frees the workbook even when it fails, so ownership is released first;
        // otherwise the deleter would free it a second time.
        check(workbook_close(file_.release()));
    }

private:
    using Place = std::pair<int, int>;
    using Trait = Workbook::Trait;

    // Fills and lines show on empty cells too. Of whole rows and columns, only written cells get them.
    void addCellsThatShow(const Workbook::Styling& styling)
    {
        const CellBlock& block = styling.block;
        if ((styling.trait != Trait::Fill && styling.trait != Trait::Ruled)
            || block.lastRow == CellBlock::allRows || block.lastColumn == CellBlock::allColumns)
            return;
        // try_emplace leaves cells that already have an entry alone, so a date keeps its natural
        // format.
        for (int row = block.firstRow; row <= block.lastRow; ++row)
            for (int column = block.firstColumn; column <= block.lastColumn; ++column)
                styles_.try_emplace({row, column}, plainStyle());
    }

    // Cells share a few styles, so each cell holds the number of its style, and a style laid over
    // another gives the same style wherever it is laid.
    int numberOf(const Style& style)
    {
        // A style's number is its index in distinct_. Styles are never removed, so numbers held by
        // cells and by laid_ stay valid.
        const auto [known, added] = numbers_.try_emplace(style, static_cast<int>(distinct_.size()));
        if (added)
            distinct_.push_back(style);
        return known->second;
    }

    int plainStyle() { return numberOf(Style{}); }

    int naturalStyle(const Value& value)
    {
        const int kind = value.kind() == Value::Kind::Date       ? 1
                         : value.kind() == Value::Kind::DateTime ? 2
                                                                 : 0;
        // One slot for dates, one for dates with a time and one for the rest, with -1 for not yet
        // numbered. The slot spares building and looking up a Style for each cell.
        int& number = natural_[kind];
        if (number < 0)
            number = numberOf(Style{.format = naturalFormat(value)});
        return number;
    }

    void lay(int ordinal)
    {
        const Workbook::Styling& styling = book_.stylings_[ordinal];
        const CellBlock& block = styling.block;
        // The map runs by row and then by column, so the walk also meets cells beside the block.
        // For B2:C3 it passes (2, 4) and (3, 1), which the column test skips.
        for (auto cell = styles_.lower_bound({block.firstRow, block.firstColumn});
             cell != styles_.end() && cell->first <= Place{block.lastRow, block.lastColumn}; ++cell) {
            const auto [row, column] = cell->first;
            if (column < block.firstColumn || column > block.lastColumn)
                continue;
            // Lines differ only on a block's first and last rows.
            const int edge = styling.trait != Trait::Ruled
                                 ? 0
                                 : (row == block.firstRow ? 1 : 0) | (row == block.lastRow ? 2 : 0);
            // The outcome depends on the old style, the styling and the edge, so it is worked out
            // once and reused. A ruled block of three rows has edges 1, 0 and 2, and a block of
            // one row has 3. Leaving the edge out of the key would give inner rows the lines of
            // the first.
            const auto [laid, added] = laid_.try_emplace({cell->second, ordinal, edge});
            if (added) {
                // A copy, because numberOf may grow distinct_ and move its elements.
                Style style = distinct_[cell->second];
                apply(styling, row, style);
                laid->second = numberOf(style);
            }
            cell->second = laid->second;
        }
    }

    static void apply(const Workbook::Styling& styling, int row, Style& style)
    {
        switch (styling.trait) {
        case Trait::Font: style.font = styling.value.text(); break;
        case Trait::Size: style.size = styling.value.as<int>(); break;
        case Trait::Bold: style.bold = true; break;
        case Trait::Colour: style.colour = styling.value.as<int>(); break;
        case Trait::Fill: style.fill = styling.value.as<int>(); break;
        case Trait::Format: style.format = styling.value.text(); break;
        // Centring drops an earlier left or right alignment, as the later format holds. An
        // alignment laid afterwards changes only the horizontal part and keeps the vertical
        // centring.
        case Trait::Centred:
            style.centred = true;
            style.aligned = 0;
            break;
        case Trait::Aligned: style.aligned = styling.value.as<int>(); break;
        case Trait::Wrapped: style.wrapped = true; break;
        case Trait::Turned: style.turned = true; break;
        case Trait::Ruled:
            style.sides = true;
            // Lines add up: a row inside this block keeps a top or bottom line that an earlier
            // block gave it.
            style.top |= row == styling.block.firstRow;
            style.bottom |= row == styling.block.lastRow;
        }
    }

    // Formats are made on first use, so styles that were only steps on the way to a final one
    // never reach the file. The workbook owns them.
    lxw_format* formatOf(int style)
    {
        lxw_format*& format = formats_[style];
        if (!format) {
            describe(format = workbook_add_format(file_.get()), distinct_[style]);
            // The library remembers the index only of the first of equal formats, so a plain cell's format,
            // equal to the sheet's default, would be looked up again for every cell written with it.
            format->xf_index = lxw_format_get_xf_index(format);
        }
        return format;
    }

    static lxw_workbook* open(const QString& path, QByteArray& scratch)
    {
        // The library's temporary files go into the folder of the file being written.
        lxw_workbook_options options{
            .constant_memory = LXW_TRUE, .tmpdir = scratch.data(), .use_zip64 = LXW_FALSE};
        return workbook_new_opt(QFile::encodeName(path), &options);
    }

    // Before any row: an empty text without a format only records the range, whatever rows it spans.
    void writeShape()
    {
        for (const auto& [column, width] : book_.widths_)
            check(worksheet_set_column(sheet_, column - 1, column - 1, width, nullptr));
        for (const CellBlock& block : book_.merges_) {
            // The first cell of a merge gets an entry even if nothing was set there, so writeRows
            // writes at least a blank with a format. A style already laid is kept.
            styles_.try_emplace({block.firstRow, block.firstColumn}, plainStyle());
            check(worksheet_merge_range(sheet_, block.firstRow - 1, block.firstColumn - 1, block.lastRow - 1,
                                        block.lastColumn - 1, "", nullptr));
        }
    }

    // A row that is left can no longer be written to, so heights go in among the cells, in row order.
    void writeRows()
    {
        // With heights for rows 2 and 5 and cells in rows 3 and 6, the height of row 2 is sent
        // before the cells of row 3, and that of row 5 before those of row 6.
        auto height = book_.heights_.begin();
        const auto setHeightsUpTo = [&](int row) {
            for (; height != book_.heights_.end() && height->first <= row; ++height)
                check(worksheet_set_row(sheet_, height->first - 1, height->second, nullptr));
        };
        // No style may be added from here on, as formatOf indexes this vector by style number.
        // writeShape can still add the plain style, so it has to run first.
        formats_.resize(distinct_.size());
        // Every written cell has a style, so the cells are met in the same order as the styles.
        auto cell = cells_.begin();
        for (const auto& [place, style] : styles_) {
            setHeightsUpTo(place.first);
            const bool written = cell != cells_.end() && cell->first == place;
            check(writeCell(place, written ? cell->second : nullptr, formatOf(style)));
            if (written)
                ++cell;
        }
        // Heights below the last cell are still waiting here.
        setHeightsUpTo(CellBlock::allRows);
    }

    lxw_error writeCell(Place place, const Workbook::Cell* cell, lxw_format* format)
    {
        const lxw_row_t row = place.first - 1;
        const lxw_col_t column = place.second - 1;
        // No value stands here, only a format such as a fill, a line or the first cell of a merge.
        if (!cell)
            return worksheet_write_blank(sheet_, row, column, format);

        const Value& value = cell->value;
        // An empty stored result makes every spreadsheet program work the formula out on opening.
        if (cell->formula)
            return worksheet_write_formula_str(sheet_, row, column, value.text().toUtf8(), format, "");
        // Text falls to the default case and is written as a string, so "007" keeps its zeros and
        // "=A1" does not become a formula.
        switch (value.kind()) {
        case Value::Kind::Number:
            return worksheet_write_number(sheet_, row, column, value.number().toDouble(), format);
        case Value::Kind::Logical: return worksheet_write_boolean(sheet_, row, column, value.flag(), format);
        case Value::Kind::Date: return writeMoment(row, column, value.date(), QTime{0, 0}, format);
        case Value::Kind::DateTime:
            return writeMoment(row, column, value.dateTime().date(), value.dateTime().time(), format);
        default: return worksheet_write_string(sheet_, row, column, value.text().toUtf8(), format);
        }
    }

    lxw_error writeMoment(lxw_row_t row, lxw_col_t column, QDate day, QTime time, lxw_format* format)
    {
        // Spreadsheets have no days before 1900, and a mistyped year should still be seen.
        if (day.year() < 1900)
            return worksheet_write_string(sheet_, row, column, day.toString("dd/MM/yyyy").toUtf8(), format);
        // The library takes seconds as a double; milliseconds are dropped here.
        lxw_datetime moment{day.year(),  day.month(),   day.day(),
                            time.hour(), time.minute(), 1.0 * time.second()};
        return worksheet_write_datetime(sheet_, row, column, &moment, format);
    }

    void insert(const Workbook::Picture& picture)
    {
        const QByteArray bytes = files::read(picture.path);
        // A named variable, because the options keep a bare pointer into it until the call below
        // is done.
        QByteArray name = picture.name.toUtf8();
        lxw_image_options options{.object_position = LXW_OBJECT_MOVE_DONT_SIZE, .description = name.data()};
        if (worksheet_insert_image_buffer_opt(
                sheet_, picture.block.firstRow - 1, picture.block.firstColumn - 1,
                reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &options)
            != LXW_NO_ERROR)
            throw Error{"La imagen está dañada: " + picture.path, ErrorCode::BadFile};
    }

    // Only the library measures pictures, and only once they are inserted.
    void fitPicturesToRows()
    {
        // Height over dpi is the picture's size in inches. 300 pixels at 150 dpi are 144 points,
        // so a row of 60 points gives 60 * 150 / (300 * 72), about 0.417. Both scales are equal to
        // keep the proportions, and a picture in a row without a set height keeps its own size.
        constexpr double pointsPerInch = 72;
        for (auto* picture = STAILQ_FIRST(sheet_->image_props); picture;
             picture = STAILQ_NEXT(picture, list_pointers))
            if (const auto row = book_.heights_.find(picture->row + 1); row != book_.heights_.end())
                picture->x_scale = picture->y_scale =
                    row->second * picture->y_dpi / (picture->height * pointsPerInch);
    }

    // When this throws before the close, file_ still owns the workbook and frees it.
    void check(lxw_error result) const
    {
        if (result != LXW_NO_ERROR)
            throw Error{QString{"No se pudo escribir %1: %2"}.arg(path_, reasonOf(result)),
                        ErrorCode::InputOutput};
    }

    const Workbook& book_;
    // Pointers into the book's own cells, so the book must stay alive and unchanged while the
    // writer works. Declared after book_, from which it is filled.
    const std::vector<std::pair<Place, const Workbook::Cell*>> cells_{book_.written()};
    QString path_;
    QByteArray scratch_;
    std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> file_;
    lxw_worksheet* sheet_;
    std::map<Place, int> styles_; // the number of each cell's style
    std::vector<Style> distinct_;
    std::map<Style, int> numbers_;
    std::array<int, 3> natural_{-1, -1, -1};
    std::map<std::tuple<int, int, int>, int> laid_; // style, styling and edge to the style laid
    // Indexed by style number like distinct_, and null until a cell needs the format.
    std::vector<lxw_format*> formats_;
};

void Workbook::save(const QString& path) const
{
    // The workbook is built as a draft in a staging folder beside the target and copied over only
    // when complete. If writing throws, a file already at the path stays as it was.
    const StagingFolder staging{QFileInfo{path}.absolutePath()};
    const QString draft = staging.path("libro.xlsx");
    WorkbookWriter{*this, draft}.write();
    files::copy(draft, path);
}

} // namespace tavorin
