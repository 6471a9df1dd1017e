#pragma once

#include "platform/tables/table.h"

namespace tavorin {

struct Specialty {
    const char* letter;
    const char* description;
};

inline constexpr std::array<Specialty, 2> standardSpecialties{
    {{"A", "BACHILLERATO EN CIENCIAS"}, {"B", "TÉCNICO EN CONTABILIDAD"}}};

// Appends the usual subjects of I1 to D3, in code order, to a table with the fields of G_MATER.
void appendStandardCurriculum(const Table& subjects);

} // namespace tavorin
