#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

// The five families of class boards, one layout for each number of subjects from 6 to 18.
void addBoardLayouts(Layouts& layouts);

// "juntapar" and 7 give "juntapar07"; fewer than 6 subjects print on the layout of 6.
QString boardLayout(const QString& family, int subjects);

inline constexpr int fewestBoardSubjects = 6;
inline constexpr int mostBoardSubjects = 18;

} // namespace tavorin
