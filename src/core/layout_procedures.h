#pragma once

namespace tavorin {

struct Run;
class Scope;

// Lets a layout call the shared procedures; the run must outlive the scope. Their texts come trimmed.
// Those of a course or a student read the current row's `curso` or `num_mat` unless they are given
// one, and so does `nivel_aux` when the screen sets no value of that name.
void addProcedures(Scope& scope, const Run& run);

} // namespace tavorin
