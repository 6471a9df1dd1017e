/*
 * Works out page measures and lists a layout's bands from top to bottom.
 */
#include "platform/reports/layout.h"

namespace tavorin {
namespace {

QSizeF uprightSize(Paper paper)
{
    switch (paper) {
    case Paper::A4: return {210, 297};
    case Paper::Letter: return {215.9, 279.4};
    case Paper::Oficio: return {215.9, 330.2};
    case Paper::Legal: return {215.9, 355.6};
    }
    return {};
}

// The deduced layout type lets one body serve const and mutable layouts. The pointers lead into
// the layout, so adding or removing groups makes them stale.
template <class B>
std::vector<NamedBand<B>> namedBands(auto& layout)
{
    std::vector<NamedBand<B>> bands{{"Título", &layout.title}, {"Encabezado de página", &layout.pageHeader}};
    const std::size_t groups = layout.groups.size();
    for (std::size_t i = 0; i < groups; ++i)
        bands.push_back({QString{"Encabezado de grupo %1"}.arg(i + 1), &layout.groups[i].header});
    bands.push_back({"Detalle", &layout.detail});
    // Footers close from the inside out: with two groups, 2 comes before 1. The index stays above
    // zero because it is unsigned.
    for (std::size_t i = groups; i > 0; --i)
        bands.push_back({QString{"Pie de grupo %1"}.arg(i), &layout.groups[i - 1].footer});
    bands.push_back({"Resumen", &layout.summary});
    bands.push_back({"Pie de página", &layout.pageFooter});
    return bands;
}

} // namespace

QSizeF PageSetup::size() const
{
    return landscape ? uprightSize(paper).transposed() : uprightSize(paper);
}

QRectF PageSetup::body() const
{
    return QRectF{{}, size()}.marginsRemoved(margins);
}

double PageSetup::columnWidth() const
{
    // A body 180 wide with three columns and a gap of 3 gives (180 - 6) / 3 = 58.
    return (body().width() - columnGap * (columns - 1)) / columns;
}

std::vector<NamedBand<Band>> bandsOf(Layout& layout)
{
    return namedBands<Band>(layout);
}

std::vector<NamedBand<const Band>> bandsOf(const Layout& layout)
{
    return namedBands<const Band>(layout);
}

} // namespace tavorin
