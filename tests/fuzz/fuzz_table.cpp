/*
 * Fuzz target that parses its input as a table, then searches, rewrites, packs, serializes and
 * restructures it. An Error is an accepted end; a packed table that reads back with another record
 * count aborts.
 */
#include "platform/base/error.h"
#include "platform/tables/view.h"

#include <cstdlib>

using namespace tavorin;

namespace {

void use(const Table& table)
{
    for (const AnyField& field : table.fields()) {
        View view{table, {}, {field}};
        view.showDeleted(true);
        for (const Record& record : view) {
            const Value value = record.value(field);
            view.find({value});
            // Puts back the value just read, so the order of the view, keyed on this field, does
            // not shift under the loop.
            if (record.fits(field, value))
                record.setValue(field, value);
        }
    }
    table.pack();
    if (Table::parse(table.bytes(), "copia").recordCount() != table.recordCount())
        std::abort();
    table.restructure({TextField{"nombre", 3}, DecimalField{"nota", 6, 1}, DateField{"nuevo"}});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        use(Table::parse({data, static_cast<qsizetype>(size)}, "prueba"));
    } catch (const Error&) {
    }
    return 0;
}
