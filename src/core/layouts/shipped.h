#pragma once

#include "platform/reports/layout.h"
#include "platform/tables/field.h"

#include <functional>
#include <map>
#include <optional>

namespace tavorin {

// The families of documents of core/screens/documents.h. A plain list reads its rows' fields and what
// every layout reads, and nothing else.
enum class Family {
    List,
    ClassSheet,
    StudentDocument,
    Certificate,
    Board,
    CouncilBoard,
    ClassList,
    Graduation
};

class Print;
struct Run;

// What a shipped layout is printed from: its family, and the table of its rows.
struct PrintedFrom {
    Family family = Family::List;
    std::optional<Schema> rows; // a list without one is shown with the table that suits it best
    QString courses;            // of a document of some levels alone, the beginning of their codes: "I"
    bool wholeSchool = false;   // of a count of the school, whose sample is every row, not one class
    // Of a layout whose rows or values its screen makes, such as a class board or a promotion
    // certificate: the layout printed as that screen prints it, from the data folder's first class.
    std::function<Print(Run& run, const QString& layout)> sample = {};

    bool given() const { return family != Family::List || rows || sample; }
};

struct ShippedLayout {
    ShippedLayout() = default;
    template <std::invocable Build>
    requires std::convertible_to<std::invoke_result_t<Build>, Layout> ShippedLayout(Build build,
                                                                                    PrintedFrom from = {})
        : build{std::move(build)}, from{std::move(from)}
    {}

    Layout operator()() const { return build(); }

    std::function<Layout()> build;
    PrintedFrom from;
};

// The layouts that come with the program, by name. Every area adds its own in its layouts.cpp, with
// the family and the table that print it, which the test of the shipped layouts asks of each:
//
//     layouts["alumnos"] = {alumnos, {Family::List, tables::G_ESTNO}};
//     layouts["nota11"] = {[] { return partialSheet(...); }, {Family::ClassSheet, tables::G_MATES}};
using Layouts = std::map<QString, ShippedLayout>;

// Registers the layouts that `add` registers, each printed from `from`.
void addAs(Layouts& layouts, const PrintedFrom& from, const std::function<void(Layouts&)>& add);

QString layoutFile(const QString& name); // within the data folder, as shown: "imp/alumnos.json" here

// A layout that is already there is never written over: the school may have edited it.
void writeMissingLayouts(const QString& dataFolder, const Layouts& layouts);

} // namespace tavorin
