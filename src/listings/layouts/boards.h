#pragma once

#include "core/layouts/shipped.h"

namespace tavorin {

// The five families of class boards, one layout for each number of subjects from 6 to 18.
void addBoardLayouts(Layouts& layouts);

// "juntapar" and 7 give "juntapar07"; fewer than 6 subjects print on the layout of 6.
QString boardLayout(const QString& family, int subjects);

inline constexpr int fewestBoardSubjects = 6;
inline constexpr int mostBoardSubjects = 18;

class Print;
struct Run;

// A layout of the family printed from the data folder's first class, with as many subjects as it has:
// what the designer and the test of the shipped layouts show.
Print boardSample(Run& run, const QString& family, int subjects);

} // namespace tavorin
