#include "app/layouts.h"
#include "core/screens/documents.h"
#include "core/screens/layout_editor.h"
#include "platform/reports/assumed_names.h"
#include "support/printed.h"
#include "support/school.h"
#include "support/screen.h"

namespace tavorin {
namespace {

bool hasFamily(const ShippedLayout& shipped)
{
    return shipped.from.family != Family::List || shipped.from.rows;
}

// A layout of a family is printed as its screens print it. One without is shown as the designer shows
// it, with the names it lacks taken as blanks.
ReportData dataFor(Run& run, const QString& name, const ShippedLayout& shipped, const Layout& layout)
{
    return hasFamily(shipped) ? sampleDocument(run, name, shipped.from).data() : sampleFor(run, layout);
}

// What a layout of a family reads and nothing declares, and where it writes a number of the regulation.
QStringList faultsOf(const Layout& layout, ReportData data)
{
    QStringList faults;
    assumeNamesOf(layout, data);
    for (const auto& [key, name] : data.scope.names())
        if (name.group == "Valores de su pantalla")
            faults << "undeclared " + name.name;
    for (const QString& comparison : numbersOfTheRegulation(layout))
        faults << "literal " + comparison;
    return faults;
}

class ShippedLayouts : public testing::Test, public School {
protected:
    ShippedLayouts() : School{{.students = 20, .graded = true}} {}
};

TEST_F(ShippedLayouts, EachIsPrintedThroughItsFamilyAndReadsOnlyWhatItDeclares)
{
    for (const auto& [name, shipped] : allLayouts()) {
        SCOPED_TRACE(name.toStdString());
        const Layout layout = shipped();
        try {
            const ReportData data = dataFor(run, name, shipped, layout);
            if (hasFamily(shipped))
                EXPECT_EQ(faultsOf(layout, data).join(", "), "");
            else
                EXPECT_EQ(numbersOfTheRegulation(layout).join(", "), "");
            const Document preview = compose(layout, data, name);
            EXPECT_FALSE(preview.pages.front().empty());
            if (!galleryPath({}).isEmpty())
                Printed{preview};
        } catch (const Error& error) {
            ADD_FAILURE() << error.message().toStdString();
        }
    }
}

// A misspelt name, a screen's value that the family lacks, and the pass mark written as a number.
TEST_F(ShippedLayouts, AWrongLayoutIsRefused)
{
    const auto faults = [&](const QString& text, const QString& printWhen = {}) {
        Layout layout;
        layout.detail.items.push_back(LayoutItem{.text = text, .printWhen = printWhen});
        return faultsOf(layout,
                        sampleDocument(run, "libreta11a", {Family::StudentDocument, tables::G_MATES}).data());
    };
    EXPECT_EQ(
        faults("{apellid} {pro_guia} {est.nombres} {situacion()}", "pro_def < nota_aprob and n_fila > 7"),
        QStringList{});
    EXPECT_EQ(faults("{apelid} {pro_gia}"), (QStringList{"undeclared apelid", "undeclared pro_gia"}));
    EXPECT_EQ(faults("{iif(pro_def >= 7, 'Aprobada', '')}", "7.00 > est.aprov or pro_not<7"),
              (QStringList{"literal pro_def >= 7", "literal pro_not<7", "literal 7.00 > est.aprov"}));
    EXPECT_EQ(faults("{pro_def * 7}", "pro_def > 0 and f_tot < 7"), QStringList{});
}

// Opened from the menu without its screen, a card shows in the designer what its family gives it: the
// tutor of the school's first class, where a blank would otherwise stand.
TEST_F(ShippedLayouts, TheDesignerShowsALayoutOfAFamilyWithWhatItsFamilyGives)
{
    addLayouts(run, {"libreta11a"});
    const Record first =
        View{run.open(tables::G_ESTNO), estno::matri == Enrolment::Enrolled, {estno::curso, estno::paral}}
            .current();
    const QString tutor = run.open(tables::G_PROFESOR)
                              .first(profesor::curso == first[estno::curso]
                                     && profesor::paral == first[estno::paral])[profesor::nombres];
    ASSERT_FALSE(tutor.isEmpty());
    user.expectChooser(path("imp/libreta11a.json"));
    user.expectForm("modi_repo", [&](Screen& designer) {
        const Printed sample = expectPreview(user, "libreta11a");
        designer.click("Vista previa");
        EXPECT_TRUE(sample.shows({tutor}));
    });
    choose("LISTADOS", "Editor de Reportes");
}

} // namespace
} // namespace tavorin
