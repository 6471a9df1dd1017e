/*
 * Ties seven Entry keys to the enrolment functions of the same names; assignment by key replaces
 * what the caller's table held for them and leaves its other entries alone.
 */
#include "enrolment/entries.h"

#include "enrolment/screens/automatic_enrolment.h"
#include "enrolment/screens/campus_transfer.h"
#include "enrolment/screens/conditions_and_groups.h"
#include "enrolment/screens/dealing.h"
#include "enrolment/screens/enrolment.h"
#include "enrolment/screens/folio_renumbering.h"

namespace tavorin {

void addEnrolmentEntries(Entries& entries)
{
    entries[Entry::f_am_cre] = f_am_cre;
    entries[Entry::matri_auto] = matri_auto;
    entries[Entry::condicional] = condicional;
    entries[Entry::grupos] = grupos;
    entries[Entry::ext_pase] = ext_pase;
    entries[Entry::f_sorteo_p] = f_sorteo_p;
    entries[Entry::alu_folio] = alu_folio;
}

} // namespace tavorin
