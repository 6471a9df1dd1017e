#pragma once

#include <QString>

namespace tavorin {

// The built-in manual, as HTML: the school year in the order of the work.
QString guideToTheYear();

} // namespace tavorin
