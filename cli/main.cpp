// ostrell-cli: the recovery wizard's steps without a display. The files and the key come from its
// arguments; it prints the table list, the run log and the summary in the wizard's words, and
// exits with a status that says how the run went.
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Batch.h"
#include "Options.h"
#include "RunPrinter.h"
#include "RunReport.h"
#include "StopSignals.h"
#include "engine/Database.h"
#include "engine/recovery/RecoveryPlanner.h"
#include "engine/recovery/RecoveryRun.h"
#include "engine/recovery/RunText.h"
#include "wizard/OutputFolder.h"
#include "wizard/StepMessages.h"

#ifndef OSTRELL_VERSION
#error "OSTRELL_VERSION must give the program's version"
#endif

namespace {

namespace fs = std::filesystem;
using ostrell::cli::ErrorLine;
using ostrell::cli::Options;
using ostrell::recovery::PlanOutcome;
using ostrell::recovery::RecoveryPlanner;

enum Exit { kRecovered = 0, kRecoveredWithErrors = 1, kUnrecoverable = 2, kCannotStart = 3 };

int usageError(const std::string& problem)
{
    std::cerr << ErrorLine(problem) << ostrell::cli::Usage();
    return kCannotStart;
}

int startError(const std::string& problem)
{
    std::cerr << ErrorLine(problem);
    return kCannotStart;
}

// The longest key the first line may hold: a key file that is something else (a database, a log)
// is refused after this much instead of being read whole.
constexpr size_t kLongestKey = 65536;

// The first line of what `fd` holds, without its line end, into `key`; false with `problem` set
// when it cannot be read or cannot be a key. `source` names where the key comes from.
bool readKeyLine(int fd, const std::string& source, std::string& key, std::string& problem)
{
    key.clear();
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            problem = "cannot read the key from " + source + ": " + std::strerror(errno);
            return false;
        }
        const char* const end = static_cast<const char*>(std::memchr(buffer, '\n', static_cast<size_t>(n)));
        const size_t taken = end != nullptr ? static_cast<size_t>(end - buffer) : static_cast<size_t>(n);
        // A key stops at the first NUL wherever it is handed on: refused rather than cut short.
        if (std::memchr(buffer, '\0', taken) != nullptr) {
            problem = "the key in " + source + " holds a NUL byte; a key cannot contain one";
            return false;
        }
        key.append(buffer, taken);
        // A line end after the bound's last byte may still follow: only more than that is refused.
        if (key.size() > kLongestKey + 1 || (key.size() > kLongestKey && key.back() != '\r')) {
            problem = "the key in " + source + " is longer than " + std::to_string(kLongestKey) + " bytes";
            return false;
        }
        if (end != nullptr || n == 0)
            break;
    }
    if (!key.empty() && key.back() == '\r')
        key.pop_back();
    if (key.empty()) {
        problem = "the first line of " + source + " is empty; it holds no key";
        return false;
    }
    return true;
}

// The key from standard input; on a terminal it is asked for and not echoed.
bool keyFromStandardInput(std::string& key, std::string& problem)
{
    if (::isatty(STDIN_FILENO) != 1)
        return readKeyLine(STDIN_FILENO, "standard input", key, problem);
    // Echo goes off before the prompt appears, so nothing typed after it is shown.
    termios saved{};
    const bool quiet = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (quiet) {
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::fputs("Encryption key: ", stderr);
    std::fflush(stderr);
    const bool haveKey = readKeyLine(STDIN_FILENO, "standard input", key, problem);
    if (quiet)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fputs("\n", stderr);
    return haveKey;
}

bool keyFromFile(const std::string& file, std::string& key, std::string& problem)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = "cannot read the key file " + file + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool haveKey = false;
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        problem = "the key file " + file + " is a directory";
    } else {
        haveKey = readKeyLine(fd, "the key file " + file, key, problem);
    }
    ::close(fd);
    return haveKey;
}

// The key the options give ("" for none); false with `problem` set when it cannot be had.
bool keyFromOptions(const Options& options, std::string& key, std::string& problem)
{
    key.clear();
    if (options.key) {
        key = *options.key;
        if (key.empty())
            problem = "the key given with --key is empty";
        return !key.empty();
    }
    if (!options.keyFile)
        return true;
    if (*options.keyFile == "-")
        return keyFromStandardInput(key, problem);
    return keyFromFile(*options.keyFile, key, problem);
}

// A table of step 2 as the console lists it: its bound as text, "N/A" where none was found.
struct TableRow {
    std::string name;
    std::string bound;
    std::string create;
};

void printTables(const std::vector<TableRow>& rows)
{
    using ostrell::recovery::TextWidth;
    // Padded by characters; a name too long for the column is given whole (--bound needs it) and
    // leaves the others where they are.
    size_t width = 5;
    for (const TableRow& row : rows)
        width = std::max(width, std::min(TextWidth(row.name), ostrell::recovery::kNameCellWidth));
    std::string out = "Tables found:\n";
    out += "  Table" + std::string(width - 5, ' ') + "  Max RowID\n";
    for (const TableRow& row : rows) {
        const std::string name = ostrell::recovery::CellText(row.name, std::string::npos);
        out += "  " + name + std::string(width - std::min(width, TextWidth(name)), ' ') + "  " + row.bound + "\n";
    }
    std::fputs(out.c_str(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

// Step 2: the table list, its warnings on standard error. False when there is none: the message
// has been shown and the output removed.
bool listTables(RecoveryPlanner& planner, const std::string& input, const std::string& output,
                std::vector<TableRow>& rows, bool& fromPages)
{
    ostrell::recovery::TableList list;
    const PlanOutcome listed = planner.listTables(list);
    if (!listed.ok()) {
        // The output created in step 1 would stay behind empty: nothing will ever be written to it.
        planner.removeOutput();
        std::cerr << ErrorLine(ostrell::PlanMessage(listed, input, output).text());
        return false;
    }
    for (ostrell::recovery::TableEntry& table : list.tables)
        rows.push_back({table.name, table.bound ? std::to_string(*table.bound) : "N/A", std::move(table.create)});
    fromPages = list.fromPages;
    if (list.noDeclaration)
        std::cerr << ErrorLine(ostrell::NoDeclarationMessage());
    else if (list.boundMissing())
        std::cerr << ErrorLine(ostrell::MissingBoundsConsoleMessage());
    return true;
}

// The bound the run measures a table against: a bound typed or found, the default where none was
// found or it reads as 0.
int64_t runBound(const std::string& text)
{
    if (text == "N/A")
        return ostrell::recovery::kDefaultBound;
    int64_t bound = 0;
    const char* const first = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    (void)std::from_chars(first, text.data() + text.size(), bound);
    return bound == 0 ? ostrell::recovery::kDefaultBound : bound;
}

// The report's file, checked before the run so that a run is not made for a report that cannot be
// written. One that does not exist yet is only created when the report is written: a signal that
// ends the program before then leaves no empty file behind.
class ReportFile {
public:
    explicit ReportFile(const char* what = "report") : mWhat(what) {}
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;
    ~ReportFile()
    {
        if (mFd >= 0)
            ::close(mFd);
    }

    // False with `problem` set when `path` cannot be opened for writing, or created in its folder.
    bool open(const std::string& path, std::string& problem)
    {
        mPath = path;
        mFd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (mFd < 0 && errno == ENOENT) {
            const fs::path folder = fs::path(path).parent_path();
            std::error_code ec;
            if (!fs::is_directory(folder.empty() ? fs::path(".") : folder, ec)) {
                errno = ENOENT;
            } else if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0) {
                mCreateLater = true;
                return true;
            }
        }
        if (mFd < 0) {
            problem = "cannot write the " + mWhat + " file " + path + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }

    // Replaces what the file held by `text`; false with `problem` set when that fails.
    bool write(const std::string& text, std::string& problem)
    {
        if (mFd < 0 && mCreateLater)
            mFd = ::open(mPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (mFd < 0) {
            problem = "cannot write the report file " + mPath + ": " + std::strerror(errno);
            return false;
        }
        struct stat info {};
        // Only a regular file is emptied first: a pipe or a terminal is written as it is.
        if (::fstat(mFd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(mFd, 0) != 0) {
            problem = "cannot write the " + mWhat + " file " + mPath + ": " + std::strerror(errno);
            return false;
        }
        return writeAll(mFd, text, mPath, problem, mWhat.c_str());
    }

    static bool writeAll(int fd, const std::string& text, const std::string& name, std::string& problem,
                         const char* what = "report")
    {
        for (size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                problem = std::string("cannot write the ") + what + " to " + name + ": " + std::strerror(errno);
                return false;
            }
            done += static_cast<size_t>(n);
        }
        return true;
    }

private:
    std::string mWhat;
    std::string mPath;
    int mFd = -1;
    bool mCreateLater = false;  // it did not exist: made when the report is written
};

// Set by a second signal: every statement of the run's connections is then interrupted, so the run
// ends at once through its own rollback and close instead of a kill that leaves a hot journal.
std::atomic<bool> gHalt{false};

extern "C" int haltRequested(void* /*unused*/) { return gHalt.load(std::memory_order_relaxed) ? 1 : 0; }

// Once halted, a COMMIT turns into a ROLLBACK: the table being copied is not kept with a hole where
// the interrupted row was.
extern "C" int commitUnlessHalted(void* /*unused*/) { return gHalt.load() ? 1 : 0; }

// How many virtual machine steps pass between two looks at gHalt: cheap, and well under a second.
constexpr int kHaltCheckSteps = 1000;

std::string signalName(int signal)
{
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    default: return "SIGINT";
    }
}

// The line that says where a signal stopped the run.
std::string stopLine(int signal, const ostrell::recovery::RunAccount& account, const std::string& output)
{
    const std::string name = ostrell::FileName(output);
    const std::string head = "interrupted by " + signalName(signal) + ": ";
    if (account.unrecoverable)
        return head + "no table could be read; " + name + " was removed.";
    for (const auto& table : account.tables) {
        if (table.stopped) {
            return head + "the copy stopped in table " + table.name + " after "
                   + ostrell::recovery::GroupedNumber(table.recovered())
                   + " rows; every row copied until then is kept in " + name + ".";
        }
    }
    if (!account.stopped && gHalt.load())
        return head + "the recovery was cut short; every table saved until then is kept in " + name + ".";
    if (!account.stopped)
        return head + "the copy had ended; " + name + " is complete.";
    if (account.tables.empty())
        return head + "the copy stopped before its first table; " + name + " holds no rows.";
    return head + "the copy stopped after table " + account.tables.back().name
           + "; every row copied until then is kept in " + name + ".";
}

int run(const Options& options)
{
    std::string key;
    std::string problem;
    if (!keyFromOptions(options, key, problem))
        return startError(problem);
    if (options.batch)
        return ostrell::cli::RunBatch(options, key);

    const std::string input = options.files[0];
    const bool reportToStdout = options.report == "-";
    RecoveryPlanner planner;

    if (options.list) {
        if (const PlanOutcome opened = planner.openInput(input, key); !opened.ok())
            return startError(ostrell::PlanMessage(opened, input, "").text());
        std::vector<TableRow> rows;
        bool fromPages = false;
        if (!listTables(planner, input, "", rows, fromPages))
            return kCannotStart;
        printTables(rows);
        return kRecovered;
    }

    const std::string output = options.files[1];
    if (const PlanOutcome clash = RecoveryPlanner::OutputClash(input, output); !clash.ok())
        return startError(ostrell::PlanMessage(clash, input, output).message);
    // Replacing is no reason to delete a folder, a pipe or a device that stands where the output goes.
    if (const PlanOutcome check = RecoveryPlanner::CheckOutput(input, output); !check.ok())
        return startError(ostrell::PlanMessage(check, input, output).text());
    std::error_code ec;
    if (fs::exists(fs::symlink_status(output, ec)) && !options.force) {
        return startError(output + " already exists; add --force to replace it.");
    }
    ReportFile reportFile;
    if (options.report && !reportToStdout) {
        const std::string& report = *options.report;
        if (RecoveryPlanner::TouchesInput(input, report) || RecoveryPlanner::TouchesInput(output, report)) {
            return startError("the report cannot be written to " + report
                              + ": it is INPUT, OUTPUT or one of their -wal, -journal, -shm files.");
        }
        if (!reportFile.open(report, problem))
            return startError(problem);
    }
    ReportFile logFile("log");
    if (options.log) {
        const std::string& log = *options.log;
        if (RecoveryPlanner::TouchesInput(input, log) || RecoveryPlanner::TouchesInput(output, log)) {
            return startError("the log cannot be written to " + log
                              + ": it is INPUT, OUTPUT or one of their -wal, -journal, -shm files.");
        }
        if (options.report == log)
            return startError("the log and the report cannot both be written to " + log + ".");
        if (!logFile.open(log, problem))
            return startError(problem);
    }

    // Step 1: a folder that cannot be written is told before the input is opened.
    if (const auto folderProblem = ostrell::OutputFolderProblem(output)) {
        const PlanOutcome uncreatable{ostrell::recovery::PlanStatus::OutputUncreatable, *folderProblem};
        return startError(ostrell::PlanMessage(uncreatable, input, output).text());
    }
    if (const PlanOutcome check = RecoveryPlanner::CheckOutput(input, output); !check.ok())
        return startError(ostrell::PlanMessage(check, input, output).text());
    if (const PlanOutcome opened = planner.openInput(input, key); !opened.ok())
        return startError(ostrell::PlanMessage(opened, input, output).text());
    if (const PlanOutcome created = planner.createOutput(output); !created.ok())
        return startError(ostrell::PlanMessage(created, input, output).text());

    // Step 2.
    std::vector<TableRow> rows;
    bool fromPages = false;
    if (!listTables(planner, input, output, rows, fromPages))
        return kCannotStart;
    if (rows.empty() && !fromPages) {
        std::cerr << ErrorLine("Database file " + ostrell::FileName(input) + " holds no tables to recover.");
        planner.removeOutput();
        return kCannotStart;
    }
    for (const auto& [table, bound] : options.bounds) {
        bool found = false;
        for (TableRow& row : rows) {
            if (row.name == table) {
                row.bound = std::to_string(bound);
                found = true;
            }
        }
        if (!found) {
            std::cerr << ErrorLine("--bound names " + table + ", which is not a table of " + ostrell::FileName(input)
                                   + ".");
            planner.removeOutput();
            return kCannotStart;
        }
    }
    if (!options.quiet)
        printTables(rows);

    // Step 3: the run.
    std::vector<ostrell::recovery::TablePlan> tables;
    ostrell::cli::ReportFacts facts;
    for (const TableRow& row : rows) {
        tables.push_back({row.name, runBound(row.bound), row.create});
        facts.tables.push_back(row.name);
        facts.bounds.push_back(tables.back().bound);
    }
    ostrell::cli::RunPrinter printer(!options.quiet && ::isatty(STDERR_FILENO) == 1, options.quiet,
                                     reportToStdout ? stderr : stdout, options.log.has_value());
    ostrell::recovery::RecoveryPlan plan = planner.plan(std::move(tables));
    plan.deletedRows = options.deleted;
    const std::time_t started = std::time(nullptr);
    ostrell::recovery::RecoveryRun recovery(std::move(plan), printer);
    for (ostrell::Database* db : {planner.input(), planner.output()})
        if (db != nullptr && db->isOpen())
            db->setInterruptCheck({kHaltCheckSteps, haltRequested, nullptr});
    if (planner.output() != nullptr && planner.output()->isOpen())
        sqlite3_commit_hook(planner.output()->handle(), commitUnlessHalted, nullptr);
#ifdef OSTRELL_TEST_HOOKS
    // A signal that comes before the copy starts, while it still ends the program.
    if (std::getenv("OSTRELL_TEST_SIGNAL_BEFORE_RUN") != nullptr)
        std::raise(SIGINT);
#endif
    // From here until the report is written a signal stops the run instead of the program.
    ostrell::cli::StopSignals signals([&recovery] { recovery.requestStop(); },
                                      [] { gHalt.store(true, std::memory_order_relaxed); });
    const ostrell::recovery::RunAccount account = recovery.run();
#ifdef OSTRELL_TEST_HOOKS
    // A signal that comes once the copy has ended, which no test could otherwise time.
    if (std::getenv("OSTRELL_TEST_SIGNAL_AFTER_RUN") != nullptr)
        std::raise(SIGTERM);
#endif
    signals.settle();
    const int signal = signals.received();
    // A run a signal stopped did not complete: its last words say so, whatever it copied.
    const bool stoppedBySignal = signal != 0 && (account.stopped || gHalt.load());
    printer.summary(stoppedBySignal ? "Database recovering stopped by " + signalName(signal) + "."
                                    : ostrell::RunSummary(account.unrecoverable, account.errors, account.seconds),
                    account);
    if (options.log) {
        const ostrell::recovery::LogFacts head{
            "ostrell-cli " OSTRELL_VERSION, fs::absolute(input).lexically_normal().string(),
            fs::absolute(output).lexically_normal().string(), !planner.inputCipher().empty(), started};
        if (!logFile.write(ostrell::recovery::LogHeader(head) + printer.savedLog(), problem))
            std::cerr << ErrorLine(problem);
    }

    int status = account.unrecoverable ? kUnrecoverable : account.errors > 0 ? kRecoveredWithErrors : kRecovered;
    // The log may go nowhere (--quiet, a closed standard output): why the output failed is told here
    // too. The run stops at that failure, so its error is the last one.
    if (account.outputFailed && !gHalt.load() && !printer.lastError().empty())
        std::cerr << ErrorLine(ostrell::FileName(output) + " cannot be written any more: " + printer.lastError());
    if (signal != 0) {
        std::cerr << ErrorLine(stopLine(signal, account, output));
        // A signal that came too late to stop anything leaves the run's own outcome standing.
        if (stoppedBySignal)
            status = 128 + signal;
    }
    if (options.report) {
        facts.input = fs::absolute(input).lexically_normal().string();
        facts.output = fs::absolute(output).lexically_normal().string();
        facts.outputKept = fs::exists(fs::symlink_status(output, ec));
        facts.cipher = planner.inputCipher();
        // Names and reasons come from a damaged file: bytes that are not UTF-8 become U+FFFD.
        const std::string text = ostrell::cli::RunReport(facts, account)
                                     .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                                 + "\n";
        const bool written = reportToStdout ? ReportFile::writeAll(STDOUT_FILENO, text, "standard output", problem)
                                            : reportFile.write(text, problem);
        // The status still says how the run went; the message says the report is missing.
        if (!written)
            std::cerr << ErrorLine(problem);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    // A reader that went away (`ostrell-cli ... | head`) must not kill a run halfway: what cannot be
    // written to it is dropped, the run goes on and its status tells how it went.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    std::string problem;
    if (!ostrell::cli::Parse(argc, argv, options, problem))
        return usageError(problem);
    if (options.help) {
        std::fputs(ostrell::cli::Help().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs("ostrell-cli " OSTRELL_VERSION "\n", stdout);
        return 0;
    }
    return run(options);
}
