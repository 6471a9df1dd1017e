#include "core/rules/tables/all.h"

namespace tavorin {

std::vector<Schema> tables::all()
{
    std::vector<Schema> schemas{G_ESTNO,     G_MATES,   G_INICIAL, G_MATER,  G_ESPEC,  G_PROFESOR,
                                G_PRO_MAT,   G_ADMIN,   G_SECRE,   G_SECRE1, G_EXTEN,  G_ETNIA,
                                G_PROVINCIA, G_INSCRIP, G_PADRES,  G_FALTAS, G_ATRASO, G_DOBE};
    for (const Period period : partialsAndExams)
        schemas.push_back(history(period));
    return schemas;
}

} // namespace tavorin
