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
    for (int step = 1; !completed && !testing::Test::HasFailure(); ++step) {
        SCOPED_TRACE("cut short at step " + std::to_string(step));
        if (trial.prepare)
            trial.prepare();
        completed = completesDespite(step);
        EXPECT_FALSE(completed && step == 1) << "the operation changed no file";
        trial.check(completed);
    }
}

void cutAtEachStep(const Trial& trial, bool diskFull)
{
    tryEachStep(trial, [&](int step) {
        const files::StepWatch watch{[&](const QString& path) {
            if (--step == 0 && diskFull)
                throw os::DiskFull{};
            if (step == 0)
                throw Error{"Fallo simulado en " + path, ErrorCode::InputOutput};
        }};
        try {
            trial.operation();
            EXPECT_GT(step, 0) << "a failed step went unreported";
        } catch (const Error& error) {
            EXPECT_LE(step, 0) << error.what();
        }
        return step > 0;
    });
}

} // namespace

void failEachStep(const Trial& trial)
{
    cutAtEachStep(trial, false);
}

void fillDiskAtEachStep(const Trial& trial)
{
    cutAtEachStep(trial, true);
}

void killAtEachStep(const Trial& trial)
{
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
        return outcome != ChildProcess::Outcome::Killed;
    });
}

} // namespace tavorin
