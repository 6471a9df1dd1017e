#pragma once

#include "platform/tables/view.h"

namespace tavorin {

// Changes the rows of a view in one batch, which is on the disk when this returns.
inline void changeEach(const View& rows, const std::function<void(const Record&)>& change)
{
    WriteBatch batch{rows.table()};
    for (const Record record : rows)
        change(record);
    batch.commit();
}

} // namespace tavorin
