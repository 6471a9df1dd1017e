/*
 * Gives the two tables their column lists; a schema holds the function and calls for the list
 * later.
 */
#include "core/rules/tables/subjects.h"

namespace tavorin {

Fields espec::fields()
{
    return {simbolo, descrip, detalle, cod_ext};
}

Fields mater::fields()
{
    return {cod_mat, nom_mat, curso,     descrip, area,  orden,  horas,  h_falta,
            cuan,    nume,    promocion, subg,    pr_su, n_parc, n_subp, n_subp2};
}

} // namespace tavorin
