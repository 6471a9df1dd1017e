#pragma once

#include <QString>

namespace tavorin {

class Print;
class View;
struct Run;

void f_inscrip(Run& run);

// A list of applicants, headed by the word for the payment state that filters them.
Print applicantList(Run& run, const QString& layout, const QString& payment, const View& applicants);

} // namespace tavorin
