// The recovery run and its job, whole runs on small fixture files through the recording fake.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "OtherProgram.h"
#include "TestDatabases.h"
#include "WizardHarness.h"
#include "engine/Cursor.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

// Runs whole recoveries on small databases built in a temporary directory, then checks the log,
// the error count, the messages and the output. A test builds its input with SQL and may damage a
// page or rewrite the stored schema. It then drives the wizard in one go with recover, or stops
// after step 2 to edit a cell of the table list and goes on with runToEnd. Exact logs go through
// expectLines, which joins a table part written in the test with the ending that closing builds.
// Two parameterised suites cover the progress bound and the declarations that may run.
const std::regex kTableTime("Table recovered in \\d*\\.\\d\\d seconds\\.");
const std::regex kRunTime("Database recovering finished in \\d*\\.\\d\\d seconds\\.");
// regex_match needs the whole message to fit, so the ending "completed with 3 errors." fails here.
// \d* accepts ".05" as well as "0.05".
const std::regex kCompletedMessage("Database recovering completed in \\d*\\.\\d\\d seconds\\.");
const std::string kUnrecoverableMessage =
    "Database is severely corrupted and cannot be recovered.\n\n"
    "The recovery process has been interrupted.\n\n"
    "Try to use the .recover option in the official SQLite cli. More at https://sqlite.org/cli.html";

// Compares log lines with expected ones; an expected line starting with "~" is a pattern.
void expectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    // A fatal assertion leaves only this helper and not the calling test. It keeps the loop below
    // from reading past the shorter list, and the caller's later checks still run.
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (size_t i = 0; i < expected.size(); ++i) {
        // Only a leading "~" makes a pattern. The other lines are compared as plain text, so the
        // parentheses and dots in a declaration need no escaping, and an empty expected line
        // matches only an empty log line.
        if (!expected[i].empty() && expected[i][0] == '~') {
            // substr(1) drops the "~", and the pattern must then cover the entire log line, not
            // just a part of it.
            EXPECT_TRUE(std::regex_match(actual[i], std::regex(expected[i].substr(1))))
                << "line " << i << ": " << actual[i];
        } else {
            EXPECT_EQ(actual[i], expected[i]) << "line " << i;
        }
    }
}

// The same pattern as kTableTime, with the "~" that expectLines looks for. The time differs from
// run to run, so it cannot be compared as text.
const char* const kTableTimeLine = "~Table recovered in \\d*\\.\\d\\d seconds\\.";
const char* const kRunTimeLine = "~Database recovering finished in \\d*\\.\\d\\d seconds\\.";

// Expected as the last line of the account only where each table came back whole; runs with rows
// kept apart or a table not created end with other advice.
const char* const kNothingLost = "Nothing was lost: there is nothing more to do.";

// The lines that close every log: the summary (a line per table, as the window wraps its log), the
// three empty lines before the time, then the plain account after an empty line.
std::vector<std::string> closing(std::vector<std::string> tableLines, const std::vector<std::string>& account)
{
    std::vector<std::string> lines = {"Summary:"};
    lines.insert(lines.end(), tableLines.begin(), tableLines.end());
    // With one table and a two-line account, closing gives 1 + 1 + 5 + 2 = 9 lines.
    lines.insert(lines.end(), {"", "", "", kRunTimeLine, ""});
    lines.insert(lines.end(), account.begin(), account.end());
    return lines;
}

// Both operands are standard vectors, so this operator is found only because it is declared in an
// enclosing namespace of the tests. A bare brace list cannot stand left of +, which is why the
// callers spell out the vector type there.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Progress follows row ids and not rows. The table has three rows, but its highest row id is
// 30000, so the log reports 12000 and 24000; the next step, 36000, lies past the bound.
TEST(RecoveryRun, LogOfOneTableLineByLine)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);"
                  "INSERT INTO t VALUES(1,'a'),(2,'b'),(30000,'last');");
    Wizard w;
    w.recover(input, dir.file("out.db"));
    expectLines(w.logLines(),
                std::vector<std::string>{"Database recovering started...", "", "Recovering table: t",
                                         "Maximum rowid value: 30000",
                                         "Table declaration: CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT)",
                                         "Recovered 12000/30000 records", "Recovered 24000/30000 records",
                                         "Rows: 3 copied.", kTableTimeLine, "", ""}
                    + closing({"t: whole; 3 copied."},
                              {"Rows back in their tables: 3; 1 table of 1 came back whole.", kNothingLost}));
    EXPECT_EQ(w.window.errorCount, 0);
    EXPECT_FALSE(w.window.DBIsUnrecoverable);
    EXPECT_GT(w.window.recoveringTime, 0.0);
    // Fatal, because the next line reads messages[0].
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_TRUE(std::regex_match(w.ui.messages[0], kCompletedMessage)) << w.ui.messages[0];
    // The log grew by appending only: one replacement, for its first text.
    EXPECT_EQ(w.ui.logReplacements, 1);
    // The 20 lines of the log arrive in 12 updates, one replacement and 11 appends. A change in
    // how lines are grouped shows up here even when the text stays the same.
    EXPECT_EQ(w.ui.logAppends, 11);
    // ThreadFinished comes after the last log text was handed over.
    const auto& e = w.ui.events;
    // Searching from the back finds the last append rather than the first.
    const auto lastAppend = std::find(e.rbegin(), e.rend(), "postAppendText LogArea");
    const auto finished = std::find(e.rbegin(), e.rend(), "runLater 10");
    ASSERT_NE(finished, e.rend());
    // These are reverse iterators, so the smaller one is nearer to the end of the event list:
    // "less than" here means "happened later".
    EXPECT_LT(finished, lastAppend) << "the deferred call must come last";
    expectSameRows(input, dir.file("out.db"));
}

TEST(RecoveryRun, LogOfSeveralTables)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    // The tables differ in their bound: a has 2, b has 1, and the empty c gets the default. Only c
    // passes 12000, and 100000 leaves room for eight steps, the last at 96000, although no row is
    // copied.
    runSql(input, "CREATE TABLE a(x); INSERT INTO a VALUES(1),(2);"
                  "CREATE TABLE b(y, z); INSERT INTO b VALUES('p','q');"
                  "CREATE TABLE c(w);");
    Wizard w;
    w.recover(input, dir.file("out.db"));
    expectLines(w.logLines(),
                std::vector<std::string>{"Database recovering started...", "", "Recovering table: a",
                                         "Maximum rowid value: 2", "Table declaration: CREATE TABLE a(x)",
                                         "Rows: 2 copied.", kTableTimeLine, "", "", "Recovering table: b",
                                         "Maximum rowid value: 1", "Table declaration: CREATE TABLE b(y, z)",
                                         "Rows: 1 copied.", kTableTimeLine, "", "",
                                         // An empty table's bound 0 becomes the default bound.
                                         "Recovering table: c", "Maximum rowid value: 100000",
                                         "Table declaration: CREATE TABLE c(w)", "Recovered 12000/100000 records",
                                         "Recovered 24000/100000 records", "Recovered 36000/100000 records",
                                         "Recovered 48000/100000 records", "Recovered 60000/100000 records",
                                         "Recovered 72000/100000 records", "Recovered 84000/100000 records",
                                         "Recovered 96000/100000 records", "Rows: 0 copied.", kTableTimeLine, "", ""}
                    + closing({"a: whole; 2 copied.", "b: whole; 1 copied.", "c: whole; 0 copied."},
                              {"Rows back in their tables: 3; 3 tables of 3 came back whole.", kNothingLost}));
    EXPECT_EQ(w.window.errorCount, 0);
    expectSameRows(input, dir.file("out.db"));
}

// One bound as typed into the table list, and the progress lines expected from it, in order. The
// bound is text because it goes into a cell, which also allows "-1".
struct ProgressCase {
    const char* bound;
    std::vector<std::string> recoveredLines;
};

// Holds no state: the test body makes its own directory and wizard for each case, so one case
// cannot affect the next.
class RecoveredLines : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(RecoveredLines, AppearEveryTwelveThousandRowIdsAboveTwelveThousand)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "CREATE TABLE t(v); INSERT INTO t VALUES(1);");
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.toStep2());
    // Column 1 of the list holds the bound and row 0 is the only table. The edit must come after
    // step 2 has filled the list and before the run reads it.
    w.ui.setCell(0, 1, GetParam().bound);
    w.runToEnd();
    std::vector<std::string> lines;
    for (const std::string& line : w.logLines()) {
        // rfind with position 0 tests only the start of the line. "Table recovered in ..." is left
        // out, since it begins with another word.
        if (line.rfind("Recovered ", 0) == 0)
            lines.push_back(line);
    }
    EXPECT_EQ(lines, GetParam().recoveredLines);
    EXPECT_EQ(w.window.errorCount, 0);
}

// The cases sit on both sides of a step. At 12000 the step equals the bound and is not reported;
// at 12001 it is. 24001 gives two lines, and a bound below one gives none.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RecoveredLines,
    ::testing::Values(ProgressCase{"24001", {"Recovered 12000/24001 records", "Recovered 24000/24001 records"}},
                      ProgressCase{"12000", {}}, ProgressCase{"12001", {"Recovered 12000/12001 records"}},
                      ProgressCase{"-1", {}}));

// The bound only says how far the progress goes: the row past it still comes back.
TEST(RecoveryRun, BoundBelowOneReportsNoProgressAndTheRowStillComesBack)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "CREATE TABLE t(v); INSERT INTO t VALUES(1);");
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.toStep2());
    // A typed -1 is used as it stands and shows up in the log, unlike the 0 of an empty table,
    // which is replaced by 100000.
    w.ui.setCell(0, 1, "-1");
    w.runToEnd();
    expectLines(w.logLines(),
                std::vector<std::string>{"Database recovering started...", "", "Recovering table: t",
                                         "Maximum rowid value: -1", "Table declaration: CREATE TABLE t(v)",
                                         "Rows: 1 copied.", kTableTimeLine, "", ""}
                    + closing({"t: whole; 1 copied."},
                              {"Rows back in their tables: 1; 1 table of 1 came back whole.", kNothingLost}));
    EXPECT_EQ(w.window.errorCount, 0);
    expectSameRows(input, dir.file("out.db"));
}

// The table gets an error line in place of its usual block, and the run goes on with b. Table a
// still appears in the summary and in the total of 2 tables, and its row is looked for afterwards
// among the pages that no output table reaches.
TEST(RecoveryRun, EmptyCreateStatementRecordsAnErrorAndSkipsTheTable)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "CREATE TABLE a(x); INSERT INTO a VALUES(1); CREATE TABLE b(y); INSERT INTO b VALUES(2);");
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.toStep2());
    // Column 2 of the list holds the declaration. Only the cell changes; the input's own schema
    // still has the statement.
    w.ui.setCell(0, 2, "");  // as when the schema holds no statement for the table
    w.runToEnd();
    expectLines(w.logLines(),
                std::vector<std::string>{"Database recovering started...", "",
                                         "ERROR: Unable to retrieve CREATE TABLE sql statement for table a",
                                         "Recovering table: b", "Maximum rowid value: 1",
                                         "Table declaration: CREATE TABLE b(y)", "Rows: 1 copied.", kTableTimeLine, "",
                                         "",
                                         // a's page is reached by no table of the output: its row is kept.
                                         "Rows kept in lost_and_found: 1.", ""}
                    + closing({"a: not created; 0 copied.", "b: whole; 1 copied."},
                              {"Rows back in their tables: 1; 1 table of 2 came back whole.",
                               "Table a could not be created in the new database (no declaration): those of its "
                               "rows that could be read are in lost_and_found.",
                               // Its one value fits b as well: no table is more likely than another.
                               "Rows kept apart in lost_and_found: 1, read from pages that no table reaches any "
                               "more.",
                               "What you can do: look through lost_and_found (each row keeps its source page, row id "
                               "and values c0, c1, ...) and copy the rows that belong to a table into it with INSERT "
                               "INTO ... SELECT."}));
    // Row id 1 and value 1 of table a, joined with a colon. The first column of the lost row is
    // stored as c0.
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT row_id || ':' || c0 FROM lost_and_found"), "1:1");
    // Only the missing statement counts as an error; keeping the row in lost_and_found adds none.
    EXPECT_EQ(w.window.errorCount, 1);
    EXPECT_EQ(w.ui.text(Control::ErrLabel), "Errors: 1");
    EXPECT_TRUE(w.ui.isVisible(Control::ErrCanvas));
    EXPECT_TRUE(w.ui.isVisible(Control::ErrLabel));
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT y FROM b"), "2");
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT count(*) FROM sqlite_master WHERE name='a'"), "0");
    // The wording does not change for a single error, so "1 errors" is the expected text.
    EXPECT_EQ(w.ui.messages.back(), "Database recovering completed with 1 errors.");
}

// A malformed table costs its own rows only: the run goes on and the output keeps every other table.
TEST(RecoveryRun, MalformedThirdTableCostsItsOwnRowsOnly)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    // The page size is fixed because overwritePage is given 4096 below. Each table is small enough
    // to fit on its root page, so destroying that page takes all rows of t3 and nothing else.
    runSql(input, "PRAGMA page_size=4096;"
                  "CREATE TABLE t1(x); INSERT INTO t1 VALUES(1),(2);"
                  "CREATE TABLE t2(x); INSERT INTO t2 VALUES(3);"
                  "CREATE TABLE t3(x); INSERT INTO t3 VALUES(4),(5);"
                  "CREATE TABLE t4(x); INSERT INTO t4 VALUES(6);");
    // The root page has to be looked up while the file is still intact.
    const int64_t root = std::stoll(queryText(input, "SELECT rootpage FROM sqlite_master WHERE name='t3'"));
    overwritePage(input, root, 4096, 0xFF);
    // Taken after the damage, so the comparison at the end shows that the run left the damaged
    // input byte for byte as it was.
    const std::string damaged = readBytes(input);

    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.toStep2());
    ASSERT_EQ(w.ui.rowCount(), 4);
    // With its root page destroyed, t3 has no highest row id to show, but step 2 still lists it.
    EXPECT_EQ(w.ui.cell(2, 1), "N/A");
    w.runToEnd();

    EXPECT_FALSE(w.window.DBIsUnrecoverable);
    // The exact number of errors is left open; the message must agree with whatever was counted.
    EXPECT_GE(w.window.errorCount, 1);
    EXPECT_EQ(w.ui.messages.back(),
              "Database recovering completed with " + std::to_string(w.window.errorCount) + " errors.");
    const auto lines = w.logLines();
    // The highest index read below is 23, so at least 24 lines are needed.
    ASSERT_GE(lines.size(), 24u);
    // Two lines open the log and a table without progress lines takes seven. So t1 starts at 2, t2
    // at 9, t3 at 16 and t4 at 23; the rows line is the fourth of a block, at 16 + 3 = 19.
    EXPECT_EQ(lines[16], "Recovering table: t3");
    EXPECT_EQ(lines[19],
              "Rows: 0 copied, 1 page unreadable (page " + std::to_string(root) + "). Why: not a b-tree page.");
    EXPECT_EQ(lines[20].rfind("Table recovered in", 0), 0u) << lines[20];
    EXPECT_EQ(lines[23], "Recovering table: t4");
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT group_concat(x) FROM t1"), "1,2");
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT group_concat(x) FROM t2"), "3");
    // The table itself is created from its declaration, which is stored in the schema and not on
    // the destroyed page; it only stays empty.
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT count(*) FROM t3"), "0");
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT group_concat(x) FROM t4"), "6");
    EXPECT_EQ(readBytes(input), damaged);
    EXPECT_FALSE(w.window.db1()->isOpen());
    EXPECT_FALSE(w.window.db2()->isOpen());
}

// Only a file of which no table can be read at all ends as unrecoverable, and leaves no output.
TEST(RecoveryRun, NoReadableTableAbortsAndRemovesTheOutput)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "PRAGMA page_size=4096; CREATE TABLE t1(x); INSERT INTO t1 VALUES(1),(2);");
    const int64_t root = std::stoll(queryText(input, "SELECT rootpage FROM sqlite_master WHERE name='t1'"));
    // The schema is on page 1 and stays readable, so step 2 still finds the table and the run gets
    // as far as trying to read it.
    overwritePage(input, root, 4096, 0xFF);
    const std::string damaged = readBytes(input);

    Wizard w;
    w.recover(input, dir.file("out.db"));
    EXPECT_TRUE(w.window.DBIsUnrecoverable);
    // An aborted run records no time, where a finished one has a value above 0.
    EXPECT_EQ(w.window.recoveringTime, 0.0);
    EXPECT_FALSE(fs::exists(dir.file("out.db")));
    // The rollback journal that SQLite keeps beside a database has to go as well, not just the
    // output file.
    EXPECT_FALSE(fs::exists(dir.file("out.db-journal")));
    const auto lines = w.logLines();
    ASSERT_GE(lines.size(), 2u);
    // The last line of the log is the aborted line, then the plain account.
    const std::vector<std::string> tail = {"Database recovering aborted.", "",
                                           "No table of this file could be read, so no new database was kept.",
                                           "What you can do: try a copy of the file from before the damage, if "
                                           "there is one."};
    ASSERT_GE(lines.size(), tail.size());
    // Compares the last four lines as one piece. The size check above keeps the start of this
    // range inside the log.
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(tail.size()), lines.end()), tail);
    EXPECT_EQ(w.ui.messages.back(), kUnrecoverableMessage);
    EXPECT_EQ(readBytes(input), damaged);
    EXPECT_FALSE(w.window.db1()->isOpen());
    EXPECT_FALSE(w.window.db2()->isOpen());
}

// The rows go in while tag still accepts NULL, and only then is the stored declaration rewritten.
// The output is made from the new declaration, so it refuses the three rows with a NULL tag and
// keeps x = 1 and x = 2.
TEST(RecoveryRun, ThreeRejectedRowsShowThreeErrors)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    // NULLs in a column whose declaration the damage made NOT NULL: the output refuses those rows.
    runSql(input, "CREATE TABLE c(x, tag);"
                  "INSERT INTO c VALUES(1,'a'),(-1,NULL),(2,'b'),(-2,NULL),(-3,NULL);"
                  "PRAGMA writable_schema=ON;"
                  "UPDATE sqlite_master SET sql='CREATE TABLE c(x, tag NOT NULL)' WHERE name='c';");
    Wizard w;
    w.recover(input, dir.file("out.db"));
    EXPECT_EQ(w.window.errorCount, 3);
    EXPECT_EQ(w.ui.text(Control::ErrLabel), "Errors: 3");
    std::vector<std::string> indicator;
    for (const std::string& e : w.ui.events) {
        if (e.find("ErrLabel") != std::string::npos || e.find("ErrCanvas") != std::string::npos)
            indicator.push_back(e);
    }
    // The indicator is made visible once, at the first error. After that only its text changes,
    // once per error, so the events show each count from 1 to 3.
    EXPECT_EQ(indicator, (std::vector<std::string>{"postVisible ErrCanvas=1", "postVisible ErrLabel=1",
                                                   "postText ErrLabel=Errors: 1", "postText ErrLabel=Errors: 2",
                                                   "postText ErrLabel=Errors: 3"}));
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT group_concat(x) FROM c"), "1,2");
    EXPECT_EQ(w.ui.messages.back(), "Database recovering completed with 3 errors.");
    // The account says how many rows were refused and why, without the rows' values.
    const auto lines = w.logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Rows: 2 copied, 3 refused by the new database. Why: NOT NULL constraint failed: c.tag."),
              lines.end())
        << ::testing::PrintToString(lines);
    // The refused rows have negative x values that nothing else in the log contains, so a "-3"
    // would mean that a row's value was written to it.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("-3"), std::string::npos) << line;
}

// The gaps between row ids, such as 5 to 1000 in g, must not count as lost rows: no error is
// recorded and the completed message carries a time.
TEST(RecoveryRun, RowIdsWithoutRowsWriteAndRecordNothing)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "CREATE TABLE g(v); INSERT INTO g(rowid, v) VALUES(1,'a'),(5,'b'),(1000,'c');"
                  "CREATE TABLE h(id INTEGER PRIMARY KEY, v); INSERT INTO h VALUES(3,'x'),(70,'y');");
    Wizard w;
    w.recover(input, dir.file("out.db"));
    EXPECT_EQ(w.window.errorCount, 0);
    EXPECT_TRUE(std::regex_match(w.ui.messages.back(), kCompletedMessage)) << w.ui.messages.back();
    expectSameRows(input, dir.file("out.db"));
    // An INTEGER PRIMARY KEY is the row id itself, so copied rows must keep 3 and 70 and not be
    // numbered anew.
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT group_concat(id) FROM h"), "3,70");
}

TEST(RecoveryRun, TableWithoutRowIdsIsCopiedByOneScan)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    // Rows are inserted in the order of i, which is not key order: i = 7 gives 'key0' and sorts
    // before i = 1, which gives 'key1'. The key has two columns because each k repeats.
    runSql(input, "CREATE TABLE w(k TEXT, n INTEGER, v, PRIMARY KEY(k, n)) WITHOUT ROWID;"
                  "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 500)"
                  " INSERT INTO w SELECT 'key' || (i % 7), i, randomblob(i % 50) FROM s;");
    Wizard w;
    w.recover(input, dir.file("out.db"));
    const auto lines = w.logLines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[4], "Table declaration: CREATE TABLE w(k TEXT, n INTEGER, v, PRIMARY KEY(k, n)) WITHOUT ROWID");
    // Stands where a table with row ids would report its progress; without row ids there is no
    // range to step through.
    EXPECT_EQ(lines[5], "Table has no row ids: copying it by one scan in primary key order.");
    EXPECT_EQ(lines[6], "Rows: 500 copied.");
    EXPECT_TRUE(std::regex_match(lines[7], kTableTime)) << lines[7];
    EXPECT_EQ(w.window.errorCount, 0);
    expectSameRows(input, dir.file("out.db"));
}

TEST(RecoveryRun, ScanBreakingOffKeepsTheRowsReadAndCountsOneError)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    // Small pages spread the 300 rows over many leaves, so losing one leaf costs only a small part
    // of the table. Table z comes afterwards, to show that the run goes on past the failed scan.
    runSql(input, "PRAGMA page_size=1024;"
                  "CREATE TABLE w(k PRIMARY KEY, v) WITHOUT ROWID;"
                  "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 300)"
                  " INSERT INTO w SELECT printf('%05d', i), hex(randomblob(30)) FROM s;"
                  "CREATE TABLE z(v); INSERT INTO z VALUES('after');");
    // The last leaf in key order is destroyed: the scan reads the leaves before it, then fails.
    const int64_t lastLeaf = std::stoll(
        queryText(input, "SELECT pageno FROM dbstat WHERE name='w' AND pagetype='leaf' ORDER BY path DESC LIMIT 1"));
    // A page of zeros has no valid b-tree page type, so SQLite reports an error when the scan
    // reaches it.
    overwritePage(input, lastLeaf, 1024, 0);

    Wizard w;
    w.recover(input, dir.file("out.db"));
    EXPECT_FALSE(w.window.DBIsUnrecoverable);
    // The broken scan counts as one error, however many rows were behind the damage.
    EXPECT_EQ(w.window.errorCount, 1);
    EXPECT_EQ(w.ui.messages.back(), "Database recovering completed with 1 errors.");
    const fs::path output = dir.file("out.db");
    const int64_t kept = std::stoll(queryText(output, "SELECT count(*) FROM w"));
    // How many rows share a leaf depends on the page layout, so only a range is checked. Keys are
    // 1 to 300 padded to five digits, so an unbroken run of 280 rows must end at '00280'.
    EXPECT_GT(kept, 100);
    EXPECT_LT(kept, 300);
    // What was kept is the run of keys before the damage, in order and complete.
    EXPECT_EQ(queryText(output, "SELECT max(k) FROM w"), queryText(output, "SELECT printf('%05d', count(*)) FROM w"));
    EXPECT_EQ(queryText(output, "SELECT v FROM z"), "after");
}

// One text for the declaration cell. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores and must be unique; runs says whether the statement is to be
// accepted.
struct DeclarationCase {
    const char* name;
    std::string declaration;
    bool runs;
};

class Declarations : public ::testing::TestWithParam<DeclarationCase> {};

TEST_P(Declarations, OnlyOneCreateTableRuns)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "CREATE TABLE x(a); INSERT INTO x VALUES(1);");
    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.toStep2());
    // A copy, because the parameter is constant and the placeholder in it still has to be filled
    // in.
    std::string declaration = GetParam().declaration;
    const std::string evil = dir.file("evil.db").string();
    // The path is known only at run time, so the cases write EVIL in its place. The search minds
    // letter case, so the "evil.db" put in does not match again.
    for (size_t at; (at = declaration.find("EVIL")) != std::string::npos;)
        declaration.replace(at, 4, evil);
    w.ui.setCell(0, 2, declaration);
    w.runToEnd();
    // ATTACH creates the file it names if there is none, so a missing file shows that the
    // statement did not run.
    EXPECT_FALSE(fs::exists(evil));
    // y is the name used by the second table and by the index among the cases; neither may reach
    // the output.
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT count(*) FROM sqlite_master WHERE name='y'"), "0");
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT count(*) FROM sqlite_temp_master"), "0");
    if (GetParam().runs) {
        EXPECT_EQ(w.window.errorCount, 0);
        EXPECT_EQ(queryText(dir.file("out.db"), "SELECT a FROM x"), "1");
    } else {
        EXPECT_EQ(w.window.errorCount, 1);
        // The table's block ends with why it was not created.
        const auto lines = w.logLines();
        const auto declared = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("Table declaration: ", 0) == 0;
        });
        // The first half guards the second: stepping past the end iterator is not allowed. Both
        // must hold before declared[1] is read.
        ASSERT_TRUE(declared != lines.end() && declared + 1 != lines.end());
        // Only the fixed start is compared, since the reason after it depends on the case.
        EXPECT_EQ(declared[1].rfind("Table not created. Why: ", 0), 0u) << declared[1];
        // The table is not created; its row is kept in lost_and_found rather than lost.
        EXPECT_EQ(queryText(dir.file("out.db"), "SELECT group_concat(name) FROM sqlite_master"), "lost_and_found");
        EXPECT_EQ(queryText(dir.file("out.db"), "SELECT c0 FROM lost_and_found"), "1");
        // The plain account sends the user to x, whose stored shape alone the kept row fits.
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "Rows kept apart in lost_and_found: 1, read from pages that no table reaches any more; "
                            "they most likely belong to table x, whose columns 1 of them fit and no other table's do."),
                  lines.end())
            << ::testing::PrintToString(lines);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statements, Declarations,
    ::testing::Values(DeclarationCase{"Plain", "CREATE TABLE x(a)", true},
                      DeclarationCase{"IfNotExists", "CREATE TABLE IF NOT EXISTS x(a)", true},
                      DeclarationCase{"TrailingCommentAndSemicolons", "CREATE TABLE x(a); -- note\n ; /* end */", true},
                      DeclarationCase{"LowerCaseWithComment", "/* c */ create\ttable x(a)", true},
                      DeclarationCase{"AttachAfterward", "CREATE TABLE x(a); ATTACH 'EVIL' AS e", false},
                      DeclarationCase{"SecondTable", "CREATE TABLE x(a); CREATE TABLE y(b)", false},
                      DeclarationCase{"AttachInstead", "ATTACH 'EVIL' AS e", false},
                      DeclarationCase{"TemporaryTable", "CREATE TEMP TABLE x(a)", false},
                      DeclarationCase{"View", "CREATE VIEW x AS SELECT 1 AS a", false},
                      DeclarationCase{"Index", "CREATE INDEX y ON x(a)", false},
                      DeclarationCase{"Pragma", "PRAGMA user_version=7", false}),
    [](const ::testing::TestParamInfo<DeclarationCase>& info) { return std::string(info.param.name); });

// Here the second statement comes from the input's own schema and passes through step 2 without
// any edit, so the check must also hold for text that nobody typed.
TEST(RecoveryRun, CraftedSchemaCannotAttachThroughItsDeclaration)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path evil = dir.file("evil.db");
    // The quotes around the path are doubled because the declaration is itself inside an SQL
    // string; the stored text has single ones.
    runSql(input, "CREATE TABLE t(a); INSERT INTO t VALUES(1);"
                  "PRAGMA writable_schema=ON;"
                  "UPDATE sqlite_master SET sql='CREATE TABLE t(a); ATTACH ''"
                      + evil.string() + "'' AS e' WHERE name='t';");
    Wizard w;
    w.recover(input, dir.file("out.db"));
    EXPECT_FALSE(fs::exists(evil));
    EXPECT_EQ(w.window.errorCount, 1);
    EXPECT_EQ(w.ui.messages.back(), "Database recovering completed with 1 errors.");
}

TEST(RecoveryRun, HealthyDatabaseComesBackExactly)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    // The values are ones that a copy through text or a narrower type would change: 0.1 + 0.2
    // differs from 0.3 in its last digits, 9e999 is infinity, and the integers are the two ends of
    // the 64-bit range. Empty text, an empty blob and NULL must stay distinct, text must survive a
    // zero character, and names must survive quotes.
    runSql(
        input,
        "CREATE TABLE kinds(id INTEGER PRIMARY KEY, n, r REAL, t TEXT, b BLOB, \"odd \"\"name\"\"\");"
        "INSERT INTO kinds VALUES(1, NULL, 0.1 + 0.2, 'it''s', x'00ff10', 'x');"
        "INSERT INTO kinds VALUES(2, 9223372036854775807, 1e308, 'line\nbreak', x'', -9223372036854775808);"
        "INSERT INTO kinds VALUES(3, -1, 9e999, 'nul' || char(0) || 'inside', randomblob(3000), 2.5);"
        "INSERT INTO kinds VALUES(5, 42, -9e999, 'caf' || char(233) || ' ' || char(26085, 26412), zeroblob(10), NULL);"
        "INSERT INTO kinds VALUES(9, 'text in untyped', 3, '', NULL, 1.0000000000000002);"
        "CREATE TABLE \"it's\"(a, b);"
        "INSERT INTO \"it's\" VALUES(1, 'quote'), (2, 'name');"
        "CREATE TABLE seq(id INTEGER PRIMARY KEY AUTOINCREMENT, v);"
        "INSERT INTO seq(v) VALUES('a'),('b'),('c'); DELETE FROM seq WHERE id = 2;"
        "CREATE TABLE gaps(v); INSERT INTO gaps(rowid, v) VALUES(2, 'two'), (40, 'forty');"
        "CREATE TABLE wr(k PRIMARY KEY, v) WITHOUT ROWID; INSERT INTO wr VALUES('b', 2), ('a', 1);"
        "CREATE TABLE big(v);"
        "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 3000)"
        " INSERT INTO big SELECT printf('%d-%s', i, hex(randomblob(20))) FROM s;");
    const std::string before = readBytes(input);
    Wizard w;
    w.recover(input, dir.file("out.db"));
    EXPECT_EQ(w.window.errorCount, 0) << ::testing::PrintToString(w.logLines());
    EXPECT_TRUE(std::regex_match(w.ui.messages.back(), kCompletedMessage)) << w.ui.messages.back();
    expectSameRows(input, dir.file("out.db"));
    EXPECT_EQ(readBytes(input), before);
    // The output made its own counter for the AUTOINCREMENT table.
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT seq FROM sqlite_sequence WHERE name='seq'"), "3");

    // Looked at after the run (the results view), the output is read and never written.
    const std::string output = readBytes(dir.file("out.db"));
    std::unique_ptr<Database> reader = w.window.OpenOutputForReading();
    ASSERT_TRUE(reader);
    auto count = reader->select("SELECT count(*) FROM big");
    // Checks both that the select gave a cursor and that it has a row before the column is read.
    ASSERT_TRUE(count && !count->atEnd());
    EXPECT_EQ(count->columnInteger(0), 3000);
    // Releases the cursor, so that no read is open when the DELETE is tried and the database can
    // be closed after it.
    count.reset();
    (void)reader->execute("DELETE FROM big");  // a write asked of it never reaches the file
    // The output is closed before its bytes are compared, so that anything written on closing
    // would show too.
    reader.reset();
    EXPECT_EQ(readBytes(dir.file("out.db")), output);
}

TEST(RecoveryRun, VirtualTableComesBackWholeWithoutErrors)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    // FTS5 keeps its content and index in ordinary tables of its own, named after docs. Creating
    // docs in the output makes them again, so copying them separately would clash.
    runSql(input, "CREATE VIRTUAL TABLE docs USING fts5(body);"
                  "INSERT INTO docs VALUES('a damaged file'), ('rows come back');");
    Wizard w;
    w.recover(input, dir.file("out.db"));
    // The shadow tables come back with their virtual table, not as tables of their own.
    EXPECT_EQ(w.window.errorCount, 0) << ::testing::PrintToString(w.logLines());
    // The size is checked first because the next lines read tables[0].
    ASSERT_EQ(w.window.account.tables.size(), 1u);
    EXPECT_EQ(w.window.account.tables[0].name, "docs");
    EXPECT_EQ(w.window.account.tables[0].copied, 2);
    EXPECT_TRUE(sameDatabase(input, dir.file("out.db")));
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT group_concat(body, '|') FROM docs"),
              "a damaged file|rows come back");
    // MATCH is answered from the full-text index, where the query above reads the stored text.
    // Both must work for the table to count as whole.
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT body FROM docs WHERE docs MATCH 'damaged'"), "a damaged file");
}

// Another program commits in WAL mode and checkpoints the WAL away (TRUNCATE) while the run copies
// a large table: the copy is the one state that the input was in when step 1 read it, whole.
TEST(RecoveryRun, AnotherProgramWritingDuringTheCopyChangesNothingCopied)
{
    TempDir dir;
    const fs::path input = dir.file("bank.db");
    constexpr int kAccounts = 30000;
    // In WAL mode another connection can commit while a reader keeps its older view, which is what
    // lets both sides work at once here.
    runSql(input, "PRAGMA journal_mode=WAL;"
                  "CREATE TABLE accounts(id INTEGER PRIMARY KEY, balance INTEGER, filler BLOB);"
                  "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < "
                      + std::to_string(kAccounts) + ") INSERT INTO accounts SELECT i, 100, zeroblob(1000) FROM s;");
    // The rows are large enough that the reading side cannot run far ahead of the writing one: most
    // of the table is read after the other program's work.
    // Money moves from the low accounts to the high ones, so a copy that mixes states is off in
    // its sum and in the low accounts' share.
    const auto transfers = [](int first, int count) {
        std::string sql;
        for (int k = first; k < first + count; ++k) {
            // Each transfer is a transaction of its own, so the total is the same in every
            // committed state. For k = 0 it takes 3 from account 1 and gives it to account 30000;
            // k % 100 keeps the payers within the first 100 accounts.
            sql += "BEGIN; UPDATE accounts SET balance = balance - 3 WHERE id = " + std::to_string(1 + k % 100)
                   + "; UPDATE accounts SET balance = balance + 3 WHERE id = " + std::to_string(kAccounts - k % 5000)
                   + "; COMMIT;";
        }
        return sql;
    };
    OtherProgram other(input.string());
    // These ten transfers are committed before step 2, so they belong in the copy. Automatic
    // checkpoints are turned off, so the commits stay in the WAL and the copy has to read them
    // from there.
    ASSERT_EQ(other.run("PRAGMA wal_autocheckpoint=0;" + transfers(0, 10)).code, 0);

    Wizard w;
    w.chooseFiles(input, dir.file("out.db"));
    ASSERT_TRUE(w.toStep2()) << (w.ui.messages.empty() ? "" : w.ui.messages.back());
    bool wrote = false;
    OtherProgram::Outcome checkpoint;
    // The callback runs inside runToEnd and captures by reference, so other, wrote and checkpoint
    // must stay alive until the run ends.
    w.ui.onProgress = [&](const std::string&, int64_t) {
        if (wrote)
            return;
        // Set before the work begins, so that only the first progress report starts it, however
        // many follow.
        wrote = true;
        // Commits are made on both sides of the checkpoint: 40 before and 40 after. None of these
        // 80 transfers may show in the output.
        EXPECT_EQ(other.run(transfers(10, 40)).code, 0);
        checkpoint = other.run("PRAGMA wal_checkpoint(TRUNCATE);");
        EXPECT_EQ(other.run(transfers(50, 40)).code, 0);
    };
    w.runToEnd();

    // If no progress was reported, the other program never wrote during the copy and the checks
    // below would prove nothing.
    ASSERT_TRUE(wrote) << "the run reported no progress";
    EXPECT_FALSE(w.window.DBIsUnrecoverable);
    EXPECT_EQ(w.window.errorCount, 0);
    const fs::path output = dir.file("out.db");
    EXPECT_EQ(queryText(output, "SELECT count(*) FROM accounts"), std::to_string(kAccounts));
    EXPECT_EQ(queryText(output, "SELECT sum(balance) FROM accounts"), std::to_string(100 * kAccounts));
    // Only the first ten transfers may count: 10000 - 30 = 9970. A copy that had taken in all 90
    // would give 9730, while the total over all accounts would still be 3000000.
    EXPECT_EQ(queryText(output, "SELECT sum(balance) FROM accounts WHERE id <= 100"),
              std::to_string(100 * 100 - 3 * 10));
    EXPECT_EQ(checkpoint.last, "1") << "the other program's checkpoint did not wait for the reader";
}

}  // namespace
}  // namespace ostrell::test
