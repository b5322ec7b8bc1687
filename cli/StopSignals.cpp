#include "StopSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>

namespace ostrell::cli {
namespace {

// A closed terminal (SIGHUP) and Ctrl-\\ (SIGQUIT) stop a run as SIGTERM does: killed, they would
// leave the table being copied in a hot journal beside the output.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr unsigned char kQuit = 0;      // written by the destructor: the watcher ends
constexpr unsigned char kSettle = 255;  // written by settle(): the watcher has read what came before

// One set of handlers at a time: the pipe is what the handlers reach, so it is process-wide.
int gPipe[2] = {-1, -1};
struct sigaction gPrevious[std::size(kSignals)];
std::mutex gActionsMutex;

extern "C" void onStopSignal(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal the watcher has yet to read: losing this one is harmless.
    [[maybe_unused]] const ssize_t ignored = ::write(gPipe[1], &number, 1);
    errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals(std::function<void()> stop, std::function<void()> halt)
    : mStop(std::move(stop)), mHalt(std::move(halt))
{
    if (::pipe2(gPipe, O_CLOEXEC) != 0)
        return;
    ::fcntl(gPipe[1], F_SETFL, ::fcntl(gPipe[1], F_GETFL) | O_NONBLOCK);
    mWatcher = std::thread([this] { watch(); });
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    std::lock_guard lock(gActionsMutex);
    mActive = true;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        if (::sigaction(kSignals[i], nullptr, &gPrevious[i]) != 0) {
            mActive = false;
            continue;
        }
        // A signal the caller chose to ignore (a job started in the background) stays ignored.
        if (gPrevious[i].sa_handler == SIG_IGN)
            continue;
        if (::sigaction(kSignals[i], &action, nullptr) != 0)
            mActive = false;
    }
}

StopSignals::~StopSignals()
{
    restoreActions();
    if (mWatcher.joinable()) {
        const unsigned char quit = kQuit;
        while (::write(gPipe[1], &quit, 1) < 0 && errno == EINTR) {
        }
        mWatcher.join();
    }
    for (int& fd : gPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void StopSignals::restoreActions()
{
    std::lock_guard lock(gActionsMutex);
    if (mRestored || gPipe[1] < 0)
        return;
    mRestored = true;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &gPrevious[i], nullptr);
}

void StopSignals::settle()
{
    if (!mWatcher.joinable())
        return;
    std::unique_lock lock(mSettleMutex);
    const unsigned ticket = ++mSettleAsked;
    const unsigned char settle = kSettle;
    while (::write(gPipe[1], &settle, 1) != 1) {
        // A full pipe holds signals still unread: nothing to wait for that they would not end.
        if (errno != EINTR)
            return;
    }
    mSettled.wait(lock, [&] { return mSettleDone >= ticket; });
}

void StopSignals::watch()
{
    for (;;) {
        unsigned char number = 0;
        const ssize_t n = ::read(gPipe[0], &number, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || number == kQuit)
            return;
        if (number == kSettle) {
            std::lock_guard lock(mSettleMutex);
            ++mSettleDone;
            mSettled.notify_all();
            continue;
        }
        int none = 0;
        if (mReceived.compare_exchange_strong(none, number))
            mStop();
        else if (mHalt)
            mHalt();
    }
}

}  // namespace ostrell::cli
