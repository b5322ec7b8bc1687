#include "RecoverOnce.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Database.h"
#include "engine/recovery/RecoveryRun.h"
#include "wizard/MainWindow.h"
#include "wizard/WizardControls.h"

namespace ostrell::fuzz {

namespace {

// Controls that remember only what the run needs: the table list, and the deferred call, which is
// run at once since there is a single thread here.
class QuietControls : public WizardControls {
public:
    std::string text(Control c) const override
    {
        auto it = mTexts.find(c);
        return it == mTexts.end() ? std::string() : it->second;
    }
    void setText(Control c, const std::string& text) override { mTexts[c] = text; }
    void setVisible(Control, bool) override {}
    void setEnabled(Control c, bool enabled) override { mEnabled[c] = enabled; }
    bool isEnabled(Control c) const override
    {
        auto it = mEnabled.find(c);
        return it != mEnabled.end() && it->second;
    }
    void setValue(Control, int) override {}
    void refresh(Control) override {}
    int selectedPage() const override { return mPage; }
    void selectPage(int page) override { mPage = page; }
    void removeAllRows() override { mRows.clear(); }
    int rowCount() const override { return int(mRows.size()); }
    void addRow(const std::string& column0) override { mRows.push_back({column0, "", ""}); }
    std::string cell(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column > 2)
            return "";
        return mRows[size_t(row)][size_t(column)];
    }
    void setCell(int row, int column, const std::string& text) override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column > 2)
            return;
        mRows[size_t(row)][size_t(column)] = text;
    }
    void showMessage(const std::string&) override {}
    std::optional<std::string> askOpenFile(const std::string&) override { return std::nullopt; }
    std::optional<std::string> askSaveFile(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void quit() override { mQuit = true; }
    void startWorker(std::function<void()> run) override { run(); }
    void runLater(int, std::function<void()> fn) override { fn(); }
    void postText(Control c, const std::string& text) override { mTexts[c] = text; }
    void postAppendText(Control, const std::string&) override {}
    void postVisible(Control, bool) override {}

    bool quitAsked() const { return mQuit; }

private:
    std::map<Control, std::string> mTexts;
    std::map<Control, bool> mEnabled;
    std::vector<std::vector<std::string>> mRows;
    int mPage = 0;
    bool mQuit = false;
};

// The run's reports go nowhere: the fuzzer looks for crashes, hangs and sanitizer reports.
class QuietObserver final : public recovery::RecoveryObserver {
public:
    void log(const std::string&) override {}
    void progress(const std::string&, int64_t, int64_t) override {}
    void error(const std::string&, const std::string&) override {}
};

}  // namespace

RecoverOutcome RecoverOnce(const std::filesystem::path& input, const std::filesystem::path& output, int64_t maxBound)
{
    RecoverOutcome outcome;
    std::error_code ignored;
    std::filesystem::remove(output, ignored);

    QuietControls controls;
    MainWindow window(controls);
    window.f1 = input.string();
    window.f2 = output.string();
    if (!window.SanityCheckStep1())
        return outcome;
    window.SetUpTablesListBox();
    if (controls.quitAsked() || (controls.rowCount() == 0 && !window.FromPages()))
        return outcome;
    outcome.started = true;
    outcome.tables = controls.rowCount();
    window.SanityCheckStep2();
    for (int row = 0; row < controls.rowCount(); ++row) {
        int64_t bound = MainWindow::LeadingNumber(controls.cell(row, 1));
        if (bound == 0 || bound > maxBound)
            controls.setCell(row, 1, std::to_string(maxBound));
    }
    window.SetUpPreRecover();

    // Step 3 is the engine's run itself, on the connections and table list the steps left.
    recovery::RecoveryPlan plan = window.BuildRunPlan();
    QuietObserver observer;
    recovery::RecoveryRun run(std::move(plan), observer);
    const recovery::RunAccount account = run.run();
    outcome.errors = account.errors;
    outcome.unrecoverable = account.unrecoverable;
    return outcome;
}

}  // namespace ostrell::fuzz
