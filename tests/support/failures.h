#pragma once

#include "platform/base/error.h"

#include <gmock/gmock.h>

#include <functional>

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

} // namespace tavorin
