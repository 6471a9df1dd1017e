/*
 * Lists the columns of the campus, ethnic group and province tables, the last two having one
 * column each.
 */
#include "core/rules/tables/reference_lists.h"

namespace tavorin {

Fields extensiones::fields()
{
    return {cod_ext, nom_ext, provincia, canton, parroquia, caserio, amie};
}

Fields etnias::fields()
{
    return {etnia};
}

Fields provincias::fields()
{
    return {provincia};
}

} // namespace tavorin
