/*
 * Prints a run's log, progress line and summary to the console, and collects the log text for
 * saving. Log and summary go through write, which first wipes a drawn progress line. Errors are
 * only counted here and show up in the progress line. The plain account has to arrive before the
 * summary, which appends it.
 */
#include "RunPrinter.h"

#include "engine/recovery/RunText.h"

namespace ostrell::cli {

std::string ErrorLine(const std::string& message)
{
    std::string line = "ostrell-cli: ";
    bool lineBreak = false;
    for (const char c : message) {
        if (c == '\n' || c == '\r') {
            lineBreak = true;
            continue;
        }
        // A space is added only once another character follows, so breaks at the end vanish; those
        // at the start add nothing after the prefix's own space. "a\n\nb" becomes "a b".
        if (lineBreak && line.back() != ' ')
            line += ' ';
        lineBreak = false;
        line += c;
    }
    return line + "\n";
}

RunPrinter::RunPrinter(bool progressLine, bool quiet, std::FILE* summary, bool keepLog)
    : mProgressLine(progressLine), mQuiet(quiet), mSummary(summary), mKeepLog(keepLog)
{
}

void RunPrinter::write(std::FILE* stream, const std::string& value)
{
    // The wipe goes to stderr even when the text goes to stdout, since both may share one
    // terminal.
    if (mProgressShown) {
        std::fputs("\r\033[K", stderr);
        mProgressShown = false;
    }
    std::fwrite(value.data(), 1, value.size(), stream);
    std::fflush(stream);
}

void RunPrinter::log(const std::string& text)
{
    // Kept even when quiet, so the saved log is complete.
    if (mKeepLog)
        mLog += text;
    if (!mQuiet)
        write(stdout, text);
}

void RunPrinter::plainAccount(const std::string& text) { mAccount = text; }

void RunPrinter::error(const std::string& message, const std::string& /*statement*/)
{
    ++mErrors;
    mLastError = message;
}

void RunPrinter::summary(const std::string& text, const recovery::RunAccount& account)
{
    // An unrecoverable run's log has no summary either: its output is gone.
    const std::string table = account.unrecoverable ? "" : recovery::SummaryTable(account);
    // Without the log before it, the summary needs no blank line to stand apart.
    std::string lines = mQuiet ? (table.empty() ? "" : table + "\n") : "\n";
    lines += text + "\n" + mAccount;
    if (mKeepLog)
        mLog += "\n" + text + "\n" + mAccount;
    write(mSummary, lines);
}

std::string RunPrinter::savedLog() const { return mLog; }

void RunPrinter::progress(const std::string& table, std::int64_t rowid, std::int64_t bound)
{
    if (!mProgressLine)
        return;
    const auto now = std::chrono::steady_clock::now();
    // Limits redraws to one per 100 ms, but a line wiped by write is redrawn at once.
    if (mProgressShown && now - mLastProgress < std::chrono::milliseconds(100))
        return;
    mLastProgress = now;
    std::string line = "\r\033[K  " + table + ": ";
    // Also guards the division. The share is cut, not rounded, and may pass 100: row id 750 of 500
    // shows 150%.
    if (bound > 0) {
        line += "row id " + std::to_string(rowid) + " of " + std::to_string(bound) + " ("
                + std::to_string(static_cast<int>(100.0 * static_cast<double>(rowid) / static_cast<double>(bound)))
                + "%)";
    } else {
        line += std::to_string(rowid) + " rows";
    }
    if (mErrors > 0)
        line += ", Errors: " + std::to_string(mErrors);
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    mProgressShown = true;
}

}  // namespace ostrell::cli
