#include "grades/entry/entries.h"

#include "core/rules/run.h"
#include "core/rules/tables/subjects.h"
#include "grades/entry/screens/class_grids.h"
#include "grades/entry/screens/initial_grids.h"
#include "grades/entry/screens/student_behaviour.h"
#include "grades/entry/screens/student_grids.h"
#include "grades/entry/screens/supplementary_exams.h"

namespace tavorin {

namespace {

// The class launcher serves subjects of three partials, as the first subject of the catalogue tells.
void notaAfterPartialsTest(Run& run)
{
    if (run.select(tables::G_MATER, {}, {mater::cod_mat}).at(0)[mater::n_parc] != 3)
        return run.ui.stop("Chequear Nro de parciales en materias!!!", 2s);
    nota(run);
}

} // namespace

void addGradeEntryEntries(Entries& entries)
{
    entries[Entry::nota] = notaAfterPartialsTest;
    entries[Entry::nota_al] = nota_al;
    entries[Entry::nota_prom] = nota_prom;

    // The initial levels, behaviour by student and the supplementary exams.
    entries[Entry::nota_i] = nota_i;
    entries[Entry::comp] = comp;
    entries[Entry::recupera] = recupera;
    entries[Entry::suple] = suple;
    entries[Entry::remedi] = remedi;
    entries[Entry::gracia] = gracia;
}

} // namespace tavorin
