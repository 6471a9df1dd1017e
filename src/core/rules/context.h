#pragma once

#include <QString>

namespace tavorin {

// The class of the user's last work, which passes from screen to screen. A screen takes a copy of the
// run's, works on it, and hands back on purpose what the user chose:
//
//     Context chosen = run.context;
//     ...
//     run.context = chosen;
struct Context {
    QString cu_aux;  // the course
    QString pa_aux;  // the parallel
    QString doc_aux; // the teacher of the subject last chosen for grade entry, for the printed sheets

    bool operator==(const Context&) const = default;
};

} // namespace tavorin
