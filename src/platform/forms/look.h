#pragma once

#include <QApplication>
#include <QColor>

namespace tavorin {

namespace colours {
inline constexpr QColor accent{0x14, 0x55, 0x5a};
inline constexpr QColor ink{0x1d, 0x27, 0x29};
inline constexpr QColor faint{0x8a, 0x95, 0x97};
inline constexpr QColor red{0xc6, 0x1a, 0x1a};
inline constexpr QColor grey{0xe4, 0xe7, 0xe7};
inline constexpr QColor tint{180, 225, 225};
inline constexpr QColor currentRow{0xfd, 0xf0, 0xcf};
inline constexpr QColor setApart{210, 210, 210}; // a row that the list shows but its work passes by
} // namespace colours

// The program's one look, and Spanish in Qt's own dialogs and dates whatever the desktop's locale.
void applyLook(QApplication& application);

namespace detail {
// Qt reads the desktop's locale once, as the application is made, and its file chooser writes dates
// by that locale, not by ours: so it is told of ours first.
struct DatesInSpanish {
    DatesInSpanish();
};
} // namespace detail

// The application of every program and of the tests, in the look above.
class Application : private detail::DatesInSpanish, public QApplication {
public:
    Application(int& argc, char** argv);
};

} // namespace tavorin
