#pragma once

namespace tavorin {

struct Run;

void reconstruir2(Run& run);    // replaces a text in every surname or name
void importar_consej(Run& run); // takes in the counselling workbook

} // namespace tavorin
