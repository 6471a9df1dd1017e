#pragma once

#include "core/rules/run.h"
#include "exchange/rules/supplementary_package.h"

namespace tavorin {

// The ways back of the grade package: a drive or any folder, and a zip received by mail.
void nota_descarga(Run& run);
void nota_descarga_email(Run& run);

// Those of the initial-level package: a drive, and a zip.
void nota_descarga_i(Run& run);
void nota_descarga_imail(Run& run);

// The supletorio or remedial package back from its drive.
void suple_descarga(Run& run, ExamKind exam);

} // namespace tavorin
