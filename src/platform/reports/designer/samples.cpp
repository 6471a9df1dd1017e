/*
 * Evaluates an item against the first row of the data, or an empty record if there is none, and
 * keeps the outcome by the item's content.
 */
#include "platform/reports/designer/samples.h"

#include "platform/reports/band_printer.h"

namespace tavorin {

namespace {

// Holds just what the outcome depends on, so moving or restyling an item finds its old sample. The
// null separator keeps neighbouring texts from running together.
QString keyOf(const LayoutItem& item)
{
    const auto& [decimals, comma, blank, longDate] = item.format;
    const QString form =
        QString::asprintf("%d %d %d%d%d", static_cast<int>(item.kind), decimals, comma, blank, longDate);
    return QStringList{form, item.text, item.printWhen, item.alertWhen}.join(QChar::Null);
}

} // namespace

Samples::Samples(const ReportData& data) : data_{data}, scope_{layoutScope(data)} {}

Samples::Sample Samples::of(const LayoutItem& item)
{
    const QString key = keyOf(item);
    const auto known = known_.constFind(key);
    return known != known_.cend() ? *known : *known_.insert(key, read(item));
}

Samples::Sample Samples::read(const LayoutItem& item) const
try {
    const BandPrinter::ReadyItem ready{item, scope_};
    const RichText text = ready.wording(data_.rows.empty() ? Record{} : data_.rows.front());
    if (item.kind == LayoutItem::Kind::Picture)
        return {.picture = pictureIn(data_.folder, text.text)};
    return {text};
} catch (const Error& error) {
    // A fault is a sample too, and is remembered like the others.
    return {.fault = error.message()};
}

} // namespace tavorin
