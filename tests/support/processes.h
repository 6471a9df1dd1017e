#pragma once

#include <functional>

namespace tavorin {

// Runs `work` in a process of its own, as another desktop would. The child shares the tables that are
// open when it starts, so start it first and let it open its own DataFolder.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& work);
    ~ChildProcess() { kill(); }
    ChildProcess(const ChildProcess&) = delete;

    enum class Outcome { Finished, Failed, Killed }; // an exception or a failed expectation fails it
    Outcome wait();
    bool succeeds() { return wait() == Outcome::Finished; }
    void kill();

    // The child calls `pause` to stop where it stands, with all that it holds, until it is resumed.
    static void pause();
    bool waitUntilPaused();
    void resume();

private:
    int id_;
};

} // namespace tavorin
