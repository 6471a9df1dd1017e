#include "platform/base/error.h"
#include "platform/tables/table_store.h"

#include <QScopeGuard>

#include <cstring>

namespace tavorin {

void TableStore::editInFile(int number, const std::function<void(char*)>& change)
{
    const Run run{number, 1};
    std::exception_ptr refusal;
    file_->write(structure(), run, [&] {
        takeInAlone(run);
        QByteArray changed = records_.bytes(run).toByteArray();
        try {
            change(changed.data());
        } catch (const Error&) {
            // Nothing was written, so this is no reason to read the file again.
            refusal = std::current_exception();
            return;
        }
        writeDifference(number, records_.bytes(run), changed);
        std::memcpy(records_.at(number), changed.constData(), changed.size());
        changes_.add(number);
    });
    if (refusal)
        std::rethrow_exception(refusal);
}

void TableStore::writeDifference(int first, QByteArrayView before, QByteArrayView after)
{
    const auto start = std::mismatch(after.begin(), after.end(), before.begin()).first;
    if (start == after.end())
        return;
    const auto end = std::mismatch(after.rbegin(), after.rend(), before.rbegin()).first.base();
    file_->os().write(structure().offsetOf(first) + (start - after.begin()), {start, end});
}

Record TableStore::append(const std::function<void(const Record&)>& fill)
{
    if (drafting_)
        throw Error{QString{"Ya se está añadiendo un registro a la tabla %1."}.arg(name_)};
    const bool gathered = batches_ > 0 && (locks_ > 0 || exclusives_ > 0 || !file_);
    if (gathered && !batchHoldsLock_) {
        // Until they are in the file, nobody else may take the numbers of the gathered records.
        lock();
        batchHoldsLock_ = true;
    }
    lockHeader();
    const auto release = qScopeGuard([this] { unlock(); });
    if (file_ && !gathered)
        findEndOfFile();

    records_.append(structure().blankRecord().data());
    const Record added = record(records_.count());
    auto undo = qScopeGuard([&] { records_.resize(added.number() - 1); });
    if (fill) {
        drafting_ = true;
        const auto done = qScopeGuard([this] { drafting_ = false; });
        fill(added);
    }
    numberAutomatically(records_.at(added.number()));
    if (!gathered)
        saveAppended(false);
    undo.dismiss();
    changes_.add(added.number());
    return added;
}

// An append needs the records that others appended, but need not wait for the whole table.
void TableStore::findEndOfFile()
{
    if (file_->hasNews() && !file_->os().isStillAtPath())
        readAgain();
    const int count = countInFile();
    if (mustLoad_ || count < savedCount_)
        readAgain();
    else if (count > savedCount_)
        file_->readPart([&] { readNewRecords(count); });
}

// Other programs take whatever lies past the count for records, so the new records first reach the
// file marked deleted, then the count, and only then their own marks: cut short anywhere, every
// reader sees the table as it was or with the new records. A failure puts the end back.
void TableStore::saveAppended(bool synced)
{
    if (file_ && records_.count() > savedCount_) {
        const OsFile& file = file_->os();
        file_->write([&] {
            auto cutBack = qScopeGuard([&] { endFileAt(savedCount_); });
            const std::vector<Run> runs = RecordImage::runs(savedCount_ + 1, records_.count());
            std::vector<QByteArray> hidden;
            std::vector<QByteArrayView> pieces;
            for (const Run run : runs) {
                QByteArray& copy = hidden.emplace_back(records_.bytes(run).toByteArray());
                for (qsizetype mark = 0; mark < copy.size(); mark += structure().recordLength())
                    copy[mark] = deletedMark;
                pieces.push_back(copy);
            }
            pieces.push_back(endOfFileMark);
            const std::int64_t start = structure().offsetOf(savedCount_ + 1);
            file.write(start, pieces);
            if (synced)
                file.sync();
            file.write(Structure::changeOffset, Structure::lastChange(records_.count()));
            pieces.clear();
            for (const Run run : runs)
                pieces.push_back(records_.bytes(run));
            file.write(start, pieces);
            cutBack.dismiss();
        });
    }
    markAppendedSaved();
}

void TableStore::endFileAt(int count) noexcept
{
    try {
        const OsFile& file = file_->os();
        file.write(Structure::changeOffset, Structure::lastChange(count));
        file.write(structure().offsetOf(count + 1), endOfFileMark);
        file.truncate(structure().offsetOf(count + 1) + endOfFileMark.size());
    } catch (const Error&) {
        // What could not be undone holds records marked deleted, which every reader leaves aside.
    }
}

void TableStore::markAppendedSaved()
{
    for (const Run run : RecordImage::runs(savedCount_ + 1, records_.count())) {
        if (records_.hasUnsaved(run.first))
            std::memcpy(records_.saved(run.first), records_.at(run.first), records_.bytes(run).size());
    }
    savedCount_ = records_.count();
}

void TableStore::commit()
{
    if (batches_ > 1)
        return;
    // After a failure, memory holds what the file holds; after a success there is nothing to drop.
    const auto settle = qScopeGuard([this] { dropUnsaved(); });
    for (const Run run : RecordImage::runs(1, savedCount_)) {
        if (records_.hasUnsaved(run.first))
            saveEdits(run);
    }
    saveAppended(true);
    if (file_)
        file_->os().sync();
}

void TableStore::saveEdits(Run run)
{
    const QByteArrayView saved{records_.saved(run.first), records_.bytes(run).size()};
    if (file_ && std::memcmp(saved.data(), records_.at(run.first), saved.size()) != 0) {
        file_->write(structure(), run, [&] {
            takeInAlone(run);
            writeDifference(run.first, saved, records_.bytes(run));
        });
    }
    records_.dropSaved(run.first);
}

void TableStore::endBatch() noexcept
{
    if (--batches_ == 0)
        dropUnsaved();
}

void TableStore::dropUnsaved() noexcept
{
    for (const Run run : RecordImage::runs(1, savedCount_)) {
        if (!records_.hasUnsaved(run.first))
            continue;
        std::memcpy(records_.at(run.first), records_.saved(run.first), records_.bytes(run).size());
        records_.dropSaved(run.first);
        for (int number = run.first; number < run.first + run.count; ++number)
            changes_.add(number);
    }
    for (int number = savedCount_ + 1; number <= records_.count(); ++number)
        changes_.add(number);
    records_.resize(savedCount_);
    if (std::exchange(batchHoldsLock_, false))
        unlock();
}

} // namespace tavorin
