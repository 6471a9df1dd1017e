/*
 * Round-trips a layout through its JSON form and then feeds the reader broken JSON. One test
 * compares a filled layout with what comes back after writing and reading. The other two work on
 * refusals: first that a LayoutError is thrown, then that its Spanish message leads the user to
 * the band, group or item at fault.
 */
#include "platform/reports/layout_file.h"

#include <gtest/gtest.h>

namespace tavorin {
namespace {

TEST(LayoutFile, KeepsEverySetting)
{
    // The values are chosen to be told apart, such as 1.25 and 4.5 in the rectangle, so a setting
    // that is dropped or swapped on the way shows up in the comparison.
    const LayoutItem item{LayoutItem::Kind::Field,
                          {1.25, 2, 30, 4.5},
                          "año",
                          "a > 0",
                          {2, true, true, true},
                          {"Liberation Serif", 11.5, true, true, Qt::blue},
                          "a < 7",
                          Qt::green,
                          LayoutItem::Align::Justify,
                          LayoutItem::VerticalAlign::Bottom,
                          true,
                          1,
                          1.5,
                          true,
                          Qt::yellow,
                          Qt::gray,
                          0.5};
    // Pairs the filled item with an empty one, so that defaults must survive the trip as well.
    const Band band{12, "b", {item, {}}};
    const Layout layout{{Paper::Legal, true, {1, 2, 3, 4}, 2, 5, "Secretaría"},
                        band,
                        band,
                        {{"num_mat", true, true, true, 148.5, band, band}, {}},
                        band,
                        band,
                        band};

    EXPECT_TRUE(layoutFromJson(layoutToJson(layout)) == layout);
    // A default layout is written as its version alone. simplified() folds the line breaks and
    // indentation, so the check doesn't depend on them.
    EXPECT_EQ(layoutToJson({}).simplified(), R"({ "version": 1 })");
}

TEST(LayoutFile, RefusesWhatIsDamaged)
{
    // Several entries are well-formed JSON with values that can't be used: 1e30 is a valid number
    // but no height, and margins of 200 on both sides add up to 400, wider than the page.
    for (const char* json :
         {"", "[]", R"({"version": 1, "detail": {)", R"({"name": "other"})", R"({"version": 2})",
          R"({"version": 1, "page": {"paper": "A9"}})", R"({"version": 1, "page": {"columns": 0}})",
          R"({"version": 1, "page": {"margins": [200, 0, 200, 0]}})",
          R"({"version": 1, "detail": {"height": 1e30}})",
          R"({"version": 1, "detail": {"items": [{"rect": [1, 2]}]}})",
          R"({"version": 1, "detail": {"items": [{"format": {"decimals": 99}}]}})"})
        EXPECT_THROW(layoutFromJson(json), LayoutError) << json;
}

TEST(LayoutFile, TellsWhereTheDamageLies)
{
    // Items and groups are counted from 1 in the messages. An item that has a text is named by it,
    // as «{nota}», and one without is named by its number, as "elemento 1". The last JSON is 25
    // characters long, so its reported position is the very end, where the value is missing.
    const std::vector<std::pair<const char*, QString>> cases{
        {R"({"version": 1, "detail": {"items": [{"text": "x"}, {"text": "{nota}", "rect": [1, 2]}]}})",
         R"(Banda Detalle, elemento «{nota}»: El valor de "rect" no es válido.)"},
        {R"({"version": 1, "groups": [{}, {"footer": {"items": [{"align": "middle"}]}}]})",
         R"(Banda Pie de grupo 2, elemento 1: El valor de "align" no es válido.)"},
        {R"({"version": 1, "groups": [{"newPage": "yes"}]})",
         R"(Grupo 1: El valor de "newPage" no es válido.)"},
        {R"({"version": 1, "title": {"items": [{}, {"text": "Sr.", "style": {"size": 0}}]}})",
         R"(Banda Título, elemento «Sr.»: El valor de "size" no es válido.)"},
        {R"({"version": 1, "page": {"margins": [200, 0, 200, 0]}})",
         R"(Página: El valor de "margins" no es válido.)"},
        {R"({"version": 1, "detail": )",
         "El archivo está dañado o no es un formato de impresión (carácter 25)."},
    };
    for (const auto& [json, expected] : cases) {
        try {
            layoutFromJson(json);
            // Reached only when nothing was thrown; without it, JSON that is wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << json;
        } catch (const LayoutError& error) {
            EXPECT_EQ(error.message(), expected);
        }
    }
}

} // namespace
} // namespace tavorin
