#include "platform/reports/designer/designer.h"

#include "platform/base/error.h"

namespace tavorin {

void modi_repo(Ui&, const QString& path, const QString&, const ReportData&)
{
    throw Error{"No se puede abrir el diseñador para " + path};
}

} // namespace tavorin
