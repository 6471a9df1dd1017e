#pragma once

#include "platform/reports/designer/design.h"

#include <QIcon>

namespace tavorin {

// The designer's buttons are drawn, so that they are sharp on any screen and need no files.
QIcon pictogram(LayoutItem::Kind kind);
QIcon pictogram(Alignment alignment);
QIcon undoPictogram(bool mirrored);

} // namespace tavorin
