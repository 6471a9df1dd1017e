/*
 * Builds the designer's three property tabs from pairs of a getter and a setter. The helpers at
 * the top turn member pointers into such pairs, and the add functions place them in rows, each
 * showWhen() standing before the rows it is meant for. The tests and checks keep references to the
 * scope, so it must outlive the inspector. After construction the draft's notifications choose the
 * tab, and startTyping() and showPageSetup() find their boxes by the names given to the rows.
 */
#include "platform/reports/designer/inspector.h"

#include "platform/forms/ui.h"
#include "platform/reports/designer/property_sheet.h"
#include "platform/reports/wording.h"

#include <QDir>
#include <QFontDatabase>
#include <QPrinterInfo>
#include <QScrollArea>

namespace tavorin {

namespace {

using Kind = LayoutItem::Kind;

// These are tab indexes, so the constructor must add its sheets in the same order.
enum Tab { ItemTab, BandTab, PageTab };

const PropertySheet::Range lengths{0, 400};
const PropertySheet::Range margins{0, 100};

// Lists show an enumeration by its number.
template <class T>
using Shown = std::conditional_t<std::is_enum_v<T>, int, T>;

// The member of whatever `owner` finds in a design, which may be const.
template <class Owner, class... Members>
auto memberOf(Owner owner, Members... members)
{
    using T = std::remove_cvref_t<decltype((owner(std::declval<Design&>()).*....*members))>;
    // The fold applies the member pointers from left to right: &LayoutItem::style with
    // &TextStyle::bold reaches item.style.bold. An enumeration leaves as an int and is cast back
    // when set, since a list knows only the index.
    return Property<Shown<T>>{
        [=](const Design& design) { return static_cast<Shown<T>>((owner(design).*....*members)); },
        [=](Design& design, const Shown<T>& value) {
            (owner(design).*....*members) = static_cast<T>(value);
        }};
}

// The chosen places are a sorted set, so this is the lowest place and not the one clicked first.
// At least one item must be chosen, as begin() of an empty set cannot be dereferenced. The auto
// parameter lets one lambda serve both the const design of a getter and the mutable one of a
// setter.
constexpr auto firstItem = [](auto& design) -> auto&
{
    return design.item(*design.chosen.begin());
};
constexpr auto theBand = [](auto& design) -> auto&
{
    return design.band(design.currentBand);
};
// Needs a current band that belongs to a group: groupOf() can be negative, and that is no index.
// addBand() tests this before the rows that use it.
constexpr auto theGroup = [](auto& design) -> auto&
{
    return design.layout.groups[design.groupOf(design.currentBand)];
};

// It shows the first chosen item's, and sets that of them all.
template <class... Members>
auto ofItems(Members... members)
{
    // The getter stays that of the first item and only the setter is replaced.
    auto property = memberOf(firstItem, members...);
    // Writes to every chosen item whatever its kind, so a font set while a text and a line are
    // chosen is stored in the line as well.
    property.set = [=](Design& design, const auto& value) {
        for (const ItemPlace place : design.chosen) {
            auto& member = (design.item(place).*....*members);
            member = static_cast<std::remove_reference_t<decltype(member)>>(value);
        }
    };
    return property;
}

// Takes the accessors of QRectF, since its edges are not public members. The setter changes each
// rectangle first and calls fitChosen() once at the end, when they all have their new values.
Property<double> measure(qreal (QRectF::*get)() const, void (QRectF::*set)(qreal))
{
    return {[get](const Design& design) { return (firstItem(design).rect.*get)(); },
            [set](Design& design, double value) {
                for (const ItemPlace place : design.chosen)
                    (design.item(place).rect.*set)(value);
                design.fitChosen();
            }};
}

// Changes a copy of the page and hands it over whole, so that each change of the page goes through
// Design::setPage().
template <class T>
Property<Shown<T>> ofPage(T PageSetup::*member)
{
    return {[member](const Design& design) { return static_cast<Shown<T>>(design.layout.page.*member); },
            [member](Design& design, const Shown<T>& value) {
                PageSetup page = design.layout.page;
                page.*member = static_cast<T>(value);
                design.setPage(page);
            }};
}

// The same route as ofPage(), with accessors because QMarginsF has no public members.
Property<double> margin(qreal (QMarginsF::*get)() const, void (QMarginsF::*set)(qreal))
{
    return {[get](const Design& design) { return (design.layout.page.margins.*get)(); },
            [set](Design& design, double value) {
                PageSetup page = design.layout.page;
                (page.margins.*set)(value);
                design.setPage(page);
            }};
}

// A whole number as a place in a list that begins with `first`.
Property<int> countedFrom(int first, Property<int> number)
{
    // With first = 1, three columns are shown as index 2, and choosing index 0 stores 1. The shift
    // must be the same both ways, or a value would move each time it is set.
    return {[=](const Design& design) { return number.get(design) - first; },
            [=](Design& design, int index) { number.set(design, index + first); }};
}

// False when nothing is chosen, as any_of() finds nothing in an empty set.
PropertySheet::Test anyChosen(std::set<Kind> kinds)
{
    return [kinds](const Design& design) {
        return std::ranges::any_of(design.chosen,
                                   [&](ItemPlace place) { return kinds.contains(design.item(place).kind); });
    };
}

// With exactly one item chosen, "any of these kinds" can only speak of that item, so anyChosen()
// does for the kind.
PropertySheet::Test oneChosen(std::set<Kind> kinds)
{
    return [any = anyChosen(std::move(kinds))](const Design& design) {
        return design.chosen.size() == 1 && any(design);
    };
}

bool somethingChosen(const Design& design)
{
    return !design.chosen.empty();
}

// The last argument is a check: it builds the condition from the current text and drops the
// result. It holds its own copy of the property but only a reference to the scope.
QWidget* condition(PropertySheet& sheet, const QString& name, const Property<QString>& text,
                   const Scope& scope)
{
    return sheet.formula(name, text, 1, [text, &scope](const Design& design) {
        Expression::condition(text.get(design), scope);
    });
}

// A label takes its text from a function of the design, so a fixed text is wrapped in one that
// ignores the design.
QWidget* fixedLabel(PropertySheet& sheet, const char* style, const QString& text)
{
    return sheet.label(style, [text](const Design&) { return text; });
}

// Needs at least one chosen item. The titles must stay in the order of LayoutItem::Kind, whose
// number picks one.
QString titleOfChoice(const Design& design)
{
    if (design.chosen.size() > 1)
        return QString{"%1 elementos"}.arg(design.chosen.size());
    const QStringList titles{"Texto", "Campo o fórmula", "Línea", "Cuadro", "Imagen"};
    return titles[static_cast<int>(firstItem(design).kind)];
}

// A layout finds its pictures only within the data folder, which every desktop shares.
void choosePicture(Ui& ui, Draft& draft, const QString& folder)
{
    const auto file = ui.chooseFile("Elegir imagen", folder, "Imágenes (*.jpg *.jpeg *.png *.bmp *.gif)");
    if (!file)
        return;
    QString path = QDir{folder}.relativeFilePath(*file);
    // A file outside the folder gives a path that climbs with "../". On Windows a file on another
    // drive has no relative path at all and comes back absolute.
    if (path.startsWith(u"../") || QDir::isAbsolutePath(path))
        return ui.stop("Copie primero la imagen a la carpeta de datos: " + folder);
    // The path is kept in the item's text, where a brace opens a field, so a brace in a file name
    // is doubled: "a{1}.png" is stored as "a{{1}.png".
    draft.edit("elegir la imagen", [&](Design& design) { firstItem(design).text = path.replace("{", "{{"); });
}

void addContents(PropertySheet& sheet, const Scope& scope, std::function<void()> onChoosePicture)
{
    sheet.showWhen(std::not_fn(somethingChosen));
    sheet.row(fixedLabel(sheet, "note",
                         "Haga clic en un elemento de la hoja para cambiarlo. Para añadir uno, haga clic "
                         "donde debe ir y elija Texto, Campo, Línea, Cuadro o Imagen."));
    sheet.showWhen(somethingChosen);
    sheet.row(sheet.label("heading", titleOfChoice));
    sheet.showWhen(oneChosen({Kind::Label, Kind::Field, Kind::Picture}));
    sheet.row(sheet.formula(
        "Contenido", ofItems(&LayoutItem::text), 8,
        [&scope](const Design& design) {
            // Built only to check the text against the scope, then dropped. The first item is the
            // right one here, because this row is for a single chosen item.
            Wording{firstItem(design), scope};
        },
        oneChosen({Kind::Label, Kind::Picture})));
    sheet.showWhen(oneChosen({Kind::Label}));
    sheet.row(fixedLabel(sheet, "note", "Puede incluir {campos} y **negritas**."));
    sheet.showWhen(oneChosen({Kind::Picture}));
    sheet.row(sheet.button("Elegir imagen…", std::move(onChoosePicture)));
    sheet.showWhen(somethingChosen);
    // The move functions keep the size of the rectangle, where setLeft() and setTop() would
    // stretch it. The width and height below keep the upper left corner in place.
    sheet.row("Posición", {sheet.number("Izquierda", measure(&QRectF::left, &QRectF::moveLeft), lengths),
                           sheet.number("Arriba", measure(&QRectF::top, &QRectF::moveTop), lengths)});
    sheet.row("Ancho y alto", {sheet.number("Ancho", measure(&QRectF::width, &QRectF::setWidth), lengths),
                               sheet.number("Alto", measure(&QRectF::height, &QRectF::setHeight), lengths)});
}

void addLettering(PropertySheet& sheet)
{
    // These two put the outer member in front, so that a row need only name the inner one.
    const auto style = [](auto member) { return ofItems(&LayoutItem::style, member); };
    const auto format = [](auto member) { return ofItems(&LayoutItem::format, member); };
    // One item of these kinds is enough, so the rows also serve a mixed choice. They then show the
    // value of the first chosen item, which may be of another kind.
    sheet.showWhen(anyChosen({Kind::Label, Kind::Field}));
    sheet.row("Letra", {sheet.choice("Letra", style(&TextStyle::family), QFontDatabase::families())});
    sheet.row(" ", {sheet.number("Tamaño de letra", style(&TextStyle::size), {3, 96, 0.5, 1, " pt"}),
                    sheet.colour("Color de letra", style(&TextStyle::color), false)});
    sheet.row(" ", {sheet.tick("Negrita", style(&TextStyle::bold)),
                    sheet.tick("Cursiva", style(&TextStyle::italic))});
    sheet.showWhen(anyChosen({Kind::Label, Kind::Field, Kind::Picture}));
    // Both lists must follow the order of their enumerations, as the index is what gets stored.
    sheet.row("Alineación", {sheet.choice("Alineación", ofItems(&LayoutItem::align),
                                          {"Izquierda", "Centro", "Derecha", "Justificado"}),
                             sheet.choice("Alineación vertical", ofItems(&LayoutItem::verticalAlign),
                                          {"Arriba", "Medio", "Abajo"})});
    sheet.showWhen(anyChosen({Kind::Label, Kind::Field}));
    sheet.row(" ", {sheet.tick("Crece a lo alto", ofItems(&LayoutItem::grows)),
                    sheet.tick("Girado", ofItems(&LayoutItem::rotated))});
    sheet.row("Espaciado",
              {sheet.number("Espacio a los lados", ofItems(&LayoutItem::padding), {0, 20, 0.5}),
               sheet.number("Interlineado", ofItems(&LayoutItem::lineSpacing), {0.5, 4, 0.1, 2, " lín."})});
    // Here the list begins at -1: "Los que tenga" is index 0 and stores -1, and two decimals are
    // index 3.
    sheet.row("Decimales", {sheet.choice("Decimales", countedFrom(-1, format(&ValueFormat::decimals)),
                                         {"Los que tenga", "0", "1", "2", "3", "4", "5", "6"}),
                            sheet.tick("Con coma", format(&ValueFormat::decimalComma))});
    sheet.row(" ", {sheet.tick("Ocultar ceros", format(&ValueFormat::blankWhenZero)),
                    sheet.tick("Fecha larga", format(&ValueFormat::longDate))});
}

void addFrameAndConditions(PropertySheet& sheet, const Scope& scope)
{
    sheet.showWhen(somethingChosen);
    sheet.row("Trazo", {sheet.colour("Color del trazo", ofItems(&LayoutItem::stroke), true),
                        sheet.number("Grosor", ofItems(&LayoutItem::strokeWidth), {0.05, 5, 0.05, 2})});
    // A line is left out, as it has no inside to fill.
    sheet.showWhen(anyChosen({Kind::Label, Kind::Field, Kind::Box, Kind::Picture}));
    sheet.row("Fondo", {sheet.colour("Fondo", ofItems(&LayoutItem::fill), true)});
    sheet.showWhen(somethingChosen);
    sheet.row("Imprimir si", {condition(sheet, "Imprimir si", ofItems(&LayoutItem::printWhen), scope)});
    sheet.showWhen(anyChosen({Kind::Label, Kind::Field}));
    sheet.row("Resaltar si", {condition(sheet, "Resaltar si", ofItems(&LayoutItem::alertWhen), scope)});
    sheet.row("Resaltar en", {sheet.colour("Resaltar en", ofItems(&LayoutItem::alertColor), false)});
}

void addBand(PropertySheet& sheet, Draft& draft, const Scope& scope)
{
    // The height is written through Design::setHeight() and not straight into the band, as
    // memberOf() would do and as the condition below does.
    const Property<double> height{
        [](const Design& design) { return theBand(design).height; },
        [](Design& design, double value) { design.setHeight(design.currentBand, value); }};
    // The list from bandsOf() is indexed with the same number as Design::band(), so the two must
    // count the bands alike.
    sheet.row(sheet.label(
        "heading", [](const Design& design) { return bandsOf(design.layout)[design.currentBand].name; }));
    sheet.row("Alto", {sheet.number("Alto de la banda", height, lengths)});
    sheet.row("Imprimir si",
              {condition(sheet, "Imprimir la banda si", memberOf(theBand, &Band::printWhen), scope)});

    const auto group = [](auto member) { return memberOf(theGroup, member); };
    // The rows from here on go through theGroup(), which has nothing to refer to while the current
    // band is in no group.
    sheet.showWhen([](const Design& design) { return design.groupOf(design.currentBand) >= 0; });
    sheet.row(fixedLabel(sheet, "heading", "Empieza otro grupo cuando cambia"));
    sheet.row(
        sheet.formula("Agrupar por", group(&LayoutGroup::expression), 2, [&scope](const Design& design) {
            Expression{theGroup(design).expression, scope};
        }));
    sheet.row(sheet.tick("Cada grupo en una página nueva", group(&LayoutGroup::newPage)));
    sheet.row(sheet.tick("No partir el grupo entre páginas", group(&LayoutGroup::keepTogether)));
    sheet.row(sheet.tick("Repetir el encabezado en cada página", group(&LayoutGroup::repeatHeader)));
    sheet.row("Alto mínimo",
              {sheet.number("Alto mínimo del grupo", group(&LayoutGroup::minHeight), lengths)});
    sheet.row(
        sheet.button("Quitar este grupo", [&draft] { draft.edit("quitar el grupo", &Design::removeGroup); }));
}

// No row depends on the choice, as a design has a page whatever is chosen.
void addPage(PropertySheet& sheet)
{
    sheet.row(fixedLabel(sheet, "heading", "Papel"));
    sheet.row("Tamaño", {sheet.choice("Papel", ofPage(&PageSetup::paper), {"A4", "Carta", "Oficio", "Legal"}),
                         sheet.tick("Horizontal", ofPage(&PageSetup::landscape))});
    sheet.row("Impresora", {sheet.choice("Impresora", ofPage(&PageSetup::printer),
                                         QPrinterInfo::availablePrinterNames(), "La del programa")});
    sheet.row(fixedLabel(sheet, "heading", "Márgenes"));
    sheet.row("Superior",
              {sheet.number("Margen superior", margin(&QMarginsF::top, &QMarginsF::setTop), margins)});
    sheet.row("Inferior",
              {sheet.number("Margen inferior", margin(&QMarginsF::bottom, &QMarginsF::setBottom), margins)});
    sheet.row("Izquierdo",
              {sheet.number("Margen izquierdo", margin(&QMarginsF::left, &QMarginsF::setLeft), margins)});
    sheet.row("Derecho",
              {sheet.number("Margen derecho", margin(&QMarginsF::right, &QMarginsF::setRight), margins)});
    sheet.row(fixedLabel(sheet, "heading", "Columnas del detalle"));
    sheet.row("Cuántas", {sheet.choice("Columnas", countedFrom(1, ofPage(&PageSetup::columns)),
                                       {"1", "2", "3", "4", "5", "6"})});
    sheet.row("Separación", {sheet.number("Separación de columnas", ofPage(&PageSetup::columnGap), {0, 30})});
}

} // namespace

// The remembered choice starts with the current band and no items, so a first notification that
// finds just that leaves the tab as it is.
Inspector::Inspector(Ui& ui, Draft& draft, const Scope& scope, const QString& pictureFolder)
    : draft_{draft}, choice_{draft->currentBand, {}}
{
    // The scroll area owns the sheet and the tab widget owns the scroll area, so nothing here is
    // deleted by hand. Without NoFocus the Tab key would also stop at the scroll area itself on
    // its way between boxes.
    const auto addSheet = [&](const QString& caption) -> PropertySheet& {
        auto* sheet = new PropertySheet{ui, draft};
        auto* scroller = new QScrollArea;
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setFocusPolicy(Qt::NoFocus);
        scroller->setWidgetResizable(true);
        scroller->setWidget(sheet);
        addTab(scroller, caption);
        return *sheet;
    };
    PropertySheet& items = addSheet("Elemento");
    // The three functions fill one sheet in turn. Each begins with its own showWhen() and so does
    // not lean on the last condition of the one before.
    addContents(items, scope, [&ui, &draft, pictureFolder] { choosePicture(ui, draft, pictureFolder); });
    addLettering(items);
    addFrameAndConditions(items, scope);
    addBand(addSheet("Banda"), draft, scope);
    addPage(addSheet("Página"));
    draft.watch([this] { turnToChoice(); });
}

void Inspector::turnToChoice()
{
    const std::pair choice{draft_->currentBand, draft_->chosen};
    // exchange() stores the new choice and gives back the old one in a single step. An edit that
    // changes neither band nor items does not switch tabs, so a user who sets a margin stays on
    // the page tab.
    if (choice != std::exchange(choice_, choice))
        setCurrentIndex(draft_->chosen.empty() ? BandTab : ItemTab);
}

void Inspector::startTyping()
{
    const bool onBand = draft_->chosen.empty();
    setCurrentIndex(onBand ? BandTab : ItemTab);
    // The tab must be turned first: the pages of the other tabs are hidden, and the box would then
    // not count as visible. The names looked up are those given to the boxes in addContents() and
    // addBand(), and must change together with them.
    auto* text = findChild<QPlainTextEdit*>(onBand ? "Agrupar por" : "Contenido");
    // The box is hidden when several items, a line or a box are chosen, or when the band has no
    // group. The focus then goes to a number, and the Tab reason makes Qt's spin boxes and line
    // edits select what they hold.
    if (!text->isVisibleTo(this))
        return findChild<QWidget*>(onBand ? "Alto de la banda" : "Izquierda")->setFocus(Qt::TabFocusReason);
    text->setFocus();
    // Setting the focus does not select the text here, so this lets the first key typed replace
    // it.
    text->selectAll();
}

void Inspector::showPageSetup()
{
    setCurrentIndex(PageTab);
    findChild<QWidget*>("Papel")->setFocus();
}

} // namespace tavorin
