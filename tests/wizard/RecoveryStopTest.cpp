// A stop asked during a run: the tables before it are whole, the table it cuts short keeps the
// rows written until then and says so, the output is committed and closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
  void log(const std::string& text) override {
    if (text == "Recovering table: " + mAt + "\n") run->requestStop();
  }
  void progress(const std::string&, std::int64_t, std::int64_t) override {}
  void error(const std::string&, const std::string&) override {}

private:
  std::string mAt;
};

void expectClosedAndWhole(const fs::path& output) {
  EXPECT_EQ(queryText(output, "PRAGMA integrity_check"), "ok");
  for (const char* companion : {"-journal", "-wal"}) EXPECT_FALSE(fs::exists(output.string() + companion)) << companion;
}

TEST(RecoveryStop, StopCutsTheTableItCameInAndEndsTheRun) {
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
      plan.tables.push_back({name, name == std::string("b") ? c.bBound : 3,
                             queryText(input, std::string("SELECT sql FROM sqlite_master WHERE name='") + name + "'")});
    }
    StopAtTable observer(c.stopAt);
    recovery::RecoveryRun run(std::move(plan), observer);
    observer.run = &run;
    if (std::string(c.stopAt).empty()) run.requestStop();
    const recovery::RunAccount account = run.run();

    EXPECT_TRUE(account.stopped);
    EXPECT_FALSE(account.unrecoverable);
    EXPECT_EQ(account.errors, 0);
    const size_t reached = c.whole.size() + (std::string(c.stopAt).empty() ? 0 : 1);
    ASSERT_EQ(account.tables.size(), reached);
    for (size_t i = 0; i < c.whole.size(); ++i) {
      EXPECT_EQ(account.tables[i].name, c.whole[i]);
      EXPECT_FALSE(account.tables[i].stopped) << c.whole[i];
      EXPECT_EQ(queryText(output, "SELECT count(*) FROM " + c.whole[i]), queryText(input, "SELECT count(*) FROM " + c.whole[i]));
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
TEST(RecoveryStop, StopAskedBeforeTheRunStartsStopsIt) {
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
  EXPECT_NE(std::find(lines.begin(), lines.end(), "The recovery was stopped before its end; every row copied until then is kept."),
            lines.end());
  expectClosedAndWhole(dir.file("out.db"));
}

}  // namespace
}  // namespace ostrell::test
