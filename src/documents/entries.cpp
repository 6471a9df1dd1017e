/*
 * Puts the screens for documents into the table of entries, each function under the identifier
 * that bears its name. Assigning replaces what an identifier held before, so of two assignments to
 * the same one the later wins.
 */
#include "documents/entries.h"

#include "documents/screens/certificates.h"
#include "documents/screens/earlier_averages.h"
#include "documents/screens/graduation.h"
#include "documents/screens/report_cards.h"
#include "documents/screens/year_end.h"

namespace tavorin {

void addDocumentEntries(Entries& entries)
{
    entries[Entry::f_libreta] = f_libreta;
    entries[Entry::f_libreta_i] = f_libreta_i;
    entries[Entry::certificado] = certificado;
    entries[Entry::cer_mat] = cer_mat;
    entries[Entry::cert_ini] = cert_ini;
    entries[Entry::f_p_an2] = f_p_an2;
    entries[Entry::lis_fin_pd] = lis_fin_pd;
    entries[Entry::actas] = actas;
    entries[Entry::acta_nom] = acta_nom;
    entries[Entry::sexto_aptos] = sexto_aptos;
}

} // namespace tavorin
