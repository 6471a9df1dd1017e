#include "listings/entries.h"

#include "core/rules/run.h"
#include "listings/screens/averages.h"
#include "listings/screens/boards.h"
#include "listings/screens/class_lists.h"
#include "listings/screens/makeup_lists.h"
#include "listings/screens/subject_grades.h"
#include "listings/student_data_entries.h"

namespace tavorin {
namespace {

// The board entries take in the settings that another desktop saved before they open the board.
Handler afterRestoring(void (*screen)(Run&))
{
    return [screen](Run& run) {
        run.restoreSettings();
        screen(run);
    };
}

} // namespace

void addListingEntries(Entries& entries)
{
    // Class lists and class boards.
    entries[Entry::listados] = listados;
    entries[Entry::lis_mat] = lis_mat;
    entries[Entry::lis_nota_mat] = lis_nota_mat;
    entries[Entry::f_lis_rend_p] = afterRestoring(f_lis_rend_p);
    entries[Entry::f_lis_rend_q] = afterRestoring(f_lis_rend_q);
    entries[Entry::f_lis_rend] = afterRestoring(f_lis_rend);
    entries[Entry::f_lis_comp] = afterRestoring(f_lis_comp);
    entries[Entry::lis_promedios] = lis_promedios;
    entries[Entry::f_lis_mayor] = afterRestoring(f_lis_mayor);
    entries[Entry::lis_suple] = lis_suple;
    entries[Entry::lis_gracia] = lis_gracia;

    // Statistics, queries, cards and the spreadsheets of student data.
    addStudentDataEntries(entries);
}

} // namespace tavorin
