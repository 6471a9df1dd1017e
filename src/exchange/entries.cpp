/*
 * Fills the shared entry table with the screens that send and take back packages. Each key is
 * bound to a function that receives the Run and nothing else. Twelve keys point straight at a
 * screen function; the other four go through lambdas that add the exam kind.
 */
#include "exchange/entries.h"

#include "exchange/screens/absence_packages.h"
#include "exchange/screens/behaviour_package.h"
#include "exchange/screens/package_return.h"
#include "exchange/screens/package_sender.h"

namespace tavorin {

void addExchangeEntries(Entries& entries)
{
    entries[Entry::nota_carga] = nota_carga;
    entries[Entry::nota_descarga] = nota_descarga;
    entries[Entry::nota_descarga_email] = nota_descarga_email;
    entries[Entry::nota_carga_ini] = nota_carga_ini;
    entries[Entry::nota_descarga_i] = nota_descarga_i;
    entries[Entry::nota_descarga_imail] = nota_descarga_imail;
    // The same two functions serve both supplementary exams, and the kind is fixed here because an
    // entry is called with the Run alone.
    entries[Entry::suple_carga] = [](Run& run) { suple_carga(run, ExamKind::Supletorio); };
    entries[Entry::suple_descarga] = [](Run& run) { suple_descarga(run, ExamKind::Supletorio); };
    entries[Entry::sendRemedial] = [](Run& run) { suple_carga(run, ExamKind::Remedial); };
    entries[Entry::receiveRemedial] = [](Run& run) { suple_descarga(run, ExamKind::Remedial); };
    entries[Entry::comp_carga] = comp_carga;
    entries[Entry::comp_descarga] = comp_descarga;
    entries[Entry::falta_carga] = falta_carga;
    entries[Entry::falta_carga1] = falta_carga1;
    entries[Entry::falta_descarga] = falta_descarga;
    entries[Entry::falta_descarga_email] = falta_descarga_email;
}

} // namespace tavorin
