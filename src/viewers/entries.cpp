#include "viewers/entries.h"

#include "viewers/screens/grade_browsers.h"
#include "viewers/screens/history_viewer.h"
#include "viewers/screens/student_browser.h"

namespace tavorin {

void addViewerEntries(Entries& entries)
{
    entries[Entry::f_lis_gen] = f_lis_gen;
    entries[Entry::notas_ver] = notas_ver;
    entries[Entry::notas_ver_i] = notas_ver_i;
    entries[Entry::notas_ver_pa] = notas_ver_pa;
}

} // namespace tavorin
