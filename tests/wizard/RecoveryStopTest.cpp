// A stop asked during a run: the tables before it are whole, the table it cuts short keeps the
// rows written until then and says so, the output is committed and closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "TestDatabases.h"
#include "WizardHarness.h"
#include "engine/Database.h"
#include "engine/recovery/RecoveryRun.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

// Asks its run to stop as soon as the log names table `at`, before any of its rows is read.
class StopAtTable final : public recovery::RecoveryObserver {
public:
    explicit StopAtTable(std::string at) : mAt(std::move(at)) {}
    recovery::RecoveryRun* run = nullptr;
    void log(const std::string& text) override
    {
        if (text == "Recovering table: " + mAt + "\n")
            run->requestStop();
    }
    void progress(const std::string&, std::int64_t, std::int64_t) override {}
    void error(const std::string&, const std::string&) override {}

private:
    std::string mAt;
};

void expectClosedAndWhole(const fs::path& output)
{
    EXPECT_EQ(queryText(output, "PRAGMA integrity_check"), "ok");
    for (const char* companion : {"-journal", "-wal"})
        EXPECT_FALSE(fs::exists(output.string() + companion)) << companion;
}

TEST(RecoveryStop, StopCutsTheTableItCameInAndEndsTheRun)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "CREATE TABLE a(x); INSERT INTO a VALUES(1),(2),(3);"
                  "CREATE TABLE b(x); WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 5000)"
                  " INSERT INTO b SELECT i FROM s;"
                  "CREATE TABLE k(id PRIMARY KEY, v) WITHOUT ROWID; INSERT INTO k VALUES('a',1),('b',2);"
                  "CREATE TABLE z(x); INSERT INTO z VALUES(9);");
    struct Case {
        const char* stopAt;  // the table whose start asks for the stop; "" asks before the run
        int64_t bBound;      // b's rows are read on a second thread above a few thousand row ids
        std::vector<std::string> whole;
    };
    const Case cases[] = {
        {"", 5000, {}},
        {"a", 5000, {}},
        {"b", 5000, {"a"}},
        {"b", 1000, {"a"}},
        {"k", 5000, {"a", "b"}},
        {"z", 5000, {"a", "b", "k"}},  // the last table: nothing comes after it to notice the stop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stopAt) + " " + std::to_string(c.bBound));
        const fs::path output = dir.file("out.db");
        fs::remove(output);
        Database in(input.string());
        Database out(output.string());
        ASSERT_TRUE(in.open(Database::OpenMode::Protected));
        ASSERT_TRUE(out.create());
        recovery::RecoveryPlan plan;
        plan.input = &in;
        plan.output = &out;
        for (const char* name : {"a", "b", "k", "z"}) {
            plan.tables.push_back(
                {name, name == std::string("b") ? c.bBound : 3,
                 queryText(input, std::string("SELECT sql FROM sqlite_master WHERE name='") + name + "'")});
        }
        StopAtTable observer(c.stopAt);
        recovery::RecoveryRun run(std::move(plan), observer);
        observer.run = &run;
        if (std::string(c.stopAt).empty())
            run.requestStop();
        const recovery::RunAccount account = run.run();

        EXPECT_TRUE(account.stopped);
        EXPECT_FALSE(account.unrecoverable);
        EXPECT_EQ(account.errors, 0);
        const size_t reached = c.whole.size() + (std::string(c.stopAt).empty() ? 0 : 1);
        ASSERT_EQ(account.tables.size(), reached);
        for (size_t i = 0; i < c.whole.size(); ++i) {
            EXPECT_EQ(account.tables[i].name, c.whole[i]);
            EXPECT_FALSE(account.tables[i].stopped) << c.whole[i];
            EXPECT_EQ(queryText(output, "SELECT count(*) FROM " + c.whole[i]),
                      queryText(input, "SELECT count(*) FROM " + c.whole[i]));
        }
        if (reached > c.whole.size()) {
            const recovery::TableAccount& cut = account.tables.back();
            EXPECT_EQ(cut.name, c.stopAt);
            EXPECT_TRUE(cut.stopped);
            EXPECT_TRUE(cut.created);
            // Created and committed, without rows: the stop came before the first.
            EXPECT_EQ(cut.copied, 0);
            EXPECT_EQ(queryText(output, std::string("SELECT count(*) FROM ") + c.stopAt), "0");
        }
        expectClosedAndWhole(output);
    }
}

// A stop asked while the run is only being started is not lost: the run stops at once.
TEST(RecoveryStop, StopAskedBeforeTheRunStartsStopsIt)
{
    TempDir dir;
    runSql(dir.file("in.db"), "CREATE TABLE t(x); INSERT INTO t VALUES(1);");
    Wizard wizard;
    wizard.chooseFiles(dir.file("in.db"), dir.file("out.db"));
    ASSERT_TRUE(wizard.toStep2());
    wizard.window.StopRecovering();
    wizard.runToEnd();
    EXPECT_TRUE(wizard.window.account.stopped);
    EXPECT_TRUE(wizard.window.account.tables.empty());
    const std::vector<std::string> lines = wizard.logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "The recovery was stopped before its end; every row copied until then is kept."),
              lines.end());
    expectClosedAndWhole(dir.file("out.db"));
}

// A run long enough to be caught in the middle of its only table: the worker reports progress
// every few thousand rows and waits at its first report until the test has acted.
class CaughtMidRun {
public:
    static constexpr int kRows = 200000;

    explicit CaughtMidRun(const TempDir& dir) : input(dir.file("big.db")), output(dir.file("out.db"))
    {
        runSql(input, "CREATE TABLE big(id INTEGER PRIMARY KEY, v TEXT);"
                      "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < "
                          + std::to_string(kRows) + ") INSERT INTO big SELECT i, 'row ' || i FROM s;");
        wizard.ui.onProgress = [this](const std::string&, int64_t) {
            if (mCaught.exchange(true))
                return;
            mReached.set_value();
            mGoOn.get_future().wait();
        };
    }

    // Starts the run and returns once the worker waits in the middle of the table.
    void startAndCatch()
    {
        wizard.chooseFiles(input, output);
        ASSERT_TRUE(wizard.toStep2());
        wizard.window.NextStepButton_Action();
        ASSERT_EQ(wizard.ui.page, 2);
        mReached.get_future().wait();
    }

    // Lets the worker go on and applies everything it posted.
    void finish()
    {
        mGoOn.set_value();
        wizard.ui.finishRun();
        EXPECT_EQ(wizard.ui.wrongThreadCalls(), std::vector<std::string>{});
    }

    // The output is a whole database holding an exact first part of the input's rows; their count.
    int64_t expectExactPrefix() const
    {
        expectClosedAndWhole(output);
        const int64_t rows = std::stoll(queryText(output, "SELECT count(*) FROM big"));
        EXPECT_GT(rows, 0);
        EXPECT_LT(rows, kRows);
        EXPECT_EQ(queryText(output, "SELECT max(id) FROM big"), std::to_string(rows));
        EXPECT_EQ(queryText(output, "SELECT count(*) FROM big WHERE v IS NOT 'row ' || id"), "0");
        return rows;
    }

    Wizard wizard;
    const fs::path input;
    const fs::path output;

private:
    std::atomic<bool> mCaught{false};
    std::promise<void> mReached;
    std::promise<void> mGoOn;
};

// The question asked before a run is stopped, with its answers.
void expectStopQuestion(const FakeControls& ui)
{
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].text, "The recovery is still running.\n\n"
                                    "Stop it now? Every row copied until then is kept in out.db.");
    EXPECT_EQ(ui.questions[0].yes, "Stop Recovering");
    EXPECT_EQ(ui.questions[0].no, "Continue");
}

// Closing the window during a run asks first; stopped, the window stays until the run has
// committed what it copied, then the program quits without a summary.
TEST(RecoveryStop, CloseDuringTheRunQuitsOnceTheOutputIsCommitted)
{
    TempDir dir;
    CaughtMidRun run(dir);
    ASSERT_NO_FATAL_FAILURE(run.startAndCatch());
    EXPECT_TRUE(run.wizard.window.RunInProgress());
    run.wizard.ui.questionAnswers = {true};
    EXPECT_FALSE(run.wizard.window.Event_Close());
    EXPECT_FALSE(run.wizard.window.Event_Close());  // a second close while it stops changes nothing
    expectStopQuestion(run.wizard.ui);
    EXPECT_EQ(run.wizard.ui.quitCount, 0);
    run.finish();
    EXPECT_EQ(run.wizard.ui.quitCount, 1);
    EXPECT_TRUE(run.wizard.ui.messages.empty()) << run.wizard.ui.messages.front();
    EXPECT_TRUE(run.wizard.window.account.stopped);
    EXPECT_FALSE(run.wizard.window.RunInProgress());
    run.expectExactPrefix();
}

// Escape during a run: the run stops after its current row, keeps what it copied and says so,
// with the information the user needs to find it.
TEST(RecoveryStop, EscapeDuringTheRunCancelsItAndKeepsTheRows)
{
    TempDir dir;
    CaughtMidRun run(dir);
    auto& ui = run.wizard.ui;
    EXPECT_FALSE(run.wizard.window.Event_CancelKey());  // no run yet: Escape means nothing
    ASSERT_NO_FATAL_FAILURE(run.startAndCatch());
    EXPECT_TRUE(ui.isVisible(Control::RecoveringLabel2));
    EXPECT_EQ(ui.text(Control::RecoveringLabel2), "Press ESC key to cancel recovering...");
    EXPECT_FALSE(ui.isVisible(Control::SaveLogButton));
    ui.questionAnswers = {true};
    EXPECT_TRUE(run.wizard.window.Event_CancelKey());
    expectStopQuestion(ui);
    EXPECT_TRUE(run.wizard.window.Event_CancelKey());  // stopping already: nothing more is asked
    EXPECT_EQ(ui.questions.size(), 1u);
    run.finish();

    EXPECT_EQ(ui.quitCount, 0);
    EXPECT_FALSE(ui.isVisible(Control::RecoveringLabel2));
    EXPECT_TRUE(ui.isEnabled(Control::NextStepButton));
    EXPECT_TRUE(ui.isVisible(Control::SaveLogButton));
    const int64_t rows = run.expectExactPrefix();
    ASSERT_EQ(ui.messages.size(), 1u);
    std::string grouped = std::to_string(rows);
    for (int at = static_cast<int>(grouped.size()) - 3; at > 0; at -= 3)
        grouped.insert(static_cast<size_t>(at), ",");
    EXPECT_EQ(ui.messages[0], "Database recovering cancelled after " + grouped
                                  + " rows, in table big (1 of 1); the rows copied until then are kept in out.db.");
    const std::vector<std::string> lines = run.wizard.logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "The recovery was stopped before its end; every row copied until then is kept."),
              lines.end());
    EXPECT_FALSE(run.wizard.window.Event_CancelKey());  // the run is over
}

// Answered "Continue", the close box and Escape leave the run alone: it copies every row and ends
// with its ordinary summary. Asked while the question is open, neither asks a second time.
TEST(RecoveryStop, ContinueLeavesTheRunGoing)
{
    for (const bool byClose : {true, false}) {
        SCOPED_TRACE(byClose ? "close box" : "Escape");
        TempDir dir;
        CaughtMidRun run(dir);
        auto& ui = run.wizard.ui;
        auto& window = run.wizard.window;
        ASSERT_NO_FATAL_FAILURE(run.startAndCatch());
        ui.questionAnswers = {false};
        ui.whileAsking = [&window] {
            EXPECT_FALSE(window.Event_Close());
            EXPECT_TRUE(window.Event_CancelKey());
        };
        if (byClose)
            EXPECT_FALSE(window.Event_Close());
        else
            EXPECT_TRUE(window.Event_CancelKey());
        EXPECT_EQ(ui.questions.size(), 1u);
        EXPECT_EQ(ui.text(Control::RecoveringLabel2), "Press ESC key to cancel recovering...");
        run.finish();
        EXPECT_EQ(ui.quitCount, 0);
        EXPECT_FALSE(window.account.stopped);
        EXPECT_EQ(queryText(run.output, "SELECT count(*) FROM big"), std::to_string(CaughtMidRun::kRows));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].rfind("Database recovering completed in ", 0), 0u) << ui.messages[0];
    }
}

// The run ends while the question is open: the close box then quits at once, and Escape has
// nothing left to stop.
TEST(RecoveryStop, RunEndingWhileAskedNeedsNoStop)
{
    for (const bool byClose : {true, false}) {
        SCOPED_TRACE(byClose ? "close box" : "Escape");
        TempDir dir;
        CaughtMidRun run(dir);
        auto& ui = run.wizard.ui;
        ASSERT_NO_FATAL_FAILURE(run.startAndCatch());
        ui.questionAnswers = {true};
        ui.whileAsking = [&run] { run.finish(); };
        if (byClose) {
            EXPECT_TRUE(run.wizard.window.Event_Close());
            EXPECT_EQ(ui.quitCount, 1);
        } else {
            EXPECT_TRUE(run.wizard.window.Event_CancelKey());
            EXPECT_EQ(ui.quitCount, 0);
        }
        EXPECT_FALSE(run.wizard.window.account.stopped);
        EXPECT_EQ(queryText(run.output, "SELECT count(*) FROM big"), std::to_string(CaughtMidRun::kRows));
    }
}

std::string fileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// After a run the log is offered for saving beside the output; what is saved is the log as shown,
// headed by the files, the date, the version and whether the output is encrypted.
TEST(SaveLog, WritesTheLogWhereTheUserChose)
{
    TempDir dir;
    runSql(dir.file("in.db"), "CREATE TABLE t(x); INSERT INTO t VALUES(1),(2);");
    Wizard wizard;
    EXPECT_FALSE(wizard.ui.isVisible(Control::SaveLogButton));
    wizard.recover(dir.file("in.db"), dir.file("out.db"));
    ASSERT_TRUE(wizard.ui.isVisible(Control::SaveLogButton));
    const std::string log = wizard.ui.text(Control::LogArea);
    ASSERT_NE(log.find("Summary:\n"), std::string::npos);

    std::string header;
    for (const std::string& line :
         {std::string("Recovery log of Ostrell ") + OSTRELL_VERSION, "Input: " + dir.file("in.db").string(),
          "Output: " + dir.file("out.db").string(), std::string("Date: "),
          std::string("Output encrypted: no, as the input is not"), std::string()})
        header += line + "\n";
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        std::string saved;  // the file's text afterwards, with the date left out; "" with no file
        std::string message;
    };
    const fs::path chosen = dir.file("chosen log.txt");
    const fs::path inMissingFolder = dir.file("no such folder") / "log.txt";
    const Case cases[] = {
        {"saved", chosen.string(), header + log, ""},
        {"cancelled", std::nullopt, "", ""},
        {"unwritable", inMissingFolder.string(), "",
         "Unable to save the log file log.txt.\n\nNo such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(chosen);
        wizard.ui.messages.clear();
        wizard.ui.saveFileAnswers.push_back(c.answer);
        wizard.window.SaveLogButton_Action();
        const auto& dialog = wizard.ui.fileDialogs.back();
        EXPECT_EQ(dialog.kind, "save");
        EXPECT_EQ(dialog.suggestedName, "recovery-log.txt");
        EXPECT_EQ(fs::path(dialog.startFolder), dir.file("out.db").parent_path());
        std::string saved = fs::exists(chosen) ? fileText(chosen) : "";
        std::smatch date;
        if (std::regex_search(saved, date, std::regex("\nDate: (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC)\n")))
            saved.erase(static_cast<std::size_t>(date.position(1)), static_cast<std::size_t>(date.length(1)));
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(wizard.ui.messages,
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

}  // namespace
}  // namespace ostrell::test
