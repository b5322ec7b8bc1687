/*
 * Serves a set of named controls on a terminal: log text goes to stdout, progress and early errors
 * to stderr, the closing message to the summary stream. One thread sits in runUntil and runs
 * queued callbacks while the worker from startWorker runs beside it. `mOutput` guards printing and
 * the state that shapes it, `mQueueMutex` the queue; the control texts and enabled flags are used
 * without a lock.
 */
#include "CliControls.h"

namespace ostrell::cli {

// Keeps a message on one line, so that a reader picking lines by the prefix gets it whole: "disk
// full\r\nretry" becomes "disk full retry". Breaks at the start or end add nothing.
std::string ErrorLine(const std::string& message)
{
    std::string line = "ostrell-cli: ";
    bool lineBreak = false;
    for (const char c : message) {
        if (c == '\n' || c == '\r') {
            lineBreak = true;
            continue;
        }
        if (lineBreak && line.back() != ' ')
            line += ' ';
        lineBreak = false;
        line += c;
    }
    return line + "\n";
}

CliControls::CliControls(bool progressLine, bool quiet, std::FILE* summary)
    : mProgressLine(progressLine), mQuiet(quiet), mSummary(summary)
{
    mTexts[Control::NextStepButton] = "Next";
}

CliControls::~CliControls()
{
    // Destroying a joinable std::thread would terminate the program.
    if (mWorker.joinable())
        mWorker.join();
}

std::string CliControls::text(Control c) const
{
    auto it = mTexts.find(c);
    return it == mTexts.end() ? std::string() : it->second;
}

void CliControls::setText(Control c, const std::string& value) { mTexts[c] = value; }

bool CliControls::isEnabled(Control c) const
{
    auto it = mEnabled.find(c);
    return it == mEnabled.end() ? true : it->second;
}

// The caller holds `mOutput`. A progress line on screen is erased first, or the new text would run
// on from it.
void CliControls::write(std::FILE* stream, const std::string& value)
{
    if (mProgressShown) {
        std::fputs("\r\033[K", stderr);
        mProgressShown = false;
    }
    std::fwrite(value.data(), 1, value.size(), stream);
    std::fflush(stream);
}

void CliControls::showMessage(const std::string& value)
{
    std::lock_guard<std::mutex> lock(mOutput);
    if (mRunStarted) {
        // Without the log before it, the summary needs no blank line to stand apart.
        write(mSummary, (mQuiet ? "" : "\n") + value + "\n");
    } else {
        write(stderr, ErrorLine(value));
    }
}

void CliControls::startWorker(std::function<void()> run)
{
    {
        std::lock_guard<std::mutex> lock(mOutput);
        // Set before the thread exists, so a message from the worker already counts as the
        // summary, not an error.
        mRunStarted = true;
    }
    mWorker = std::thread(std::move(run));
}

void CliControls::runLater(int milliseconds, std::function<void()> fn)
{
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        mQueue.emplace_back(std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds), std::move(fn));
    }
    mQueueChanged.notify_one();
}

// Callbacks run in the order queued, not by due time: one due in 500 ms holds back a later one due
// at once. `done` is asked only after a callback, so at least one must be queued.
void CliControls::runUntil(const std::function<bool()>& done)
{
    for (;;) {
        std::function<void()> next;
        {
            std::unique_lock<std::mutex> lock(mQueueMutex);
            mQueueChanged.wait(lock, [this] { return !mQueue.empty(); });
            const auto due = mQueue.front().first;
            mQueueChanged.wait_until(lock, due, [due] { return std::chrono::steady_clock::now() >= due; });
            next = std::move(mQueue.front().second);
            mQueue.pop_front();
        }
        // Run with the queue unlocked, since a callback may call runLater, which takes the same
        // mutex.
        next();
        if (done())
            break;
    }
    if (mWorker.joinable())
        mWorker.join();
}

void CliControls::postText(Control c, const std::string& value)
{
    std::lock_guard<std::mutex> lock(mOutput);
    if (c == Control::LogArea) {
        if (!mQuiet)
            write(stdout, value);
    } else if (c == Control::ErrLabel) {
        mErrors = value;
    }
}

void CliControls::postAppendText(Control c, const std::string& value)
{
    std::lock_guard<std::mutex> lock(mOutput);
    if (c == Control::LogArea && !mQuiet)
        write(stdout, value);
}

void CliControls::postProgress(const std::string& table, int64_t rowid, int64_t bound)
{
    if (!mProgressLine)
        return;
    std::lock_guard<std::mutex> lock(mOutput);
    const auto now = std::chrono::steady_clock::now();
    // Redraws at most every 100 ms, but at once when other output has erased the line.
    if (mProgressShown && now - mLastProgress < std::chrono::milliseconds(100))
        return;
    mLastProgress = now;
    std::string line = "\r\033[K  " + table + ": ";
    if (bound > 0) {
        line += "row id " + std::to_string(rowid) + " of " + std::to_string(bound) + " ("
                + std::to_string(static_cast<int>(100.0 * static_cast<double>(rowid) / static_cast<double>(bound)))
                + "%)";
    } else {
        line += std::to_string(rowid) + " rows";
    }
    if (!mErrors.empty())
        line += ", " + mErrors;
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    mProgressShown = true;
}

}  // namespace ostrell::cli
