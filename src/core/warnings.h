#pragma once

#include <QString>

namespace tavorin {

struct Run;
class Ui;

// What leaving an identity-number box does: tells the user when the number is neither blank nor
// right, and then answers false. The box keeps what was typed.
bool checkCedula(Ui& ui, const QString& number);

// Tells the user when the printer of the run is off line.
void impresora(const Run& run);

} // namespace tavorin
