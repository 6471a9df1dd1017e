/*
 * Builds the controls with which a screen picks courses, classes and campuses, searches by
 * surname, shows pictures, and enters identity numbers and flags. What the user enters goes
 * through the caller's references and bindings, and the lambdas read the current values when they
 * run, so those variables must outlive the controls. showClass builds nothing: it applies a class
 * filter to a list and tells the user when no row is left.
 */
#include "core/screens/school_controls.h"

#include "core/photos.h"
#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/student.h"
#include "core/rules/tables/students.h"
#include "core/warnings.h"
#include "platform/forms/look.h"

namespace tavorin {

namespace {

// Has to match the number that the options in identityBox give to "Cédula".
constexpr int cedulaDocument = 1;
constexpr auto cedulaMask = "9999999999";

QString courseCaption(const QString& course)
{
    static const std::map<QString, QString> names{
        {"I1", "Inicial 1"}, {"I2", "Inicial 2"}, {"P0", "Inicial"}, {"P1", "1ro."},
        {"P2", "2do."},      {"P3", "3er."},      {"P4", "4to."},    {"P5", "5to."},
        {"P6", "6to."},      {"P7", "7mo."},      {"B1", "8vo."},    {"B2", "9no."},
        {"B3", "10mo."},     {"D1", "1ro."},      {"D2", "2do."},    {"D3", "3ro."}};
    // P1 reads "1ro. (P1)" and D1 "1ro. (D1)": the code tells equal names apart. at() throws for a
    // code that is not in the table, so coursePicker needs a caption from its caller for any
    // other.
    return names.at(course) + " (" + course + ')';
}

} // namespace

Item coursePicker(const Choice& course, const QStringList& courses,
                  const std::map<QString, QString>& captions)
{
    // The map sorts the frames by LevelGroup whatever the order of courses, which is kept inside
    // each frame. A code without a level goes under Initial.
    std::map<LevelGroup, Items> levels;
    for (const QString& code : courses) {
        const QString caption = captions.contains(code) ? captions.at(code) : courseCaption(code);
        levels[levelGroupOf(code).value_or(LevelGroup::Initial)].push_back(course.option(caption, code));
    }
    Items groups;
    for (const auto& [level, options] : levels)
        groups.push_back(Group{nameOf(level), options});
    return Row{groups};
}

Item classFilter(QString& cu_aux, QString& pa_aux, Action filter, const QString& courseCaption,
                 const QString& parallelCaption)
{
    return Row{box(courseCaption, {cu_aux, estno::curso}).named("cu_aux"),
               box(parallelCaption, {pa_aux, estno::paral}).named("pa_aux"),
               button("Filtrar", std::move(filter))};
}

bool showClass(Ui& ui, View& list, const QString& cu_aux, const QString& pa_aux, Order order, Condition among)
{
    list.setCondition(std::move(among) && inCourseOrClass(cu_aux, pa_aux));
    list.setOrder(std::move(order));
    // The filter stays in place when nothing matches, so the caller is left with an empty list and
    // false.
    if (list.empty())
        ui.stop(noSuchClass(cu_aux, pa_aux));
    return !list.empty();
}

Item surnameSearch(const QString& caption, QString& ap_aux, const Grid& list,
                   const std::vector<SearchButton>& buttons, int characters)
{
    Items row{
        box(caption, {ap_aux, TextField{"ap_aux", characters, "!"}}).onEnter([&ap_aux] { ap_aux.clear(); })};
    for (const SearchButton& search : buttons) {
        row.push_back(button(search.caption,
                             list.focusingAfter([&ap_aux, &view = list.view(), reorder = search.reorder] {
                                 // The seek works on the view as reorder leaves it, so reorder has
                                 // to come first. ap_aux then takes what the seek returns in place
                                 // of what was typed.
                                 reorder();
                                 ap_aux = seekLongestBeginning(view, ap_aux);
                             })));
    }
    return Row{row};
}

DropDown campusList(Run& run, const QString& caption, Binding code)
{
    return dropDown(caption, std::move(code),
                    listOf(run.open(tables::G_EXTEN), {extensiones::cod_ext, extensiones::nom_ext}))
        .visibleRows(20);
}

Item withCampusName(Run& run, const DropDown& campuses)
{
    // The table is opened once but the code is read at each call, so the name follows the chosen
    // campus.
    const auto name = [table = run.open(tables::G_EXTEN), code = campuses.binding()] {
        return table.first(extensiones::cod_ext == code.get().text())[extensiones::nom_ext];
    };
    return Row{campuses, readOut("", name, 24).named("nom_ext")};
}

Picture photoBox(Run& run, LiveText num_mat)
{
    // num_mat is called inside the lambda, so the path is worked out for the student of that
    // moment.
    return picture([&run, num_mat] { return run.folder.path(foto_(run.folder, num_mat())); }, {130, 154})
        .named("foto");
}

Picture brandPicture(Run& run, const QString& fileName)
{
    return picture(run.folder.path("iconos/" + fileName), {130, 44});
}

Box cedulaBox(Ui& ui, const QString& caption, Binding number, std::function<void(bool)> onLeave)
{
    return box(caption, number).mask(cedulaMask).width(12).onLeave([&ui, number, onLeave] {
        const bool passed = checkCedula(ui, number.get().text());
        if (onLeave)
            onLeave(passed);
    });
}

Item identityBox(Ui& ui, const QString& caption, Binding number, Binding documentType,
                 std::function<void(bool)> onLeave, Action onChange)
{
    const auto isCedula = [documentType] { return documentType.get() == cedulaDocument; };
    const auto test = [&ui, number, isCedula, onLeave] {
        // Another kind of document passes without checkCedula being called.
        const bool passed = !isCedula() || checkCedula(ui, number.get().text());
        if (onLeave)
            onLeave(passed);
    };
    const Box entry = box(caption, number)
                          .mask([isCedula] { return isCedula() ? cedulaMask : "!"; })
                          .onChange(std::move(onChange))
                          .onLeave(test);
    // Choosing a type sends the focus to the number, whose test on leaving then goes by the new
    // type.
    const Choice type = Choice{documentType}.onChoose(entry.focusing());
    return Row{entry, Row{type.numbered({"Cédula", "Otro"})}};
}

GridColumn fullNameColumn(const QString& heading)
{
    return column(heading, 40, fullName);
}

// With yes "S" and no "N", a typed "S" stores true and "N" false. accepts admits just these two,
// since storedBy would take anything else as false.
GridColumn flagColumn(const QString& heading, const BoolField& flag, const QString& yes, const QString& no)
{
    const auto letter = [flag, yes, no](const Record& record) { return record[flag] ? yes : no; };
    return column(heading, TextField{flag.name, 1, "U"}, letter)
        .editable()
        .colour([flag](const Record& record) { return record[flag] ? QColor{} : colours::faint; })
        .accepts([yes, no](const Record&, const Value& typed) { return typed == yes || typed == no; })
        .storedBy([flag, yes](const Record& record, const Value& typed) { record.set(flag, typed == yes); });
}

} // namespace tavorin
