#include "app/layouts.h"
#include "core/screens/documents.h"
#include "core/screens/layout_editor.h"
#include "support/printed.h"
#include "support/school.h"
#include "support/screen.h"

namespace tavorin {
namespace {

// A layout of a family is printed as its screens print it, and may read no name that its family does
// not give. One without is shown as the designer shows it, with the names it lacks taken as blanks.
ReportData dataFor(Run& run, const QString& name, const ShippedLayout& shipped, const Layout& layout)
{
    if (shipped.from.family != Family::List || shipped.from.rows)
        return sampleDocument(run, name, shipped.from).data();
    return sampleFor(run, layout);
}

TEST(ShippedLayouts, EachCanBePreviewedWithoutItsScreen)
{
    School school{{.students = 20, .graded = true}};
    for (const auto& [name, shipped] : allLayouts()) {
        SCOPED_TRACE(name.toStdString());
        const Layout layout = shipped();
        try {
            const Document preview = compose(layout, dataFor(school.run, name, shipped, layout), name);
            EXPECT_FALSE(preview.pages.front().empty());
            if (!galleryPath({}).isEmpty())
                Printed{preview};
        } catch (const Error& error) {
            ADD_FAILURE() << error.message().toStdString();
        }
    }
}

} // namespace
} // namespace tavorin
