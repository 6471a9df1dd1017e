#include "exchange/entries.h"

#include "exchange/screens/absence_packages.h"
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
    entries[Entry::falta_carga] = falta_carga;
    entries[Entry::falta_carga1] = falta_carga1;
    entries[Entry::falta_descarga] = falta_descarga;
    entries[Entry::falta_descarga_email] = falta_descarga_email;
}

} // namespace tavorin
