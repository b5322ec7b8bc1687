#include "cli/Batch.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/BatchFiles.h"
#include "cli/RunPrinter.h"
#include "cli/StopSignals.h"
#include "engine/recovery/RecoveryPlanner.h"

extern char** environ;

namespace ostrell::cli {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr int kCannotStart = 3;
constexpr int kUnrecoverable = 2;

// What one child left: its exit status (or the signal that ended it), its standard output (the
// file's JSON report) and standard error (its error lines and summary).
struct ChildRun {
    int status = -1;
    int endedBySignal = 0;
    std::string out;
    std::string err;
};

// Everything a finished file contributes: its report line and its row in the final table.
struct FileResult {
    bool done = false;
    std::optional<int> status;  // none for a file skipped or never started
    std::string outcome;
    std::string reason;
    std::int64_t errors = 0;
    Json line;
};

std::string selfPath()
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// The lines the child wrote to standard error as its own messages, without the program's prefix.
std::vector<std::string> errorLines(const std::string& err)
{
    const std::string prefix = "ostrell-cli: ";
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < err.size()) {
        size_t end = err.find('\n', start);
        if (end == std::string::npos)
            end = err.size();
        if (err.compare(start, prefix.size(), prefix) == 0)
            lines.push_back(err.substr(start + prefix.size(), end - start - prefix.size()));
        start = end + 1;
    }
    return lines;
}

class Batch {
public:
    Batch(const Options& options, const std::string& key) : mOptions(options), mKey(key) {}

    int run();

private:
    bool openReport();
    void work();
    FileResult recoverEntry(const BatchEntry& entry);
    FileResult runChild(const fs::path& input, const fs::path& output, bool withKey);
    bool spawn(const std::vector<std::string>& args, const std::string& key, ChildRun& child);
    void finish(size_t index, FileResult result);
    void printTable();
    void forwardSignal();

    const Options& mOptions;
    const std::string mKey;
    fs::path mInput;
    fs::path mInputCanonical;
    fs::path mOutput;
    std::string mSelf;
    FILE* mListing = stdout;  // the per-file lines and the final table
    int mReportFd = -1;

    std::vector<BatchEntry> mEntries;
    std::vector<FileResult> mResults;
    std::atomic<size_t> mNext{0};
    std::atomic<bool> mStopping{false};
    size_t mFinished = 0;
    std::mutex mMutex;  // mResults, mFinished, the listing and the report; mChildren, mSignal
    std::set<pid_t> mChildren;
    int mSignal = 0;  // the signal handed on to the children
    std::atomic<const StopSignals*> mSignals{nullptr};
};

bool Batch::openReport()
{
    if (!mOptions.report)
        return true;
    if (*mOptions.report == "-") {
        mReportFd = STDOUT_FILENO;
        mListing = stderr;
        return true;
    }
    const fs::path report = fs::absolute(*mOptions.report);
    std::error_code ec;
    const fs::path where = fs::weakly_canonical(report, ec);
    if (!ec && LiesWithin(where, mInputCanonical)) {
        std::cerr << ErrorLine("the report cannot be written to " + *mOptions.report + ": it lies in the input folder");
        return false;
    }
    mReportFd = ::open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (mReportFd < 0) {
        std::cerr << ErrorLine("cannot write the report file " + *mOptions.report + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

int Batch::run()
{
    mInput = mOptions.files[0];
    mOutput = mOptions.files[1];
    if (const std::string problem = BatchFoldersProblem(mInput, mOutput); !problem.empty()) {
        std::cerr << ErrorLine(problem);
        return kCannotStart;
    }
    mInputCanonical = fs::canonical(mInput);
    mSelf = selfPath();
    if (mSelf.empty()) {
        std::cerr << ErrorLine("cannot find this program's own file to run the recoveries");
        return kCannotStart;
    }
    std::error_code ec;
    fs::create_directories(mOutput, ec);
    if (ec) {
        std::cerr << ErrorLine("cannot create the output folder " + mOutput.string() + ": " + ec.message());
        return kCannotStart;
    }
    if (!openReport())
        return kCannotStart;

    mEntries = ListBatchFolder(mInput, mOptions.recursive);
    mResults.resize(mEntries.size());
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t jobs =
        std::min<size_t>(mOptions.jobs != 0 ? mOptions.jobs : cores, std::max<size_t>(1, mEntries.size()));
    {
        StopSignals signals([this] { forwardSignal(); }, [this] { forwardSignal(); });
        mSignals = &signals;
        std::vector<std::thread> workers;
        for (size_t i = 0; i < jobs; ++i)
            workers.emplace_back([this] { work(); });
        for (std::thread& worker : workers)
            worker.join();
        signals.settle();
        std::lock_guard lock(mMutex);
        mSignal = signals.received();
        mSignals = nullptr;
    }
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (!mResults[i].done)
            finish(i, {true, std::nullopt, "not started", "the batch was stopped first", 0, Json()});
    }
    if (mReportFd >= 0 && mReportFd != STDOUT_FILENO)
        ::close(mReportFd);
    printTable();
    int status = 0;
    bool cutShort = false;
    for (const FileResult& result : mResults) {
        status = std::max(status, result.status.value_or(0));
        cutShort = cutShort || result.outcome == "not started" || result.status.value_or(0) > 128;
    }
    // A signal that came when every file had ended stopped nothing: the files' outcome stands.
    return mSignal != 0 && cutShort ? 128 + mSignal : status;
}

void Batch::forwardSignal()
{
    std::lock_guard lock(mMutex);
    mStopping = true;
    // The first signal asks every child to stop after its current row, a later one to halt it.
    const StopSignals* const signals = mSignals.load();
    mSignal = signals != nullptr && signals->received() != 0 ? signals->received() : SIGTERM;
    for (const pid_t child : mChildren)
        ::kill(child, mSignal);
}

void Batch::work()
{
    for (;;) {
        if (mStopping.load())
            return;
        const size_t index = mNext.fetch_add(1);
        if (index >= mEntries.size())
            return;
        finish(index, recoverEntry(mEntries[index]));
    }
}

FileResult Batch::recoverEntry(const BatchEntry& entry)
{
    FileResult result;
    result.done = true;
    if (entry.failed) {
        result.status = kCannotStart;
        result.outcome = "could not start";
        result.reason = *entry.failed;
        return result;
    }
    if (entry.skipped) {
        result.outcome = "skipped";
        result.reason = *entry.skipped;
        return result;
    }
    const fs::path input = mInput / entry.relative;
    const FileVerdict verdict = JudgeFile(input, !mKey.empty());
    if (verdict.kind == FileVerdict::Fail) {
        result.status = kCannotStart;
        result.outcome = "could not start";
        result.reason = verdict.reason;
        return result;
    }
    if (verdict.kind == FileVerdict::Skip) {
        result.outcome = "skipped";
        result.reason = verdict.reason;
        return result;
    }
    if (verdict.kind == FileVerdict::TryKey) {
        // Random-looking bytes are a database only when the key opens them: compressed files and
        // pictures look the same, and are no failure of the batch.
        recovery::RecoveryPlanner planner;
        if (!planner.openInput(input.string(), mKey).ok()) {
            result.outcome = "skipped";
            result.reason = "its bytes look encrypted, but the key does not open it";
            return result;
        }
    }
    // The key is for encrypted files only: a file with SQLite's header or plain pages opens without.
    return runChild(input, mOutput / entry.relative, verdict.kind == FileVerdict::TryKey);
}

FileResult Batch::runChild(const fs::path& input, const fs::path& output, bool withKey)
{
    FileResult result;
    result.done = true;
    std::error_code ec;
    fs::create_directories(output.parent_path(), ec);
    // A link in the output folder could lead back into the input folder: never written through.
    const fs::path where = fs::weakly_canonical(output, ec);
    if (ec || LiesWithin(where, mInputCanonical)) {
        result.status = kCannotStart;
        result.outcome = "could not start";
        result.reason = ec ? "the output " + output.string() + " cannot be reached: " + ec.message()
                           : "the output " + output.string() + " leads into the input folder";
        return result;
    }

    std::vector<std::string> args{mSelf, "--quiet", "--report", "-"};
    if (mOptions.force)
        args.emplace_back("--force");
    if (withKey) {
        args.emplace_back("--key");
        args.emplace_back("-");
    }
    args.emplace_back("--");
    args.push_back(input.string());
    args.push_back(output.string());

    ChildRun child;
    if (!spawn(args, withKey ? mKey : std::string(), child)) {
        result.status = kCannotStart;
        result.outcome = "could not start";
        result.reason = "cannot run " + mSelf + ": " + std::strerror(errno);
        return result;
    }
    const std::vector<std::string> messages = errorLines(child.err);
    Json report = Json::parse(child.out, nullptr, false);
    if (!report.is_object())
        report = Json::object();
    if (child.endedBySignal != 0) {
        // A child that crashed or was killed left no account: the file counts as not recovered.
        result.status = kUnrecoverable;
        result.outcome = "crashed";
        result.reason = std::string("ended by signal ") + ::strsignal(child.endedBySignal);
    } else {
        result.status = child.status;
        result.outcome = report.value("outcome", std::string());
        if (result.outcome.empty())
            result.outcome = child.status == kCannotStart ? "could not start" : "no report";
        if (!messages.empty() && result.outcome == "could not start")
            result.reason = messages.front();
        result.errors = report.value("errors", std::int64_t{0});
    }
    result.line = std::move(report);
    if (!messages.empty())
        result.line["messages"] = messages;
    return result;
}

bool Batch::spawn(const std::vector<std::string>& args, const std::string& key, ChildRun& child)
{
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    // Close-on-exec everywhere: a child started meanwhile by another worker must not hold these
    // pipes open, or this child's end would never be seen.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        for (int* pipe : {in, out, err}) {
            closeFd(pipe[0]);
            closeFd(pipe[1]);
        }
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group: a Ctrl-C on the terminal reaches only this program, which hands it on
    // once; reaching the children too, it would count twice and halt them at once.
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    int spawned = 0;
    {
        // Registered before a signal can be handed on, so no child misses one.
        std::lock_guard lock(mMutex);
        spawned = ::posix_spawn(&pid, mSelf.c_str(), &actions, &attributes, argv.data(), environ);
        if (spawned == 0) {
            mChildren.insert(pid);
            if (mStopping.load())
                ::kill(pid, mSignal != 0 ? mSignal : SIGTERM);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    closeFd(in[0]);
    closeFd(out[1]);
    closeFd(err[1]);
    if (spawned != 0) {
        closeFd(in[1]);
        closeFd(out[0]);
        closeFd(err[0]);
        errno = spawned;
        return false;
    }

    // The key, one line; the child reads it before anything else.
    if (!key.empty()) {
        const std::string line = key + "\n";
        for (size_t done = 0; done < line.size();) {
            const ssize_t n = ::write(in[1], line.data() + done, line.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;  // the child is gone; its status tells
            done += static_cast<size_t>(n);
        }
    }
    closeFd(in[1]);

    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&child.out, &child.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[65536];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // The copy in `fds` is the one closed: closing `out` or `err` again later could hit a
                // descriptor another worker has been given meanwhile.
                closeFd(fds[i].fd);
                --open;
            } else {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            }
        }
    }
    // Each end was closed where it ended; only a poll that failed leaves one open.
    for (pollfd& fd : fds)
        closeFd(fd.fd);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    {
        std::lock_guard lock(mMutex);
        mChildren.erase(pid);
    }
    if (WIFSIGNALED(status))
        child.endedBySignal = WTERMSIG(status);
    else
        child.status = WEXITSTATUS(status);
    return true;
}

void Batch::finish(size_t index, FileResult result)
{
    Json line;
    line["file"] = mEntries[index].relative;
    line["status"] = result.status ? Json(*result.status) : Json();
    line["outcome"] = result.outcome;
    if (!result.reason.empty())
        line["reason"] = result.reason;
    if (result.line.is_object()) {
        for (auto field = result.line.begin(); field != result.line.end(); ++field) {
            if (field.key() != "outcome")
                line[field.key()] = std::move(field.value());
        }
    }
    // Names come from the folder and the damaged files: bytes that are not UTF-8 become U+FFFD.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";

    std::lock_guard lock(mMutex);
    ++mFinished;
    if (mReportFd >= 0) {
        for (size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(mReportFd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                std::cerr << ErrorLine(std::string("cannot write the report: ") + std::strerror(errno));
                if (mReportFd != STDOUT_FILENO)
                    ::close(mReportFd);
                mReportFd = -1;
                break;
            }
            done += static_cast<size_t>(n);
        }
    }
    if (!mOptions.quiet && result.outcome != "not started") {
        std::string said = result.outcome;
        if (result.status && result.outcome != "could not start" && result.outcome != "crashed")
            said += ", errors: " + std::to_string(result.errors);
        if (!result.reason.empty())
            said += ": " + result.reason;
        std::fprintf(mListing, "[%zu/%zu] %s: %s\n", mFinished, mEntries.size(), mEntries[index].relative.c_str(),
                     said.c_str());
        std::fflush(mListing);
    }
    mResults[index] = std::move(result);
}

// The table of every file, by name, and the count of each outcome.
void Batch::printTable()
{
    size_t width = 4;
    for (const BatchEntry& entry : mEntries)
        width = std::max(width, entry.relative.size());
    std::string text = "\nFile" + std::string(width - 4, ' ') + "  Status  Errors  Outcome\n";
    std::vector<std::pair<std::string, size_t>> counts;
    for (size_t i = 0; i < mEntries.size(); ++i) {
        const FileResult& result = mResults[i];
        const std::string status = result.status ? std::to_string(*result.status) : "-";
        const std::string errors = result.status ? std::to_string(result.errors) : "-";
        text += mEntries[i].relative + std::string(width - mEntries[i].relative.size(), ' ') + "  " + status
                + std::string(6 - std::min<size_t>(6, status.size()), ' ') + "  " + errors
                + std::string(6 - std::min<size_t>(6, errors.size()), ' ') + "  " + result.outcome
                + (result.reason.empty() ? "" : ": " + result.reason) + "\n";
        auto known =
            std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == result.outcome; });
        if (known == counts.end())
            counts.emplace_back(result.outcome, 1);
        else
            ++known->second;
    }
    text += std::to_string(mEntries.size()) + (mEntries.size() == 1 ? " file" : " files");
    std::sort(counts.begin(), counts.end());
    for (size_t i = 0; i < counts.size(); ++i)
        text += (i == 0 ? ": " : ", ") + std::to_string(counts[i].second) + " " + counts[i].first;
    text += ".\n";
    std::fputs(text.c_str(), mListing);
    std::fflush(mListing);
}

}  // namespace

int RunBatch(const Options& options, const std::string& key)
{
    if (key.find('\n') != std::string::npos) {
        std::cerr << ErrorLine("a key holding a line end cannot be handed on in a batch");
        return kCannotStart;
    }
    return Batch(options, key).run();
}

}  // namespace ostrell::cli
