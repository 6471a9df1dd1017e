/*
 * Turns a Layout into JSON and back, and reads and writes it as a file. A table for each struct
 * pairs keys with member pointers; toJson and fromJson walk these tables and pick a branch by type
 * at compile time. Members that equal their default are left out on writing and keep it when
 * absent on reading, so changing a default changes what existing files mean. Reading checks the
 * version, then each value as it is converted, and last the measures of the finished layout.
 * Failures in the values and measures carry the place where they arose.
 */
#include "platform/reports/layout_file.h"

#include "platform/base/files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace tavorin {
namespace {

constexpr int currentVersion = 1;
// Bounds every number that is read, either side of zero, and so font sizes and column counts as
// well as lengths.
constexpr double longestLength = 1000;

// The words for an enumeration's values, in their order.
QStringList wordsFor(Paper)
{
    return {"A4", "Letter", "Oficio", "Legal"};
}
QStringList wordsFor(LayoutItem::Kind)
{
    return {"label", "field", "line", "box", "picture"};
}
QStringList wordsFor(LayoutItem::Align)
{
    return {"left", "center", "right", "justify"};
}
QStringList wordsFor(LayoutItem::VerticalAlign)
{
    return {"top", "middle", "bottom"};
}

// Each struct lists its members once, for both reading and writing.
template <class S>
constexpr auto members = nullptr;

// The key is the member's own name, so renaming a member in the struct also renames it in the
// file. The macro needs the struct to be called S, hence the constrained specializations below.
#define MEMBER(name)                                                                                         \
    std::pair                                                                                                \
    {                                                                                                        \
        QLatin1String{#name}, &S::name                                                                       \
    }
template <std::same_as<PageSetup> S>
constexpr auto members<S> = std::tuple{MEMBER(paper),   MEMBER(landscape), MEMBER(margins),
                                       MEMBER(columns), MEMBER(columnGap), MEMBER(printer)};
template <std::same_as<TextStyle> S>
constexpr auto members<S> =
    std::tuple{MEMBER(family), MEMBER(size), MEMBER(bold), MEMBER(italic), MEMBER(color)};
template <std::same_as<ValueFormat> S>
constexpr auto members<S> =
    std::tuple{MEMBER(decimals), MEMBER(decimalComma), MEMBER(blankWhenZero), MEMBER(longDate)};
template <std::same_as<LayoutItem> S>
constexpr auto members<S> =
    std::tuple{MEMBER(kind),        MEMBER(rect),          MEMBER(text),      MEMBER(printWhen),
               MEMBER(format),      MEMBER(style),         MEMBER(alertWhen), MEMBER(alertColor),
               MEMBER(align),       MEMBER(verticalAlign), MEMBER(rotated),   MEMBER(padding),
               MEMBER(lineSpacing), MEMBER(grows),         MEMBER(fill),      MEMBER(stroke),
               MEMBER(strokeWidth)};
template <std::same_as<Band> S>
constexpr auto members<S> = std::tuple{MEMBER(height), MEMBER(printWhen), MEMBER(items)};
template <std::same_as<LayoutGroup> S>
constexpr auto members<S> =
    std::tuple{MEMBER(expression), MEMBER(newPage), MEMBER(keepTogether), MEMBER(repeatHeader),
               MEMBER(minHeight),  MEMBER(header),  MEMBER(footer)};
template <std::same_as<Layout> S>
constexpr auto members<S> = std::tuple{MEMBER(page),   MEMBER(title),   MEMBER(pageHeader), MEMBER(groups),
                                       MEMBER(detail), MEMBER(summary), MEMBER(pageFooter)};
#undef MEMBER

// True of vectors alone. QString has a value_type as well, but is no vector of it and so is not
// written as a list.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
QJsonValue toJson(const T& value)
{
    if constexpr (std::is_enum_v<T>) {
        return wordsFor(value)[static_cast<int>(value)];
    } else if constexpr (std::same_as<T, double>) {
        // Hundredths are kept: 12.3456 is written as 12.35.
        return std::round(value * 100) / 100;
    } else if constexpr (std::same_as<T, QColor>) {
        // The name has the form #rrggbb, which leaves out alpha.
        return value.isValid() ? value.name() : "";
    } else if constexpr (std::same_as<T, QRectF>) {
        // The order is that of the QRectF constructor, which fromJson calls with the four numbers
        // as they come; margins work the same way.
        return toJson(std::vector{value.x(), value.y(), value.width(), value.height()});
    } else if constexpr (std::same_as<T, QMarginsF>) {
        return toJson(std::vector{value.left(), value.top(), value.right(), value.bottom()});
    } else if constexpr (List<T>) {
        QJsonArray array;
        for (const auto& element : value)
            array.append(toJson(element));
        return array;
    } else if constexpr (std::is_null_pointer_v<decltype(members<T>)>) {
        // A type without a table that gets this far is a bool, an int or a QString, which
        // QJsonValue holds directly.
        return value;
    } else {
        static const T defaults;
        QJsonObject object;
        const auto add = [&](QLatin1String key, auto member) {
            // The comparison is made on the whole member, so a nested struct or list that is all
            // default leaves no key.
            if (!(value.*member == defaults.*member))
                object.insert(key, toJson(value.*member));
        };
        std::apply([&](auto... each) { (add(each.first, each.second), ...); }, members<T>);
        return object;
    }
}

void require(bool sound, QLatin1String key)
{
    if (!sound)
        throw LayoutError{QString{"El valor de \"%1\" no es válido."}.arg(key)};
}

// The keys and list places down to the value being read. A step is left on it when reading fails, so
// that the message can say where.
using Trail = std::vector<std::pair<QLatin1String, qsizetype>>;

QString itemName(const QString& wording, qsizetype index)
{
    // Line breaks are folded into spaces and the text is cut at 60 characters, so the message
    // stays on one line. Without text, index 0 is called "elemento 1".
    const QString text = wording.simplified().left(60);
    return text.isEmpty() ? QString{"elemento %1"}.arg(index + 1) : QString{"elemento «%1»"}.arg(text);
}

// In the words of the messages about printing: "Banda Detalle, elemento «{nota}»: ".
QString placeOf(const Trail& trail, const QJsonObject& root)
{
    // These names repeat those of bandsOf, so a change there has to be made here too.
    static const QHash<QString, QString> bandNames{{"title", "Título"},
                                                   {"pageHeader", "Encabezado de página"},
                                                   {"detail", "Detalle"},
                                                   {"summary", "Resumen"},
                                                   {"pageFooter", "Pie de página"}};
    QJsonValue at = root;
    QString place;
    qsizetype group = -1;
    for (const auto& [key, index] : trail) {
        // The steps groups, groups[1], header, items, items[0], rect lead to "Banda Encabezado de
        // grupo 2, elemento «…»: ". Steps that match no case below, such as rect, leave the place
        // as it is.
        at = index >= 0 ? at[index] : at[key]; // a list follows its own key
        if (key == u"page") {
            place = "Página";
        } else if (key == u"groups" && index >= 0) {
            group = index + 1;
            place = QString{"Grupo %1"}.arg(group);
        } else if (group > 0 && (key == u"header" || key == u"footer")) {
            place = QString{key == u"header" ? "Banda Encabezado de grupo %1" : "Banda Pie de grupo %1"}.arg(
                group);
        } else if (bandNames.contains(key)) {
            place = "Banda " + bandNames[key];
        } else if (key == u"items" && index >= 0) {
            // If the text is itself what is wrong and no string, toString gives an empty one and
            // the item goes by its number.
            place += ", " + itemName(at[u"text"].toString(), index);
        }
    }
    return place.isEmpty() ? place : place + ": ";
}

template <class T>
T fromJson(const QJsonValue& json, QLatin1String key, Trail& trail)
{
    if constexpr (std::is_enum_v<T>) {
        // What is not a string comes out empty here, matches no word and is refused.
        const auto index = wordsFor(T{}).indexOf(json.toString());
        require(index >= 0, key);
        return static_cast<T>(index);
    } else if constexpr (std::same_as<T, bool>) {
        // bool counts as arithmetic too, so this branch has to stand before the one for numbers.
        require(json.isBool(), key);
        return json.toBool();
    } else if constexpr (std::is_arithmetic_v<T>) {
        // The bound also keeps the cast to int within range.
        require(json.isDouble() && std::abs(json.toDouble()) <= longestLength, key);
        return static_cast<T>(json.toDouble());
    } else if constexpr (std::same_as<T, QString>) {
        require(json.isString(), key);
        return json.toString();
    } else if constexpr (std::same_as<T, QColor>) {
        const auto name = fromJson<QString>(json, key, trail);
        // An unknown name would give an invalid colour, which means none, so it is refused instead
        // of quietly dropping the colour.
        require(name.isEmpty() || QColor::isValidColorName(name), key);
        return QColor::fromString(name);
    } else if constexpr (std::same_as<T, QRectF> || std::same_as<T, QMarginsF>) {
        const auto lengths = fromJson<std::vector<double>>(json, key, trail);
        require(lengths.size() == 4, key);
        return {lengths[0], lengths[1], lengths[2], lengths[3]};
    } else if constexpr (List<T>) {
        require(json.isArray(), key);
        T list;
        for (const QJsonValue element : json.toArray()) {
            // The key is used a second time: the list itself left a step with index -1, and its
            // first element adds one with index 0.
            trail.emplace_back(key, std::ssize(list));
            list.push_back(fromJson<typename T::value_type>(element, key, trail));
            trail.pop_back();
        }
        return list;
    } else {
        require(json.isObject(), key);
        const QJsonObject object = json.toObject();
        T value;
        const auto take = [&]<class M>(QLatin1String name, M T::*member) {
            // An absent key keeps the default, while a null counts as given and fails its type
            // check. Keys that are not in the table are passed over.
            if (const QJsonValue given = object.value(name); !given.isUndefined()) {
                trail.emplace_back(name, -1);
                value.*member = fromJson<M>(given, name, trail);
                trail.pop_back();
            }
        };
        std::apply([&](auto... each) { (take(each.first, each.second), ...); }, members<T>);
        return value;
    }
}

// Tells which band and item fail.
void requireSoundMeasures(const Layout& layout)
{
    using namespace Qt::StringLiterals;
    const auto within = [](const QString& place, const auto& check) {
        try {
            check();
        } catch (const LayoutError& error) {
            // The error is thrown anew with its place in front, as the checks know only the key.
            throw LayoutError{place + ": " + error.message()};
        }
    };
    within("Página", [&] {
        // Side margins of 110 each on a sheet 210 wide leave a width of -10, which is not valid.
        require(layout.page.body().isValid(), "margins"_L1);
        // The count is tested first because columnWidth divides by it. The width can still fail:
        // three columns with gaps of 100 do not fit a body 180 wide.
        require(layout.page.columns >= 1 && layout.page.columnWidth() > 0, "columns"_L1);
    });
    for (const auto& [name, band] : bandsOf(layout)) {
        // Zero is allowed, as it marks a band that is not printed.
        within("Banda " + name, [&] { require(band->height >= 0, "height"_L1); });
        for (std::size_t i = 0; i < band->items.size(); ++i) {
            const LayoutItem& item = band->items[i];
            within("Banda " + name + ", " + itemName(item.text, static_cast<qsizetype>(i)), [&] {
                require(item.style.size >= 1, "size"_L1);
                require(item.lineSpacing > 0, "lineSpacing"_L1);
                // There is only an upper bound, so that -1, for as many as the number has, passes.
                require(item.format.decimals <= 6, "decimals"_L1);
            });
        }
    }
}

} // namespace

QByteArray layoutToJson(const Layout& layout)
{
    QJsonObject object = toJson(layout).toObject();
    // The version is not a member of Layout, so it is added here and read separately in
    // layoutFromJson.
    object.insert(u"version", currentVersion);
    return QJsonDocument{object}.toJson();
}

Layout layoutFromJson(const QByteArray& json)
{
    QJsonParseError fault;
    // Valid JSON that is not an object, such as a list, gives an empty object and is refused below
    // for want of a version.
    const QJsonObject object = QJsonDocument::fromJson(json, &fault).object();
    if (fault.error != QJsonParseError::NoError) {
        throw LayoutError{
            QString{"El archivo está dañado o no es un formato de impresión (carácter %1)."}.arg(
                fault.offset)};
    }
    // toInt gives 0 when the version is missing or no whole number, so such files fail the next
    // test.
    const int version = object.value(u"version").toInt();
    if (version < 1)
        throw LayoutError{"El archivo está dañado o no es un formato de impresión."};
    // fromJson passes over unknown keys, so a newer layout would lose content without a word if it
    // were let through.
    if (version > currentVersion)
        throw LayoutError{"El formato fue hecho con una versión más reciente del programa."};
    Trail trail;
    Layout layout;
    try {
        layout = fromJson<Layout>(object, {}, trail);
    } catch (const LayoutError& error) {
        throw LayoutError{placeOf(trail, object) + error.message()};
    }
    // This stands outside the try because it names the places itself; the trail is empty again
    // once reading has succeeded.
    requireSoundMeasures(layout);
    return layout;
}

Layout loadLayout(const QString& path)
{
    return layoutFromJson(files::read(path));
}

void saveLayout(const QString& path, const Layout& layout)
{
    files::write(path, layoutToJson(layout));
}

} // namespace tavorin
