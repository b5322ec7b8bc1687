// CliControls: WizardControls for the console. Dialogs are answered from the command line,
// messages and the run log are printed, the worker is a std::thread and deferred calls run on
// the main thread from a queue that run() drains.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "wizard/WizardControls.h"

namespace ostrell::cli {

// A message of the wizard as the console shows an error: "ostrell-cli: " and the message's
// paragraphs joined into one line, with a line end.
std::string ErrorLine(const std::string& message);

class CliControls : public WizardControls {
public:
    // `progressLine`: draw a progress line on stderr during long tables (only for a terminal).
    // `quiet`: the run's log is not printed; messages and the summary still are.
    // `summary`: where the summary goes (standard error when standard output carries a report).
    explicit CliControls(bool progressLine, bool quiet = false, std::FILE* summary = stdout);
    ~CliControls() override;

    // Answers of the file dialogs.
    std::optional<std::string> inputFile;
    std::optional<std::string> outputFile;

    // Messages go to stderr as error lines until the run starts (they are errors or warnings); after
    // it, the one message is the summary, on stdout (or where `summary` says).
    bool quitRequested() const { return mQuit; }
    // Runs deferred calls on this thread until `done` returns true after one of them; then joins
    // the worker.
    void runUntil(const std::function<bool()>& done);

    // ---- WizardControls ----
    std::string text(Control c) const override;
    void setText(Control c, const std::string& text) override;
    void setVisible(Control, bool) override {}
    void setEnabled(Control c, bool enabled) override { mEnabled[c] = enabled; }
    bool isEnabled(Control c) const override;
    void setValue(Control, int) override {}
    void refresh(Control) override {}
    int selectedPage() const override { return mPage; }
    void selectPage(int page) override { mPage = page; }
    void removeAllRows() override { mRows.clear(); }
    int rowCount() const override { return static_cast<int>(mRows.size()); }
    void addRow(const std::string& column0) override { mRows.push_back({column0, "", ""}); }
    std::string cell(int row, int column) const override { return mRows.at(row).at(column); }
    void setCell(int row, int column, const std::string& text) override { mRows.at(row).at(column) = text; }
    void showMessage(const std::string& text) override;
    std::optional<std::string> askOpenFile(const std::string&) override { return inputFile; }
    std::optional<std::string> askSaveFile(const std::string&, const std::string&, const std::string&) override
    {
        return outputFile;
    }
    void quit() override { mQuit = true; }
    void startWorker(std::function<void()> run) override;
    void runLater(int milliseconds, std::function<void()> fn) override;
    void postText(Control c, const std::string& text) override;
    void postAppendText(Control c, const std::string& text) override;
    void postVisible(Control, bool) override {}
    void postProgress(const std::string& table, int64_t rowid, int64_t bound) override;

private:
    // Writes to a stream, first wiping a progress line drawn on the terminal. Caller holds mOutput.
    void write(std::FILE* stream, const std::string& text);

    const bool mProgressLine;
    const bool mQuiet;
    std::FILE* const mSummary;
    std::map<Control, std::string> mTexts;
    std::map<Control, bool> mEnabled;
    std::vector<std::vector<std::string>> mRows;
    int mPage = 0;
    bool mQuit = false;
    bool mRunStarted = false;

    std::mutex mOutput;  // serialises writes of both threads
    bool mProgressShown = false;
    std::chrono::steady_clock::time_point mLastProgress{};
    std::string mErrors;  // "Errors: N" as the error indicator shows it

    std::thread mWorker;
    std::mutex mQueueMutex;
    std::condition_variable mQueueChanged;
    std::deque<std::pair<std::chrono::steady_clock::time_point, std::function<void()>>> mQueue;
};

}  // namespace ostrell::cli
