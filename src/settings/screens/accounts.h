#pragma once

namespace tavorin {

struct Run;

// The holder of the master account keeps every account, and any other user only his own.
void keepAccounts(Run& run);

} // namespace tavorin
