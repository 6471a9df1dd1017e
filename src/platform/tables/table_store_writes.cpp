#include "platform/base/error.h"
#include "platform/tables/field_coding.h"
#include "platform/tables/table_store.h"

#include <QScopeGuard>

#include <cstring>

namespace tavorin {

namespace {

// Of the file, what the commit reads and writes under one lock at most.
constexpr int commitBudget = 1 << 20;

} // namespace

void TableStore::editInFile(int number, FunctionRef<void(char*)> change)
{
    const Run run{number, 1};
    std::exception_ptr refusal;
    file_->write(structure(), run, [&] {
        checkBeforeReading(savedCount_, true);
        std::string fresh(recordLength(), '\0');
        file_->os().read(structure().offsetOf(number), fresh.data(), recordLength());
        takeIn(run, fresh.data(), true);
        std::string changed = fresh;
        try {
            change(changed.data());
        } catch (const Error&) {
            // Nothing was written, so this is no reason to read the file again.
            refusal = std::current_exception();
            return;
        }
        writeDifference(number, fresh, changed);
        takeIn(run, changed.data(), true);
        changes_.add(number);
    });
    if (refusal)
        std::rethrow_exception(refusal);
}

// Only what the edit changes is noted, so that an edit that changes nothing costs nothing.
void TableStore::editGathered(int number, FunctionRef<void(char*)> change)
{
    const std::size_t length = recordLength();
    edited_.assign(bytes(number), length);
    change(edited_.data());
    // What `change` read may have moved the block; it is ours to write into.
    char* place = const_cast<char*>(bytes(number));
    if (std::memcmp(place, edited_.data(), length) == 0)
        return;
    if (batches_ > 0) {
        if (!gathered_)
            gathered_.emplace(structure());
        gathered_->note(number, place, edited_.data());
    }
    std::memcpy(place, edited_.data(), length);
    changes_.add(number);
}

// Only the bytes of the field and those of its flags are copied, whatever the length of the record.
void TableStore::editFieldGathered(int number, const StoredField& field, FunctionRef<void(char*)> change)
{
    char* place = const_cast<char*>(bytes(number));
    // Only its room is needed, which stays from one edit to the next.
    if (std::ssize(edited_) != recordLength())
        edited_.resize(recordLength());
    const auto copy = [&](const char* from, char* to) {
        copyFieldBytes(to + field.offset, from + field.offset, field.width);
        for (const int bit : {field.nullBit, field.shortBit})
            if (bit >= 0)
                to[bit / 8] = from[bit / 8];
    };
    copy(place, edited_.data());
    change(edited_.data());
    const auto sameBit = [&](int bit) {
        return coding::bitAt(place, bit) == coding::bitAt(edited_.data(), bit);
    };
    if (sameFieldBytes(place + field.offset, edited_.data() + field.offset, field.width)
        && sameBit(field.nullBit) && sameBit(field.shortBit))
        return;
    if (batches_ > 0) {
        if (!gathered_)
            gathered_.emplace(structure());
        gathered_->note(number, field, place, edited_.data());
    }
    copy(edited_.data(), place);
    changes_.add(number);
}

void TableStore::writeDifference(int first, QByteArrayView before, QByteArrayView after)
{
    const auto [from, to] = differingBytes(before.data(), after.data(), after.size());
    if (from == after.size())
        return;
    const std::int64_t offset = structure().offsetOf(first) + from;
    try {
        file_->os().write(offset, after.sliced(from, to - from));
    } catch (const Error&) {
        // A write cut short on a full disk or a failing share leaves some records half new. The
        // bytes that were there go back, which asks for no new room on the disk, and the failure is
        // still reported: each record is as it was or as it was meant to be.
        try {
            file_->os().write(offset, before.sliced(from, to - from));
        } catch (const Error&) {
        }
        throw;
    }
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
    const int place = records_.count();
    const Record added = record(held());
    auto undo = qScopeGuard([&] { records_.resize(place - 1); });
    if (fill) {
        drafting_ = true;
        const auto done = qScopeGuard([this] { drafting_ = false; });
        fill(added);
    }
    numberAutomatically(records_.at(place));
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
        readNewRecords(count);
}

// Other programs take whatever lies past the count for records, so the new records first reach the
// file marked deleted, then the count, and only then their own marks: cut short anywhere, every
// reader sees the table as it was or with the new records. A failure puts the end back.
void TableStore::saveAppended(bool synced)
{
    if (file_ && records_.count() > 0) {
        const OsFile& file = file_->os();
        file_->write([&] {
            auto cutBack = qScopeGuard([&] { endFileAt(savedCount_); });
            const std::vector<Run> runs = RecordImage::runs(1, records_.count());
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
            file.write(Structure::changeOffset, Structure::lastChange(held()));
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
    if (!file_) {
        savedCount_ = records_.count();
        return;
    }
    forgetBlocksFrom(savedCount_);
    fingerprints_.resize(held() + 1, 0);
    readAt_.resize(held() + 1, 0);
    for (const Run run : RecordImage::runs(1, records_.count()))
        takeIn({savedCount_ + run.first, run.count}, records_.at(run.first), false);
    savedCount_ = held();
    records_.resize(0);
}

void TableStore::commit(bool synced)
{
    if (batches_ > 1)
        return;
    // After a failure, memory holds what the file holds; after a success there is nothing to drop.
    const auto settle = qScopeGuard([this] { dropUnsaved(); });
    if (gathered_ && file_) {
        const std::vector<int> numbers = gathered_->numbers();
        // The edited records of about a megabyte of the file, written under one short lock: each
        // lock, stamp and look at the count costs a few calls to the system, which that spreads over
        // enough records, and a read of that much takes far less time than another desktop waits.
        const int span =
            RecordImage::blockSize * std::max(1, commitBudget / (RecordImage::blockSize * recordLength()));
        for (auto next = numbers.begin(); next != numbers.end();) {
            const int end = (*next - 1) / span * span + span;
            const auto past = std::find_if(next, numbers.end(), [&](int number) { return number > end; });
            saveEdits({*next, *(past - 1) - *next + 1}, {next, past});
            next = past;
        }
    }
    gathered_.reset();
    saveAppended(true);
    if (file_ && synced)
        file_->os().sync();
}

// The run as the file has it now, with the batch's fields put over those that nobody else changed.
// Only the records that change are written: a batch that changes one record in ten writes a tenth of
// the run.
void TableStore::saveEdits(Run run, const std::vector<int>& numbers)
{
    // Writes that come between this and the lock leave the file with news, which are read in full
    // at the next look-up.
    const bool news = file_->hasNews();
    file_->write(structure(), run, [&] {
        checkBeforeReading(savedCount_, true);
        const std::size_t length = recordLength();
        buffer_.resize(std::max(buffer_.size(), std::size_t(run.count) * length));
        char* records = buffer_.data();
        file_->os().read(structure().offsetOf(run.first), records, std::int64_t{run.count} * length);
        // The records that change, as the file holds them.
        unwritten_.resize(std::max(unwritten_.size(), numbers.size() * length));
        char* before = unwritten_.data();
        std::vector<int> changed;
        for (const int number : numbers) {
            char* record = records + (number - run.first) * length;
            std::memcpy(before, record, length);
            if (gathered_->mergeInto(number, record)) {
                changed.push_back(number);
                before += length;
            }
        }
        writeRecords(run.first, records, {unwritten_.data(), before}, changed);
        for (const int number : numbers) {
            gathered_->forget(number);
            changes_.add(number);
        }
        takeIn(run, records, news, numbers);
    });
}

namespace {

// Of the system's cache of files and of the disk's blocks: a write dirties whole pages.
constexpr std::int64_t pageSize = 4096;
// A write of its own costs the system more than copying two more pages, and the sync takes many small
// writes scattered over the file more slowly than a few longer ones.
constexpr std::int64_t pagesBridged = 2;

} // namespace

// The records `changed`, in ascending order, lie in `records` from the record `first` on, and in
// `before` one after another as the file held them. The bytes that changed are written, those of
// records near one another in one write with the unchanged bytes between, which were read under the
// lock that the write holds; records with more than two unchanged pages between them are written
// apart. A failure puts back what the writes so far held too: the run is as it was, and each record
// as it was or as it was meant to be.
void TableStore::writeRecords(int first, const char* records, QByteArrayView before,
                              std::span<const int> changed)
{
    const std::int64_t length = recordLength();
    const std::int64_t start = structure().offsetOf(first);
    const auto placeOf = [&](std::size_t k) { return (changed[k] - first) * length; };
    struct Piece {
        std::int64_t from; // bytes of the run
        std::int64_t to;
        std::size_t end; // past its last record in `changed`
    };
    std::vector<Piece> pieces;
    for (std::size_t k = 0; k < changed.size(); ++k) {
        const std::int64_t at = placeOf(k);
        const auto [from, to] = differingBytes(before.data() + k * length, records + at, length);
        if (from == length)
            continue;
        if (!pieces.empty()
            && (start + at + from) / pageSize - (start + pieces.back().to - 1) / pageSize <= pagesBridged + 1)
            pieces.back() = {pieces.back().from, at + to, k + 1};
        else
            pieces.push_back({at + from, at + to, k + 1});
    }
    const auto write = [&](const Piece& piece, const char* bytes) {
        file_->os().write(start + piece.from, QByteArrayView{bytes, piece.to - piece.from});
    };
    std::size_t written = 0;
    try {
        for (; written < pieces.size(); ++written)
            write(pieces[written], records + pieces[written].from);
    } catch (const Error&) {
        // A write cut short on a full disk or a failing share leaves some records half new. The
        // bytes that were there go back, which asks for no new room on the disk, and the failure is
        // still reported.
        std::string was;
        std::size_t k = 0;
        for (std::size_t p = 0; p <= written; ++p) {
            const Piece& piece = pieces[p];
            was.assign(records + piece.from, piece.to - piece.from);
            for (; k < piece.end; ++k) {
                const std::int64_t from = std::max(placeOf(k), piece.from);
                const std::int64_t to = std::min(placeOf(k) + length, piece.to);
                if (from < to)
                    std::memcpy(was.data() + (from - piece.from),
                                before.data() + k * length + (from - placeOf(k)), to - from);
            }
            try {
                write(piece, was.data());
            } catch (const Error&) {
            }
        }
        throw;
    }
}

// The record's block is read again from the file, which holds none of the batch's edits yet.
void TableStore::dropEdits(int number)
{
    if (!gathered_ || !gathered_->touches(number))
        return;
    if (file_)
        forgetBlocksFrom(number);
    else
        gathered_->undoIn(number, records_.at(number));
    gathered_->forget(number);
    changes_.add(number);
}

void TableStore::endBatch() noexcept
{
    if (--batches_ == 0)
        dropUnsaved();
}

void TableStore::dropUnsaved() noexcept
{
    if (gathered_) {
        for (const int number : gathered_->numbers()) {
            if (file_)
                forgetBlocksFrom(number);
            else
                gathered_->undoIn(number, records_.at(number));
            changes_.add(number);
        }
        gathered_.reset();
    }
    for (int number = savedCount_ + 1; number <= held(); ++number)
        changes_.add(number);
    records_.resize(file_ ? 0 : savedCount_);
    if (std::exchange(batchHoldsLock_, false))
        unlock();
}

} // namespace tavorin
