#include "app/layouts.h"
#include "core/screens/layout_editor.h"
#include "support/printed.h"
#include "support/school.h"
#include "support/screen.h"

namespace tavorin {
namespace {

TEST(ShippedLayouts, EachCanBePreviewedWithoutItsScreen)
{
    School school{{.students = 20, .graded = true}};
    for (const auto& [name, build] : allLayouts()) {
        SCOPED_TRACE(name.toStdString());
        const Layout layout = build();
        try {
            const Document preview = compose(layout, sampleFor(school.run, layout), name);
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
