// FakeControls: a recording WizardControls for tests of MainWindow without a display.
//
// Dialogs are answered from scripts the test fills; every message, text, state change and
// posted value is kept for assertions. The worker runs on a real std::thread; values it posts
// and the deferred calls it asks for are queued and applied only when the test pumps the queue
// on its own thread (finishRun joins the worker first), so tests need no sleeps.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "wizard/WizardControls.h"

namespace ostrell::test {

class FakeControls : public WizardControls {
public:
    // Every control starts as the window shows it when it opens.
    FakeControls();
    ~FakeControls() override;

    // ---- script ----
    std::deque<std::optional<std::string>> openFileAnswers;  // for askOpenFile, front first
    std::deque<std::optional<std::string>> saveFileAnswers;  // for askSaveFile, front first
    // For askQuestion, front first; a question without an answer left is answered "no".
    std::deque<bool> questionAnswers;
    // Called on the user-interface thread while a question is open, before it is answered: lets a
    // test act as the event loop of a real dialog would.
    std::function<void()> whileAsking;
    // Called on the worker's thread at every postProgress: lets a test act in the middle of a run.
    std::function<void(const std::string& table, int64_t rowid)> onProgress;

    // ---- records ----
    struct FileDialog {
        std::string kind;  // "open" or "save"
        std::string title;
        std::string suggestedName;
        std::string startFolder;
    };
    std::vector<FileDialog> fileDialogs;
    std::vector<std::string> messages;  // every showMessage, in order
    struct Question {
        std::string text, yes, no;
    };
    std::vector<Question> questions;  // every askQuestion, in order
    std::vector<int> progressValues;  // every postValue of RecoveringProgress, in order
    std::vector<std::string> events;  // "setText StepLabel1=Step 2/3", "postVisible ErrLabel=1", ...
    int quitCount = 0;
    int workerStarts = 0;
    int logReplacements = 0;            // postText on LogArea
    int logAppends = 0;                 // postAppendText on LogArea
    std::vector<int> laterDelays;       // delay of every runLater, in order
    std::vector<std::string> progress;  // "table rowid/bound" from postProgress

    // ---- state as the user would see it ----
    std::map<Control, std::string> texts;
    std::map<Control, bool> visible;
    std::map<Control, bool> enabled;
    std::map<Control, int> values;
    int page = 0;
    std::vector<std::vector<std::string>> rows;  // TablesListbox, three cells per row

    // Joins the worker (if one was started) and applies everything it posted, deferred calls
    // included, in order. Returns the number of queued items applied.
    int finishRun();
    // Applies what is queued so far without waiting for the worker.
    int pump();
    bool isVisible(Control c) const;
    // Calls of user-interface-only operations made from another thread than the one that made
    // this fake (the worker must use only the thread-safe setters and runLater).
    std::vector<std::string> wrongThreadCalls() const;

    // ---- WizardControls ----
    std::string text(Control c) const override;
    void setText(Control c, const std::string& text) override;
    void setVisible(Control c, bool visible) override;
    void setEnabled(Control c, bool enabled) override;
    bool isEnabled(Control c) const override;
    void setValue(Control c, int value) override;
    void refresh(Control c) override;
    int selectedPage() const override;
    void selectPage(int page) override;
    void removeAllRows() override;
    int rowCount() const override;
    void addRow(const std::string& column0) override;
    std::string cell(int row, int column) const override;
    void setCell(int row, int column, const std::string& text) override;
    void showMessage(const std::string& text) override;
    bool askQuestion(const std::string& text, const std::string& yes, const std::string& no) override;
    std::optional<std::string> askOpenFile(const std::string& title) override;
    std::optional<std::string> askSaveFile(const std::string& title, const std::string& suggestedName,
                                           const std::string& startFolder) override;
    void quit() override;
    void startWorker(std::function<void()> run) override;
    void runLater(int milliseconds, std::function<void()> fn) override;
    void postText(Control c, const std::string& text) override;
    void postAppendText(Control c, const std::string& text) override;
    void postVisible(Control c, bool visible) override;
    void postValue(Control c, int value) override;
    void postProgress(const std::string& table, int64_t rowid, int64_t bound) override;

private:
    void enqueue(std::function<void()> fn);
    // Notes `operation` when it is called off the user-interface thread.
    void onUiThread(const char* operation) const;

    const std::thread::id mUiThread = std::this_thread::get_id();
    mutable std::mutex mWrongThreadMutex;
    mutable std::vector<std::string> mWrongThreadCalls;

    std::thread mWorker;
    std::mutex mMutex;  // guards mQueue, progress and the log counters
    std::vector<std::function<void()>> mQueue;
};

}  // namespace ostrell::test
