#pragma once

#include "core/rules/grade.h"

namespace tavorin {

struct NumberStyle {
    QString currency;    // "dolares/dolar", or one word for both; a feminine word makes the number agree
    bool joined = false; // "treintiuno" for "treinta y uno"
    int decimals = 2;    // any other count is 3
};

// In lower case and without accents: "siete coma cero cinco". A whole number ends with a blank.
QString NtoL(Decimal number, const NumberStyle& style = {});
QString NtoL(Grade grade);

QString pntol(std::int64_t whole); // nothing for 0

} // namespace tavorin
