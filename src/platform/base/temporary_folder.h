#pragma once

#include "platform/base/error.h"

#include <QDir>
#include <QTemporaryDir>

namespace tavorin {

// A fresh folder that only this user can read. It goes, with all that it holds, when the object does.
class TemporaryFolder {
public:
    TemporaryFolder() : folder_{QDir::tempPath() + "/tavorin-XXXXXX"}
    {
        if (!folder_.isValid())
            throw Error{"No se pudo crear una carpeta temporal en " + QDir::tempPath(),
                        ErrorCode::InputOutput};
    }

    QString path() const { return folder_.path(); }
    QString path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

} // namespace tavorin
