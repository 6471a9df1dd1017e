#pragma once

#include "core/rules/run.h"

namespace tavorin {

void mater_ver(Run& run);
void mater_cambia(Run& run); // changes the code of a subject
void espec_ver(Run& run);

// Shows the rows whose subject code begins so; or all of them, after saying that there are none.
void filterBySubjectCode(Ui& ui, View& list, const QString& beginning);

} // namespace tavorin
