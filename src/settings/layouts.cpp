#include "settings/layouts.h"

namespace tavorin {

void addSettingsLayouts(Layouts&) {}

} // namespace tavorin
