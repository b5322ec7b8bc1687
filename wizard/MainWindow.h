// MainWindow: the wizard's state and procedures, free of any toolkit.
//
// The window holds the steps of one recovery: the two files, the table list taken from step 2 and
// the results of the run. Opening, checking and listing are the RecoveryPlanner's; the window maps
// what it answers to messages and moves between the steps. Its handlers are called by a
// front-end (the Qt window, tests) and reach controls only through WizardControls.
//
// Threads: every method runs on the user-interface thread except RecoveringThread_Run, DoRecover,
// DoLogError and DoUpdateErrorCount, which run on the worker started by NextStepButton_Action.
// While the worker runs, NextStepButton is disabled and the user-interface thread keeps out of
// the planner, the table arrays and the run results; the worker's last act asks for ThreadFinished
// through WizardControls::runLater, which hands those over again. No lock is needed.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/recovery/RecoveryPlanner.h"
#include "engine/recovery/RecoveryRun.h"
#include "engine/recovery/RunText.h"
#include "wizard/RunProgress.h"
#include "wizard/StepMessages.h"
#include "wizard/WizardControls.h"

namespace ostrell {

class Database;

class MainWindow {
public:
    // Row id bound used where step 2 found none ("N/A") and for a bound that reads as 0.
    static constexpr int64_t kDefaultBound = recovery::kDefaultBound;
    // Background of the even rows of TablesListbox (red 237, green 243, blue 254).
    static constexpr uint32_t kTablesListboxBandColour = 0xEDF3FE;
    // Where the unrecoverable message sends the user.
    static constexpr const char* kSqliteCliDocumentation = ::ostrell::kSqliteCliDocumentation;

    // `controls` must outlive the window.
    explicit MainWindow(WizardControls& controls);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // ---- state ----
    std::optional<std::string> f1;     // damaged input file (full native path), or absent
    std::optional<std::string> f2;     // output file to create (full native path), or absent
    std::vector<std::string> names;    // table names, from SetUpPreRecover
    std::vector<int64_t> rvalues;      // last row id to copy per table
    std::vector<std::string> svalues;  // CREATE statement per table
    int64_t count = 0;                 // highest index of the three arrays (-1: no table)
    int64_t errorCount = 0;            // errors recorded by the run
    double recoveringTime = 0;         // seconds the whole run took, set at its normal end
    bool DBIsUnrecoverable = false;    // no table of the input could be read; the output was removed
    // The run also keeps the rows the input still remembers of deleted ones (File menu).
    bool recoverDeletedRows = false;
    // Input connection, only read (opened protected); null before step 1 has opened it.
    Database* db1() const { return mPlanner.input(); }
    // Output connection; null before step 1 has created it and after it was removed.
    Database* db2() const { return mPlanner.output(); }
    // Closes both connections (the files stay).
    void CloseDatabases() { mPlanner.reset(); }
    // The input is read from its pages alone (SQLite cannot read its schema); set by step 2.
    bool FromPages() const { return mPlanner.fromPages(); }
    const recovery::RecoveryPlanner& planner() const { return mPlanner; }
    // After a run: a connection of its own that only reads the output; null when there is none.
    std::unique_ptr<Database> OpenOutputForReading() const;
    recovery::RunAccount account;  // what the run did, table by table

    // ---- window events ----
    // The window has opened: StepBar shows 33.
    void Event_Open();
    // The user closed the window or chose File > Exit: the application quits. During a run the user
    // is asked first; a run the user lets go on keeps the window. A run the user stops is asked to
    // stop after its current row, and the application quits once it has committed what it copied.
    // False tells the front-end to keep the window (disabled while the run stops).
    bool Event_Close();
    // The Escape key: during a run, asks the user, then stops the run after its current row and keeps
    // what was copied (the summary then says so); true when Escape was taken. Ignored outside a run.
    bool Event_CancelKey();
    // True from the start of the run until ThreadFinished.
    bool RunInProgress() const { return mRunning; }

    // ---- navigation ----
    // The wizard's one button: "Close" quits; otherwise checks the current step, disables the
    // button, moves to the next page and starts that step's work (table list, or the run).
    void NextStepButton_Action();
    // Enables NextStepButton exactly when both f1 and f2 are present.
    void CheckButtonEnabledStep1();

    // ---- step 1 ----
    // Asks for the damaged input file; cancelling clears f1 and disables the button.
    void Step1_SelectButton_Action();
    // Asks for the output file (nothing is created yet); cancelling clears f2.
    void Step1_CreateButton_Action();
    // Refuses an output that would harm the input or is no regular file, opens the input (trying
    // the key forms when a key was typed), deletes any old output file, creates the output and keys
    // it alike. Shows one message and returns false on the first failure; true leaves db1 and db2
    // open.
    bool SanityCheckStep1();
    // Opens the input on f1 (the steps of SanityCheckStep1 before the output is touched) with the
    // key typed; on failure one message has been shown and false is returned.
    bool OpenInputDatabase(const std::string& key);
    // Shows message, an empty line and detail in one message box; returns false.
    bool ShowError(const std::string& message, const std::string& detail);
    bool ShowError(const StepMessage& message);

    // ---- step 2 ----
    // Fills TablesListbox from the input: name, bound ("N/A" when none was found), CREATE statement.
    // A table list that cannot be read ends the application after a message.
    void SetUpTablesListBox();
    // Replaces every "N/A" bound by the default bound; always true.
    bool SanityCheckStep2();
    // Background for a cell of TablesListbox: the band colour on even rows, none on odd rows.
    static std::optional<uint32_t> TablesListbox_CellBackgroundPaint(int row, int column);

    // ---- step 3: the run and its job ----
    // Reads TablesListbox into names, rvalues, svalues and count.
    void SetUpPreRecover();
    // Shows or hides RecoveringLabel and RecoveringProgress.
    void SetUpProgress(bool visible);
    // Worker body: runs DoRecover.
    void RecoveringThread_Run();
    // The run's plan as steps 1 and 2 left it: the connections, the key, the tables of the arrays and,
    // for a file read from its pages, the page source, the found schema and each table's root page.
    recovery::RecoveryPlan BuildRunPlan() const;
    // The recovery itself (worker thread): runs the engine's recovery of every table of the arrays
    // from db1 into db2, forwarding its log, errors and progress to the controls, then asks for a
    // deferred call of ThreadFinished.
    void DoRecover();
    // Any thread: asks a run in progress to stop after its current row (what was copied is kept).
    // Asked while the worker is starting, it stops the run as soon as the run begins.
    void StopRecovering();
    // Worker thread: shows the error indicator for one more error (neither text is shown).
    void DoLogError(const std::string& message, const std::string& statement);
    // Worker thread: errorCount + 1.
    void DoUpdateErrorCount();
    // User-interface thread, after the run: re-enables the button ("Close"), hides the progress
    // display, offers the log for saving and shows the summary message; after a close asked during
    // the run it quits instead.
    void ThreadFinished();

    // The input of step 1 is chosen again: the wizard is back on step 1 without an input.
    void BackToStep1();

    // Step 3, after the run: writes LogArea's text to a file chosen in a save dialog (offered as
    // "recovery-log.txt" beside the output); a file that cannot be written is reported.
    void SaveLogButton_Action();
    // The summary of a run the user cancelled: how far it got and where the rows are.
    std::string CancelledSummary() const;

    // ---- helpers shared with the front-ends ----
    // Seconds with the mask "########.00": no leading zeros, two decimals (0.5 -> ".50").
    static std::string FormatSeconds(double seconds);
    // A bound typed into TablesListbox: its leading decimal number (blanks and a sign allowed
    // before it), fraction cut off towards zero, saturated to the 64-bit range; 0 when none.
    static int64_t LeadingNumber(const std::string& text);
    // The last path component of `path`, as messages name a file.
    static std::string FileName(const std::string& path) { return ::ostrell::FileName(path); }
    // The cipher family of the key that opened the input ("aes256", "aes128", "rc4"); "" when the
    // input needed no key. Never the key itself.
    std::string InputCipher() const { return mPlanner.inputCipher(); }

private:
    void AppendLog(const std::string& text);
    // Asks whether to stop the run; true when the user chose to.
    bool AskToStop();
    // Worker thread: shows the share of the run done and the time it still needs, where changed.
    void ReportProgress();

    WizardControls& mControls;
    bool mLogStarted = false;
    bool mRunning = false;       // between the start of the worker and ThreadFinished
    bool mCancelled = false;     // the user pressed Escape during the run
    bool mQuitAfterRun = false;  // the user closed the window during the run
    bool mAsking = false;        // the question whether to stop is open
    // The run's progress: made before the worker starts, then the worker's alone.
    std::unique_ptr<RunProgress> mProgress;
    std::chrono::steady_clock::time_point mRunStart;
    int mShownShare = -1;
    std::string mShownTimeLeft;
    std::mutex mRunMutex;  // guards mRun, which StopRecovering reaches from another thread
    recovery::RecoveryRun* mRun = nullptr;
    bool mStopAsked = false;  // guarded by mRunMutex; a stop asked before mRun was set
    recovery::RecoveryPlanner mPlanner;
    recovery::LogFacts mLogFacts;  // what heads a saved log, taken when the run starts
};

}  // namespace ostrell
