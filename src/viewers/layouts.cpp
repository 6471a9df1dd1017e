#include "viewers/layouts.h"

namespace tavorin {

void addViewerLayouts(Layouts& layouts)
{
    static_cast<void>(layouts);
}

} // namespace tavorin
