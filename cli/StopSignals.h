// StopSignals: SIGINT, SIGTERM, SIGHUP and SIGQUIT ask a running recovery to stop instead of
// killing the program, so the output is committed and closed before it exits.
//
// The handlers only write the signal's number to a pipe; a thread of this class reads it and
// calls `stop` there, where locks and the rest of the program may be used. Every later signal
// calls `halt` instead: the run is cut short where it stands, yet still ends through its own
// rollback and close, so no hot journal is left behind. A signal that was ignored when the
// program started stays ignored.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace ostrell::cli {

class StopSignals {
public:
    // Installs the handlers; `stop` runs on the watching thread, once, at the first signal;
    // `halt` at each one after it.
    StopSignals(std::function<void()> stop, std::function<void()> halt);
    // Puts back the actions that were there before and ends the watching thread.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // False when the pipe or a handler could not be set up; signals then keep their default action.
    bool active() const { return mActive; }
    // The first signal that came, 0 while none has.
    int received() const { return mReceived.load(); }
    // Returns once the watcher has dealt with every signal whose handler ran before this call.
    void settle();

private:
    void watch();
    void restoreActions();

    std::function<void()> mStop;
    std::function<void()> mHalt;
    bool mActive = false;
    bool mRestored = false;
    std::atomic<int> mReceived{0};
    std::mutex mSettleMutex;
    std::condition_variable mSettled;
    unsigned mSettleAsked = 0;
    unsigned mSettleDone = 0;
    std::thread mWatcher;
};

}  // namespace ostrell::cli
