/*
 * Lets a user edit a table's records in a grid and change its structure. For the structure, the
 * fields become rows of an in-memory table, the user edits those rows, and FieldList::fields()
 * checks them and turns them back into fields. reshape() then applies the result, extending the
 * table in place when nothing can be lost and otherwise copying its records into a new one.
 * onlyGrows() makes that choice, and designStructure() asks it too, to know when to warn.
 */
#include "platform/forms/table_tools.h"

#include "platform/forms/form.h"
#include "platform/forms/grid.h"

#include <QRegularExpression>

namespace tavorin {
namespace {

namespace design {
inline constexpr TextField campo{"campo", 10, "!"};
inline constexpr TextField tipo{"tipo", 1, "!"};
inline constexpr IntField ancho{"ancho", 3};
inline constexpr IntField decimales{"decimales", 2};
} // namespace design

constexpr auto typeLetters = "CNDTL";

// Compares names alone, so two fields of one name clash even when their types differ.
bool hasField(const Fields& fields, const AnyField& field)
{
    return std::ranges::any_of(fields, [&](const AnyField& other) { return other.name == field.name; });
}

// Whether every old field is still there, of its type, no narrower.
bool onlyGrows(const Fields& old, const Fields& fields)
{
    // Widening a field from 10 to 15 passes; narrowing it to 8, changing its decimals or renaming
    // it does not. Added fields and the order of the fields make no difference.
    return std::ranges::all_of(old, [&](const AnyField& was) {
        return std::ranges::any_of(fields, [&](const AnyField& now) {
            return now.name == was.name && now.type == was.type && now.width >= was.width
                   && now.decimals == was.decimals;
        });
    });
}

// The fields of the file's header that this program cannot show, which a rewrite would lose. The
// hidden field of the null flags is the engine's own.
bool hasHiddenFields(const Table& table)
{
    const QByteArray header = table.bytes();
    int described = 0;
    // The descriptors start after the first 32 bytes, take 32 bytes each and end at the 0x0D byte,
    // with the type at offset 11. Descriptors of types C, N and 0 count as two. The size check
    // keeps the loop inside a header that has no end mark.
    for (qsizetype at = 32; at + 32 <= header.size() && header[at] != '\x0D'; at += 32)
        described += header[at + 11] != '0';
    return described != static_cast<int>(table.fields().size());
}

// The names live as long as the design table, whose rows hold them.
struct FieldList {
    Table rows = Table::inMemory({design::campo, design::tipo, design::ancho, design::decimales});

    explicit FieldList(const Fields& fields)
    {
        for (const AnyField& field : fields)
            rows.append([&](const Record& row) {
                row.set(design::campo, field.title().toUpper());
                row.set(design::tipo, QString{QChar::fromLatin1(static_cast<char>(field.type))});
                row.set(design::ancho, field.width);
                row.set(design::decimales, field.decimals);
            });
    }

    // Nothing, with the reason given, when a row cannot be a field.
    std::optional<Fields> fields(Ui& ui, std::vector<std::string>& names) const
    {
        // A letter or underscore and up to nine more characters, ten in all. Unlike $, \z does not
        // let a trailing line break through.
        static const QRegularExpression name{R"(\A[A-Za-z_][A-Za-z0-9_]{0,9}\z)"};
        names.clear();
        const View list{rows, [](const Record& row) { return !row.isDeleted(); }};
        // All names are in place before the first field is made from one, because a later
        // push_back could move the strings. The second pass takes them by position, so both passes
        // must go over the same list.
        for (const Record row : list)
            names.push_back(row[design::campo].toLower().toStdString());
        Fields fields;
        for (std::size_t at = 0; const Record row : list) {
            const QString type = row[design::tipo];
            const std::string& title = names[at++];
            // Dates, times and logicals have a fixed width, so whatever was typed for them is
            // ignored, as are decimals on anything but N.
            const int width = type == "D" || type == "T" ? 8 : type == "L" ? 1 : row[design::ancho];
            const int decimals = type == "N" ? row[design::decimales] : 0;
            // The size of the type is tested first, because contains() accepts an empty string and
            // type[0] below needs a character. Decimals must leave room for the point and one
            // digit before it: width 5 takes 3 decimals but not 4.
            if (!name.match(QString::fromStdString(title)).hasMatch() || type.size() != 1
                || !QString{typeLetters}.contains(type) || width < 1 || width > (type == "N" ? 20 : 254)
                || (type == "N" && decimals >= width - 1 && decimals > 0)) {
                ui.stop("Campo no válido: " + row[design::campo]);
                return std::nullopt;
            }
            const AnyField field{title, static_cast<FieldType>(type[0].toLatin1()), width, decimals};
            if (hasField(fields, field)) {
                ui.stop("Campo repetido: " + row[design::campo]);
                return std::nullopt;
            }
            fields.push_back(field);
        }
        if (fields.empty())
            ui.stop("La tabla debe tener al menos un campo");
        return fields.empty() ? std::nullopt : std::optional{fields};
    }
};

} // namespace

// Returns whether a column reported a change while the form was open. The flag is never set back,
// so a later edit that restores the old value still counts.
bool browseTable(Ui& ui, const Table& table)
{
    View records{table, [](const Record& record) { return !record.isDeleted(); }};
    bool changed = false;
    GridColumns columns;
    for (const AnyField& field : table.fields())
        columns.push_back(column(field).editable().onChange([&](const Record&) { changed = true; }));
    Form form{ui, "browse", table.name().toUpper()};
    form.show(Column{grid(records, columns).visibleRows(24), Row{stretch, closeButton()}});
    return changed;
}

void reshape(const Table& table, const Fields& fields)
{
    const Fields old = table.fields();
    if (onlyGrows(old, fields)) {
        // Only new and widened fields are passed on. If nothing differs, restructure() gets an
        // empty list.
        Fields grown;
        for (const AnyField& field : fields)
            if (!std::ranges::any_of(old, [&](const AnyField& was) {
                    return was.name == field.name && was.width == field.width;
                }))
                grown.push_back(field);
        table.restructure(grown);
        return;
    }
    const Table reshaped = Table::inMemory(fields, table.name());
    // Deleted records are copied too and marked again, so each record keeps its number.
    for (int number = 1; number <= table.recordCount(); ++number) {
        const Record from = table.record(number);
        const Record to = reshaped.append([&](const Record& added) {
            for (const AnyField& field : fields)
                if (const AnyField* was = table.field(field.title()))
                    if (const Value value = from.value(*was); added.fits(field, value))
                        added.setValue(field, value);
        });
        if (from.isDeleted())
            to.markDeleted();
    }
    // The table itself is replaced only here, after all records have been copied.
    table.replaceWith(reshaped);
}

bool designStructure(Ui& ui, const Table& table)
{
    FieldList list{table.fields()};
    View rows{list.rows, [](const Record& row) { return !row.isDeleted(); }};
    // Kept outside `accept`, since the fields it receives are built from these strings and are
    // used until reshape() is done.
    std::vector<std::string> names;
    bool changed = false;
    Form form{ui, "modi_stru", "Modificar Structura: " + table.name().toUpper()};
    const Grid fields = grid(
        rows, {column("Campo", design::campo).editable(),
               column("Tipo", design::tipo).dropDown(listOf(QStringList{"C", "N", "D", "T", "L"})),
               column("Ancho", design::ancho).editable(), column("Decimales", design::decimales).editable()});
    const auto insert = [&] {
        // The new row has no name yet, so it starts in the name cell, and `accept` refuses the
        // list until one is typed.
        fields.append([](const Record& row) {
            row.set(design::tipo, "C");
            row.set(design::ancho, 10);
        });
        fields.focus(design::campo);
    };
    // The row is only marked; the filter of `rows` hides it, and fields() skips it by the same
    // test.
    const auto remove = [&] {
        if (const Record row = rows.current())
            row.markDeleted();
    };
    // Each refusal returns with the form still open, so the user can correct the list. Hidden
    // fields are checked before the question, so nobody confirms a loss that is then refused.
    // Changes that only grow the table skip both.
    const auto accept = [&] {
        const auto wanted = list.fields(ui, names);
        if (!wanted)
            return;
        if (!onlyGrows(table.fields(), *wanted)) {
            if (hasHiddenFields(table)) {
                ui.stop("La tabla tiene campos de otro programa que se perderían; solo se pueden agregar "
                        "campos o ampliarlos");
                return;
            }
            if (!ui.ask("Se perderán los datos de los campos eliminados o cambiados\nSeguro ?"))
                return;
        }
        reshape(table, *wanted);
        changed = true;
        form.close();
    };
    form.show(Column{fields.visibleRows(16),
                     Row{button("Insertar", insert), button("Eliminar", remove).needsRow(rows), stretch,
                         button("Aceptar", accept).primary(), closeButton("Cancelar")}});
    return changed;
}

} // namespace tavorin
