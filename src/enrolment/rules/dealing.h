#pragma once

#include "platform/tables/view.h"

#include <QMap>

// The dealing of parallels. Nothing in it is random: the list's order spreads the girls, the boys and
// the repeaters over the parallels.
namespace tavorin {

struct DealingOrder {
    bool bySex = false;
    bool byTimes = false;
    bool byName = false;
};

// The texts that the user may amend before the list is built from them.
QString orderText(const DealingOrder& order);
QString filterText(const QString& cod_ext, const QString& curso, const QString& espec);

// Keeps the list's rows and their order as they are now, whatever is written to them afterwards.
void freeze(View& list);

using ParallelCounts = QMap<QString, int>; // by letter

// Gives the letters, of which there must be one at least, to the students in turn.
ParallelCounts dealParallels(const View& students, const QStringList& letters);

} // namespace tavorin
