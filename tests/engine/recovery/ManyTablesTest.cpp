// Files of many tables: the run declares runs of plain tables together, a group at a time, with
// the schema rows already there taken out meanwhile. What comes back must be what a table by
// table run gives: every table with its declaration and rows, the AUTOINCREMENT counters, indexes
// and the rest; a declaration the output refuses reported in its own block as ever; and a stopped
// run leaves no table it did not reach.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PlannedRecovery.h"
#include "TestDatabases.h"
#include "engine/recovery/TablesAhead.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

// The rows of `sql` on `file`, each row's columns joined by '|'.
std::vector<std::string> rowsOf(const fs::path& file, const std::string& sql)
{
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                std::string row;
                for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                    const unsigned char* text = sqlite3_column_text(stmt, i);
                    row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
                }
                rows.push_back(row);
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

const char* const kTableNames = "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                                "ORDER BY rowid";

// `count` tables of five kinds in turn, with rows of every storage class: row ids with gaps,
// AUTOINCREMENT (its counter above the last row), no row ids, UNIQUE with CHECK (an automatic
// index), and a stored generated column under an index of its own. A view and a trigger besides.
void makeManyTables(const fs::path& file, int count, const std::string& settings = "")
{
    std::string sql = settings + "BEGIN;";
    for (int t = 0; t < count; ++t) {
        const std::string name = "t" + std::to_string(t);
        switch (t % 5) {
        case 0:
            sql += "CREATE TABLE " + name + "(id INTEGER PRIMARY KEY, v TEXT, n REAL);";
            sql += "INSERT INTO " + name + " VALUES (3, 'a', 1.5), (70, NULL, -2), (71, x'00ff', 1e300);";
            break;
        case 1:
            sql += "CREATE TABLE " + name + "(id INTEGER PRIMARY KEY AUTOINCREMENT, v);";
            sql += "INSERT INTO " + name + " VALUES (" + std::to_string(t + 10) + ", 'x');";
            sql += "UPDATE sqlite_sequence SET seq = seq + 5 WHERE name = '" + name + "';";
            break;
        case 2:
            sql += "CREATE TABLE " + name + "(a TEXT, b INTEGER, c, PRIMARY KEY (b, a)) WITHOUT ROWID;";
            sql += "INSERT INTO " + name + " VALUES ('k', 2, 'two'), ('j', 1, 1);";
            break;
        case 3:
            sql += "CREATE TABLE \"" + name + " odd\"(u TEXT UNIQUE, w INTEGER CHECK (w > 0));";
            sql += "INSERT INTO \"" + name + " odd\" VALUES ('p', 1), ('q', 2);";
            break;
        default:
            sql += "CREATE TABLE " + name + "(x INTEGER, y AS (x * 2) STORED);";
            sql += "CREATE INDEX " + name + "_y ON " + name + "(y);";
            sql += "INSERT INTO " + name + "(x) VALUES (4), (5);";
            break;
        }
    }
    sql += "CREATE VIEW v0 AS SELECT * FROM t0; CREATE TRIGGER r0 AFTER INSERT ON t0 BEGIN SELECT 1; END; COMMIT;";
    runSql(file, sql);
}

// More tables than one group holds, so that rows taken out, AUTOINCREMENT's table kept in and every
// row put back are all on the path.
constexpr int kTables = 150;

// With auto-vacuum, SQLite moves pages out of the way of each new root page.
class ManyTablesWith : public ::testing::TestWithParam<const char*> {};

TEST_P(ManyTablesWith, ComeBackWholeWithTheirDeclarationsInOrder)
{
    TempDir dir;
    const fs::path input = dir / "in.db", output = dir / "out.db";
    makeManyTables(input, kTables, GetParam());

    PlannedRecovery run;
    run.Recover(input, output);
    ASSERT_TRUE(fs::exists(output)) << run.log;
    EXPECT_EQ(run.errorCount, 0) << run.log;
    EXPECT_TRUE(sameDatabase(input, output));
    // The tables in the order of the run's plan, as a table by table run declares them.
    std::vector<std::string> planned;
    for (const recovery::TablePlan& table : run.tables)
        planned.push_back(table.name);
    EXPECT_EQ(rowsOf(output, kTableNames), planned);
    EXPECT_EQ(rowsOf(output, "SELECT name, seq FROM sqlite_sequence ORDER BY name"),
              rowsOf(input, "SELECT name, seq FROM sqlite_sequence ORDER BY name"));
    EXPECT_EQ(rowsOf(output, "SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'"),
              std::vector<std::string>{"1"});
    // Root pages as the schema names them, no page left over: every tree is where its row says.
    EXPECT_EQ(rowsOf(output, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    // Each table's block in plan order.
    std::vector<std::string> opened;
    for (const std::string& line : run.LogLines())
        if (line.rfind("Recovering table: ", 0) == 0)
            opened.push_back(line.substr(18));
    EXPECT_EQ(opened, planned);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ManyTablesWith, ::testing::Values("", "PRAGMA auto_vacuum = FULL;", "PRAGMA page_size = 512;"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        return std::string(info.index == 0 ? "Defaults" : info.index == 1 ? "AutoVacuum" : "SmallPages");
    });

// The block of `table` in a log: from its first line to its account line.
std::vector<std::string> blockOf(const std::vector<std::string>& log, const std::string& table)
{
    std::vector<std::string> block;
    bool in = false;
    for (const std::string& line : log) {
        in = in || line == "Recovering table: " + table;
        if (!in)
            continue;
        if (line.empty() || (line.rfind("Recovering table: ", 0) == 0 && line != "Recovering table: " + table))
            break;
        block.push_back(line);
    }
    return block;
}

TEST(ManyTables, ADeclarationTheOutputRefusesIsReportedAsOnItsOwn)
{
    TempDir dir;
    const fs::path input = dir / "in.db";
    makeManyTables(input, 40);
    const std::string refused = "CREATE TABLE t10(a, PRIMARY KEY (zz))";

    // Among many tables, and with one other table only (declared on its own).
    PlannedRecovery many, few;
    ASSERT_TRUE(many.Prepare(input, dir / "many.db"));
    ASSERT_TRUE(few.Prepare(input, dir / "few.db"));
    std::vector<recovery::TablePlan> pair;
    for (PlannedRecovery* run : {&many, &few})
        for (recovery::TablePlan& table : run->tables) {
            if (table.name == "t10")
                table.create = refused;
            if (run == &few && (table.name == "t10" || table.name == "t11"))
                pair.push_back(table);
        }
    few.tables = pair;
    many.Run();
    few.Run();
    const auto t10 = [](const PlannedRecovery& run) {
        return *std::find_if(run.account.tables.begin(), run.account.tables.end(),
                             [](const recovery::TableAccount& table) { return table.name == "t10"; });
    };

    const std::vector<std::string> block = blockOf(many.LogLines(), "t10");
    ASSERT_GE(block.size(), 3u) << many.log;
    EXPECT_EQ(block, blockOf(few.LogLines(), "t10"));
    EXPECT_EQ(t10(many).reasons, t10(few).reasons);
    EXPECT_FALSE(t10(many).created);
    EXPECT_EQ(std::count_if(many.account.tables.begin(), many.account.tables.end(),
                            [](const recovery::TableAccount& table) { return !table.created; }),
              1);
    // The others all came back, t10 is not there.
    EXPECT_EQ(rowsOf(dir / "many.db", "SELECT count(*) FROM sqlite_master WHERE name = 't10'"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(rowsOf(dir / "many.db", "SELECT count(*) FROM t11"), std::vector<std::string>{"1"});
    EXPECT_EQ(rowsOf(dir / "many.db", "SELECT group_concat(x) FROM t39"), std::vector<std::string>{"4,5"});
    EXPECT_EQ(rowsOf(dir / "many.db", "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

// Stops the run as soon as it starts `stopAt`.
class StoppingRecorder final : public recovery::RecoveryObserver {
public:
    explicit StoppingRecorder(std::string stopAt) : mLine("Recovering table: " + std::move(stopAt) + "\n") {}
    void log(const std::string& text) override
    {
        if (text == mLine && run)
            run->requestStop();
    }
    void progress(const std::string&, std::int64_t, std::int64_t) override {}
    void error(const std::string&, const std::string&) override {}
    recovery::RecoveryRun* run = nullptr;

private:
    std::string mLine;
};

TEST(ManyTables, AStoppedRunLeavesNoTableItDidNotReach)
{
    TempDir dir;
    const fs::path input = dir / "in.db", output = dir / "out.db";
    makeManyTables(input, 100);
    PlannedRecovery planned;
    ASSERT_TRUE(planned.Prepare(input, output));

    StoppingRecorder recorder("t20");
    recovery::RecoveryRun run(planned.planner.plan(planned.tables), recorder);
    recorder.run = &run;
    const recovery::RunAccount account = run.run();

    EXPECT_TRUE(account.stopped);
    // The table being copied when the stop came is kept with what it had; none after it exists.
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < planned.tables.size() && (i == 0 || expected.back() != "t20"); ++i)
        expected.push_back(planned.tables[i].name);
    ASSERT_LT(expected.size(), planned.tables.size() / 2);
    EXPECT_EQ(rowsOf(output, kTableNames), expected);
    EXPECT_EQ(rowsOf(output, "SELECT count(*) FROM t19"), std::vector<std::string>{"2"});
    EXPECT_EQ(rowsOf(output, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

// The unit itself: which declarations run, and that the schema it leaves reads back whole.
TEST(TablesAhead, DeclaresWhatRunsAndLeavesTheRestToBeRunAlone)
{
    TempDir dir;
    const fs::path file = dir / "out.db";
    runSql(file, "CREATE TABLE early(a); CREATE TABLE Taken(b);");
    std::vector<recovery::AheadTable> tables;
    for (int t = 0; t < 150; ++t)
        tables.push_back({"n" + std::to_string(t),
                          "CREATE TABLE n" + std::to_string(t) + "(a INTEGER PRIMARY KEY AUTOINCREMENT, b UNIQUE)"});
    // A name the schema holds already (other letter case), a declaration SQLite refuses, a second
    // statement after a good one, and a name the group itself declared before.
    tables[3] = {"taken", "CREATE TABLE taken(c)"};
    tables[70] = {"bad", "CREATE TABLE bad(a, PRIMARY KEY (zz))"};
    tables[100] = {"two", "CREATE TABLE two(a); DROP TABLE early"};
    tables[140] = {"N5", "CREATE TABLE N5(z)"};

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::vector<bool> declared = recovery::DeclareTablesAhead(db, tables);
    ASSERT_EQ(declared.size(), tables.size());
    sqlite3_close(db);

    for (std::size_t i = 0; i < tables.size(); ++i)
        EXPECT_EQ(declared[i], i != 3 && i != 70 && i != 140) << tables[i].declaration;
    std::vector<std::string> expected = {"early", "Taken"};
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (declared[i])
            expected.push_back(tables[i].name);
    EXPECT_EQ(rowsOf(file, "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' "
                           "ORDER BY rowid"),
              expected);
    EXPECT_EQ(rowsOf(file, "SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'"),
              std::vector<std::string>{"1"});
    // Every automatic index came with its table.
    EXPECT_EQ(rowsOf(file, "SELECT count(*) FROM sqlite_master WHERE type = 'index'"),
              std::vector<std::string>{std::to_string(tables.size() - 4)});
    EXPECT_EQ(rowsOf(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    // The schema is SQLite's own again: its tables take rows, a new one is declared as usual.
    runSql(file, "INSERT INTO n149(b) VALUES (1); CREATE TABLE later(x); INSERT INTO later VALUES (2);");
    EXPECT_EQ(rowsOf(file, "SELECT seq FROM sqlite_sequence WHERE name = 'n149'"), std::vector<std::string>{"1"});
}

// Indexes of many tables are made together too: each group against its own tables only. What
// fails there is left to be run alone; the rest must be the indexes SQLite makes one by one.
TEST(TablesAhead, CreatesIndexesAgainstTheirOwnTablesOnly)
{
    TempDir dir;
    const fs::path file = dir / "out.db";
    std::string sql = "PRAGMA auto_vacuum = FULL; BEGIN;";
    for (int t = 0; t < 100; ++t) {
        const std::string name = "n" + std::to_string(t);
        sql += t % 2 ? "CREATE TABLE " + name + "(a INTEGER PRIMARY KEY, b UNIQUE, c);"
                     : "CREATE TABLE " + name + "(a, b, c, PRIMARY KEY (a, b)) WITHOUT ROWID;";
        sql += "INSERT INTO " + name + " VALUES (1, 'x', 5), (2, 'y', 5), (3, 'z', NULL);";
    }
    runSql(file, sql + "COMMIT;");
    std::vector<recovery::AheadIndex> indexes;
    for (int i = 0; i < 150; ++i) {
        const std::string table = "n" + std::to_string(i % 100);
        indexes.push_back({"x" + std::to_string(i), table,
                           "CREATE INDEX x" + std::to_string(i) + " ON " + table
                               + (i < 100 ? "(c DESC, b)" : "(lower(b)) WHERE c IS NOT NULL")});
    }
    // A name a table holds (other letter case), an index over duplicate values, a table the
    // output lacks, and a name the group itself made before.
    indexes[3] = {"N7", "n3", "CREATE INDEX N7 ON n3(c)"};
    indexes[70] = {"dup", "n70", "CREATE UNIQUE INDEX dup ON n70(c)"};
    indexes[100] = {"lost", "nowhere", "CREATE INDEX lost ON nowhere(a)"};
    indexes[140] = {"X139", "n40", "CREATE INDEX X139 ON n40(b)"};

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::vector<bool> made = recovery::CreateIndexesAhead(db, indexes);
    ASSERT_EQ(made.size(), indexes.size());
    sqlite3_close(db);

    std::vector<std::string> expected;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        EXPECT_EQ(made[i], i != 3 && i != 70 && i != 100 && i != 140) << indexes[i].statement;
        if (made[i])
            expected.push_back(indexes[i].name);
    }
    EXPECT_EQ(rowsOf(file, "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY rowid"),
              expected);
    // Every index holds its table's entries, the automatic ones untouched, no page astray.
    EXPECT_EQ(rowsOf(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(rowsOf(file, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql IS NULL"),
              std::vector<std::string>{"50"});
    // The schema is SQLite's own again: the indexes take new rows and answer queries.
    runSql(file, "INSERT INTO n9 VALUES (4, 'w', 6); CREATE INDEX later ON n8(c);");
    EXPECT_EQ(rowsOf(file, "SELECT b FROM n9 INDEXED BY x9 WHERE c = 6"), std::vector<std::string>{"w"});
    EXPECT_EQ(rowsOf(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

// A whole run over tables with indexes: the indexes come back as the input has them, in its order.
TEST(ManyTables, IndexesComeBackAsTheInputHasThem)
{
    TempDir dir;
    const fs::path input = dir / "in.db", output = dir / "out.db";
    std::string sql = "PRAGMA auto_vacuum = FULL; BEGIN;";
    for (int t = 0; t < 90; ++t) {
        const std::string name = "t" + std::to_string(t);
        sql += "CREATE TABLE " + name + "(id INTEGER PRIMARY KEY, v TEXT UNIQUE, n REAL);";
        sql += "INSERT INTO " + name + " VALUES (1, 'a" + std::to_string(t) + "', 2.5), (9, NULL, -1);";
        sql += "CREATE INDEX " + name + "_n ON " + name + "(n, v);";
        if (t % 3 == 0)
            sql += "CREATE UNIQUE INDEX " + name + "_u ON " + name + "(n DESC) WHERE n > 0;";
    }
    runSql(input, sql + "CREATE VIEW v0 AS SELECT * FROM t0; COMMIT;");

    PlannedRecovery run;
    run.Recover(input, output);
    ASSERT_TRUE(fs::exists(output)) << run.log;
    EXPECT_EQ(run.errorCount, 0) << run.log;
    EXPECT_TRUE(sameDatabase(input, output));
    const std::string order = "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY rowid";
    EXPECT_EQ(rowsOf(output, order), rowsOf(input, order));
    EXPECT_EQ(rowsOf(output, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

}  // namespace
}  // namespace ostrell::test
