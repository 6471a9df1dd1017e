/*
 * Lists the columns of the parents' table, beginning with the identity number.
 */
#include "core/rules/tables/parents.h"

namespace tavorin {

Fields personas::fields()
{
    return {cedula,    apellidos, naciona, direccion, telefono, profesion,
            ocupacion, nivel_e,   lug_tra, tel_tra,   email};
}

} // namespace tavorin
