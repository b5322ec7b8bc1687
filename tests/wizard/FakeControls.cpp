/*
 * Stands in for the real window by keeping control state in plain maps and a log of what was asked
 * of it. Direct operations take effect at once and are checked against the thread that constructed
 * the object. The post functions for text, visibility and values, and the deferred calls, instead
 * go through a mutex-guarded queue and change state only when pump runs them. Dialogs return
 * scripted answers without blocking. A test typically fills the scripts, triggers a run, calls
 * finishRun to join the worker and drain the queue, and then reads the records.
 */
#include "FakeControls.h"

#include <stdexcept>

namespace ostrell::test {

FakeControls::FakeControls()
{
    // Written straight into the maps, not through setText and the like, so the event log is still
    // empty when a test begins.
    texts[Control::StepLabel1] = "Step 1/3:";
    texts[Control::StepLabel2] = "select databases...";
    texts[Control::ErrLabel] = "Step 1/3:";
    texts[Control::RecoveringLabel] = "Recovering database...";
    texts[Control::RecoveringLabel2] = "Press ESC key to cancel recovering...";
    texts[Control::NextStepButton] = "Next";
    texts[Control::Step1_Label1] = "SQLite databases:";
    texts[Control::Step1_InputPath] = "No database selected...";
    texts[Control::Step1_SelectButton] = "Select...";
    texts[Control::Step1_OutputPath] = "No output database created...";
    texts[Control::Step1_CreateButton] = "Create...";
    texts[Control::Step1_Label2] = "Encryption key (optional):";
    texts[Control::Step2_Label1] = "Tables found:";
    texts[Control::NoteLabel] = "Click to edit Max RowID values";
    texts[Control::SaveLogButton] = "Save Log...";
    // Only the exceptions need entries: a control missing from the map counts as visible, and
    // likewise as enabled.
    for (Control hidden :
         {Control::ErrCanvas, Control::ErrLabel, Control::RecoveringLabel, Control::RecoveringProgress,
          Control::RecoveringLabel2, Control::SaveLogButton, Control::ResultsButton, Control::RecoveringTimeLeft}) {
        visible[hidden] = false;
    }
    enabled[Control::NextStepButton] = false;
}

FakeControls::~FakeControls()
{
    // Destroying a std::thread that is still joinable terminates the process, so a test that ends
    // early must still wait here. Joining in the body also keeps the queue and mutex alive while
    // the worker may post to them. Items left in the queue are dropped, not applied.
    if (mWorker.joinable())
        mWorker.join();
}

int FakeControls::finishRun()
{
    // Joining comes first so that the queue already holds everything the run posted when it is
    // drained. It also makes the thread non-joinable, which is what allows startWorker to be
    // called again.
    if (mWorker.joinable())
        mWorker.join();
    return pump();
}

int FakeControls::pump()
{
    int applied = 0;
    // Repeats until a round finds the queue empty, because an applied item may queue more. With
    // two items queued, the first of which calls runLater once, the rounds apply 2 and then 1, and
    // the result is 3.
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            // The lock covers only the swap. The items run without it, since one that calls
            // enqueue would otherwise lock the same non-recursive mutex twice.
            std::lock_guard<std::mutex> lock(mMutex);
            batch.swap(mQueue);
        }
        if (batch.empty())
            return applied;
        for (auto& fn : batch) {
            fn();
            ++applied;
        }
    }
}

// Only takes a note; the caller's operation still goes ahead, so a test has to check
// wrongThreadCalls to notice a violation.
void FakeControls::onUiThread(const char* operation) const
{
    if (std::this_thread::get_id() == mUiThread)
        return;
    std::lock_guard<std::mutex> lock(mWrongThreadMutex);
    mWrongThreadCalls.emplace_back(operation);
}

std::vector<std::string> FakeControls::wrongThreadCalls() const
{
    std::lock_guard<std::mutex> lock(mWrongThreadMutex);
    return mWrongThreadCalls;
}

// Does no thread check and, using find, adds no entry for an unknown control.
bool FakeControls::isVisible(Control c) const
{
    auto it = visible.find(c);
    return it == visible.end() ? true : it->second;
}

std::string FakeControls::text(Control c) const
{
    onUiThread("text");
    auto it = texts.find(c);
    return it == texts.end() ? std::string() : it->second;
}

void FakeControls::setText(Control c, const std::string& value)
{
    onUiThread("setText");
    texts[c] = value;
    events.push_back(std::string("setText ") + controlName(c) + "=" + value);
}

void FakeControls::setVisible(Control c, bool value)
{
    onUiThread("setVisible");
    visible[c] = value;
    events.push_back(std::string("setVisible ") + controlName(c) + "=" + (value ? "1" : "0"));
}

void FakeControls::setEnabled(Control c, bool value)
{
    onUiThread("setEnabled");
    enabled[c] = value;
    events.push_back(std::string("setEnabled ") + controlName(c) + "=" + (value ? "1" : "0"));
}

bool FakeControls::isEnabled(Control c) const
{
    onUiThread("isEnabled");
    auto it = enabled.find(c);
    return it == enabled.end() ? true : it->second;
}

void FakeControls::setValue(Control c, int value)
{
    onUiThread("setValue");
    values[c] = value;
    events.push_back(std::string("setValue ") + controlName(c) + "=" + std::to_string(value));
}

void FakeControls::refresh(Control c)
{
    onUiThread("refresh");
    events.push_back(std::string("refresh ") + controlName(c));
}

int FakeControls::selectedPage() const
{
    onUiThread("selectedPage");
    return page;
}

void FakeControls::selectPage(int value)
{
    onUiThread("selectPage");
    page = value;
    events.push_back("selectPage " + std::to_string(value));
}

void FakeControls::removeAllRows()
{
    onUiThread("removeAllRows");
    rows.clear();
}

int FakeControls::rowCount() const
{
    onUiThread("rowCount");
    return static_cast<int>(rows.size());
}

void FakeControls::addRow(const std::string& column0)
{
    onUiThread("addRow");
    // All three cells are created now, so columns 0 to 2 are valid for cell and setCell; at()
    // throws std::out_of_range for any other index. Changes to rows leave no entry in events.
    rows.push_back({column0, "", ""});
}

std::string FakeControls::cell(int row, int column) const
{
    onUiThread("cell");
    return rows.at(row).at(column);
}

void FakeControls::setCell(int row, int column, const std::string& value)
{
    onUiThread("setCell");
    rows.at(row).at(column) = value;
}

void FakeControls::showMessage(const std::string& value)
{
    onUiThread("showMessage");
    messages.push_back(value);
    events.push_back("showMessage " + value);
}

bool FakeControls::askQuestion(const std::string& text, const std::string& yes, const std::string& no)
{
    onUiThread("askQuestion");
    questions.push_back({text, yes, no});
    events.push_back("askQuestion " + text);
    // Runs after the question is recorded and before the answers are looked at, so the hook can
    // inspect the question and even push the answer to it.
    if (whileAsking)
        whileAsking();
    if (questionAnswers.empty())
        return false;
    const bool answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakeControls::askOpenFile(const std::string& title)
{
    onUiThread("askOpenFile");
    fileDialogs.push_back({"open", title, "", ""});
    // Unlike askQuestion there is no default answer: an exhausted script throws, after the dialog
    // has been recorded. An empty optional in the script is an ordinary answer and is returned as
    // such.
    if (openFileAnswers.empty())
        throw std::logic_error("unexpected open-file dialog: " + title);
    auto answer = openFileAnswers.front();
    openFileAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakeControls::askSaveFile(const std::string& title, const std::string& suggestedName,
                                                     const std::string& startFolder)
{
    onUiThread("askSaveFile");
    fileDialogs.push_back({"save", title, suggestedName, startFolder});
    if (saveFileAnswers.empty())
        throw std::logic_error("unexpected save-file dialog: " + title);
    auto answer = saveFileAnswers.front();
    saveFileAnswers.pop_front();
    return answer;
}

void FakeControls::quit()
{
    onUiThread("quit");
    ++quitCount;
    events.push_back("quit");
}

void FakeControls::startWorker(std::function<void()> run)
{
    onUiThread("startWorker");
    // A worker that has finished but was not joined still counts as running here, so finishRun
    // must come between two runs. A refused start is neither counted nor logged.
    if (mWorker.joinable())
        throw std::logic_error("a second worker was started");
    ++workerStarts;
    events.push_back("startWorker");
    mWorker = std::thread(std::move(run));
}

void FakeControls::enqueue(std::function<void()> fn)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mQueue.push_back(std::move(fn));
}

void FakeControls::runLater(int milliseconds, std::function<void()> fn)
{
    // The delay is recorded, not waited for: the call runs in its turn in the queue. One that
    // always reschedules itself would keep pump from returning.
    enqueue([this, milliseconds, fn = std::move(fn)] {
        laterDelays.push_back(milliseconds);
        events.push_back("runLater " + std::to_string(milliseconds));
        fn();
    });
}

void FakeControls::postText(Control c, const std::string& value)
{
    // Counted at the moment of posting, not when applied. The inner scope releases the mutex
    // before enqueue takes it again.
    if (c == Control::LogArea) {
        std::lock_guard<std::mutex> lock(mMutex);
        ++logReplacements;
    }
    // The value is captured by copy because the caller's string may be gone by the time the item
    // runs.
    enqueue([this, c, value] {
        texts[c] = value;
        events.push_back(std::string("postText ") + controlName(c) + "=" + value);
    });
}

void FakeControls::postAppendText(Control c, const std::string& value)
{
    if (c == Control::LogArea) {
        std::lock_guard<std::mutex> lock(mMutex);
        ++logAppends;
    }
    enqueue([this, c, value] {
        texts[c] += value;
        // Logs the control without the appended text, unlike postText.
        events.push_back(std::string("postAppendText ") + controlName(c));
    });
}

void FakeControls::postVisible(Control c, bool value)
{
    enqueue([this, c, value] {
        visible[c] = value;
        events.push_back(std::string("postVisible ") + controlName(c) + "=" + (value ? "1" : "0"));
    });
}

void FakeControls::postValue(Control c, int value)
{
    // Adds nothing to events; progress bar values are kept in progressValues instead.
    enqueue([this, c, value] {
        values[c] = value;
        if (c == Control::RecoveringProgress)
            progressValues.push_back(value);
    });
}

void FakeControls::postProgress(const std::string& table, int64_t rowid, int64_t bound)
{
    // Called directly on the posting thread and before the lock is taken, so the hook may itself
    // post or pump without deadlocking. The record is added once it returns, for example "t 5/9"
    // for table t, row id 5 and bound 9, and is visible without pumping.
    if (onProgress)
        onProgress(table, rowid);
    std::lock_guard<std::mutex> lock(mMutex);
    progress.push_back(table + " " + std::to_string(rowid) + "/" + std::to_string(bound));
}

}  // namespace ostrell::test
