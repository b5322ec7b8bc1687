/*
 * Drives a three-page wizard that picks an input and an output file, lists the tables found and
 * copies them on a worker thread. NextStepButton_Action is the hub: it checks the current page,
 * selects the next one and starts that page's work. Table data travel from the planner into list
 * rows, from the rows into the parallel arrays names, rvalues and svalues, and from those into the
 * plan that DoRecover runs. What the run reports comes back through RunForwarder as posted control
 * updates, and ThreadFinished closes the run on the user-interface side. The planner keeps both
 * connections between the steps, so each fresh attempt begins by resetting it.
 */
#include "wizard/MainWindow.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/Database.h"
#include "engine/recovery/RunText.h"
#include "wizard/OutputFolder.h"

namespace ostrell {
namespace {

constexpr const char* kLineEnd = "\n";

}  // namespace

MainWindow::MainWindow(WizardControls& controls) : mControls(controls) {}

MainWindow::~MainWindow() = default;

std::unique_ptr<Database> MainWindow::OpenOutputForReading() const { return mPlanner.openOutputForReading(); }

// ---------------------------------------------------------------------------------------------
// Window events and navigation

void MainWindow::Event_Open() { mControls.setValue(Control::StepBar, 33); }

// Returns true only when the application has been told to quit. During a run it asks first and
// then leaves quitting to ThreadFinished through mQuitAfterRun, so the caller must keep the window
// on false.
bool MainWindow::Event_Close()
{
    if (!mRunning) {
        mControls.quit();
        return true;
    }
    // A second close request while the run is stopping, or while the question is still open, is
    // dropped; otherwise a second question could open on top of the first.
    if (mQuitAfterRun || mAsking)
        return false;
    // Escape has already stopped it: no need to ask again.
    if (!mCancelled && !AskToStop())
        return false;
    if (!mRunning) {  // the run ended while the question was open
        mControls.quit();
        return true;
    }
    // Quitting now would leave the output with a hot journal that rolls back to an empty database:
    // let the run commit what it copied first; ThreadFinished quits.
    mQuitAfterRun = true;
    mControls.setText(Control::RecoveringLabel2, "Stopping after the current row...");
    StopRecovering();
    return false;
}

bool MainWindow::Event_CancelKey()
{
    if (!mRunning || mQuitAfterRun)
        return false;
    // The key counts as taken while a stop is already under way or the question is open, so one
    // run is not asked about twice.
    if (mCancelled || mAsking)
        return true;
    // mRunning is read again after the question because the run may have ended while it was open.
    // Marking such a run as cancelled would be wrong, and there is nothing left to stop.
    if (!AskToStop() || !mRunning)
        return true;
    mCancelled = true;
    mControls.setText(Control::RecoveringLabel2, "Stopping after the current row...");
    StopRecovering();
    return true;
}

// Runs the question with mAsking raised, which is how Event_Close and Event_CancelKey recognise
// that they were entered while it is still open. Callers must recheck mRunning afterwards.
bool MainWindow::AskToStop()
{
    mAsking = true;
    const bool stop = mControls.askQuestion(StopQuestion(f2.value_or(std::string())), kStopAnswer, kGoOnAnswer);
    mAsking = false;
    return stop;
}

void MainWindow::NextStepButton_Action()
{
    // The caption doubles as state: it is set to "Close" on entering the last page, so from then
    // on the same button only quits. Changing that text in one place without the other would leave
    // the button dead on page 2.
    if (mControls.text(Control::NextStepButton) == "Close") {
        mControls.quit();
        return;
    }
    const int page = mControls.selectedPage();
    if (page >= 2)
        return;
    if (page == 0 && !SanityCheckStep1())
        return;
    if (page == 1 && !SanityCheckStep2())
        return;

    // Disabled before the new page's work starts, so it cannot be pressed halfway.
    // SetUpTablesListBox enables it again once there is something to recover, and ThreadFinished
    // does so after a run.
    mControls.setEnabled(Control::NextStepButton, false);
    mControls.selectPage(page + 1);

    if (page + 1 == 1) {
        mControls.setText(Control::StepLabel1, "Step 2/3");
        mControls.setText(Control::StepLabel2, "Analyze tables...");
        mControls.setValue(Control::StepBar, 66);
        // Stays last in this branch: with no tables it calls BackToStep1, which selects page 0 and
        // rewrites the labels and bar set just above.
        SetUpTablesListBox();
    } else {
        mControls.setText(Control::StepLabel1, "Step 3/3");
        mControls.setText(Control::StepLabel2, "Recovering database...");
        mControls.setValue(Control::StepBar, 100);
        mControls.setText(Control::NextStepButton, "Close");
        mControls.setVisible(Control::SaveLogButton, false);
        mControls.setVisible(Control::ResultsButton, false);
        mControls.setText(Control::RecoveringLabel2, "Press ESC key to cancel recovering...");
        SetUpProgress(true);
        // Must come before RunProgress is built, which takes the names and bounds filled here.
        SetUpPreRecover();
        mProgress = std::make_unique<RunProgress>(names, rvalues);
        mRunStart = std::chrono::steady_clock::now();
        // Matches the 0 that SetUpProgress has just put on the bar, so ReportProgress posts
        // nothing until the share really moves.
        mShownShare = 0;
        mShownTimeLeft.clear();
        // Both flags are set before the worker starts, so a close or Escape handled right
        // afterwards already sees a run in progress.
        mRunning = true;
        mCancelled = false;
        mControls.startWorker([this] { RecoveringThread_Run(); });
    }
}

void MainWindow::CheckButtonEnabledStep1()
{
    mControls.setEnabled(Control::NextStepButton, f1.has_value() && f2.has_value());
}

// ---------------------------------------------------------------------------------------------
// Step 1

void MainWindow::Step1_SelectButton_Action()
{
    // Cancelling the dialog discards an earlier choice too, since f1 takes whatever the dialog
    // returns.
    f1 = mControls.askOpenFile("Select an sqlite database to recover");
    if (f1) {
        mControls.setText(Control::Step1_InputPath, *f1);
        CheckButtonEnabledStep1();
    } else {
        mControls.setText(Control::Step1_InputPath, "No database selected...");
        mControls.setEnabled(Control::NextStepButton, false);
    }
}

void MainWindow::Step1_CreateButton_Action()
{
    // Beside the input, where a user looking for the rescued copy is likely to look first.
    f2 = mControls.askSaveFile("Create output sqlite database", "recovered.sqlite", f1 ? FolderOf(*f1) : "");
    // A folder that cannot be written is told now, not after the input has been checked.
    if (f2) {
        if (const auto problem = OutputFolderProblem(*f2)) {
            ShowError("Unable to create database file " + FileName(*f2) + ".", *problem);
            // Clearing f2 sends a refused folder down the same path as a cancelled dialog, so the
            // label and button cannot show a file that was turned down.
            f2.reset();
        }
    }
    if (f2) {
        mControls.setText(Control::Step1_OutputPath, *f2);
        CheckButtonEnabledStep1();
    } else {
        mControls.setText(Control::Step1_OutputPath, "No output database created......");
        mControls.setEnabled(Control::NextStepButton, false);
    }
}

// The order protects existing files: the output path is checked against the input first, then the
// input is opened, and only then is the output created. A wrong key therefore fails before an old
// output file is touched.
bool MainWindow::SanityCheckStep1()
{
    const std::string key = mControls.text(Control::Step1_DatabaseKeyField);
    // Drops connections left by an earlier attempt, for instance one where the input opened but
    // the output could not be created.
    mPlanner.reset();
    if (!f1 || !f2)
        return false;  // the button is only enabled with both files chosen

    // The output file is deleted below: it must harm no file of the input.
    if (const recovery::PlanOutcome check = recovery::RecoveryPlanner::CheckOutput(*f1, *f2); !check.ok())
        return ShowError(PlanMessage(check, *f1, *f2));
    if (!OpenInputDatabase(key))
        return false;
    if (const recovery::PlanOutcome created = mPlanner.createOutput(*f2); !created.ok())
        return ShowError(PlanMessage(created, *f1, *f2));
    return true;
}

bool MainWindow::OpenInputDatabase(const std::string& key)
{
    if (!f1) {
        mPlanner.reset();
        return false;
    }
    const recovery::PlanOutcome opened = mPlanner.openInput(*f1, key);
    if (!opened.ok())
        return ShowError(PlanMessage(opened, *f1, f2.value_or(std::string())));
    return true;
}

bool MainWindow::ShowError(const StepMessage& message) { return ShowError(message.message, message.detail); }

// The constant false lets a failing check show its message and leave in one statement, as in
// "return ShowError(...)".
bool MainWindow::ShowError(const std::string& message, const std::string& detail)
{
    mControls.showMessage(message + kLineEnd + kLineEnd + detail);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Step 2

void MainWindow::SetUpTablesListBox()
{
    // Three outcomes follow: an unreadable list removes the output and quits, an empty list that
    // did not come from the pages removes it and returns to step 1, and anything else fills the
    // rows and enables the button.
    mControls.removeAllRows();
    recovery::TableList list;
    const recovery::PlanOutcome listed = mPlanner.listTables(list);
    if (!listed.ok()) {
        // The output created in step 1 would stay behind empty: nothing will ever be written to it.
        mPlanner.removeOutput();
        mControls.showMessage(PlanMessage(listed, f1.value_or(std::string()), f2.value_or(std::string())).text());
        mControls.quit();
        return;
    }
    if (list.tables.empty() && !list.fromPages) {
        // Nothing will ever be written to the output: it must not stay behind empty.
        mPlanner.removeOutput();
        ShowError(NoTablesMessage(f1.value_or(std::string())));
        BackToStep1();
        return;
    }
    for (const recovery::TableEntry& table : list.tables) {
        mControls.addRow(table.name);
        // The row just added is taken to be the last one; its name is in column 0, and columns 1
        // and 2 receive the bound and the CREATE statement. SetUpPreRecover reads the cells back
        // by these same column numbers.
        const int row = mControls.rowCount() - 1;
        mControls.setCell(row, 1, table.bound ? std::to_string(*table.bound) : std::string("N/A"));
        mControls.setCell(row, 2, table.create);
    }
    // From the pages the run goes on even without a table: the rows go to lost_and_found.
    if (list.fromPages || mControls.rowCount() > 0)
        mControls.setEnabled(Control::NextStepButton, true);
    // At most one notice is shown, and a missing declaration takes precedence over missing bounds.
    if (list.noDeclaration)
        mControls.showMessage(NoDeclarationMessage());
    else if (list.boundMissing())
        mControls.showMessage(MissingBoundsMessage());
}

void MainWindow::BackToStep1()
{
    // Forgets the connections of the failed attempt. The caller has to remove the output
    // beforehand, while the planner still knows it.
    mPlanner.reset();
    mControls.removeAllRows();
    mControls.selectPage(0);
    mControls.setText(Control::StepLabel1, "Step 1/3:");
    mControls.setText(Control::StepLabel2, "select databases...");
    mControls.setValue(Control::StepBar, 33);
    // Only the input is forgotten. f2 stays chosen, so picking another input is enough for
    // CheckButtonEnabledStep1 to enable the button again; the call below disables it until then.
    f1.reset();
    mControls.setText(Control::Step1_InputPath, "No database selected...");
    CheckButtonEnabledStep1();
}

bool MainWindow::SanityCheckStep2()
{
    const int rows = mControls.rowCount();
    for (int row = 0; row < rows; ++row) {
        // Only the exact text "N/A" is replaced; a bound the user typed is left for
        // SetUpPreRecover to parse.
        if (mControls.cell(row, 1) == "N/A")
            mControls.setCell(row, 1, std::to_string(kDefaultBound));
    }
    return true;
}

std::optional<uint32_t> MainWindow::TablesListbox_CellBackgroundPaint(int row, int /*column*/)
{
    if (row % 2 == 0)
        return kTablesListboxBandColour;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Step 3: the job

void MainWindow::SetUpPreRecover()
{
    // Turns the list as the user left it into the job. Values are collected in local vectors first
    // and then moved into the members, which keeps the three arrays equal in length and index.
    const int rows = mControls.rowCount();
    std::vector<std::string> newNames;
    std::vector<int64_t> newBounds;
    std::vector<std::string> newStatements;
    for (int row = 0; row < rows; ++row) {
        newNames.push_back(mControls.cell(row, 0));
        // Cell text is free input: "42.9" gives 42, while "abc" and "0" both give 0 and so fall
        // back to the default below. A negative number is kept as it is.
        int64_t bound = LeadingNumber(mControls.cell(row, 1));
        if (bound == 0)
            bound = kDefaultBound;
        newBounds.push_back(bound);
        newStatements.push_back(mControls.cell(row, 2));
    }
    // This is the highest index, not the number of tables: three rows give 2 and an empty list
    // gives -1.
    count = static_cast<int64_t>(rows) - 1;
    names = std::move(newNames);
    rvalues = std::move(newBounds);
    svalues = std::move(newStatements);
}

void MainWindow::SetUpProgress(bool visible)
{
    // The bar and the estimate are reset only when the display is being shown; hiding it leaves
    // their last values alone.
    if (visible) {
        mControls.setValue(Control::RecoveringProgress, 0);
        mControls.setText(Control::RecoveringTimeLeft, "Estimating the time left...");
    }
    for (Control c : {Control::RecoveringLabel, Control::RecoveringProgress, Control::RecoveringLabel2,
                      Control::RecoveringTimeLeft})
        mControls.setVisible(c, visible);
    for (Control c : {Control::RecoveringLabel, Control::RecoveringProgress, Control::RecoveringLabel2,
                      Control::RecoveringTimeLeft})
        mControls.refresh(c);
}

void MainWindow::RecoveringThread_Run() { DoRecover(); }

void MainWindow::ThreadFinished()
{
    // Cleared before anything else, so a close request handled while the summary message is open
    // quits at once instead of asking about a finished run.
    mRunning = false;
    // The user has already closed the window, so no summary is shown. The run has returned by now
    // and its results are in place.
    if (mQuitAfterRun) {
        mControls.quit();
        return;
    }
    mControls.setEnabled(Control::NextStepButton, true);
    SetUpProgress(false);
    mControls.setVisible(Control::SaveLogButton, true);
    // An unrecoverable run leaves no output to look at.
    mControls.setVisible(Control::ResultsButton, !DBIsUnrecoverable);
    // Escape alone is not enough: account.stopped must confirm that the run really ended early. If
    // it finished before the stop took effect, the ordinary summary is shown.
    if (mCancelled && account.stopped && !DBIsUnrecoverable)
        mControls.showMessage(CancelledSummary());
    else
        mControls.showMessage(RunSummary(DBIsUnrecoverable, errorCount, recoveringTime));
}

std::string MainWindow::CancelledSummary() const
{
    int64_t rows = 0;
    for (const recovery::TableAccount& table : account.tables)
        rows += table.recovered();
    const std::string where = f2 ? FileName(*f2) : std::string("the output database");
    std::string text = "Database recovering cancelled after " + recovery::GroupedNumber(rows) + " rows";
    if (!account.tables.empty()) {
        // The last entry of the account names the table the run had got to. With three tables in
        // the job count is 2, so two entries read as "(2 of 3)".
        text += ", in table " + account.tables.back().name + " (" + std::to_string(account.tables.size()) + " of "
                + std::to_string(count + 1) + ")";
    }
    text += "; the rows copied until then are kept in " + where + ".";
    if (errorCount > 0)
        text += kLineEnd + std::string(kLineEnd) + "Errors until then: " + std::to_string(errorCount) + ".";
    return text;
}

void MainWindow::SaveLogButton_Action()
{
    const std::string folder = f2 ? FolderOf(*f2) : std::string();
    const auto chosen = mControls.askSaveFile("Save the recovery log", "recovery-log.txt", folder);
    if (!chosen)
        return;
    // The header is built from the facts DoRecover stored when the run started, and is put in
    // front of the text shown in LogArea.
    const std::string log = recovery::LogHeader(mLogFacts) + mControls.text(Control::LogArea);
    // Cleared so that an error left by some earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    std::ofstream out(*chosen, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(log.data(), static_cast<std::streamsize>(log.size()));
    // Closing flushes what is still buffered, so a full disk may show up only here. That is why
    // the stream is tested after the close; a failed open has set the same fail state and is
    // caught by that test too.
    if (out.is_open())
        out.close();
    if (out.fail()) {
        // The stream may fail without errno being set; EIO then supplies a general input/output
        // message instead of one that says success.
        const int error = errno ? errno : EIO;
        ShowError("Unable to save the log file " + FileName(*chosen) + ".",
                  std::error_code(error, std::generic_category()).message());
    }
}

// ---------------------------------------------------------------------------------------------
// Step 3: the run (worker thread)

void MainWindow::AppendLog(const std::string& text)
{
    // The first change replaces whatever LogArea showed; later ones only append, so the cost of
    // a long log stays linear while the user sees the same text.
    if (mLogStarted) {
        mControls.postAppendText(Control::LogArea, text);
    } else {
        mLogStarted = true;
        mControls.postText(Control::LogArea, text);
    }
}

// Must run before DoUpdateErrorCount, because it still sees the count without the new error. The
// first error finds 0, reveals the indicator and writes "Errors: 1"; with the calls swapped the
// indicator would stay hidden and the number would be one too high.
void MainWindow::DoLogError(const std::string& /*message*/, const std::string& /*statement*/)
{
    if (errorCount == 0) {
        mControls.postVisible(Control::ErrCanvas, true);
        mControls.postVisible(Control::ErrLabel, true);
    }
    mControls.postText(Control::ErrLabel, "Errors: " + std::to_string(errorCount + 1));
}

void MainWindow::DoUpdateErrorCount() { errorCount = errorCount + 1; }

namespace {

// Hands what the run reports to the wizard's log, error indicator and progress display.
class RunForwarder final : public recovery::RecoveryObserver {
public:
    // Controls and progress are held by reference, so both must outlive the forwarder. DoRecover
    // ensures this by making it a local beside the run that uses it.
    RunForwarder(std::function<void(const std::string&)> log,
                 std::function<void(const std::string&, const std::string&)> error, WizardControls& controls,
                 RunProgress& share, std::function<void()> showShare)
        : mLog(std::move(log)), mError(std::move(error)), mControls(controls), mShare(share),
          mShowShare(std::move(showShare))
    {
    }
    void log(const std::string& text) override
    {
        mLog(text);
        // A table's block opens with this line; the tables before it are done.
        static const std::string kOpening = "Recovering table: ";
        // Table changes are recognised from the log text itself, so this prefix must match the
        // engine's wording exactly. If the two drift apart, startTable is no longer called and the
        // progress does not learn of new tables.
        if (text.compare(0, kOpening.size(), kOpening) == 0 && text.size() > kOpening.size()) {
            const size_t end = text.find('\n', kOpening.size());
            // The name runs from the end of the prefix to the line break, or to the end of the
            // text if there is none. In "Recovering table: users" followed by a line break, the
            // prefix is 18 characters, the break is at 23, and the 5 characters between them are
            // the name.
            mShare.startTable(text.substr(kOpening.size(), end == std::string::npos ? end : end - kOpening.size()));
            mShowShare();
        }
    }
    void progress(const std::string& table, int64_t position, int64_t bound) override
    {
        // The share is updated before it is shown, so ReportProgress computes from the new
        // position.
        mShare.update(table, position);
        mShowShare();
        mControls.postProgress(table, position, bound);
    }
    void error(const std::string& message, const std::string& statement) override { mError(message, statement); }
    // The window's log wraps its lines in the dialog font.
    bool logWraps() const override { return true; }

private:
    std::function<void(const std::string&)> mLog;
    std::function<void(const std::string&, const std::string&)> mError;
    WizardControls& mControls;
    RunProgress& mShare;
    std::function<void()> mShowShare;
};

}  // namespace

recovery::RecoveryPlan MainWindow::BuildRunPlan() const
{
    std::vector<recovery::TablePlan> tables;
    // Guards against count and the arrays disagreeing. Before SetUpPreRecover has run, count is 0
    // and names is empty, so the limit becomes -1 and the plan gets no tables instead of reading
    // past the end.
    const int64_t last = std::min<int64_t>(count, static_cast<int64_t>(names.size()) - 1);
    for (int64_t i = 0; i <= last; ++i)
        tables.push_back({names[i], rvalues[i], svalues[i]});
    // The planner adds what it knows from steps 1 and 2 to the tables; the choice about deleted
    // rows belongs to the window and is set afterwards.
    recovery::RecoveryPlan plan = mPlanner.plan(std::move(tables));
    plan.deletedRows = recoverDeletedRows;
    return plan;
}

// Runs on the worker for each progress report and table start, and posts only what differs from
// what is shown, so a long run does not flood the user-interface thread with identical updates.
void MainWindow::ReportProgress()
{
    const int share = mProgress->share(kProgressScale);
    // mShownShare starts at -1, so a run begun without the wizard's button posts its first share
    // even when that is 0.
    if (share != mShownShare) {
        mShownShare = share;
        mControls.postValue(Control::RecoveringProgress, share);
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - mRunStart).count();
    const std::optional<double> left = mProgress->secondsLeft(elapsed);
    // Without an estimate the text already on display stays, which at first is "Estimating the
    // time left...".
    if (left) {
        std::string text = TimeLeftText(*left);
        if (text != mShownTimeLeft) {
            mShownTimeLeft = text;
            mControls.postText(Control::RecoveringTimeLeft, text);
        }
    }
}

void MainWindow::DoRecover()
{
    // Taken before the run starts, so a saved log carries the start time and the files as they
    // were then. Of the key, only whether one was needed is recorded.
    mLogFacts = {"Ostrell " OSTRELL_VERSION, f1.value_or(""), f2.value_or(""), !InputCipher().empty(),
                 std::time(nullptr)};
    recovery::RecoveryPlan plan = BuildRunPlan();
    if (!mProgress)  // a run started without the wizard's button (tests)
        mProgress = std::make_unique<RunProgress>(names, rvalues);
    RunForwarder forwarder([this](const std::string& text) { AppendLog(text); },
                           [this](const std::string& message, const std::string& statement) {
                               DoLogError(message, statement);
                               DoUpdateErrorCount();
                           },
                           mControls, *mProgress, [this] { ReportProgress(); });
    recovery::RecoveryRun run(std::move(plan), forwarder);
    {
        // Publishing the run and checking for an earlier stop happen under one lock. A stop
        // request therefore either finds mRun set or has left mStopAsked for this check, and
        // cannot fall between the two.
        std::lock_guard lock(mRunMutex);
        mRun = &run;
        if (mStopAsked)
            run.requestStop();
    }
    // Clears mRun when the scope ends, even through an exception. Being declared after the run, it
    // is destroyed before it, so StopRecovering cannot reach a run that no longer exists.
    struct Forget {
        MainWindow& window;
        ~Forget()
        {
            std::lock_guard lock(window.mRunMutex);
            window.mRun = nullptr;
        }
    } forget{*this};
    // Blocks until the run has finished or stopped; meanwhile the forwarder's callbacks run and
    // raise errorCount.
    account = run.run();
    // The indicator counted what the run reported on its way; the run's own count of what the user
    // lost or must look at is the one every later word gives.
    if (account.errors != errorCount) {
        errorCount = account.errors;
        // The indicator can go either way here: a final count of 0 hides it again, and a count
        // above 0 shows it even if no error was reported on the way.
        mControls.postVisible(Control::ErrCanvas, errorCount > 0);
        mControls.postVisible(Control::ErrLabel, errorCount > 0);
        if (errorCount > 0)
            mControls.postText(Control::ErrLabel, "Errors: " + std::to_string(errorCount));
    }
    DBIsUnrecoverable = account.unrecoverable;
    // An unrecoverable run leaves recoveringTime at its previous value.
    if (!account.unrecoverable)
        recoveringTime = account.seconds;
    // Scheduled only after the results above are stored, because ThreadFinished reads them on the
    // user-interface thread.
    mControls.runLater(10, [this] { ThreadFinished(); });
}

void MainWindow::StopRecovering()
{
    std::lock_guard lock(mRunMutex);
    // Remembered even when no run is published yet, so a stop asked while the worker is starting
    // takes effect as soon as DoRecover publishes the run.
    mStopAsked = true;
    if (mRun)
        mRun->requestStop();
}

// ---------------------------------------------------------------------------------------------
// Helpers

std::string MainWindow::FormatSeconds(double seconds) { return recovery::FormatSeconds(seconds); }

int64_t MainWindow::LeadingNumber(const std::string& text)
{
    size_t pos = 0;
    // The cast matters: isspace and isdigit have undefined behaviour for negative values, which a
    // plain char can hold for non-ASCII bytes.
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Accumulate towards the sign so that the 64-bit minimum itself is reachable; saturate.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    int64_t value = 0;
    // Stops at the first character that is not a digit, which drops a fraction: "-7.9" gives -7.
    // With no digits at all the value stays 0.
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        const int digit = text[pos] - '0';
        if (negative) {
            // Tests before multiplying, since signed overflow is undefined. The minimum ends in 8:
            // with value at -922337203685477580, a next digit 8 passes and yields exactly the
            // minimum, while 9 moves the limit to -922337203685477579 and saturates.
            if (value < (kMin + digit) / 10)
                return kMin;
            value = value * 10 - digit;
        } else {
            // The mirror case: the maximum ends in 7, so after 922337203685477580 a 7 is still
            // accepted and an 8 returns kMax.
            if (value > (kMax - digit) / 10)
                return kMax;
            value = value * 10 + digit;
        }
    }
    return value;
}

}  // namespace ostrell
