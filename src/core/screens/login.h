#pragma once

#include "core/rules/run.h"

namespace tavorin {

struct Login {
    QString cla_aux;        // blank to give up
    QString dir_aux = "C:"; // the scratch drive
};

// The user may also change the run's print date here.
Login f_clave(Run& run);

} // namespace tavorin
