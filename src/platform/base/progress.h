#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace tavorin {

// How long work tells where it is and learns that it should stop. The default one shows nothing.
class Progress {
public:
    // Answers whether to go on.
    using Show = std::function<bool(const QString& text, int done, int total)>;

    Progress() = default;
    explicit Progress(Show show, std::chrono::milliseconds interval = std::chrono::milliseconds{200})
        : show_{std::move(show)}, interval_{interval}
    {}

    // False once the user has asked to stop. Cheap enough for every record: `text` is called only
    // a few times a second.
    bool step(int done, int total, const std::invocable auto& text)
    {
        if (show_ && !stopped_ && Clock::now() >= due_) {
            stopped_ = !show_(text(), done, total);
            due_ = Clock::now() + interval_;
        }
        return !stopped_;
    }

    // A new stage of the work, shown at once.
    void announce(const QString& text)
    {
        due_ = {};
        step(0, 0, [&] { return text; });
    }

    bool stopped() const { return stopped_; }

private:
    using Clock = std::chrono::steady_clock;

    Show show_;
    std::chrono::milliseconds interval_{};
    Clock::time_point due_;
    bool stopped_ = false;
};

} // namespace tavorin
