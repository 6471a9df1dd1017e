/*
 * Runs the benchmarks on sample schools that are made on first use and kept in `samples` until
 * `main` clears them. Work that writes gets a throwaway copy of the sample in each round, with the
 * clock stopped while the copy is made and checked. The longer `timeOnCopies` first runs the work
 * once untimed, reads the table files it left with `readFileFields`, and passes the shorter one a
 * check that compares each round's files with those. Failures travel as text, where an empty
 * string means success, and end up in `SkipWithError`.
 */
#include "harness.h"

#include "core/rules/indexes.h"
#include "platform/base/temporary_folder.h"
#include "platform/forms/look.h"
#include "support/printed.h"
#include "support/saved_workbook.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace tavorin {

namespace {

// By number of students. Google Benchmark hands a benchmark nothing but its state.
std::map<int, School> samples;

// The offscreen platform warns of every window that it cannot size, which buries the figures.
QtMessageHandler qtMessages = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains("propagateSizeHints"))
        qtMessages(type, context, message);
}

// While the untimed run is made, before the rounds, when there is no clock to stop.
bool untimed = false;

// The lowest byte comes first, so the loop runs from the last byte down: 0x10 0x01 gives 1 * 256 +
// 16 = 272. Without the cast, bytes above 127 would count as negative where `char` is signed.
qsizetype unsignedAt(const QByteArray& bytes, int offset, int length)
{
    qsizetype value = 0;
    for (int byte = length - 1; byte >= 0; --byte)
        value = value * 256 + static_cast<unsigned char>(bytes[offset + byte]);
    return value;
}

// How many records of `after` differ from those of `before`, those that one has and the other lacks
// included.
qsizetype changedRecords(const FileFields& before, const FileFields& after)
{
    // Records are compared by position, so one removed from the middle shifts those after it, and
    // each that differs from the one formerly in its place counts too. With 10 records before, 9
    // after and one of those 9 different, the result is 1 + 1 = 2.
    qsizetype changed = std::abs(after.records - before.records);
    for (qsizetype record = 0; record < std::min(before.records, after.records); ++record)
        changed += before.of(record) != after.of(record) ? 1 : 0;
    return changed;
}

// Where a round's file parts from the untimed run's: the first record and field that differ.
std::string difference(const QString& file, const FileFields& expected, const FileFields& found)
{
    if (found.records != expected.records)
        return QString{"%1 has %2 records, against %3 after the untimed run"}
            .arg(file)
            .arg(found.records)
            .arg(expected.records)
            .toStdString();
    qsizetype record = 0;
    while (record < found.records && found.of(record) == expected.of(record))
        ++record;
    // Every record matched, and the empty text says so.
    if (record == found.records)
        return {};
    // The two records are known to differ here, which is what ends the search for the first
    // differing byte. Both sides must have been read for the same fields, or the offsets would not
    // mean the same in each.
    const QByteArrayView mine = found.of(record), theirs = expected.of(record);
    qsizetype at = 0;
    while (mine[at] == theirs[at])
        ++at;
    // The parts are in rising order of start, so the last one that starts at or before the
    // differing byte holds it. With fields starting at 1 and 11 and a difference at byte 5, the
    // search passes 11 and stops at 1, and the slice is bytes 1 to 10. The mark at 0 guarantees
    // that the search ends.
    std::vector<std::pair<QString, qsizetype>> parts{{"its deletion mark", 0}};
    parts.insert(parts.end(), found.fields.begin(), found.fields.end());
    std::size_t part = parts.size() - 1;
    while (parts[part].second > at)
        --part;
    const qsizetype start = parts[part].second;
    const qsizetype end = part + 1 < parts.size() ? parts[part + 1].second : found.width;
    const QString& name = parts[part].first;
    return QString{"%1: record %2 of %3 holds \"%4\" in %5, against \"%6\" after the untimed run"}
        .arg(file)
        .arg(record + 1)
        .arg(found.records)
        .arg(QString::fromLatin1(mine.sliced(start, end - start)))
        .arg(name)
        .arg(QString::fromLatin1(theirs.sliced(start, end - start)))
        .toStdString();
}

} // namespace

void pauseTiming(benchmark::State& state)
{
    if (!untimed)
        state.PauseTiming();
}

void resumeTiming(benchmark::State& state)
{
    if (!untimed)
        state.ResumeTiming();
}

// Maps the stored fields from the header's descriptors first, then copies the wanted slices of
// each record into one packed array. Any inconsistency gives a result with `failure` set and no
// records, so callers must look at `failure` before the rest.
FileFields readFileFields(const QString& path, const std::vector<const AnyField*>& fields)
{
    const auto failed = [&](const QString& why) { return FileFields{.failure = (path + why).toStdString()}; };
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly))
        return failed(" cannot be read");
    const QByteArray header = file.read(32);
    if (header.size() < 32)
        return failed(" is shorter than a table's header");
    const qsizetype records = unsignedAt(header, 4, 4);
    const int first = static_cast<int>(unsignedAt(header, 8, 2));
    const int length = static_cast<int>(unsignedAt(header, 10, 2));
    // `first` is where the records begin, so the descriptors fill the space between the 32 bytes
    // already read and that point. A smaller value asks for nothing instead of a negative length.
    const QByteArray descriptors = file.read(std::max(first - 32, 0));

    // Each stored field starts where the one before it ends, after the record's deletion mark.
    std::map<QString, std::pair<int, int>> stored;
    int offset = 1;
    for (qsizetype at = 0; at + 32 <= descriptors.size() && descriptors[at] != '\x0D'; at += 32) {
        const char* name = descriptors.constData() + at;
        const int width = static_cast<unsigned char>(descriptors[at + 16]);
        // A name takes up to 11 bytes and ends early at a null. It is kept in lower case because
        // the lookup below lowers the title asked for as well.
        stored[QString::fromLatin1(name, qstrnlen(name, 11)).toLower()] = {offset, width};
        offset += width;
    }
    // Fields of 10 and 5 bytes bring the offset from 1 to 11 and then 16, which must be the record
    // length in the header. Otherwise the slices would be cut in the wrong places.
    if (offset != length)
        return failed(QString{": fields of %1 bytes in records of %2"}.arg(offset).arg(length));
    if (file.size() < first + records * length)
        return failed(QString{" is too short for its %1 records"}.arg(records));

    FileFields read{.records = records};
    // Two sets of offsets are built here: `slices` says where a field lies in the record on disk,
    // `read.fields` where it lies in the packed share. The deletion mark comes first in both,
    // which is why `width` starts at 1. Asking for fields of 10 and 30 bytes gives starts 1 and 11
    // and a width of 41.
    std::vector<std::pair<int, int>> slices{{0, 1}};
    for (const AnyField* field : fields) {
        const auto found = stored.find(field->title().toLower());
        if (found == stored.end())
            return failed(" has no field " + field->title());
        read.fields.emplace_back(field->title(), read.width);
        read.width += found->second.second;
        slices.push_back(found->second);
    }
    read.bytes.reserve(records * read.width);
    file.seek(first);
    // Whole records that fit in a mebibyte, and at least one: 3495 for records of 300 bytes.
    const qsizetype perRead = std::max(1, (1 << 20) / std::max(length, 1));
    for (qsizetype done = 0; done < records; done += perRead) {
        const QByteArray chunk = file.read(std::min(perRead, records - done) * length);
        // A record cut off by a short read is left out, and the size check after the loop then
        // reports it.
        for (qsizetype record = 0; (record + 1) * length <= chunk.size(); ++record)
            for (const auto& [start, width] : slices)
                read.bytes.append(chunk.constData() + record * length + start, width);
    }
    if (read.bytes.size() != records * read.width)
        return failed(" could not be read to its end");
    return read;
}

void atBothSizes(benchmark::internal::Benchmark* benchmark)
{
    // Real time is what counts, so waiting for the disk is part of the result. The argument is the
    // number of students that `sampleSchool` reads from the state.
    benchmark->Arg(3'000)->Arg(30'000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

void atAllSizes(benchmark::internal::Benchmark* benchmark)
{
    atBothSizes(benchmark);
    benchmark->Arg(largeSchool);
}

School& sampleSchool(const benchmark::State& state)
{
    const int students = static_cast<int>(state.range(0));
    // The school is built only when this size is not in the map yet. A `std::map` does not move
    // its elements when others are added, so references handed out earlier stay valid.
    const auto [sample, made] =
        samples.try_emplace(students, SampleSchool{.students = students, .graded = true});
    // With the index files that the program's start-up writes.
    if (made)
        writeMissingIndexes(sample->second.run.folder);
    return sample->second;
}

void timeOnCopies(benchmark::State& state, const std::function<void(School&)>& work,
                  const std::function<void(School&)>& prepare, const Check& check)
{
    const QString sample = sampleSchool(state).path();
    std::optional<School> copy;
    for (auto _ : state) {
        state.PauseTiming();
        // Replacing the value destroys the previous round's copy first, and this too happens while
        // the clock is stopped.
        copy.emplace(sample);
        if (prepare)
            prepare(*copy);
        // On the disk before the clock starts, as a school's files are when a batch begins: a batch
        // that syncs a table must not pay for writing out the copy.
        ::sync();
        state.ResumeTiming();
        work(*copy);
        if (check) {
            state.PauseTiming();
            const std::string failure = check(*copy);
            // The clock must run again before the round ends, because the next one begins by
            // pausing it.
            state.ResumeTiming();
            if (!failure.empty()) {
                state.SkipWithError(failure.c_str());
                // `SkipWithError` does not leave a range-based loop by itself.
                break;
            }
        }
    }
}

std::string printedPages(const QString& pdf, int least)
{
    if (!QFileInfo::exists(pdf))
        return (pdf + " was not printed").toStdString();
    const Printed printed = Printed::fromFile(pdf);
    // Asking for text as well makes a file of blank pages fail.
    if (printed.pages() < least || printed.text().isEmpty())
        return QString{"%1 has %2 pages, and should have at least %3 with text"}
            .arg(pdf)
            .arg(printed.pages())
            .arg(least)
            .toStdString();
    return {};
}

std::string savedRows(const QString& workbook, int least)
{
    if (!QFileInfo::exists(workbook))
        return (workbook + " was not saved").toStdString();
    const int rows = SavedWorkbook{workbook}.lastRow();
    if (rows < least)
        return QString{"%1 has %2 rows, and should have at least %3"}
            .arg(workbook)
            .arg(rows)
            .arg(least)
            .toStdString();
    return {};
}

void timeOnCopies(benchmark::State& state, const std::function<void(School&)>& work,
                  const std::function<void(School&)>& prepare, const std::vector<Written>& written,
                  const Check& check)
{
    const auto path = [](const School& school, const Written& file, bool before) {
        return school.path(before && !file.before.isEmpty() ? file.before : file.file);
    };
    std::vector<FileFields> expected;
    qsizetype changed = 0;
    {
        // The reference copy lives in this block, so it is gone before the rounds start.
        School reference{sampleSchool(state).path()};
        if (prepare)
            prepare(reference);
        // Read after `prepare`, so that its own changes to the tables are not counted as those of
        // the work.
        std::vector<FileFields> before;
        for (const Written& file : written)
            before.push_back(readFileFields(path(reference, file, true), file.fields));
        // The work may call `pauseTiming` and `resumeTiming`, which need a running round. The flag
        // must be down again before the rounds, or their pauses would be ignored and their untimed
        // steps counted.
        untimed = true;
        work(reference);
        untimed = false;
        for (std::size_t at = 0; at < written.size(); ++at) {
            expected.push_back(readFileFields(path(reference, written[at], false), written[at].fields));
            const std::string& failure =
                before[at].failure.empty() ? expected[at].failure : before[at].failure;
            // A file that could not be read is reported with its own reason, not as one with too
            // few changes.
            const qsizetype changes = failure.empty() ? changedRecords(before[at], expected[at]) : 0;
            if (!failure.empty() || changes < written[at].least) {
                const std::string why =
                    !failure.empty() ? failure
                                     : QString{"%1: the untimed run changed %2 records, and should change "
                                               "at least %3"}
                                           .arg(written[at].file)
                                           .arg(changes)
                                           .arg(written[at].least)
                                           .toStdString();
                state.SkipWithError(why.c_str());
                return;
            }
            changed += changes;
        }
    }
    // The first file that differs decides the message, and `check` is asked only when all of them
    // match.
    const auto sameAsUntimed = [&](School& school) -> std::string {
        for (std::size_t at = 0; at < written.size(); ++at) {
            const FileFields found = readFileFields(path(school, written[at], false), written[at].fields);
            std::string failure =
                found.failure.empty() ? difference(written[at].file, expected[at], found) : found.failure;
            if (!failure.empty())
                return failure;
        }
        return check ? check(school) : std::string{};
    };
    timeOnCopies(state, work, prepare, sameAsUntimed);
    // The total over all the files for the one untimed run, not a sum over the rounds.
    state.counters["changed"] = static_cast<double>(changed);
}

} // namespace tavorin

int main(int argc, char** argv)
{
    // No benchmark needs a display, and none may touch the real user's folders.
    const tavorin::TemporaryFolder home;
    // Set before the `QApplication` is made, since it chooses its platform while being
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
        qputenv(variable, home.path().toLocal8Bit());

    tavorin::qtMessages = qInstallMessageHandler(tavorin::dropSizeHintWarnings);
    QApplication application{argc, argv};
    tavorin::applyLook(application);
    // Comes before the benchmark library sees the arguments, as the probe's option is not one of
    // its own.
    if (const auto probed = tavorin::runProbe(argc, argv))
        return *probed;

    // Without a filter of its own, a run leaves the large school out.
    std::vector<char*> arguments{argv, argv + argc};
    // The leading minus makes the filter exclude what matches. Sizes appear in names between
    // slashes, as in `rebuild/100000/real_time`. The string must outlive `arguments`, which holds
    // a pointer into it.
    std::string withoutLarge = "--benchmark_filter=-/" + std::to_string(tavorin::largeSchool) + "/";
    if (std::ranges::none_of(arguments, [](const char* argument) {
            return std::string_view{argument}.starts_with("--benchmark_filter");
        }))
        arguments.push_back(withoutLarge.data());
    // Counted before the closing null is added, as `argc` does not include it. `Initialize` then
    // takes out the options it knows and lowers the count, so what is left is unrecognized.
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The map is static and would otherwise outlive `main`'s locals; cleared here, the schools go
    // while the application and the temporary home still exist.
    tavorin::samples.clear();
}
