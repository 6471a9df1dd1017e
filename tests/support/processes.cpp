/*
 * Forks a child to run a piece of test work, and turns the way it ended into an outcome for the
 * parent. In the parent, id_ is the child's process id until the child is reaped and 0 after that,
 * so that a later kill or resume sends no signal to a process that has since been given the same
 * id.
 */
#include "support/processes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace tavorin {

ChildProcess::ChildProcess(const std::function<void()>& work)
{
    // What is still buffered would be copied by the fork and written by both processes.
    std::fflush(nullptr);
    id_ = ::fork();
    if (id_ < 0)
        throw std::runtime_error{"cannot start a process"};
    if (id_ > 0)
        return;

    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // _exit runs no exit handlers or destructors, which belong to the parent, and flushes nothing,
    // hence the flush by hand.
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure());
}

ChildProcess::Outcome ChildProcess::wait()
{
    int status = 0;
    if (id_ == 0 || ::waitpid(std::exchange(id_, 0), &status, 0) < 0)
        return Outcome::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return Outcome::Killed;
    return status == 0 ? Outcome::Finished : Outcome::Failed;
}

void ChildProcess::kill()
{
    if (id_ != 0) {
        ::kill(id_, SIGKILL);
        wait();
    }
}

void ChildProcess::pause()
{
    std::raise(SIGSTOP);
}

bool ChildProcess::waitUntilPaused()
{
    int status = 0;
    if (id_ != 0 && ::waitpid(id_, &status, WUNTRACED) == id_ && WIFSTOPPED(status))
        return true;
    // The child ended instead of stopping, and this waitpid has already reaped it.
    id_ = 0;
    return false;
}

void ChildProcess::resume()
{
    if (id_ != 0)
        ::kill(id_, SIGCONT);
}

} // namespace tavorin
