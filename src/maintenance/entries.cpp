/*
 * Connects the maintenance entries, such as backups, year closing, rebuilding and mails, with the
 * functions of the same names. They are stored here and not called, so registering them opens no
 * screen and touches no data.
 */
#include "maintenance/entries.h"

#include "maintenance/screens/backups.h"
#include "maintenance/screens/closing.h"
#include "maintenance/screens/photos.h"
#include "maintenance/screens/rebuild.h"
#include "maintenance/screens/support_mails.h"
#include "maintenance/screens/table_maintenance.h"

namespace tavorin {

void addMaintenanceEntries(Entries& entries)
{
    entries[Entry::f_respaldos] = f_respaldos;
    entries[Entry::cierre] = cierre;
    entries[Entry::f_packza] = f_packza;
    entries[Entry::reconstruir] = reconstruir;
    entries[Entry::copia_foto] = copia_foto;
    entries[Entry::acceso] = acceso;
    entries[Entry::email] = email;
    entries[Entry::email_imp] = email_imp;
    entries[Entry::email_ardemo] = email_ardemo;
}

} // namespace tavorin
