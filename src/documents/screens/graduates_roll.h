#pragma once

#include "core/rules/run.h"

namespace tavorin {

class Print;

// The roll for this desktop alone, while the editor is open. Nothing, after saying so, while
// another desktop has it.
struct HeldRoll {
    Table table;
    Exclusive held;
};
std::optional<HeldRoll> takeRoll(Run& run);

struct RollEditing {
    Order order;
    QString n_g_es;                 // the specialty that the roll prints
    const View* students = nullptr; // those whom "Grabar" may reach; every student when none
};

void editRoll(Run& run, HeldRoll& roll, const RollEditing& editing);

// The roll made anew from the last course, in the order of names, as the records screen prints it.
Print rollSample(Run& run, const QString& layout);

} // namespace tavorin
