#include "platform/tables/table_store.h"

#include "platform/base/error.h"
#include "platform/tables/field_coding.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <cstring>

namespace tavorin {

TableStore::TableStore(const QString& path)
    : name_{QFileInfo{path}.completeBaseName()}, file_{std::in_place, path}
{
    load();
}

TableStore::TableStore(const QString& name, SharedStructure structure, RecordImage records) : name_{name}
{
    adopt(std::move(structure), std::move(records));
}

Record TableStore::record(int number)
{
    Record record;
    if (number >= 1 && number <= records_.count()) {
        record.store_ = shared_from_this();
        record.number_ = number;
        record.generation_ = generation_;
    }
    return record;
}

const FieldMap& TableStore::mapFrom(const TableStore& source)
{
    if (!lastMap_ || lastMap_->first != source.sharedStructure())
        lastMap_.emplace(source.sharedStructure(), FieldMap{source.structure(), structure()});
    return lastMap_->second;
}

void TableStore::refuseUnknown(const AnyField& field) const
{
    throw Error{QString{"La tabla %1 no tiene el campo %2."}.arg(name_, field.title()),
                ErrorCode::UnknownField};
}

void TableStore::refuseChangedTable() const
{
    throw Error{QString{"Otro programa cambió la tabla %1."}.arg(name_), ErrorCode::FileBusy};
}

void TableStore::adopt(SharedStructure structure, RecordImage records)
{
    if (structures_.empty() || structure != structures_.back())
        structures_.push_back(std::move(structure));
    records_ = std::move(records);
    savedCount_ = records_.count();
    lastMap_.reset();
    ++generation_;
}

void TableStore::replace(SharedStructure structure, RecordImage records)
{
    if (batches_ > 0 || drafting_ || (file_ && exclusives_ == 0))
        throw Error{QString{"La tabla %1 debe abrirse en modo exclusivo."}.arg(name_)};
    if (file_)
        file_->replace(*structure, records);
    adopt(std::move(structure), std::move(records));
}

void TableStore::load()
{
    mustLoad_ = true;
    file_->readWhole([this] {
        const OsFile& file = file_->os();
        const std::int64_t size = file.stamp().size;
        const int length = Structure::headerLengthIn(file.read(0, Structure::fixedLength), file.path());
        const QByteArray header = file.read(0, length);
        auto structure = std::make_shared<const Structure>(header, file.path());

        RecordImage records{structure->recordLength()};
        records.resize(structure->recordCountIn(header, size, file.path()));
        for (const Run run : RecordImage::runs(1, records.count()))
            file.read(structure->offsetOf(run.first), records.at(run.first), records.bytes(run).size());
        adopt(std::move(structure), std::move(records));
    });
    mustLoad_ = false;
}

void TableStore::refresh(Certainty certainty)
{
    if (file_ && batches_ == 0 && !drafting_
        && (mustLoad_ || file_->hasNews() || (certainty == Certainty::Full && file_->isInDoubt())))
        readAgain();
}

void TableStore::followPath()
{
    if (!file_->os().isStillAtPath())
        file_->forgetStamp();
    refresh();
}

void TableStore::readAgain()
{
    if (!file_->os().isStillAtPath()) {
        file_->reopen();
        mustLoad_ = true;
    }
    if (!mustLoad_) {
        file_->readWhole([this] {
            const int count = countInFile();
            mustLoad_ = count < savedCount_;
            if (mustLoad_)
                return;
            for (const Run run : RecordImage::runs(1, savedCount_))
                takeIn(run);
            readNewRecords(count);
        });
    }
    if (mustLoad_ && batches_ > 0)
        refuseChangedTable();
    if (mustLoad_)
        load();
}

// It is -1 when another program has written a different table over ours.
int TableStore::countInFile() const
{
    const OsFile& file = file_->os();
    const QByteArray header = file.read(0, Structure::fixedLength);
    return structure().agreesWith(header) ? structure().recordCountIn(header, file.stamp().size, file.path())
                                          : -1;
}

void TableStore::readNewRecords(int countInFile)
{
    if (records_.count() != savedCount_)
        return;
    const auto dropUnread = qScopeGuard([this] { records_.resize(savedCount_); });
    for (const Run run : RecordImage::runs(savedCount_ + 1, countInFile)) {
        records_.resize(savedCount_ + run.count);
        file_->os().read(structure().offsetOf(run.first), records_.at(run.first), records_.bytes(run).size());
        for (int number = run.first; number < run.first + run.count; ++number)
            changes_.add(number);
        markAppendedSaved();
    }
}

void TableStore::reload(int number)
{
    if (file_ && number <= savedCount_)
        file_->readPart([&] { takeInAlone({number, 1}); });
}

// Some records can be read without the rest only while the file is still the table that we know.
void TableStore::takeInAlone(Run run)
{
    if (mustLoad_ || countInFile() < savedCount_)
        refuseChangedTable();
    takeIn(run);
}

void TableStore::takeIn(Run run)
{
    const int length = structure().recordLength();
    const std::size_t size = records_.bytes(run).size();
    buffer_.resize(std::max(buffer_.size(), size));
    file_->os().read(structure().offsetOf(run.first), buffer_.data(), std::ssize(records_.bytes(run)));
    if (std::memcmp(buffer_.data(), records_.saved(run.first), size) == 0)
        return;
    for (int i = 0; i < run.count; ++i) {
        const char* theirs = buffer_.data() + i * length;
        if (std::memcmp(theirs, records_.saved(run.first + i), length) != 0)
            merge(run.first + i, theirs);
    }
}

// Takes what another desktop changed in a record, and keeps our gathered edits of its other fields.
void TableStore::merge(int number, const char* theirs)
{
    char* ours = records_.at(number);
    char* saved = records_.saved(number);
    if (ours != saved) {
        if (*theirs != *saved)
            *ours = *theirs;
        for (const StoredField& field : structure().storedFields()) {
            if (!field.isNullFlags() && coding::differs(field, theirs, saved))
                FieldMap::copyField(field, theirs, field, ours, name_);
        }
    }
    std::memcpy(saved, theirs, structure().recordLength());
    changes_.add(number);
}

void TableStore::lockHeader()
{
    if (locks_ == 0 && file_)
        file_->lockHeader();
    ++locks_;
}

void TableStore::lock()
{
    lockHeader();
    if (locks_ > 1 || !file_)
        return;
    auto undo = qScopeGuard([this] { unlock(); });
    if (mustLoad_ || file_->hasNews() || countInFile() != savedCount_)
        readAgain();
    undo.dismiss();
}

void TableStore::unlock() noexcept
{
    if (--locks_ == 0 && file_)
        file_->unlockHeader();
}

bool TableStore::tryExclusive()
{
    if (exclusives_ == 0 && file_ && !file_->tryExclusive())
        return false;
    ++exclusives_;
    auto undo = qScopeGuard([this] { endExclusive(); });
    refresh();
    undo.dismiss();
    return true;
}

void TableStore::endExclusive() noexcept
{
    if (--exclusives_ == 0 && file_)
        file_->share();
}

} // namespace tavorin
