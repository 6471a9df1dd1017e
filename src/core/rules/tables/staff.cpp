/*
 * Lists the columns of the administrative staff, the teachers and their subjects. A teacher's list
 * has the staff's personal columns, with `cod_pro` in place of `cedula`, and ends with the two
 * classes he may tutor.
 */
#include "core/rules/tables/staff.h"

namespace tavorin {

Fields admin::fields()
{
    return {cedula,  nombres, telefono,  celular, fec_nac, fec_ing,   titulo, direcc,
            dir_num, direcc1, provincia, ciudad,  canton,  parroquia, email,  cargo};
}

Fields profesor::fields()
{
    return {cod_pro, nombres, titulo,    direcc,   dir_num, direcc1,   telefono, celular,
            fec_nac, fec_ing, provincia, ciudad,   canton,  parroquia, email,    cargo,
            cod_ext, curso,   paral,     cod_ext1, curso1,  paral1};
}

Fields pro_mat::fields()
{
    return {cod_pro, nom_pro, cod_mat, nom_mat, curso, descrip, paral, grupo, cod_ext};
}

} // namespace tavorin
