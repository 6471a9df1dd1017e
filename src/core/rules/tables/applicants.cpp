#include "core/rules/tables/applicants.h"

namespace tavorin {

Fields inscrip::fields()
{
    return {num_ins, cedula,    apellid,  nombres, sexo,      fec_nac, lug_nac,   provinc,  naciona,
            plantel, tel_est,   ema_e,    curso,   paral,     pago,    fec_eva,   nota,     matri,
            hno,     num_hno,   s_n,      n_padre, ced_pad,   nac_pad, pro_pad,   telefo_p, nivel_p,
            ema_p,   lug_t_p,   estado_p, n_madre, ced_mad,   nac_mad, pro_mad,   telefo_m, nivel_m,
            ema_m,   lug_t_m,   estado_m, direcc1, direcc2,   ciudad,  parroquia, telefo1,  telefo3,
            represe, ced_repre, tel_rep,  email,   parentesco};
}

} // namespace tavorin
