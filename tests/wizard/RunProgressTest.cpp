// The share of a run done and the time it still needs, as the window's progress display shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDatabases.h"
#include "WizardHarness.h"
#include "wizard/RunProgress.h"

namespace ostrell::test {
namespace {

// Tables weigh their bounds: a big table's rows move the bar, a small table barely does; a table
// not in the plan and a step backwards change nothing; a bound below one still counts as a table.
TEST(RunProgress, ShareFollowsTheBoundsOfThePlan)
{
    RunProgress p({"small", "big", "none"}, {100, 9800, -1});
    struct Step {
        const char* what;  // "start" or "update"
        const char* table;
        int64_t position;
        int expected;  // thousandths of the whole (9901 row ids: 100 + 9800 + 1)
    };
    const Step steps[] = {
        {"start", "small", 0, 0},
        {"update", "small", 50, 5},
        {"update", "small", 5000, 10},       // beyond the bound: the table is done, no more
        {"start", "lost_and_found", 0, 10},  // a table the run adds itself
        {"start", "big", 0, 10},
        {"update", "big", 4900, 504},
        {"update", "big", 100, 504},  // the page pass reports row ids passed already
        {"start", "none", 0, 999},
        {"update", "none", 1, 1000},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.what) + " " + step.table + " " + std::to_string(step.position));
        if (std::string(step.what) == "start")
            p.startTable(step.table);
        else
            p.update(step.table, step.position);
        EXPECT_EQ(p.share(1000), step.expected);
    }
}

TEST(RunProgress, TimeLeftOnlyOnceThereIsSomethingToGoBy)
{
    RunProgress p({"t"}, {1000});
    EXPECT_EQ(p.secondsLeft(30), std::nullopt);  // nothing done yet
    p.update("t", 5);
    EXPECT_EQ(p.secondsLeft(30), std::nullopt);  // half a percent: too little to tell
    p.update("t", 250);
    EXPECT_EQ(p.secondsLeft(1), std::nullopt);  // too early to tell
    ASSERT_TRUE(p.secondsLeft(10));
    EXPECT_DOUBLE_EQ(*p.secondsLeft(10), 30.0);  // a quarter in 10 s: 30 s to go
    EXPECT_EQ(RunProgress({}, {}).secondsLeft(10), std::nullopt);
}

TEST(RunProgress, TimeLeftInWords)
{
    const std::pair<double, const char*> cases[] = {
        {0, "Less than a minute left"},     {59.4, "Less than a minute left"},
        {60, "About 1 minute left"},        {150, "About 3 minutes left"},
        {89 * 60, "About 89 minutes left"}, {90 * 60, "About 1 hour 30 minutes left"},
        {2 * 3600, "About 2 hours left"},   {3600 * 25 + 60, "About 25 hours 1 minute left"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeLeftText(seconds), text) << seconds;
}

// A whole run through the wizard: the bar only moves forwards, within its scale, and has passed
// the first table's share once the second table's rows are being copied.
TEST(RunProgress, RunMovesTheBarForwardsOnly)
{
    TempDir dir;
    const auto input = dir.file("in.db");
    runSql(input, "CREATE TABLE a(id INTEGER PRIMARY KEY, v);"
                  "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 30000)"
                  " INSERT INTO a SELECT i, i FROM s;"
                  "CREATE TABLE b(id INTEGER PRIMARY KEY, v);"
                  "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 30000)"
                  " INSERT INTO b SELECT i, i FROM s;");
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.toStep2());
    EXPECT_FALSE(w.ui.isVisible(Control::RecoveringTimeLeft));
    w.window.NextStepButton_Action();
    EXPECT_TRUE(w.ui.isVisible(Control::RecoveringProgress));
    EXPECT_TRUE(w.ui.isVisible(Control::RecoveringTimeLeft));
    EXPECT_EQ(w.ui.values[Control::RecoveringProgress], 0);
    w.ui.finishRun();
    const std::vector<int>& values = w.ui.progressValues;
    ASSERT_GE(values.size(), 3u);
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_LT(values[i - 1], values[i]) << i;
    EXPECT_GT(values.front(), 0);
    EXPECT_LE(values.back(), 1000);
    EXPECT_GE(values.back(), 900);
    EXPECT_NE(std::find(values.begin(), values.end(), 500), values.end()) << "b opened at half the whole";
    EXPECT_FALSE(w.ui.isVisible(Control::RecoveringProgress));
    EXPECT_FALSE(w.ui.isVisible(Control::RecoveringTimeLeft));
}

}  // namespace
}  // namespace ostrell::test
