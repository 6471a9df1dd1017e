/*
 * Turns schemas and file names into paths within one folder and opens the tables there through
 * shared stores. The ways of opening meet in the overload that takes a file name, which looks in
 * open_ by cleaned path, so that two tables on one file work on the same TableStore while it
 * lives. Creating a table stages a header for zero records, then goes through the same open.
 */
#include "platform/tables/data_folder.h"

#include "platform/base/os_file.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/tables/table_store.h"

#include <QDir>

namespace tavorin {

namespace {

QString fileNameOf(const Schema& schema)
{
    return QString::fromLatin1(schema.name.data(), std::ssize(schema.name)) + ".dbf";
}

QString withExtension(const QString& fileName)
{
    return QFileInfo{fileName}.suffix().isEmpty() ? fileName + ".dbf" : fileName;
}

// False when the file is there already: create turns that into an error, while openOrCreate
// ignores it and opens what it finds.
bool createUnlessThere(const QString& path, const Fields& fields)
{
    if (files::exists(path))
        return false;
    StagedFile staged{path};
    staged.append(Structure{fields}.header(0));
    return staged.createTarget();
}

} // namespace

DataFolder::DataFolder(const QString& path) : path_{QDir{path}.absolutePath()}
{
    os::removeAbandonedStagedFiles(path_);
}

QString DataFolder::path() const
{
    return path_;
}

QString DataFolder::path(const QString& relative) const
{
    return files::resolve(path_, relative);
}

bool DataFolder::has(const QString& relative) const
{
    return files::exists(path(relative));
}

bool DataFolder::has(const Schema& schema) const
{
    return has(fileNameOf(schema));
}

Table DataFolder::open(const Schema& schema)
{
    return open(fileNameOf(schema));
}

Table DataFolder::open(const QString& fileName)
{
    const QString file = QDir::cleanPath(path(withExtension(fileName)));
    // The map holds weak pointers and keeps no store alive. A first open, one whose store is gone
    // and one after a constructor that threw all find an empty pointer here and make a new store.
    std::shared_ptr<TableStore> store = open_[file].lock();
    if (store)
        store->followPath();
    else
        open_[file] = store = std::make_shared<TableStore>(file);
    return store->table();
}

Table DataFolder::openOrCreate(const Schema& schema)
{
    createUnlessThere(path(fileNameOf(schema)), schema.fields());
    return open(schema);
}

Table DataFolder::create(const QString& fileName, const Fields& fields)
{
    const QString file = path(withExtension(fileName));
    if (!createUnlessThere(file, fields))
        throw Error{QString{"El archivo %1 ya existe."}.arg(file), ErrorCode::InputOutput};
    return open(fileName);
}

std::optional<Table> DataFolder::tryOpen(const Schema& schema)
{
    try {
        return open(schema);
    } catch (const Error& error) {
        // A busy file alone becomes an empty result; errors with another code pass on to the
        // caller.
        if (error.code() != ErrorCode::FileBusy)
            throw;
        return std::nullopt;
    }
}

View DataFolder::select(const Schema& schema, Condition where, Order order)
{
    return View{open(schema), std::move(where), std::move(order)};
}

} // namespace tavorin
