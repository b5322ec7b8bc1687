// The run from the pages alone, without a window: a file whose header SQLite refuses comes back
// with its row ids, with the progress and the "Recovered" lines a copy through SQLite gives, and a
// stop asked in the middle of a table keeps what was written until then.
#include "engine/recovery/RecoveryRun.h"

#include "engine/recovery/RecoveryPlanner.h"

#include "TestDatabases.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;
using recovery::RecoveryPlan;
using recovery::RecoveryRun;
using recovery::RunAccount;

constexpr std::int64_t kRows = 3000;
constexpr std::int64_t kBound = kRows * 5;  // row ids 5, 10, ...: past the log interval

class Recorder final : public recovery::RecoveryObserver {
public:
    std::string text;
    std::vector<std::pair<std::int64_t, std::int64_t>> steps;  // position, bound
    RecoveryRun* run = nullptr;
    std::int64_t stopAt = -1;  // asks for a stop at the first progress at or past this position

    void log(const std::string& line) override { text += line; }
    void progress(const std::string&, std::int64_t position, std::int64_t bound) override
    {
        steps.emplace_back(position, bound);
        if (run && stopAt >= 0 && position >= stopAt)
            run->requestStop();
    }
    void error(const std::string&, const std::string&) override {}
};

// A file of one table whose magic text is overwritten: SQLite calls it no database.
fs::path makeInput(const TempDir& dir)
{
    const fs::path file = dir.file("in.db");
    runSql(file, "PRAGMA page_size=1024; CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<"
                     + std::to_string(kRows)
                     + ")"
                       " INSERT INTO t SELECT i * 5, 'row ' || i FROM n;");
    overwriteBytes(file, 0, 16, 0);
    return file;
}

RunAccount runFromPages(const fs::path& input, const fs::path& output, Recorder& recorder)
{
    recovery::RecoveryPlanner planner;
    EXPECT_TRUE(planner.openInput(input.string(), "").ok());
    EXPECT_TRUE(planner.createOutput(output.string()).ok());
    recovery::TableList list;
    EXPECT_TRUE(planner.listTables(list).ok());
    EXPECT_TRUE(list.fromPages);
    std::vector<recovery::TablePlan> tables;
    for (const recovery::TableEntry& table : list.tables)
        if (table.name == "t")
            tables.push_back({"t", kBound, table.create});
    EXPECT_EQ(tables.size(), 1u);
    RecoveryPlan plan = planner.plan(std::move(tables));
    EXPECT_EQ(plan.tables.size(), 1u);
    if (plan.tables.size() != 1u || !plan.pages || !plan.output)
        return {};
    RecoveryRun run(std::move(plan), recorder);
    recorder.run = &run;
    return run.run();
}

TEST(PagesRun, EveryRowWithItsRowIdTheLogLinesAndTheProgress)
{
    TempDir dir;
    const fs::path input = makeInput(dir);
    const std::string before = readBytes(input);
    Recorder recorder;
    const RunAccount account = runFromPages(input, dir.file("out.db"), recorder);

    EXPECT_EQ(readBytes(input), before);
    ASSERT_EQ(account.tables.size(), 1u);
    EXPECT_EQ(account.tables[0].addedFromPages, kRows);
    EXPECT_EQ(account.errors, 0);
    EXPECT_FALSE(account.unrecoverable);
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT count(*) FROM t WHERE id % 5 = 0 AND v = 'row ' || (id / 5)"),
              std::to_string(kRows));
    for (const char* line : {"Recovering table: t\n", "Maximum rowid value: 15000\n", "Recovered 12000/15000 records\n",
                             "Rows: 0 copied, 3000 added from pages.\n"})
        EXPECT_NE(recorder.text.find(line), std::string::npos) << line << recorder.text;
    EXPECT_EQ(recorder.text.find("Recovered 24000"), std::string::npos);
    // Every 4096th row: its row id against the bound, rising.
    ASSERT_FALSE(recorder.steps.empty());
    for (std::size_t i = 0; i < recorder.steps.size(); ++i) {
        EXPECT_EQ(recorder.steps[i].second, kBound);
        if (i) {
            EXPECT_GT(recorder.steps[i].first, recorder.steps[i - 1].first);
        }
    }
}

TEST(PagesRun, StopInTheMiddleOfATableKeepsItsRowsSoFar)
{
    TempDir dir;
    const fs::path input = makeInput(dir);
    Recorder recorder;
    recorder.stopAt = 1;
    const RunAccount account = runFromPages(input, dir.file("out.db"), recorder);

    EXPECT_TRUE(account.stopped);
    ASSERT_EQ(account.tables.size(), 1u);
    EXPECT_TRUE(account.tables[0].stopped);
    const std::int64_t kept = account.tables[0].addedFromPages;
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, kRows);
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT count(*) FROM t"), std::to_string(kept));
    EXPECT_NE(recorder.text.find("The recovery was stopped before its end"), std::string::npos) << recorder.text;
    EXPECT_EQ(queryText(dir.file("out.db"), "PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace ostrell::test
