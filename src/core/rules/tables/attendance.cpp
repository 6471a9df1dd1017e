/*
 * Gives the column lists of the absence and late-arrival tables, as functions that their schemas
 * refer to.
 */
#include "core/rules/tables/attendance.h"

namespace tavorin {

Fields faltas::fields()
{
    return {cod_mat, nom_mat, num_mat, parcial, fech, fecha, apellid, nombres, curso, espec, paral, inj, jus};
}

Fields atrasos::fields()
{
    return {num_mat, parcial, fech, fecha, apellid, nombres, curso, espec, paral, atraso};
}

} // namespace tavorin
