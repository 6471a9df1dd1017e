/*
 * Fuzz target that parses its input as a JSON layout, composes it over three fixed rows and prints
 * the result to PDF. A LayoutError is an accepted refusal; any other exception escapes and stops
 * the run.
 */
#include "platform/reports/painting.h"
#include "platform/reports/report.h"

#include <QGuiApplication>

using namespace tavorin;

namespace {

ReportData sampleRows()
{
    constexpr TextField clase{"clase", 3};
    constexpr TextField nombre{"nombre", 60};
    constexpr DecimalField nota{"nota", 5, 2};
    const Table table = Table::inMemory({clase, nombre, nota});
    ReportData data;
    // A group of two rows and a group of one, with a mark of 0 and one of 10, which fills all five
    // places as 10.00.
    for (const auto& [group, name, mark] : {std::tuple{"A", "ÑUSTA PEÑA", 7.65_dec},
                                            {"A", "ÁVILA", 0_dec},
                                            {"B", "MARÍA DE LOS ÁNGELES VILLAVICENCIO", 10_dec}})
        data.rows.push_back(table.append([&](const Record& row) {
            row.set(clase, group);
            row.set(nombre, name);
            row.set(nota, mark);
        }));
    data.scope.addFields(table);
    return data;
}

} // namespace

// The font library keeps its caches to the end.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

// A layout file from elsewhere, read and then printed into a PDF.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // QGuiApplication refers to argc and argv for as long as it lives, so they are static.
    static int argc = 1;
    static char name[] = "fuzz_layout";
    static char* argv[] = {name, nullptr};
    static const auto* application = [] {
        // The platform is chosen while the application is constructed, so this has to come first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication{argc, argv};
    }();
    static const ReportData rows = sampleRows();
    (void)application;
    try {
        const Layout layout =
            layoutFromJson(QByteArray{reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)});
        toPdf(compose(layout, rows, "fuzz"));
    } catch (const LayoutError&) {
    }
    return 0;
}
