/*
 * Repeats an operation on files and cuts it short at its first step, then at its second, and so on
 * until it gets through, checking the files after each trial. tryEachStep holds that loop, and
 * cutAtEachStep and killAtEachStep supply the ways to cut, by an exception or by the death of a
 * child process. expectEachRecordBeforeOrAfter builds on any of them: it learns the right bytes
 * from an uncut run and then compares each record of the table with them.
 */
#include "support/failures.h"

#include "platform/base/files.h"
#include "platform/base/os_file.h"
#include "support/processes.h"

#include <csignal>

namespace tavorin {

namespace {

void tryEachStep(const Trial& trial, const std::function<bool(int step)>& completesDespite)
{
    bool completed = false;
    // A failure ends the loop, since an operation that keeps failing would never complete. A
    // failure from earlier in the same test counts too, and then no trial runs at all.
    for (int step = 1; !completed && !testing::Test::HasFailure(); ++step) {
        SCOPED_TRACE("cut short at step " + std::to_string(step));
        if (trial.prepare)
            trial.prepare();
        completed = completesDespite(step);
        // Completing at step 1 means that not even one step was there to cut, so the trial would
        // have proved nothing.
        EXPECT_FALSE(completed && step == 1) << "the operation changed no file";
        trial.check(completed);
    }
}

enum class Cut { Failure, DiskFull, ReadOnly };

void cutAtEachStep(const Trial& trial, Cut cut)
{
    // `step` counts down to the cut. With 3, the third step brings it to 0 and throws; an
    // operation of two steps ends with 1 left, which tells that it completed.
    tryEachStep(trial, [&](int step) {
        const files::StepWatch watch{[&](const QString& path) {
            --step;
            // A read-only medium refuses the chosen step and each later one, so clean-up writes
            // fail as well. The other two cuts throw once.
            if (step <= 0 && cut == Cut::ReadOnly)
                throw os::ReadOnly{};
            if (step == 0 && cut == Cut::DiskFull)
                throw os::DiskFull{};
            if (step == 0)
                throw Error{"Fallo simulado en " + path, ErrorCode::InputOutput};
        }};
        try {
            trial.operation();
            // A normal return is right only if the cut was not reached. An Error is right only if
            // it was, so an unrelated error fails the test too.
            EXPECT_GT(step, 0) << "a failed step went unreported";
        } catch (const Error& error) {
            EXPECT_LE(step, 0) << error.what();
        }
        return step > 0;
    });
}

struct RecordBytes {
    int count = 0;
    std::vector<QByteArray> records;
};

// Straight from the table format, so that a torn record cannot pass through our engine unseen.
RecordBytes recordsIn(const QByteArray& file)
{
    // Reads a little-endian number, last byte first: 41 01 gives 0x0141, or 321. Without the cast
    // to quint8, a byte of 0x80 or more would be extended with its sign and spoil the higher bits.
    const auto number = [&](int at, int size) {
        qint64 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | static_cast<quint8>(file[at + i]);
        return static_cast<int>(value);
    };
    // The header of a .dbf holds the record count at byte 4, its own length at 8 and the length of
    // a record at 10.
    RecordBytes bytes{number(4, 4)};
    const int header = number(8, 2);
    const int length = number(10, 2);
    // mid() returns less, or nothing, past the end of the file, so a table cut short gives records
    // that differ from the expected ones.
    for (int record = 0; record < bytes.count; ++record)
        bytes.records.push_back(file.mid(header + record * length, length));
    return bytes;
}

// Where a record differs from what it was and from what it was meant to be, as "at 12: found 3,
// before 0, after 8".
std::string differences(const QByteArray& found, const QByteArray& before, const QByteArray& after)
{
    std::string told;
    for (qsizetype at = 0; at < found.size(); ++at) {
        if (found[at] == before[at] && found[at] == after[at])
            continue;
        qsizetype end = at;
        // A stretch goes on while the byte differs from either version, so neighbouring
        // differences are told as one.
        while (end < found.size() && (found[end] != before[end] || found[end] != after[end]))
            ++end;
        told += "\n  at " + std::to_string(at) + ": found '" + found.mid(at, end - at).toStdString()
                + "', before '" + before.mid(at, end - at).toStdString() + "', after '"
                + after.mid(at, end - at).toStdString() + "'";
        at = end;
    }
    return told;
}

} // namespace

FolderFiles::FolderFiles(const QString& folder) : folder_{folder}
{
    for (const QString& name : files::namesIn(folder))
        files_.emplace_back(name, files::read(files::resolve(folder, name)));
}

// Writes back the files that were there when the copy was taken. A file created since then stays
// in the folder.
void FolderFiles::restore() const
{
    for (const auto& [name, bytes] : files_)
        files::write(files::resolve(folder_, name), bytes);
}

// An unknown name gives empty bytes, just as an empty file does.
QByteArray FolderFiles::bytes(const QString& name) const
{
    const auto found = std::ranges::find(files_, name, &std::pair<QString, QByteArray>::first);
    return found == files_.end() ? QByteArray{} : found->second;
}

void expectEachRecordBeforeOrAfter(StepCutter cut, const QString& table, const std::function<void()>& restore,
                                   const std::function<void()>& operation)
{
    // The uncut run supplies the reference, so `operation` must write the same bytes each time it
    // starts from the restored files.
    restore();
    const RecordBytes before = recordsIn(files::read(table));
    operation();
    const RecordBytes after = recordsIn(files::read(table));
    ASSERT_EQ(before.count, after.count);
    ASSERT_NE(before.records, after.records) << "the operation changed no record";
    int torn = 0;
    cut({restore, operation, [&](bool completed) {
             const RecordBytes now = recordsIn(files::read(table));
             ASSERT_EQ(now.count, before.count);
             for (int record = 0; record < now.count; ++record) {
                 const QByteArray& found = now.records[record];
                 const bool asMeant = found == after.records[record];
                 // After a success only the new bytes will do. After a cut the old ones will too,
                 // but a mixture of both counts as torn.
                 if (completed ? !asMeant : !asMeant && found != before.records[record]) {
                     ++torn;
                     ADD_FAILURE() << "record " << record + 1
                                   << (completed ? " after success" : " after a cut") << ": "
                                   << differences(found, before.records[record], after.records[record]);
                 }
             }
         }});
    EXPECT_EQ(torn, 0) << "records torn, or left unfinished by an operation that reported success";
}

void expectNoRecordTorn(const QString& table, const std::function<void()>& restore,
                        const std::function<void()>& operation)
{
    expectEachRecordBeforeOrAfter(fillDiskAtEachStep, table, restore, operation);
}

void failEachStep(const Trial& trial)
{
    cutAtEachStep(trial, Cut::Failure);
}

void fillDiskAtEachStep(const Trial& trial)
{
    cutAtEachStep(trial, Cut::DiskFull);
}

void turnReadOnlyAtEachStep(const Trial& trial)
{
    cutAtEachStep(trial, Cut::ReadOnly);
}

void killAtEachStep(const Trial& trial)
{
    // SIGKILL cannot be caught, so the child gets no chance to clean up or to flush its buffers,
    // as when the power fails.
    tryEachStep(trial, [&](int step) {
        ChildProcess child{[&] {
            const files::StepWatch watch{[&](const QString&) {
                if (--step == 0)
                    std::raise(SIGKILL);
            }};
            trial.operation();
        }};
        const ChildProcess::Outcome outcome = child.wait();
        EXPECT_NE(outcome, ChildProcess::Outcome::Failed);
        // An outcome of Failed counts as completed here, but the expectation above has then failed
        // already, and that ends the loop.
        return outcome != ChildProcess::Outcome::Killed;
    });
}

} // namespace tavorin
