#include "core/rules/period.h"

#include <QStringList>

namespace tavorin {

QString periodOrdinal(int number)
{
    return QStringList{"1er.", "2do.", "3er."}.at(number - 1);
}

} // namespace tavorin
