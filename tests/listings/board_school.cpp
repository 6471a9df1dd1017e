#include "listings/board_school.h"

#include "support/screen.h"

#include <QFile>

namespace tavorin {

SavedWorkbook BoardSchool::lastWorkbook(const QString& galleryName) const
{
    EXPECT_FALSE(user.opened.isEmpty());
    const QString path = user.opened.last();
    if (const QString kept = galleryPath(galleryName + ".xlsx"); !kept.isEmpty()) {
        QFile::remove(kept);
        QFile::copy(path, kept);
    }
    return SavedWorkbook{path};
}

} // namespace tavorin
