#pragma once

#include "core/rules/run.h"

// Mails to the support address, from the institution's account.
namespace tavorin {

void email(Run& run);        // with a copy of the data
void email_imp(Run& run);    // with the report layouts
void email_ardemo(Run& run); // a message alone

} // namespace tavorin
