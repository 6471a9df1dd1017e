#include "platform/tables/table_store.h"

#include "platform/base/error.h"
#include "platform/tables/field_coding.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <bit>
#include <cstring>

namespace tavorin {

namespace {

// What a desktop keeps of each table, whatever its size: a pass over a table needs a window on it,
// not the table.
constexpr std::int64_t cacheBudget = 32 << 20;
// About a page: a look-up of one record reads little more than the system would.
constexpr std::int64_t blockBudget = 4 << 10;
// A pass in stored order reads up to so many blocks at a time, and may skip up to so many. Each read
// takes its turn on the file, which costs a few calls to the system: about a megabyte makes that cost
// small beside the copy, and stays far below what the cache holds.
constexpr int mostAhead = 256;
constexpr int mostSkipped = 8;

// A block is a whole part of a run, so that writing a run never splits one.
int recordsPerBlock(int recordLength)
{
    int records = RecordImage::blockSize;
    while (records > 1 && std::int64_t{records} * recordLength > blockBudget)
        records /= 2;
    return records;
}

// What a record's fingerprint is before it is worked out.
constexpr std::uint64_t notRead = 0;
constexpr std::uint64_t readOnly = 1; // read without news, and not worked out since

// Never one of those two. Four lanes take a word each in turn, each step in a way that can be
// undone, and then one chain takes the lanes: two records that differ in one word do not share a
// fingerprint.
std::uint64_t fingerprintOf(const char* record, int length)
{
    constexpr std::uint64_t odd = 0xBF58476D1CE4E5B9u;
    const auto take = [](std::uint64_t& lane, std::uint64_t word) {
        lane = (lane ^ word) * odd;
        lane ^= lane >> 29;
    };
    std::uint64_t lanes[4] = {0x9E3779B97F4A7C15u, 0xC2B2AE3D27D4EB4Fu, 0x165667B19E3779F9u,
                              0x27D4EB2F165667C5u};
    int at = 0;
    for (std::uint64_t words[4]; at + 32 <= length; at += 32) {
        std::memcpy(words, record + at, 32);
        for (int i = 0; i < 4; ++i)
            take(lanes[i], words[i]);
    }
    std::uint64_t fingerprint = std::uint64_t(length);
    for (std::uint64_t word; at + 8 <= length; at += 8) {
        std::memcpy(&word, record + at, 8);
        take(fingerprint, word);
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, record + at, length - at);
    take(fingerprint, rest);
    for (const std::uint64_t lane : lanes)
        take(fingerprint, lane);
    return fingerprint <= readOnly ? readOnly + 1 : fingerprint;
}

} // namespace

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
    if (number >= 1 && number <= held()) {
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

const FieldMap& TableStore::mapFrom(const TableStore& source, const Fields& fields)
{
    const auto same = [&](const ChosenMap& chosen) {
        return chosen.source == source.sharedStructure()
               && std::ranges::equal(chosen.keys, fields, {}, {}, &AnyField::key);
    };
    if (const auto found = std::ranges::find_if(chosenMaps_, same); found != chosenMaps_.end())
        return found->map;
    std::vector<std::uint64_t> keys;
    for (const AnyField& field : fields) {
        this->field(field);
        source.field(field);
        keys.push_back(field.key);
    }
    constexpr std::size_t kept = 4;
    if (chosenMaps_.size() == kept)
        chosenMaps_.pop_back();
    return chosenMaps_
        .emplace_front(source.sharedStructure(), std::move(keys),
                       FieldMap{source.structure(), structure(), fields})
        .map;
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

// For a file: its structure and its count, and nothing read yet.
void TableStore::adopt(SharedStructure structure, int count)
{
    if (structures_.empty() || structure != structures_.back())
        structures_.push_back(std::move(structure));
    records_ = RecordImage{recordLength()};
    savedCount_ = count;
    blockRecords_ = recordsPerBlock(recordLength());
    blockShift_ = std::countr_zero(static_cast<unsigned>(blockRecords_));
    cache_ = BlockCache{std::int64_t{blockRecords_} * recordLength(), cacheBudget};
    lastRead_ = -2;
    fingerprints_.assign(count + 1, 0);
    readAt_.assign(count + 1, newsTaken_);
    lazyNews_ = false;
    gathered_.reset();
    lastMap_.reset();
    chosenMaps_.clear();
    ++generation_;
}

void TableStore::adopt(SharedStructure structure, RecordImage records)
{
    adopt(std::move(structure), 0);
    records_ = std::move(records);
    savedCount_ = records_.count();
}

TableStore::Records TableStore::records(const Condition& where)
{
    refresh(Certainty::Full);
    return [this, where](const std::function<void(const char*)>& take) {
        scan([&](const Record& record) {
            if (where(record))
                take(bytes(record.number()));
            return true;
        });
    };
}

void TableStore::replace(SharedStructure structure, const Records& records)
{
    replace(std::move(structure), records, {}, {});
}

bool TableStore::replace(SharedStructure structure, const Records& records,
                         const std::function<bool()>& unchanged, const std::function<void()>& beforeReplacing)
{
    if (batches_ > 0 || drafting_ || (file_ && exclusives_ == 0))
        throw Error{QString{"La tabla %1 debe abrirse en modo exclusivo."}.arg(name_)};
    if (file_) {
        const auto [count, replaced] = file_->replace(*structure, records, unchanged, beforeReplacing);
        adopt(std::move(structure), count);
        return replaced;
    }
    RecordImage image{structure->recordLength()};
    records([&](const char* record) { image.append(record); });
    adopt(std::move(structure), std::move(image));
    return true;
}

void TableStore::load()
{
    mustLoad_ = true;
    file_->readWhole([this] {
        const OsFile& file = file_->os();
        const std::int64_t size = file.stamp().size;
        const QByteArray header = Structure::headerOf(file);
        auto structure = std::make_shared<const Structure>(header, file.path());
        const int count = structure->recordCountIn(header, size, file.path());
        adopt(std::move(structure), count);
    });
    mustLoad_ = false;
}

// A record that is not in the file yet, or whose block is not held.
const char* TableStore::bytesApart(int number) const
{
    if (!file_ || number > savedCount_)
        return unsaved(number);
    return readBlock(blockOf(number)) + std::int64_t{placeInBlock(number)} * recordLength();
}

// Reads a block that is not held, or whose records were read before news came, and the blocks after
// it when the reads go in stored order, and tells the views of what changed in them since they were
// last read. The file's bytes go straight into the places of the blocks. While news are taken record
// by record, the records looked at are those of a few rows, not a pass: each block is read alone.
const char* TableStore::readBlock(std::int64_t block) const
{
    if (!mustLoad_ && file_->mayBeSettled())
        settleDoubt();
    // A pass that skips a few blocks still goes onwards: it reads them too, in the same step.
    const bool onward = !lazyNews_ && lastRead_ >= 0 && block > lastRead_ && block - lastRead_ <= mostSkipped;
    ahead_ = onward ? std::min(2 * ahead_, mostAhead) : 1;
    const std::int64_t blocks = (savedCount_ + blockRecords_ - 1) / blockRecords_;
    std::int64_t start = block;
    for (std::int64_t skipped = block - 1; onward && skipped > lastRead_ && !cache_.holds(skipped); --skipped)
        start = skipped;
    std::int64_t last = block;
    while (last + 1 < blocks && last + 1 - start < ahead_ && !cache_.holds(last + 1))
        ++last;
    const int first = static_cast<int>(start * blockRecords_ + 1);
    const Run run{first, static_cast<int>(std::min<std::int64_t>((last + 1) * blockRecords_, savedCount_))
                             - first + 1};

    // A pass in stored order over a table that the cache cannot hold would only push out one block
    // for another: it takes the places of those that it has left behind, and the rest stay. Fewer
    // blocks than the cache has places are taken at once, so none pushes out another of the same read.
    const bool passesOver = ahead_ > 1 && blocks * cache_.blockBytes() > cacheBudget;
    reading_.clear();
    for (std::int64_t taken = start; taken <= last; ++taken) {
        if (passesOver)
            cache_.drop(taken - 2 * mostAhead);
        const int records =
            std::min<int>(blockRecords_, run.first + run.count - 1 - int(taken * blockRecords_));
        reading_.push_back({cache_.take(taken), std::size_t(records) * recordLength()});
    }
    // What could not be read is not held.
    auto forget = qScopeGuard([&] {
        for (std::int64_t taken = start; taken <= last; ++taken)
            cache_.drop(taken);
    });
    bool news = true;
    file_->readPart([&] {
        news = lazyNews_ || file_->hasNews();
        if (news || mustLoad_)
            checkBeforeReading(run.first + run.count - 1, true);
        file_->os().read(structure().offsetOf(run.first), reading_);
    });
    forget.dismiss();
    lastRead_ = last;

    for (std::int64_t taken = start; taken <= last; ++taken) {
        const std::span<char> place = reading_[taken - start];
        const Run read{int(taken * blockRecords_ + 1), int(place.size() / recordLength())};
        noteRead(read, place.data(), news);
        for (int i = 0; gathered_ && i < read.count; ++i)
            gathered_->applyTo(read.first + i, place.data() + std::int64_t{i} * recordLength());
    }
    return cache_.find(block);
}

// Records may be read apart only from the table that we know. A file without news is that table.
void TableStore::checkBeforeReading(int last, bool evenWithoutNews) const
{
    if (!mustLoad_ && ((!evenWithoutNews && !file_->hasNews()) || countInFile() >= last))
        return;
    mustLoad_ = true;
    refuseChangedTable();
}

// What a read of a run tells the views. While the file has no news, what was read before is what it
// holds, apart from what we wrote ourselves, and nothing else needs checking; a record read for the
// first time is not worked out until news come, so a pass that only reads costs no more than its
// reads. Then a record without a fingerprint counts as changed: the views look at it again and find
// what they had.
void TableStore::noteRead(Run run, const char* fresh, bool news) const
{
    for (int number = run.first; number < run.first + run.count; ++number) {
        readAt_[number] = newsTaken_;
        if (news)
            noteFresh(number, fresh + std::int64_t{number - run.first} * recordLength());
        else if (fingerprints_[number] == notRead)
            fingerprints_[number] = readOnly;
    }
}

void TableStore::noteFresh(int number, const char* record) const
{
    const std::uint64_t fingerprint = fingerprintOf(record, recordLength());
    const std::uint64_t before = std::exchange(fingerprints_[number], fingerprint);
    if (before != notRead && before != fingerprint)
        changes_.add(number);
}

// Fresh bytes of a run, as the file has them: the views hear of each record that changed, and the
// blocks held take them, under the batch's own edits. A held block has what the views saw, so there
// a record changed where the bytes differ; elsewhere its fingerprint tells. The records that we wrote
// ourselves, `written` in ascending order, take their fingerprints anew.
void TableStore::takeIn(Run run, const char* fresh, bool news, std::span<const int> written) const
{
    const int length = recordLength();
    auto ours = written.begin();
    for (int number = run.first; number < run.first + run.count;) {
        const std::int64_t block = blockOf(number);
        const int inBlock = placeInBlock(number);
        const int taken = std::min(blockRecords_ - inBlock, run.first + run.count - number);
        const char* from = fresh + std::int64_t{number - run.first} * length;
        char* held = cache_.find(block);
        char* into = held ? held + std::int64_t{inBlock} * length : nullptr;
        for (int i = 0; i < taken; ++i) {
            const int each = number + i;
            const char* record = from + std::int64_t{i} * length;
            while (ours != written.end() && *ours < each)
                ++ours;
            if (ours != written.end() && *ours == each) {
                fingerprints_[each] = fingerprintOf(record, length);
            } else if (news && !held) {
                noteFresh(each, record);
            } else if (news && into != from
                       && std::memcmp(into + std::int64_t{i} * length, record, length) != 0) {
                fingerprints_[each] = fingerprintOf(record, length);
                changes_.add(each);
            }
        }
        if (held) {
            if (into != from)
                std::memcpy(into, from, std::int64_t{taken} * length);
            std::fill_n(readAt_.begin() + number, taken, newsTaken_);
            for (int i = 0; gathered_ && i < taken; ++i)
                gathered_->applyTo(number + i, into + std::int64_t{i} * length);
        }
        number += taken;
    }
}

// The tick of the file's clock in which we last read or wrote it is over, and the stamp has not moved:
// only what was read within that tick may be stale, and what is read from now on is what the file
// holds while its stamp stays. A pass that goes on past the tick so reads each record once, not once
// more with a fingerprint. The records that were read are taken in as a fresh read of the whole file
// would take them; a record read without a fingerprint counts as changed without being read again,
// and one never read is none of the views' business.
void TableStore::settleDoubt() const
{
    file_->settle([this] {
        checkBeforeReading(savedCount_, true);
        // Each record is read again when it is looked at, and the next usual refresh reads them all.
        if (lazyNews_) {
            ++newsTaken_;
            return;
        }
        for (const Run run : RecordImage::runs(1, savedCount_)) {
            bool needsBytes = false;
            for (std::int64_t block = blockOf(run.first);
                 !needsBytes && block <= blockOf(run.first + run.count - 1); ++block)
                needsBytes = cache_.holds(block);
            for (int number = run.first; !needsBytes && number < run.first + run.count; ++number)
                needsBytes = fingerprints_[number] > readOnly;
            if (needsBytes) {
                forEachRun(run.first, run.first + run.count - 1,
                           [this](Run read, const char* fresh) { takeIn(read, fresh, true); });
                continue;
            }
            for (int number = run.first; number < run.first + run.count; ++number)
                if (fingerprints_[number] == readOnly)
                    changes_.add(number);
        }
    });
}

void TableStore::forEachRun(int first, int last, const std::function<void(Run run, char* bytes)>& visit) const
{
    for (const Run run : RecordImage::runs(first, last)) {
        const std::size_t size = std::size_t(run.count) * recordLength();
        buffer_.resize(std::max(buffer_.size(), size));
        file_->os().read(structure().offsetOf(run.first), buffer_.data(), std::int64_t(size));
        visit(run, buffer_.data());
    }
}

void TableStore::refresh(Certainty certainty)
{
    if (file_ && batches_ == 0 && !drafting_
        && (mustLoad_ || lazyNews_ || file_->hasNews()
            || (certainty == Certainty::Full && file_->isInDoubt())))
        readAgain();
}

void TableStore::refreshLazily()
{
    if (!file_ || batches_ > 0 || drafting_ || !(mustLoad_ || file_->hasNews()))
        return;
    if (mustLoad_ || !file_->os().isStillAtPath()) {
        readAgain();
        return;
    }
    file_->readWhole([this] {
        const int count = countInFile();
        mustLoad_ = count < savedCount_;
        if (mustLoad_)
            return;
        readNewRecords(count);
        lazyNews_ = true;
        ++newsTaken_;
    });
    if (mustLoad_)
        load();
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
            forEachRun(1, savedCount_, [this](Run run, const char* fresh) { takeIn(run, fresh, true); });
            readNewRecords(count);
            lazyNews_ = false;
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

// Those that others appended. They are read when they are asked for.
void TableStore::readNewRecords(int countInFile)
{
    if (records_.count() != 0 || countInFile <= savedCount_)
        return;
    forgetBlocksFrom(savedCount_);
    fingerprints_.resize(countInFile + 1, 0);
    readAt_.resize(countInFile + 1, 0);
    for (int number = savedCount_ + 1; number <= countInFile; ++number)
        changes_.add(number);
    savedCount_ = countInFile;
}

// The block of this record, and those after it, may hold fewer records than the file now has.
void TableStore::forgetBlocksFrom(int number) const
{
    if (number >= 1)
        cache_.drop(blockOf(number));
}

void TableStore::reload(int number)
{
    if (file_ && number <= savedCount_) {
        file_->readPart([&] {
            checkBeforeReading(savedCount_, true);
            forEachRun(number, number, [this](Run run, const char* fresh) { takeIn(run, fresh, true); });
        });
    }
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
    if (mustLoad_ || lazyNews_ || file_->hasNews() || countInFile() != savedCount_)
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
