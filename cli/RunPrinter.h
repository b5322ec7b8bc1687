// RunPrinter: what a recovery run reports, as the console shows it. The run's log goes to
// standard output (not when quiet), a progress line with the error count is drawn on standard
// error (for a terminal only), and the summary goes where it is asked to.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/recovery/RecoveryRun.h"

namespace ostrell::cli {

// A message as the console shows an error: "ostrell-cli: " and the message's paragraphs joined
// into one line, with a line end.
std::string ErrorLine(const std::string& message);

class RunPrinter final : public recovery::RecoveryObserver {
public:
    // `progressLine`: draw a progress line on stderr during long tables (only for a terminal).
    // `quiet`: the run's log is not printed; the summary still is.
    // `summary`: where the summary goes (standard error when standard output carries a report).
    // `keepLog`: the log is also kept, for a file.
    RunPrinter(bool progressLine, bool quiet, std::FILE* summary, bool keepLog = false);

    void log(const std::string& text) override;
    void progress(const std::string& table, std::int64_t position, std::int64_t bound) override;
    void error(const std::string& message, const std::string& statement) override;
    // Held back until the summary message, which it follows.
    void plainAccount(const std::string& text) override;

    // After the run: the summary message, set apart from the log by an empty line, then the plain
    // account. When quiet, the table of `account`'s tables comes first, as the log is not shown.
    void summary(const std::string& text, const recovery::RunAccount& account);
    // The log with its summary message and plain account, as a file keeps it (when kept).
    std::string savedLog() const;
    // The errors the run reported.
    std::int64_t errors() const { return mErrors; }
    // The last error's message: after an output that failed, its reason ("" when none came).
    const std::string& lastError() const { return mLastError; }

private:
    // Writes to a stream, first wiping a progress line drawn on the terminal.
    void write(std::FILE* stream, const std::string& text);

    const bool mProgressLine;
    const bool mQuiet;
    std::FILE* const mSummary;
    const bool mKeepLog;
    std::string mLog;
    std::string mAccount;
    std::int64_t mErrors = 0;
    std::string mLastError;
    bool mProgressShown = false;
    std::chrono::steady_clock::time_point mLastProgress{};
};

}  // namespace ostrell::cli
