#pragma once

#include "platform/reports/layout.h"

// The vocabulary in which the shipped layouts are written; templates.h shows how.
namespace tavorin::paper {

// One deep colour and its tints: they cost little ink, and survive a photocopier.
inline constexpr QColor teal{0x14, 0x55, 0x5a};
inline constexpr QColor ruling{0x9f, 0xbc, 0xbe};
inline constexpr QColor tint{0xe2, 0xee, 0xee};
inline constexpr QColor faintTint{0xf2, 0xf7, 0xf7};
inline constexpr QColor grey{0x55, 0x62, 0x64};
inline constexpr QColor ink{0x16, 0x1c, 0x1d};

inline constexpr double cellPadding = 1.2;

// What a block inherits from those around it. Every height follows the size of the type.
struct Look {
    double size = 8.5;
    bool serif = false;
    bool decimalComma = false;

    double lineHeight(double scale = 1) const { return size * scale * 0.41 + 0.7; }
    double rowHeight() const { return lineHeight() + size * 0.1; }
};

} // namespace tavorin::paper
