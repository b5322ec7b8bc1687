// Tables whose pages are whole have their records moved undecoded: the output must be the one a
// copy row by row gives (every row id and typed value, the "Recovered" lines and the progress in
// the same order), and damage found before or during the move must cost only the damaged rows.
#include "CorpusGenerator.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CorpusRun.h"
#include "FaultVfs.h"
#include "engine/Database.h"

namespace fs = std::filesystem;
using namespace ostrell;
using namespace ostrell::corpus;
using ostrell::test::Fault;
using ostrell::test::FaultInjection;

namespace {

constexpr int kRows = 30000;
const char* const kFill = "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x < 30000) ";

// Values of every storage class, some that a numeric column would convert if they were written
// anew, and rows long enough for overflow pages now and then.
const char* const kValues = "x, CASE x % 5 WHEN 0 THEN NULL WHEN 1 THEN x * 1.25 WHEN 2 THEN 'text ' || x "
                            "WHEN 3 THEN randomblob(x % 40) ELSE x * 1000003 END, "
                            "CASE WHEN x % 997 = 0 THEN randomblob(6000) ELSE printf('%020d', x) END";

// Each table of the input with whether its records may be moved whole: one a UNIQUE constraint
// keeps row by row is the reference for a moved one of the same rows.
struct TableCase {
    const char* name;
    const char* declaration;
    const char* fill;  // the rows, after kFill
    bool moved;
};

const TableCase kTables[] = {
    {"keyed", "CREATE TABLE keyed (id INTEGER PRIMARY KEY, v NUMERIC, w TEXT NOT NULL)",
     "INSERT INTO keyed SELECT %s FROM k", true},
    {"keyed_ref", "CREATE TABLE keyed_ref (id INTEGER PRIMARY KEY, v NUMERIC, w TEXT NOT NULL UNIQUE)",
     "INSERT INTO keyed_ref SELECT %s FROM k", false},
    {"plain", "CREATE TABLE plain (n, v, w CHECK (length(w) > 0))", "INSERT INTO plain SELECT %s FROM k", true},
    {"pairs", "CREATE TABLE pairs (k INTEGER PRIMARY KEY, v, w) WITHOUT ROWID", "INSERT INTO pairs SELECT %s FROM k",
     true},
    {"pairs_ref", "CREATE TABLE pairs_ref (k INTEGER PRIMARY KEY, v, w UNIQUE) WITHOUT ROWID",
     "INSERT INTO pairs_ref SELECT %s FROM k", false},
    // Row ids with gaps: the lines of the copy row by row depend on them.
    {"sparse", "CREATE TABLE sparse (id INTEGER PRIMARY KEY, v, w)", "INSERT INTO sparse SELECT x * 3, %s FROM k",
     false},
};

std::string fillOf(const TableCase& table)
{
    std::string values = kValues;
    if (std::string(table.name) == "sparse")
        values = values.substr(values.find(',') + 2);  // the row id is x * 3 there
    std::string fill = table.fill;
    fill.replace(fill.find("%s"), 2, values);
    return std::string(kFill) + fill + ";";
}

// `few`: small tables besides, so many that the run declares every table ahead in one transaction.
void writeInput(const fs::path& file, int few = 0)
{
    std::string sql = "PRAGMA page_size = 4096; BEGIN;";
    for (const TableCase& table : kTables)
        sql += std::string(table.declaration) + ";" + fillOf(table);
    for (int i = 0; i < few; ++i)
        sql += "CREATE TABLE few" + std::to_string(i) + " (v); INSERT INTO few" + std::to_string(i) + " VALUES ("
               + std::to_string(i) + ");";
    RunSql(file, sql + "COMMIT;");
}

const recovery::TableAccount* accountOf(const PlannedRun& run, const std::string& name)
{
    const auto found = std::find_if(run.account.tables.begin(), run.account.tables.end(),
                                    [&](const recovery::TableAccount& table) { return table.name == name; });
    return found == run.account.tables.end() ? nullptr : &*found;
}

// What the run told of `table`'s progress: its "Recovered" lines and its progress reports, the
// table's name left out.
std::vector<std::string> reportsOf(const PlannedRun& run, const std::string& table)
{
    std::vector<std::string> reports;
    const std::vector<std::string> lines = run.LogLines();
    auto line = std::find(lines.begin(), lines.end(), "Recovering table: " + table);
    for (; line != lines.end() && line->rfind("Rows:", 0) != 0; ++line)
        if (line->rfind("Recovered ", 0) == 0)
            reports.push_back(*line);
    for (const std::string& step : run.progress)
        if (step.rfind(table + " ", 0) == 0)
            reports.push_back(step.substr(table.size() + 1));
    return reports;
}

TEST(TableTransfer, WholeTablesComeBackAsTheCopyRowByRowGivesThem)
{
    FaultInjection faults;  // as in the tests below: the layer alone changes nothing
    ASSERT_TRUE(faults.installed()) << faults.why();
    TempFolder folder;
    const fs::path input = folder / "in.db";
    writeInput(input);
    const std::vector<uint8_t> before = ReadBytes(input);

    PlannedRun run;
    run.Recover(input, folder / "out.db");
    EXPECT_EQ(run.errorCount, 0) << run.log;
    ASSERT_FALSE(run.account.unrecoverable);
    for (const TableCase& table : kTables) {
        SCOPED_TRACE(table.name);
        const recovery::TableAccount* account = accountOf(run, table.name);
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(account->movedWhole, table.moved);
        EXPECT_EQ(account->copied, kRows);
    }
    // Row ids and typed values, bit for bit, in every table.
    EXPECT_TRUE(ostrell::test::sameRows(input, folder / "out.db"));
    // The moved tables report exactly what their references copied row by row report.
    const std::vector<std::string> keyed = reportsOf(run, "keyed");
    EXPECT_EQ(keyed, reportsOf(run, "keyed_ref"));
    EXPECT_EQ(keyed.front(), "Recovered 12000/30000 records");
    EXPECT_EQ(reportsOf(run, "plain"), keyed);
    const std::vector<std::string> pairs = reportsOf(run, "pairs");
    EXPECT_EQ(pairs, reportsOf(run, "pairs_ref"));
    EXPECT_EQ(pairs.size(), std::size_t(kRows / 4096));
    EXPECT_EQ(ReadBytes(input), before);
}

// Damage in the middle of the moved table: found by the reading of its pages before anything is
// moved, or met by the move itself (a page the disk cannot read any more once the run is under
// way). Either way only the rows of that page are lost, each counted, and every other row comes
// back once, as it was.
struct DamageCase {
    const char* name;
    bool duringTheMove;
    int few;  // small tables besides (see writeInput)
};

class TableTransferDamaged : public ::testing::TestWithParam<DamageCase> {};

TEST_P(TableTransferDamaged, CostsOnlyTheRowsOfTheDamagedPage)
{
    FaultInjection faults;
    ASSERT_TRUE(faults.installed()) << faults.why();
    TempFolder folder;
    const fs::path input = folder / "in.db";
    writeInput(input, GetParam().few);
    const std::map<int64_t, Row> original = ReadRowsByRowid(input, "keyed");
    const FileLayout layout = ReadLayout(input);
    const corpus::TableLayout& keyed = layout.tables.at("keyed");
    const uint32_t page = keyed.rowPages.at(kRows / 2).back();
    ASSERT_TRUE(keyed.leafPages.count(page));
    std::vector<int64_t> lost;
    for (const auto& [rowid, pages] : keyed.rowPages)
        if (std::find(pages.begin(), pages.end(), page) != pages.end())
            lost.push_back(rowid);
    ASSERT_FALSE(lost.empty());

    std::vector<uint8_t> bytes = ReadBytes(input);
    PlannedRun run;
    if (GetParam().duringTheMove) {
        run.onLog = [&](const std::string& text, const std::function<void()>&) {
            if (text == "Recovering table: keyed\n")
                faults.arm(Fault::failReadOfPage(input, page, int(layout.pageSize)));
        };
    } else {
        std::fill_n(bytes.begin() + std::ptrdiff_t(uint64_t(page - 1) * layout.pageSize), layout.pageSize, 0);
        WriteBytes(input, bytes);
    }
    run.Recover(input, folder / "out.db");
    if (GetParam().duringTheMove) {
        EXPECT_GT(faults.fired(), 0) << "the fault never fired: the case tests nothing";
    }
    EXPECT_FALSE(run.account.outputFailed) << run.log;
    faults.disarm();

    const recovery::TableAccount* account = accountOf(run, "keyed");
    ASSERT_NE(account, nullptr);
    EXPECT_FALSE(account->movedWhole);
    EXPECT_EQ(account->recovered(), kRows - std::int64_t(lost.size()));
    EXPECT_GE(account->lostRows(), 1);
    EXPECT_EQ(account->badPages, std::vector<std::uint32_t>{page});
    const std::map<int64_t, Row> rows = ReadRowsByRowid(folder / "out.db", "keyed");
    EXPECT_EQ(rows.size(), original.size() - lost.size());
    for (const auto& [rowid, row] : rows) {
        const auto was = original.find(rowid);
        ASSERT_NE(was, original.end()) << rowid;
        EXPECT_EQ(row, was->second) << Describe(row);
        EXPECT_FALSE(std::binary_search(lost.begin(), lost.end(), rowid)) << rowid;
    }
    // The other tables were not touched by the damage: still moved whole.
    const recovery::TableAccount* plain = accountOf(run, "plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->movedWhole);
    EXPECT_EQ(ReadBytes(input), bytes);
}

INSTANTIATE_TEST_SUITE_P(TableTransfer, TableTransferDamaged,
                         ::testing::Values(DamageCase{"PageZeroedBefore", false, 0},
                                           DamageCase{"PageUnreadableDuring", true, 0},
                                           // The table's declaration outlives the move's rollback.
                                           DamageCase{"PageUnreadableDuringTablesDeclaredAhead", true, 3}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A stop asked for while a table is moved: nothing of the move stays, the table says it was
// stopped, and the account never claims a row the output does not hold.
TEST(TableTransfer, AStopDuringTheMoveKeepsTheAccountTrue)
{
    FaultInjection faults;
    ASSERT_TRUE(faults.installed()) << faults.why();
    TempFolder folder;
    writeInput(folder / "in.db");
    PlannedRun run;
    run.onLog = [](const std::string& text, const std::function<void()>& stop) {
        if (text == "Recovering table: plain\n")
            stop();
    };
    run.Recover(folder / "in.db", folder / "out.db");
    EXPECT_TRUE(run.account.stopped) << run.log;
    const recovery::TableAccount* plain = accountOf(run, "plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->stopped);
    EXPECT_EQ(plain->recovered(), std::int64_t(ReadRows(folder / "out.db", "plain").size()));
    EXPECT_LT(plain->recovered(), kRows);
    // The tables before it were kept whole.
    EXPECT_EQ(ReadRowsByRowid(folder / "out.db", "keyed"), ReadRowsByRowid(folder / "in.db", "keyed"));
}

// A stop while a table is moved, once its progress told rows moved: those rows are kept, exactly
// the first ones, as the copy row by row would have kept them, and nothing after them.
class TableTransferStopped : public ::testing::TestWithParam<const char*> {};

TEST_P(TableTransferStopped, KeepsTheRowsItsProgressTold)
{
    TempFolder folder;
    const fs::path input = folder / "in.db";
    writeInput(input);
    const std::string table = GetParam();
    PlannedRun run;
    std::int64_t told = 0;
    run.onProgress = [&](const std::string& name, std::int64_t position, const std::function<void()>& stop) {
        if (name == table && told == 0) {
            told = position;
            stop();
        }
    };
    run.Recover(input, folder / "out.db");
    ASSERT_EQ(told, 4096) << run.log;
    EXPECT_TRUE(run.account.stopped);
    const recovery::TableAccount* account = accountOf(run, table);
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->stopped);
    EXPECT_FALSE(account->movedWhole);
    EXPECT_EQ(account->copied, told);
    const std::string query = "SELECT * FROM " + table + " ORDER BY 1";
    std::vector<Row> first = QueryRows(input, query);
    first.resize(std::size_t(told));
    EXPECT_EQ(QueryRows(folder / "out.db", query), first);
    // The progress is told once, not again by the copy of the kept rows.
    EXPECT_EQ(reportsOf(run, table).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(TableTransfer, TableTransferStopped, ::testing::Values("keyed", "pairs"));

// A stop late in the move of a big table: ending the move is sooner than copying its rows again
// one by one, so the whole table is kept, and the run stops after it.
TEST(TableTransfer, AStopLateInABigMoveKeepsTheWholeTable)
{
    TempFolder folder;
    const fs::path input = folder / "in.db";
    constexpr std::int64_t kBig = 1200000;
    RunSql(input, "CREATE TABLE big (v); WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x < "
                      + std::to_string(kBig) + ") INSERT INTO big SELECT x FROM k;");
    PlannedRun run;
    std::int64_t stoppedAt = 0;
    bool duringTheMove = false;
    run.onProgress = [&](const std::string&, std::int64_t position, const std::function<void()>& stop) {
        if (stoppedAt == 0 && position > (std::int64_t{1} << 20)) {
            stoppedAt = position;
            // The "Recovered" lines come once the table is moved.
            duringTheMove = run.log.find("Recovered ") == std::string::npos;
            stop();
        }
    };
    run.Recover(input, folder / "out.db");
    ASSERT_GT(stoppedAt, 0) << run.log;
    EXPECT_TRUE(duringTheMove);
    EXPECT_TRUE(run.account.stopped);
    const recovery::TableAccount* account = accountOf(run, "big");
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->movedWhole);
    EXPECT_EQ(account->copied, kBig);
    EXPECT_TRUE(ostrell::test::sameRows(input, folder / "out.db"));
    EXPECT_TRUE(run.LogHas("Recovered 1200000/1200000 records"));
}

// The output connection's own interrupt check (the console's second signal) is still asked while
// a table is moved, and again once it is moved.
TEST(TableTransfer, TheConnectionsOwnCheckIsAskedDuringTheMoveAndAfter)
{
    TempFolder folder;
    const fs::path input = folder / "in.db";
    writeInput(input);
    PlannedRun run;
    ASSERT_TRUE(run.Prepare(input, folder / "out.db"));
    struct Counter {
        int calls = 0;
        static int count(void* counter)
        {
            ++static_cast<Counter*>(counter)->calls;
            return 0;
        }
    } counter;
    run.planner.output()->setInterruptCheck({1000, &Counter::count, &counter});
    std::vector<std::pair<std::string, int>> began;  // each table, in order, with the calls before it
    run.onLog = [&](const std::string& text, const std::function<void()>&) {
        if (text.rfind("Recovering table: ", 0) == 0)
            began.emplace_back(text.substr(18, text.size() - 19), counter.calls);
    };
    run.Run();
    auto callsDuring = [&](const std::string& table) {
        const auto at =
            std::find_if(began.begin(), began.end(), [&](const auto& entry) { return entry.first == table; });
        return at == began.end() ? -1 : (at + 1 == began.end() ? counter.calls : (at + 1)->second) - at->second;
    };
    ASSERT_TRUE(accountOf(run, "keyed")->movedWhole);
    ASSERT_FALSE(accountOf(run, "keyed_ref")->movedWhole);
    EXPECT_GT(callsDuring("keyed"), 0) << "not asked during the move";
    EXPECT_GT(callsDuring("keyed_ref"), 0) << "not asked after the move";
}

}  // namespace
