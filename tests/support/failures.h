#pragma once

#include "platform/base/error.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

namespace tavorin {

// For a function: EXPECT_THAT([&] { ... }, FailsWith(ErrorCode::BadFile, "G_MATES.dbf")).
MATCHER_P2(FailsWith, code, text, "throws an Error that mentions " + QString{text}.toStdString())
{
    try {
        arg();
    } catch (const Error& error) {
        *result_listener << "it throws " << static_cast<int>(error.code()) << ": " << error.what();
        return error.code() == code && error.message().contains(text);
    }
    return false;
}

// An operation on files, to be cut short at each of its steps in turn.
struct Trial {
    std::function<void()> prepare; // puts the files as they are before the operation
    std::function<void()> operation;
    std::function<void(bool completed)> check;
};

// Each fails the first step, then the second, and so on, until the operation completes.
void failEachStep(const Trial& trial);       // the step throws, and the operation must throw too
void fillDiskAtEachStep(const Trial& trial); // the disk is full from that step on: half a write goes through
void killAtEachStep(const Trial& trial);     // the operation runs in a process that dies at the step
void turnReadOnlyAtEachStep(const Trial& trial); // the medium takes no write from that step on
using StepCutter = void (*)(const Trial&);

// The files of a folder as they are now, to be put back before each trial.
class FolderFiles {
public:
    explicit FolderFiles(const QString& folder);
    void restore() const;
    QByteArray bytes(const QString& name) const;

private:
    QString folder_;
    std::vector<std::pair<QString, QByteArray>> files_;
};

// Cuts `operation`, which writes the records of `table`, short at each of its steps in the way of
// `cut`, and checks that every record is then byte for byte as it was or as the operation leaves it
// when nothing fails: none is torn, and none holds part of what the operation writes into it. The
// record count stays. `restore` puts back every file as before the operation.
void expectEachRecordBeforeOrAfter(StepCutter cut, const QString& table, const std::function<void()>& restore,
                                   const std::function<void()>& operation);
// The same with the disk filling up.
void expectNoRecordTorn(const QString& table, const std::function<void()>& restore,
                        const std::function<void()>& operation);

} // namespace tavorin
