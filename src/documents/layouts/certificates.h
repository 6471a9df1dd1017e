#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

// Promotion certificates, grade sheets, annual registers, behaviour certificates and absence lists.
void addYearEndLayouts(Layouts& layouts);

void addEnrolmentCertificateLayouts(Layouts& layouts);
void addInitialCertificateLayouts(Layouts& layouts);

} // namespace tavorin
