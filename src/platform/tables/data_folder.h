#pragma once

#include "platform/tables/view.h"

#include <map>

namespace tavorin {

// One desktop's access to a folder of tables. Its tables see each other's writes at once; two
// DataFolders on one path behave as two desktops do, locks included.
class DataFolder {
public:
    explicit DataFolder(const QString& path);
    DataFolder(const DataFolder&) = delete;

    QString path() const;
    QString path(const QString& relative) const; // with "\" or "/", without regard to case
    bool has(const QString& relative) const;
    bool has(const Schema& schema) const;

    // A table that is missing, damaged or held by another desktop is an Error with that code.
    Table open(const Schema& schema);
    Table open(const QString& fileName);

    Table openOrCreate(const Schema& schema);
    Table create(const QString& fileName, const Fields& fields); // never over an existing file

    // Nothing while another desktop holds the table exclusively.
    std::optional<Table> tryOpen(const Schema& schema);

    View select(const Schema& schema, Condition where = {}, Order order = {});

private:
    QString path_;
    std::map<QString, std::weak_ptr<TableStore>> open_;
};

} // namespace tavorin
