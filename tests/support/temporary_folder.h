#pragma once

#include <QDir>
#include <QTemporaryDir>

namespace tavorin {

// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    QString path() const { return folder_.path(); }
    QString operator/(const QString& name) const { return folder_.filePath(name); }

    // Hidden ones included, to show that nothing was left behind.
    QStringList names() const
    {
        return QDir{path()}.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir folder_;
};

} // namespace tavorin
