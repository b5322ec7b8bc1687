// Whole recoveries through the engine's run, without a window: a healthy file comes back row for
// row with the log a user reads, and a disk that fails under the output or under the input ends
// in an error with its reason or a stopped run, never in a clean account, with the input untouched.
#include "engine/recovery/RecoveryRun.h"

#include "engine/Database.h"

#include "FaultVfs.h"
#include "TestDatabases.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;
using recovery::RecoveryObserver;
using recovery::RecoveryPlan;
using recovery::RecoveryRun;
using recovery::RunAccount;

constexpr int kPageSize = 4096;
constexpr std::int64_t kFirstRows = 50;
constexpr std::int64_t kSecondRows = 3000;
constexpr std::int64_t kSecondBound = kSecondRows * 5;  // row ids 5, 10, ... so the bound passes the log interval

// Two tables: a small one that fits one page, and one of about eighty pages whose bound is high
// enough for "Recovered" lines, progress reports and reading on a second thread.
void makeInput(const fs::path& file)
{
    runSql(file, "PRAGMA page_size=" + std::to_string(kPageSize)
                     + ";"
                       "CREATE TABLE t1(id INTEGER PRIMARY KEY, name TEXT, amount REAL);"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<"
                     + std::to_string(kFirstRows)
                     + ")"
                       " INSERT INTO t1 SELECT i, 'name ' || i, i * 1.5 FROM n;"
                       "CREATE TABLE t2(payload BLOB, note TEXT);"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<"
                     + std::to_string(kSecondRows)
                     + ")"
                       " INSERT INTO t2(rowid, payload, note) SELECT i * 5, CAST(printf('%040d', i * 7) AS BLOB),"
                       " printf('row %d of the second table, padded %040d', i, i) FROM n;");
}

// Rows of `table` in `file`, -1 when the table is not there. Opened read-write, so that a journal
// left by a failed commit is rolled back first, as any later reader would.
std::int64_t rowCount(const fs::path& file, const std::string& table)
{
    sqlite3* db = nullptr;
    std::int64_t count = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM \"" + table + "\"").c_str(), -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return count;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        result.push_back(text.substr(start, end - start));
    if (start < text.size())
        result.push_back(text.substr(start));
    return result;
}

// Everything the run reports, with an optional hook on each log text.
class Recorder final : public RecoveryObserver {
public:
    void log(const std::string& text) override
    {
        mLog += text;
        if (onLog)
            onLog(text);
    }
    void progress(const std::string& table, std::int64_t position, std::int64_t bound) override
    {
        progressSteps.push_back(table + " " + std::to_string(position) + "/" + std::to_string(bound));
    }
    void error(const std::string& message, const std::string& statement) override
    {
        errors.emplace_back(message, statement);
    }

    std::vector<std::string> logLines() const { return lines(mLog); }
    const std::string& logText() const { return mLog; }
    // The summary's line of `table` ("" when it has none).
    std::string summaryLine(const std::string& table) const
    {
        const std::vector<std::string> all = logLines();
        const auto heading = std::find(all.begin(), all.end(), "Summary:");
        const auto found =
            std::find_if(heading, all.end(), [&](const std::string& line) { return line.rfind(table + " ", 0) == 0; });
        return found == all.end() ? std::string() : *found;
    }

    std::function<void(const std::string&)> onLog;
    std::vector<std::string> progressSteps;
    std::vector<std::pair<std::string, std::string>> errors;

private:
    std::string mLog;
};

// The connections and plan as the wizard's first two steps leave them: the input opened
// protected, the output created with ATTACH denied, each table with its last row id and declaration.
class Recovery {
public:
    Recovery(const fs::path& input, const fs::path& output) : mInput(input.string()), mOutput(output.string())
    {
        opened = mInput.open(Database::OpenMode::Protected) && mOutput.create();
        mOutput.denyAttach();
        for (const char* table : {"t1", "t2"}) {
            mPlan.tables.push_back(
                {table, std::stoll(queryText(input, std::string("SELECT max(rowid) FROM ") + table)),
                 queryText(input, std::string("SELECT sql FROM sqlite_master WHERE name='") + table + "'")});
        }
        mPlan.input = &mInput;
        mPlan.output = &mOutput;
    }

    Database& output() { return mOutput; }
    // With `stopAt`, the run is asked to stop as soon as it starts that table, as a user would.
    RunAccount run(Recorder& recorder, const std::string& stopAt = "")
    {
        RecoveryRun run(mPlan, recorder);
        if (!stopAt.empty()) {
            recorder.onLog = [&run, stopAt](const std::string& text) {
                if (text == "Recovering table: " + stopAt + "\n")
                    run.requestStop();
            };
        }
        return run.run();
    }

    bool opened = false;

private:
    Database mInput;
    Database mOutput;
    RecoveryPlan mPlan;
};

TEST(RecoveryRunWithoutWindow, HealthyFileComesBackRowForRowWithItsLog)
{
    FaultInjection faults;  // installed but armed for nothing: the layer itself must change nothing
    ASSERT_TRUE(faults.installed()) << faults.why();
    TempDir dir;
    const fs::path input = dir.file("in.db");
    makeInput(input);
    const std::string before = readBytes(input);

    Recorder recorder;
    RunAccount account;
    {
        Recovery recovery(input, dir.file("out.db"));
        ASSERT_TRUE(recovery.opened);
        account = recovery.run(recorder);
    }

    EXPECT_EQ(account.errors, 0);
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_FALSE(account.outputFailed);
    EXPECT_FALSE(account.unrecoverable);
    EXPECT_FALSE(account.stopped);
    ASSERT_EQ(account.tables.size(), 2u);
    EXPECT_EQ(account.tables[0].copied, kFirstRows);
    EXPECT_EQ(account.tables[1].copied, kSecondRows);
    expectSameRows(input, dir.file("out.db"));
    EXPECT_EQ(readBytes(input), before);

    // Line by line; "~" starts a pattern. The account line comes before the table's time, the
    // summary before the three empty lines that lead to the run's time, and the plain account last.
    const std::vector<std::string> expected = {
        "Database recovering started...",
        "",
        "Recovering table: t1",
        "Maximum rowid value: 50",
        "Table declaration: CREATE TABLE t1(id INTEGER PRIMARY KEY, name TEXT, amount REAL)",
        "Rows: 50 copied.",
        "~Table recovered in \\d*\\.\\d\\d seconds\\.",
        "",
        "",
        "Recovering table: t2",
        "Maximum rowid value: 15000",
        "Table declaration: CREATE TABLE t2(payload BLOB, note TEXT)",
        "Recovered 12000/15000 records",
        "Rows: 3000 copied.",
        "~Table recovered in \\d*\\.\\d\\d seconds\\.",
        "",
        "",
        "Summary:",
        "Table  Copied  From pages  Unreadable  Refused  Outcome",
        "t1         50           0           0        0  whole",
        "t2       3000           0           0        0  whole",
        "",
        "",
        "",
        "~Database recovering finished in \\d*\\.\\d\\d seconds\\.",
        "",
        "Rows back in their tables: 3050; 2 tables of 2 came back whole.",
        "Nothing was lost: there is nothing more to do.",
    };
    const std::vector<std::string> log = recorder.logLines();
    ASSERT_EQ(log.size(), expected.size()) << recorder.logText();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i].rfind('~', 0) == 0)
            EXPECT_TRUE(std::regex_match(log[i], std::regex(expected[i].substr(1)))) << i << ": " << log[i];
        else
            EXPECT_EQ(log[i], expected[i]) << i;
    }
    EXPECT_EQ(recorder.logText().find("cannot be written"), std::string::npos);
    EXPECT_EQ(recorder.progressSteps, (std::vector<std::string>{"t2 4096/15000", "t2 8192/15000", "t2 12288/15000"}));
}

// The row ids of a table, in order.
std::vector<std::int64_t> rowids(const fs::path& file, const std::string& table)
{
    std::vector<std::int64_t> ids;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT rowid FROM " + table + " ORDER BY rowid").c_str(), -1, &stmt, nullptr)
            == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                ids.push_back(sqlite3_column_int64(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return ids;
}

// A leaf of t2 destroyed early in the table: the copy through SQLite stops there and the page pass
// brings the rest. The "Recovered" lines go on over the rows the page pass adds, and the account
// places the lost rows exactly between the rows read on either side of them.
TEST(RecoveryRunWithoutWindow, LostLeafIsPlacedByRowIdAndTheProgressLinesGoOn)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    makeInput(input);
    const std::vector<std::int64_t> before = rowids(input, "t2");
    const std::int64_t leaf =
        std::stoll(queryText(input, "SELECT pageno FROM dbstat WHERE name='t2' AND pagetype='leaf' ORDER BY path "
                                    "LIMIT 1 OFFSET 3"));
    overwritePage(input, leaf, kPageSize, 0xFF);

    Recorder recorder;
    RunAccount account;
    {
        Recovery recovery(input, dir.file("out.db"));
        ASSERT_TRUE(recovery.opened);
        account = recovery.run(recorder);
    }
    const std::vector<std::int64_t> after = rowids(dir.file("out.db"), "t2");
    std::vector<std::int64_t> lost;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(lost));
    ASSERT_FALSE(lost.empty());
    ASSERT_LT(lost.back(), 12000) << "the damage must come before the first Recovered line";
    // The rows around the lost ones were read: the range runs from just after one to just before the other.
    const auto first = std::lower_bound(before.begin(), before.end(), lost.front());
    ASSERT_TRUE(first != before.begin());
    const std::int64_t from = first[-1] + 1;
    const std::int64_t to = *std::upper_bound(before.begin(), before.end(), lost.back()) - 1;
    ASSERT_EQ(account.tables.size(), 2u);
    const recovery::TableAccount& t2 = account.tables[1];
    ASSERT_EQ(t2.lostRowids.size(), 1u);
    EXPECT_EQ(t2.lostRowids[0].first, from);
    EXPECT_EQ(t2.lostRowids[0].last, to);
    EXPECT_FALSE(t2.moreLostRowids);

    const std::vector<std::string> log = recorder.logLines();
    const auto declared =
        std::find(log.begin(), log.end(), "Table declaration: CREATE TABLE t2(payload BLOB, note TEXT)");
    ASSERT_TRUE(declared != log.end() && log.end() - declared > 6) << recorder.logText();
    EXPECT_EQ(declared[1], "Recovered 12000/15000 records");
    EXPECT_EQ(declared[2].rfind("Rows: ", 0), 0u) << declared[2];
    EXPECT_TRUE(std::regex_match(declared[3], std::regex("Table recovered in \\d*\\.\\d\\d seconds\\.")));
    EXPECT_EQ(declared[4], "");
    EXPECT_EQ(declared[5], "");
    EXPECT_EQ(declared[6], "Summary:");
    EXPECT_NE(recorder.logText().find("\nLost from table t2: 1 page could not be read (how many rows it held "
                                      "is not known), with row ids "
                                      + std::to_string(from) + " to " + std::to_string(to) + " (why: "),
              std::string::npos)
        << recorder.logText();
}

// ---- a disk that fails ----

enum class When {
    FromTheStart,   // armed before the run
    AtSecondTable,  // armed when the run starts the second table, so the first is kept
};

struct FaultCase {
    const char* name;
    std::function<Fault(const fs::path& input, const fs::path& output)> fault;
    When when;
    int outputCachePages;  // 0: SQLite's default; a few pages make rows reach the disk before COMMIT
    bool stops;            // the run must stop: the output cannot be written any more
    const char* reason;    // part of the recorded error's message
};

const FaultCase kFaultCases[] = {
    {"OutputWriteFailsAtCommit",
     [](const fs::path&, const fs::path& out) { return Fault::failWrite(out, FaultFile::Main, 1); },
     When::AtSecondTable, 0, true, "disk I/O error"},
    {"OutputFullAtCommit",
     [](const fs::path&, const fs::path& out) { return Fault::fullAfterPages(out, 10, kPageSize); },
     When::AtSecondTable, 0, true, "database or disk is full"},
    {"OutputFullWhileRowsAreWritten",
     [](const fs::path&, const fs::path& out) { return Fault::fullAfterPages(out, 20, kPageSize); },
     When::AtSecondTable, 8, true, "database or disk is full"},
    {"InputPageUnreadable",
     [](const fs::path& in, const fs::path&) { return Fault::failReadOfPage(in, 40, kPageSize); }, When::FromTheStart,
     0, false, "page 40 could not be read (page cannot be read)"},
};

// A case prints as its name in test messages.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class RecoveryRunOnAFailingDisk : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RecoveryRunOnAFailingDisk, EndsInAnErrorWithItsReasonAndLeavesTheInputAsItWas)
{
    const FaultCase& c = GetParam();
    FaultInjection faults;
    ASSERT_TRUE(faults.installed()) << faults.why();
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    makeInput(input);
    const std::string before = readBytes(input);
    const Fault fault = c.fault(input, output);
    SCOPED_TRACE(fault.describe());

    Recorder recorder;
    RunAccount account;
    {
        Recovery recovery(input, output);
        ASSERT_TRUE(recovery.opened);
        if (c.outputCachePages) {
            ASSERT_TRUE(recovery.output().execute("PRAGMA cache_size=" + std::to_string(c.outputCachePages) + ";"));
        }
        if (c.when == When::FromTheStart) {
            faults.arm(fault);
        } else {
            recorder.onLog = [&](const std::string& text) {
                if (text == "Recovering table: t2\n")
                    faults.arm(fault);
            };
        }
        account = recovery.run(recorder);
    }
    const int fired = faults.fired();
    faults.disarm();
    ASSERT_GT(fired, 0) << "the fault never fired: the case tests nothing";

    // The user is told: at least one error, each one reported to the observer, with the reason.
    EXPECT_GT(account.errors, 0);
    EXPECT_EQ(static_cast<std::int64_t>(recorder.errors.size()), account.errors);
    const bool reasonGiven = std::any_of(recorder.errors.begin(), recorder.errors.end(), [&](const auto& error) {
        return error.first.find(c.reason) != std::string::npos;
    });
    EXPECT_TRUE(reasonGiven) << recorder.logText() << "no error names \"" << c.reason << "\"; first: "
                             << (recorder.errors.empty() ? std::string("none") : recorder.errors[0].first);
    EXPECT_EQ(account.outputFailed, c.stops);
    if (c.stops) {
        // The first failure stops the run: nothing after it may add an error of its own, whose
        // reason would not be the disk's.
        EXPECT_EQ(account.errors, 1);
    }
    EXPECT_FALSE(account.unrecoverable);
    const bool stopLine = recorder.logText().find("The new database cannot be written any more: the recovery stopped.")
                          != std::string::npos;
    EXPECT_EQ(stopLine, c.stops);

    // The first table was saved before the fault; the second lost rows, and its account says so.
    EXPECT_EQ(rowCount(output, "t1"), kFirstRows);
    EXPECT_LT(rowCount(output, "t2"), kSecondRows);
    const std::string second = recorder.summaryLine("t2");
    ASSERT_FALSE(second.empty()) << recorder.logText();
    EXPECT_TRUE(second.size() < 5 || second.compare(second.size() - 5, 5, "whole") != 0) << second;
    ASSERT_EQ(account.tables.size(), 2u);
    EXPECT_TRUE(account.tables[1].lostSomething());
    // The account never claims rows the output does not hold.
    EXPECT_EQ(account.tables[1].recovered(), std::max<std::int64_t>(rowCount(output, "t2"), 0));
    if (fault.kind == Fault::Kind::FailRead) {
        EXPECT_EQ(account.tables[1].badPages, std::vector<std::uint32_t>{static_cast<std::uint32_t>(fault.pages)});
    }

    // Nothing was written to the input or beside it.
    EXPECT_EQ(readBytes(input), before);
    EXPECT_FALSE(fs::exists(dir.file("in.db-journal")));
    EXPECT_FALSE(fs::exists(dir.file("in.db-wal")));
}

// ---- the one sync of the output ----

// Tables are committed without waiting for the disk; the run syncs the output once, at its end,
// finished or stopped, and only a run whose sync succeeds is called finished.
struct SyncCase {
    const char* name;
    bool stopAtSecondTable;
    bool syncFails;
};

const SyncCase kSyncCases[] = {
    {"FinishedRun", false, false},
    {"StoppedRun", true, false},
    {"FinishedRunWhoseSyncFails", false, true},
    {"StoppedRunWhoseSyncFails", true, true},
};

void PrintTo(const SyncCase& c, std::ostream* out) { *out << c.name; }

class RecoveryRunSync : public ::testing::TestWithParam<SyncCase> {};

TEST_P(RecoveryRunSync, SyncsTheOutputOnceAtTheEndAndReportsAFailedSync)
{
    const SyncCase& c = GetParam();
    FaultInjection faults;
    ASSERT_TRUE(faults.installed()) << faults.why();
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    makeInput(input);

    Recorder recorder;
    RunAccount account;
    {
        Recovery recovery(input, output);
        ASSERT_TRUE(recovery.opened);
        // Armed from the start: a sync that fails is the run's first one. The fault that never
        // fires only counts the calls.
        faults.arm(Fault::failSync(output, FaultFile::Main, c.syncFails ? 1 : 1000000));
        account = recovery.run(recorder, c.stopAtSecondTable ? "t2" : "");
    }
    const int mainSyncs = faults.calls(FaultFile::Main, FaultOp::Sync);
    const int journalSyncs = faults.calls(FaultFile::Journal, FaultOp::Sync);
    const int fired = faults.fired();
    faults.disarm();

    EXPECT_EQ(mainSyncs, 1);
    EXPECT_EQ(journalSyncs, 0);
    EXPECT_EQ(fired > 0, c.syncFails);
    EXPECT_EQ(account.stopped, c.stopAtSecondTable);
    EXPECT_FALSE(account.unrecoverable);

    // Every committed row is in the file, and the account claims no other.
    EXPECT_EQ(rowCount(output, "t1"), kFirstRows);
    ASSERT_EQ(account.tables.size(), 2u);
    EXPECT_EQ(account.tables[1].recovered(), std::max<std::int64_t>(rowCount(output, "t2"), 0));
    if (c.stopAtSecondTable)
        EXPECT_LT(rowCount(output, "t2"), kSecondRows);
    else
        EXPECT_EQ(rowCount(output, "t2"), kSecondRows);

    if (c.syncFails) {
        // One error, with the disk's reason, and the run is not called a success.
        ASSERT_EQ(account.errors, 1) << recorder.logText();
        ASSERT_EQ(recorder.errors.size(), 1u);
        EXPECT_NE(recorder.errors[0].first.find("disk I/O error"), std::string::npos) << recorder.errors[0].first;
        EXPECT_TRUE(account.outputFailed);
        EXPECT_NE(recorder.logText().find("The new database cannot be written any more"), std::string::npos);
    } else {
        EXPECT_EQ(account.errors, 0) << (recorder.errors.empty() ? "" : recorder.errors[0].first);
        EXPECT_FALSE(account.outputFailed);
    }
}

INSTANTIATE_TEST_SUITE_P(Sync, RecoveryRunSync, ::testing::ValuesIn(kSyncCases),
                         [](const ::testing::TestParamInfo<SyncCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Faults, RecoveryRunOnAFailingDisk, ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrell::test
