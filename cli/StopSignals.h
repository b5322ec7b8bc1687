// StopSignals: SIGINT and SIGTERM ask a running recovery to stop instead of killing the program,
// so the output is committed and closed before it exits.
//
// The handlers only write the signal's number to a pipe; a thread of this class reads it and
// calls `stop` there, where locks and the rest of the program may be used. After the first
// signal both go back to their default action: a second one ends the program at once. A signal
// that was ignored when the program started stays ignored.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace ostrell::cli {

class StopSignals {
public:
    // Installs the handlers; `stop` runs on the watching thread, once, at the first signal.
    explicit StopSignals(std::function<void()> stop);
    // Puts back the actions that were there before and ends the watching thread.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // False when the pipe or a handler could not be set up; signals then keep their default action.
    bool active() const { return mActive; }
    // The first signal that came (SIGINT or SIGTERM), 0 while none has.
    int received() const { return mReceived.load(); }

private:
    void watch();
    void restoreActions();

    std::function<void()> mStop;
    bool mActive = false;
    bool mRestored = false;
    std::atomic<int> mReceived{0};
    std::thread mWatcher;
};

}  // namespace ostrell::cli
