// Healthy databases of every kind a user may bring come back as they were: rows with their row ids,
// virtual tables answering the same queries, the schema's indexes, views and triggers, the
// AUTOINCREMENT counters and the file's settings.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "PlannedRecovery.h"
#include "TestDatabases.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

// Used with regex_match, so the whole message has to fit. The digits before the point are
// optional: both ".05" and "12.34" pass. The message of a run with errors, "Database recovering
// completed with 1 errors.", does not fit, so a match also shows that the run reported none.
const std::regex kCompletedMessage("Database recovering completed in \\d*\\.\\d\\d seconds\\.");

// One healthy input and what must hold after its recovery. The last two members have defaults, so
// a plain case stops after its queries; a case that sets only logLine passes "" for toolKey to
// reach it. An empty sameAnswers is fine: such a case rests on the comparison of the two whole
// databases.
struct FixtureCase {
    // Becomes the end of the test's name through the lambda that closes the instantiation, so it
    // must be unique among the cases and made of letters, digits and underscores, as GoogleTest
    // requires.
    const char* name;
    std::string sql;
    // Queries that must answer alike on the input and the output.
    std::vector<std::string> sameAnswers;
    // Not empty: the input is written by the sqlcipher tool (3.x, its own defaults) under this
    // passphrase, the recovery is given it, and the tool reads input and output alike.
    std::string toolKey = {};
    // Not empty: a line the run's log must hold (what was changed to bring the case back).
    std::string logLine = {};
};

// Debian's sqlcipher tool on `db`: runs `script` after keying with `key`; its standard output.
std::string runTool(const TempDir& dir, const fs::path& db, const std::string& key, const std::string& script)
{
    // The same file name serves each call with this directory and is overwritten by the next, so
    // calls must follow one another. That is enough here, as the output is read to its end before
    // the function returns.
    const fs::path scriptFile = dir.file("tool.sql");
    // The passphrase goes inside a single-quoted SQL literal, so a quote in it is doubled: "it's
    // K" is written as 'it''s K'. Without this the literal would end after "it" and the key
    // statement would not parse.
    std::string quoted;
    for (const char c : key)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    // The stream is a temporary that closes at the end of this statement, so the script is on disk
    // before the tool starts. The added semicolon ends a script that lacks one, such as the
    // queries of sameAnswers; after a script that has its own it is only an empty statement.
    std::ofstream(scriptFile) << "PRAGMA key='" << quoted << "';\n" << script << ";\n";
    // Standard error is merged into the output, so the tool's complaints show up in the failure
    // text, and also in the snapshots and answers built from it. The single quotes keep spaces in
    // the paths from splitting the arguments.
    const std::string command = "sqlcipher -batch '" + db.string() + "' < '" + scriptFile.string() + "' 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // Reads until the tool closes its end of the pipe. Appending by length rather than as a C
        // string keeps zero bytes and needs no terminator in the buffer.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        // pclose waits for the tool and gives its exit status, so a failing script fails the test
        // here, with the output as explanation. The check does not stop the function: the caller
        // still gets what was read. If popen itself fails the result is empty, which the callers'
        // checks for content catch.
        EXPECT_EQ(pclose(pipe), 0) << output;
    }
    return output;
}

// A newline at the end of the text adds no empty line, and an empty text gives an empty list, so
// the loops over the tool's answers simply do nothing when it printed nothing.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// What the tool reads of a database: every table's rows with their row ids and each value's type
// and exact text, the schema entries and the file settings.
std::string toolSnapshot(const TempDir& dir, const fs::path& db, const std::string& key)
{
    // The snapshot is made in two stages: the tool is asked for the tables and then for the
    // columns of each, and from these one script is put together, which a last call runs. Input
    // and output are each asked for their own tables, so one missing from the output shows up as a
    // difference.
    std::string script;
    // The underscore is escaped because LIKE takes a bare one for any character, which would also
    // leave out a user's table such as "sqliteusers". Internal tables are skipped, so the
    // AUTOINCREMENT counters are not part of the snapshot; the encrypted case asks for
    // sqlite_sequence in its own queries.
    for (const std::string& table :
         linesOf(runTool(dir, db, key,
                         "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                         "ORDER BY name;"))) {
        std::string values;
        for (const std::string& column : linesOf(runTool(dir, db, key, "PRAGMA table_info(\"" + table + "\");"))) {
            // A table_info row looks like "1|born|INTEGER|0||0", with the name in the second
            // field. Here the first bar is at 1, so the name starts at 2 and runs to the bar at 6:
            // four characters, "born".
            const size_t from = column.find('|') + 1;
            const std::string name = column.substr(from, column.find('|', from) - from);
            // The type is written beside the quoted value so that a value changed in class shows
            // up even where it reads alike. The born of row 11 gives "integer:2011", its empty
            // photo "blob:X''", and a missing value "null:NULL".
            values += ", typeof(\"" + name + "\") || ':' || quote(\"" + name + "\")";
        }
        // Needs tables that have a row id: a WITHOUT ROWID table in a fixture with a toolKey would
        // make this statement fail. Ordering by the row id makes the lines of the two files
        // comparable one by one.
        script += "SELECT '" + table + "', _rowid_" + values + " FROM \"" + table + "\" ORDER BY _rowid_;\n";
    }
    // Sorted by type and name because the output may hold its entries in another order than the
    // input. The root pages are left out on purpose, as a rebuilt file may place its tables
    // elsewhere.
    script += "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name;\n"
              "PRAGMA encoding; PRAGMA page_size; PRAGMA auto_vacuum; PRAGMA journal_mode; PRAGMA user_version;"
              "PRAGMA application_id;";
    return runTool(dir, db, key, script);
}

// The shell's "command -v" succeeds only when it finds the program, and its own output is thrown
// away so that it does not mix with the test's.
bool toolInstalled() { return std::system("command -v sqlcipher >/dev/null 2>&1") == 0; }

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FixtureCase. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.name; }

// Carries the parameter for the TEST_P below, whose cases run as "Fixtures/FaithfulCopy". The
// plain TESTs further down share the name only: they do not derive from this class and have no
// GetParam.
class FaithfulCopy : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(FaithfulCopy, HealthyDatabaseComesBackAsItWas)
{
    const FixtureCase& c = GetParam();
    const bool encrypted = !c.toolKey.empty();
    // Only cases with a toolKey depend on the external program, so the others still run on a
    // machine without it.
    if (encrypted && !toolInstalled())
        GTEST_SKIP() << "the sqlcipher tool is not installed";
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    if (encrypted) {
        runTool(dir, input, c.toolKey, c.sql);
    } else {
        runSql(input, c.sql);
    }
    // Taken before the recovery first touches the input and compared as the last step of the test,
    // so that the comparison covers the queries made on the input as well as the run itself.
    const std::string before = readBytes(input);
    PlannedRecovery run;
    run.key = c.toolKey;
    // A failed Prepare ends the test here, as Run has nothing to work on without it. The last
    // message is looked up only when there is one, because back() on an empty vector is undefined.
    ASSERT_TRUE(run.Prepare(input, output)) << (run.messages.empty() ? "" : run.messages.back());
    run.Run();
    EXPECT_EQ(run.errorCount, 0) << ::testing::PrintToString(run.LogLines());
    EXPECT_TRUE(std::regex_match(run.messages.back(), kCompletedMessage)) << run.messages.back();
    // Asks input and output through the same reader, so that a difference in the answers comes
    // from the files and not from the way they were read. A keyed file goes through the tool
    // because queryText is given no key.
    const auto answer = [&](const fs::path& db, const std::string& query) {
        return encrypted ? runTool(dir, db, c.toolKey, query) : queryText(db, query);
    };
    if (encrypted) {
        // The planner is dropped before the tool, a separate process, opens the two files, so that
        // nothing it holds gets in the way of that reading.
        run.planner.reset();
        const std::string expected = toolSnapshot(dir, input, c.toolKey);
        // Guards the comparison below: if the tool could read neither file, two equal error texts
        // would pass as equal snapshots. Row 11 is looked for with its row id, and the text stops
        // at "caf", so the check does not depend on how the accented letter is encoded.
        EXPECT_NE(expected.find("\npeople|11|text:'caf"), std::string::npos)
            << "no rows read from the input: " << expected;
        EXPECT_EQ(toolSnapshot(dir, output, c.toolKey), expected);
    } else {
        EXPECT_TRUE(sameDatabase(input, output));
    }
    for (const std::string& query : c.sameAnswers) {
        // A query that finds nothing, or fails alike on both files, would compare equal, so the
        // input's answer must hold something before it counts as an expectation.
        const std::string expected = answer(input, query);
        EXPECT_FALSE(expected.empty()) << query;
        EXPECT_EQ(answer(output, query), expected) << query;
    }
    if (!c.logLine.empty()) {
        const auto lines = run.LogLines();
        // Exactly once: the line must be there, and it must not be repeated for each row or for
        // each declaration that names the function.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.logLine), 1) << ::testing::PrintToString(lines);
    }
    EXPECT_EQ(readBytes(input), before);
}

// Compared with whole log lines, by the cases below and by logHas, so a change to the run's
// wording has to be made here as well.
const std::string kStandIn =
    "Function Mine is not known here: the new database has a stand-in of that name that fails when called, so "
    "that the declarations naming it are kept as they are.";

// The whole log line for a table whose stored values are copied instead of computed anew. The test
// with a UNIQUE virtual column uses it the other way round and expects it to be absent.
std::string generatedLine(const std::string& table)
{
    return "Table " + table
           + " has generated columns that call a function not known here: its rows are copied with "
             "the stored values as they are, and its virtual columns are not computed while they are copied.";
}

// Makes the fixture's declarations call Mine, a function this SQLite lacks, where they call abs.
const std::string kAbsToMine =
    "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'abs', 'Mine') WHERE type = 'table';";

// Ids are 3, 6 and so on to 900, more boxes than one r-tree node holds. The halves and quarters
// are exact in the 32-bit floats an r-tree stores, so no bound is rounded. After the RTree case
// deletes ids divisible by 7, its first query finds i from 100 to 109 without 105, nine boxes, and
// its second counts 43.
const std::string kManyBoxes = "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 300)"
                               " INSERT INTO box SELECT i * 3, i, i + 0.5, -i, -i + 2.25 FROM s;";

// As many columns as a table may have: more than a SELECT can name beside the row id.
std::string tableOfMostColumns()
{
    std::string columns;
    // Makes c0 to c1999. 2000 is SQLite's default limit for the columns of a table and of a result
    // alike, so naming the row id beside them would make 2001 terms.
    for (int i = 0; i < 2000; ++i)
        columns += (i ? ", c" : "c") + std::to_string(i);
    // Fills only the first, an early and the last column, so that a shift or a cut at either end
    // shows; the rest are NULL. The row ids have a gap between 5 and 10, which renumbering would
    // close.
    return "CREATE TABLE w(" + columns
           + "); INSERT INTO w(rowid, c0, c7, c1999) VALUES(5, 'a', 1, 2.5), (10, x'00', NULL, -1), (11, 3, 'b', 'z');";
}

// Encoding, page size and auto-vacuum are set before the first CREATE TABLE, since they take
// effect simply only while the database is empty. The cases about unknown functions insert their
// rows while the declaration still calls abs, so SQLite checks and stores real values, and only
// then rewrite the text in sqlite_master. The rewrite changes no row: with a = -2, column b of gs
// keeps the stored "2x" although its declaration now calls Mine.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, FaithfulCopy,
    ::testing::Values(

        FixtureCase{"GeneratedColumns",
                    "CREATE TABLE g(a INTEGER, b AS (a * 2) VIRTUAL, c TEXT AS (a || 'x') STORED, d);"
                    "INSERT INTO g(a, d) VALUES(1, 'one'), (2, 'two'), (3, 'three'); DELETE FROM g WHERE a = 2;",
                    {"SELECT group_concat(rowid || ':' || b || c, ',') FROM g"}},
        FixtureCase{"Fts5",
                    "CREATE VIRTUAL TABLE docs USING fts5(title, body);"
                    "INSERT INTO docs(rowid, title, body) VALUES(3, 'damage', 'a damaged file'),"
                    " (8, 'rows', 'rows come back'), (20, 'more', 'damaged rows again');"
                    "DELETE FROM docs WHERE rowid = 8;",
                    {"SELECT group_concat(rowid, ',') FROM docs WHERE docs MATCH 'damaged'",
                     "SELECT group_concat(rowid || title, ',') FROM docs WHERE docs MATCH 'title:damage'"}},
        FixtureCase{"Fts5ExternalContent",
                    "CREATE TABLE src(id INTEGER PRIMARY KEY, body);"
                    "INSERT INTO src VALUES(4, 'alpha beta'), (9, 'gamma alpha'), (15, 'delta');"
                    "CREATE VIRTUAL TABLE ext USING fts5(body, content='src', content_rowid='id');"
                    "INSERT INTO ext(ext) VALUES('rebuild');",
                    {"SELECT group_concat(rowid, ',') FROM ext WHERE ext MATCH 'alpha'",
                     "SELECT group_concat(body, ',') FROM ext WHERE ext MATCH 'delta'"}},
        FixtureCase{"Fts5Contentless",
                    "CREATE VIRTUAL TABLE cl USING fts5(body, content='');"
                    "INSERT INTO cl(rowid, body) VALUES(5, 'red fox'), (9, 'blue whale'), (12, 'red whale');",
                    {"SELECT group_concat(rowid, ',') FROM cl WHERE cl MATCH 'red'",
                     "SELECT group_concat(rowid, ',') FROM cl WHERE cl MATCH 'whale'"}},
        FixtureCase{"Fts4",
                    "CREATE VIRTUAL TABLE f4 USING fts4(body);"
                    "INSERT INTO f4(docid, body) VALUES(4, 'x y'), (10, 'y z'), (11, 'z');"
                    "DELETE FROM f4 WHERE docid = 10;",
                    {"SELECT group_concat(docid, ',') FROM f4 WHERE f4 MATCH 'z'",
                     "SELECT group_concat(body, ',') FROM f4 WHERE f4 MATCH 'y'"}},
        FixtureCase{"RTree",
                    "CREATE VIRTUAL TABLE box USING rtree(id, x0, x1, y0, y1);" + kManyBoxes
                        + "DELETE FROM box WHERE id % 7 = 0;",
                    {"SELECT group_concat(id, ',') FROM box WHERE x0 >= 100 AND x1 <= 110",
                     "SELECT count(*) FROM box WHERE y0 < -250"}},
        FixtureCase{"RowIdGaps",
                    "CREATE TABLE gaps(v); INSERT INTO gaps(rowid, v) VALUES(5, 'five'), (10, 'ten'), (-3, 'neg');",
                    {"SELECT group_concat(rowid, ',') FROM gaps"}},
        FixtureCase{"AutoincrementAfterDeletes",
                    "CREATE TABLE seq(id INTEGER PRIMARY KEY AUTOINCREMENT, v);"
                    "INSERT INTO seq(v) VALUES('a'), ('b'), ('c'), ('d'); DELETE FROM seq WHERE id >= 3;",
                    {"SELECT seq FROM sqlite_sequence WHERE name = 'seq'"}},
        FixtureCase{"TableNamedLikeInternal",
                    "CREATE TABLE sqliteusers(n); INSERT INTO sqliteusers VALUES('ann'), ('bob');"
                    "CREATE TABLE SQLiteBar(n); INSERT INTO SQLiteBar VALUES(1);",
                    {"SELECT group_concat(n, ',') FROM sqliteusers"}},
        FixtureCase{"TriggerNamedLikeTable",
                    "CREATE TABLE log(x); CREATE TABLE t(a);"
                    "CREATE TRIGGER t AFTER INSERT ON t BEGIN INSERT INTO log VALUES(new.a); END;"
                    "INSERT INTO t VALUES(1), (2);",
                    {"SELECT group_concat(x, ',') FROM log"}},
        FixtureCase{"ConflictClauses",
                    "CREATE TABLE ci(a NOT NULL ON CONFLICT IGNORE, b UNIQUE ON CONFLICT REPLACE);"
                    "INSERT INTO ci VALUES(1, 'p'), (2, 'q'), (3, 'r');",
                    {"SELECT group_concat(a || b, ',') FROM ci"}},
        FixtureCase{"CheckConstraints",
                    "CREATE TABLE chk(x CHECK (x > 0)); PRAGMA ignore_check_constraints = ON;"
                    "INSERT INTO chk VALUES(1), (-1), (2);",
                    {"SELECT group_concat(x, ',') FROM chk"}},
        FixtureCase{"Utf16le",
                    "PRAGMA encoding = 'UTF-16le'; CREATE TABLE u(t); INSERT INTO u VALUES('caf' || char(233)), ('x');",
                    {"SELECT hex(t) FROM u WHERE rowid = 1"}},
        FixtureCase{"Utf16be",
                    "PRAGMA encoding = 'UTF-16be'; CREATE TABLE u(t); INSERT INTO u VALUES(char(26085, 26412));",
                    {"SELECT hex(t) FROM u"}},
        FixtureCase{"Pages8KiB",
                    "PRAGMA page_size = 8192; CREATE TABLE p(v); INSERT INTO p VALUES(randomblob(9000));",
                    {"SELECT length(v) FROM p"}},
        FixtureCase{"AutoVacuumFull", "PRAGMA auto_vacuum = FULL; CREATE TABLE a(v); INSERT INTO a VALUES(1);", {}},
        FixtureCase{"AutoVacuumIncremental",
                    "PRAGMA auto_vacuum = INCREMENTAL; CREATE TABLE a(v); INSERT INTO a VALUES(1);",
                    {}},
        FixtureCase{"WalMode", "PRAGMA journal_mode = WAL; CREATE TABLE w(v); INSERT INTO w VALUES('logged');", {}},
        FixtureCase{"UserVersionAndApplicationId",
                    "PRAGMA user_version = 42; PRAGMA application_id = 1234567; CREATE TABLE t(v);",
                    {}},
        FixtureCase{
            "IndexesViewsTriggers",
            "CREATE TABLE t(a, b); CREATE TABLE audit(what);"
            "INSERT INTO t VALUES(1, 'x'), (2, 'y'), (3, 'x');"
            "CREATE INDEX t_b ON t(b); CREATE UNIQUE INDEX t_a ON t(a);"
            "CREATE VIEW xs AS SELECT a FROM t WHERE b = 'x'; CREATE VIEW xs_count AS SELECT count(*) AS n FROM xs;"
            "CREATE TRIGGER t_del AFTER DELETE ON t BEGIN INSERT INTO audit VALUES(old.a); END;",
            {"SELECT n FROM xs_count"}},
        FixtureCase{"WithoutRowid",
                    "CREATE TABLE w(k TEXT PRIMARY KEY, v) WITHOUT ROWID; INSERT INTO w VALUES('b', 2), ('a', 1);",
                    {"SELECT group_concat(k, ',') FROM w"}},
        FixtureCase{"Sqlcipher3",
                    "CREATE TABLE people(name TEXT, born INTEGER, score REAL, photo BLOB);"
                    "INSERT INTO people(rowid, name, born, score, photo) VALUES(5, 'ann', 1970, 2.5, x'00ff'),"
                    " (10, 'bob', NULL, -1e300, NULL), (11, 'caf' || char(233), 2011, 0.1, x'');"
                    "WITH RECURSIVE n(i) AS (SELECT 20 UNION ALL SELECT i + 3 FROM n WHERE i < 900)"
                    " INSERT INTO people(rowid, name, born) SELECT i, 'person ' || i, 1900 + i / 10 FROM n;"
                    "DELETE FROM people WHERE rowid = 10;"
                    "CREATE TABLE seq(id INTEGER PRIMARY KEY AUTOINCREMENT, v);"
                    "INSERT INTO seq(v) VALUES('a'), ('b'), ('c'); DELETE FROM seq WHERE id = 3;"
                    "CREATE INDEX people_born ON people(born);"
                    "CREATE VIEW elders AS SELECT name FROM people WHERE born < 1950;"
                    "PRAGMA user_version = 7; PRAGMA application_id = 99;",
                    {"SELECT count(*) || ':' || min(name) FROM elders", "SELECT seq FROM sqlite_sequence",
                     "PRAGMA integrity_check"},
                    "it's K"},
        // Functions this SQLite lacks, named where the copy never calls them: the declarations are
        // made as they are, with one log line.
        FixtureCase{"UnknownFunctionInCheck",
                    "CREATE TABLE fc(a CHECK (abs(a) > 0), b CHECK (abs(b) < 10)); INSERT INTO fc VALUES(1, 2), (3, 4);"
                    "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'abs', 'Mine')"
                    " WHERE name = 'fc';",
                    {"SELECT group_concat(rowid || ':' || a || b, ',') FROM fc"},
                    "",
                    kStandIn},
        FixtureCase{"UnknownFunctionInDefault",
                    "CREATE TABLE fd(a, b DEFAULT (abs(-1))); INSERT INTO fd VALUES(1, 2); INSERT INTO fd(a) VALUES(3);"
                    "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'abs', 'Mine')"
                    " WHERE name = 'fd';",
                    {"SELECT group_concat(rowid || ':' || a || b, ',') FROM fd"}},
        // Generated columns over such a function: the rows come back with every stored byte, the
        // stored columns' values included, and the declaration as the input has it.
        FixtureCase{"UnknownFunctionInVirtualColumn",
                    "CREATE TABLE gv(a INTEGER, b AS (abs(a) * 2) VIRTUAL NOT NULL CHECK (b >= 0), c REAL, d);"
                    "INSERT INTO gv(a, c, d) VALUES(-1, 2.5, 'x'), (3, NULL, x'00ff'), (-7, -0.0, 12);"
                    "DELETE FROM gv WHERE a = 3;"
                        + kAbsToMine,
                    {"SELECT group_concat(rowid || ':' || b || typeof(c) || quote(d), ',') FROM gv"},
                    "",
                    generatedLine("gv")},
        FixtureCase{"UnknownFunctionInStoredColumn",
                    "CREATE TABLE gs(a INTEGER, b TEXT GENERATED ALWAYS AS (abs(a) || 'x') STORED,"
                    " c REAL AS (abs(a) * 1.5) STORED UNIQUE, d AS (abs(a) / 2) VIRTUAL, e);"
                    "INSERT INTO gs(rowid, a, e) VALUES(4, -2, 'four'), (9, 5, NULL), (12, NULL, 2.25);"
                        + kAbsToMine,
                    {"SELECT group_concat(rowid || ':' || typeof(b) || quote(b) || typeof(c) || quote(c), ',') FROM gs",
                     "SELECT group_concat(rowid, ',') FROM gs WHERE c > 2", "PRAGMA integrity_check"},
                    "",
                    generatedLine("gs")},
        FixtureCase{"UnknownFunctionInGeneratedColumnsWithoutRowid",
                    "CREATE TABLE gw(k TEXT PRIMARY KEY, v INTEGER, w AS (abs(v) - 1),"
                    " x INTEGER AS (w * 10) STORED NOT NULL, y DEFAULT 'y') WITHOUT ROWID;"
                    "INSERT INTO gw(k, v) VALUES('b', -4), ('a', 6), ('c', 0);"
                        + kAbsToMine,
                    {"SELECT group_concat(k || typeof(x) || x || w, ',') FROM gw", "PRAGMA integrity_check"},
                    "",
                    generatedLine("gw")},
        FixtureCase{"UnknownFunctionInGeneratedColumnsOddlyWritten",
                    "CREATE TABLE \"g q\" ( -- as (x) stored\n [a s] INTEGER, \"as\" TEXT CONSTRAINT named"
                    " GeNeRaTeD ALWAYS as (abs([a s]) || ' AS (x) STORED') sToReD,"
                    " v AS (abs([a s]) + (1)) NOT NULL ON CONFLICT ABORT /* AS ( */ , e DEFAULT 'as' COLLATE nocase,"
                    " CONSTRAINT k UNIQUE (e, \"as\"), CHECK (\"as\" <> 'AS'));"
                    "INSERT INTO \"g q\"([a s], e) VALUES(-3, 'p'), (8, 'q');"
                        + kAbsToMine,
                    {"SELECT group_concat(quote(\"as\") || v, ',') FROM \"g q\""},
                    "",
                    generatedLine("g q")},
        FixtureCase{"UnknownFunctionInIndexOverNoRows",
                    "CREATE TABLE fi(a); CREATE INDEX fi_a ON fi(abs(a));"
                    "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'abs', 'Mine')"
                    " WHERE name = 'fi_a';",
                    {"SELECT count(*) FROM sqlite_master WHERE name = 'fi_a'"},
                    "",
                    kStandIn}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

// Compares whole lines, not parts of them, so the expected text must have the run's exact
// punctuation and spacing.
bool logHas(const PlannedRecovery& run, const std::string& line)
{
    const auto lines = run.LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A collation the output lacks compares as BINARY there: the table and its rows come back, and
// the log says what was changed.
// Every row of `sql`'s result on `file`, each value as its class and bytes.
std::vector<std::string> typedRows(const fs::path& file, const std::string& sql)
{
    // Stays empty when the file cannot be opened or the query does not compile, and ends early if
    // a step fails. The caller therefore checks the number of rows before it compares two results.
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                // The pointer is null for a NULL and for a blob of no bytes, and a std::string
                // must not be built from a null pointer, hence the fallback to "". The length is
                // passed on its own so that zero bytes survive, as in the x'00' of row 10.
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, i));
                row += std::to_string(sqlite3_column_type(statement, i)) + ":"
                       + std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, i)))
                       + "|";
            }
            rows.push_back(std::move(row));
        }
    }
    // The statement goes first, because sqlite3_close refuses a connection that still has one.
    // Both calls accept null, so this also serves when the open or the prepare failed.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// More columns than a SELECT can name beside the row id: the table still comes back whole, with
// its row ids and every value as stored, and the run says so.
TEST(FaithfulCopy, TableOfMostColumnsComesBackWhole)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    runSql(input, tableOfMostColumns());
    PlannedRecovery run;
    run.Recover(input, output);
    EXPECT_EQ(run.account.errors, 0) << ::testing::PrintToString(run.LogLines());
    EXPECT_TRUE(std::regex_match(run.messages.back(), kCompletedMessage)) << run.messages.back();
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(run.account.tables.size(), 1u);
    EXPECT_FALSE(run.account.tables[0].lostSomething());
    // Two queries because the row id and the 2000 columns do not fit into one result. Both are
    // ordered by row id, so the first list says which row each entry of the second belongs to.
    for (const char* sql : {"SELECT rowid FROM w ORDER BY rowid", "SELECT * FROM w ORDER BY rowid"}) {
        const auto expected = typedRows(input, sql);
        EXPECT_EQ(expected.size(), 3u) << sql;
        EXPECT_EQ(typedRows(output, sql), expected) << sql;
    }
    EXPECT_EQ(queryText(output, "SELECT sql FROM sqlite_master"), queryText(input, "SELECT sql FROM sqlite_master"));
}

TEST(FaithfulCopy, UnknownCollationComparesAsBinary)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    // The index of the UNIQUE constraint is built under nocase, which SQLite knows, and only then
    // is the name in the declaration changed to "mine". Created with "mine" from the start, the
    // table would be refused.
    runSql(input, "CREATE TABLE coll(name TEXT COLLATE nocase UNIQUE, n); INSERT INTO coll VALUES('a', 1), ('b', 2);"
                  "CREATE INDEX coll_n ON coll(n);"
                  "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'nocase', 'mine') "
                  "WHERE name = 'coll';");
    PlannedRecovery run;
    run.Recover(input, output);
    // Every row comes back, but the constraint's index is in BINARY order: the run says so and
    // counts it, so that it is not called whole.
    EXPECT_EQ(run.errorCount, 1) << ::testing::PrintToString(run.LogLines());
    EXPECT_TRUE(sameDatabase(input, output));
    EXPECT_TRUE(logHas(run, "Collation mine is not known here: it compares as BINARY in the new database."))
        << ::testing::PrintToString(run.LogLines());
    EXPECT_TRUE(logHas(run, "Table coll: the index of its UNIQUE or PRIMARY KEY constraint (sqlite_autoindex_coll_1) "
                            "is built in BINARY order, as collation mine is not known here. Run REINDEX where the "
                            "collation is defined."))
        << ::testing::PrintToString(run.LogLines());
}

// An expression index calling a function this SQLite lacks cannot be built over rows: the table and
// its rows come back, and the index is reported with its reason.
TEST(FaithfulCopy, UnknownFunctionIndexOverRowsIsReported)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    // Unlike the case UnknownFunctionInIndexOverNoRows, this table has rows, so building the index
    // has to call the function for them. Only the entry of the index is rewritten; the table's own
    // declaration stays usable.
    runSql(input, "CREATE TABLE fi(a); INSERT INTO fi VALUES(-2), (5); CREATE INDEX fi_a ON fi(abs(a));"
                  "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'abs', 'Mine')"
                  " WHERE name = 'fi_a';");
    PlannedRecovery run;
    run.Recover(input, output);
    EXPECT_EQ(run.errorCount, 1) << ::testing::PrintToString(run.LogLines());
    EXPECT_TRUE(logHas(run, kStandIn)) << ::testing::PrintToString(run.LogLines());
    EXPECT_TRUE(logHas(run, "Index fi_a could not be recreated: function Mine is not known here"))
        << ::testing::PrintToString(run.LogLines());
    // Compares the rows alone, since the output is expected to lack the index.
    EXPECT_TRUE(sameRows(input, output));
    EXPECT_EQ(queryText(output, "SELECT group_concat(rowid || ':' || a, ',') FROM fi"), "1:-2,2:5");
}

// A UNIQUE over a virtual column that calls a function this SQLite lacks would need the function's
// values in its index: no row is written with a made-up one, each is refused with its reason.
TEST(FaithfulCopy, UniqueVirtualColumnOverUnknownFunctionRefusesTheRows)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    // The second table has nothing to do with the function and shows that the refusals stay within
    // the first.
    runSql(input, "CREATE TABLE gu(a, b AS (abs(a) + 1) VIRTUAL UNIQUE); INSERT INTO gu(a) VALUES(1), (-2);"
                  "CREATE TABLE other(v); INSERT INTO other VALUES('kept');"
                      + kAbsToMine);
    PlannedRecovery run;
    run.Recover(input, output);
    const auto lines = run.LogLines();
    // That line says the rows are copied, which would be untrue here, so it must not appear for
    // this table.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), generatedLine("gu")), 0) << ::testing::PrintToString(lines);
    EXPECT_TRUE(logHas(run, "Rows: 0 copied, 2 refused by the new database. Why: function Mine is not known here."))
        << ::testing::PrintToString(lines);
    EXPECT_EQ(queryText(output, "SELECT count(*) FROM gu"), "0");
    // The table itself is still made, empty and with the input's declaration unchanged.
    EXPECT_EQ(queryText(output, "SELECT sql FROM sqlite_master WHERE name = 'gu'"),
              queryText(input, "SELECT sql FROM sqlite_master WHERE name = 'gu'"));
    EXPECT_EQ(queryText(output, "SELECT v FROM other"), "kept");
}

// A damaged leaf of such a table: the rows around it, those the pages alone give too, come back
// with the stored values of their generated columns, under the input's declaration.
TEST(FaithfulCopy, StoredColumnsOverUnknownFunctionComeBackFromDamagedTable)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    // Row i gets row id i and a = -i, so the right values can be worked out from the row id alone:
    // row 7 has a = -7, b = "7x" and c = 14. With 40 characters in d, fewer than 20 rows fit on a
    // page of 1024 bytes, so the table has many leaves and losing one costs few rows.
    runSql(input, "PRAGMA page_size = 1024;"
                  "CREATE TABLE gs(a INTEGER, b TEXT AS (abs(a) || 'x') STORED, c AS (abs(a) * 2) VIRTUAL, d);"
                  "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 400)"
                  " INSERT INTO gs(a, d) SELECT -i, hex(randomblob(20)) FROM s;"
                      + kAbsToMine);
    // Ordered by path, the leaves come in row id order, so offset 5 is the sixth: rows lie on both
    // sides of it. If the query gave no page, stoll would throw and the test would fail here.
    const int64_t leaf = std::stoll(queryText(
        input, "SELECT pageno FROM dbstat WHERE name = 'gs' AND pagetype = 'leaf' ORDER BY path LIMIT 1 OFFSET 5"));
    // The 1024 must agree with the page_size set above, or the damage would land elsewhere than on
    // the chosen leaf.
    overwritePage(input, leaf, 1024, 0);
    PlannedRecovery run;
    run.Recover(input, output);
    EXPECT_FALSE(run.account.unrecoverable);
    EXPECT_TRUE(logHas(run, generatedLine("gs"))) << ::testing::PrintToString(run.LogLines());
    // Both ways in: through SQLite up to the damage, and from the pages past it.
    ASSERT_EQ(run.account.tables.size(), 1u);
    EXPECT_GT(run.account.tables[0].copied, 0);
    EXPECT_GT(run.account.tables[0].addedFromPages, 0);
    const int64_t kept = std::stoll(queryText(output, "SELECT count(*) FROM gs"));
    // The lower bound allows for the lost leaf but not for losing what follows it. The upper bound
    // shows that the damage did cost rows, so that the test is not passing on an intact table.
    EXPECT_GT(kept, 300);
    EXPECT_LT(kept, 400);
    // The last row lies well past the damaged leaf, so its presence shows that the run did not
    // stop there.
    EXPECT_EQ(queryText(output, "SELECT max(rowid) FROM gs"), "400");
    // Counts the rows that break the pattern. The typeof test is needed because a NULL in b would
    // make the comparison NULL rather than true, and the row would slip through.
    EXPECT_EQ(queryText(output, "SELECT count(*) FROM gs WHERE typeof(b) <> 'text' OR b <> (rowid || 'x')"
                                " OR c <> rowid * 2 OR -a <> rowid"),
              "0");
    EXPECT_EQ(queryText(output, "SELECT sql FROM sqlite_master WHERE name = 'gs'"),
              queryText(input, "SELECT sql FROM sqlite_master WHERE name = 'gs'"));
}

// A virtual table of a module this SQLite lacks is reported with its reason; nothing else fails.
TEST(FaithfulCopy, MissingModuleCostsThatTableOnly)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    // CREATE VIRTUAL TABLE would fail for a module that does not exist, so the entry is written
    // straight into sqlite_master, with root page 0 as virtual tables have.
    runSql(input, "CREATE TABLE keep(v); INSERT INTO keep VALUES('kept');"
                  "CREATE VIRTUAL TABLE docs USING fts5(body); INSERT INTO docs VALUES('found');"
                  "PRAGMA writable_schema = ON;"
                  "INSERT INTO sqlite_master VALUES('table', 'ghost', 'ghost', 0, 'CREATE VIRTUAL TABLE ghost USING "
                  "nosuch(a)');");
    PlannedRecovery run;
    run.Recover(input, output);
    EXPECT_EQ(run.errorCount, 1) << ::testing::PrintToString(run.LogLines());
    EXPECT_EQ(run.messages.back(), "Database recovering completed with 1 errors.");
    // The run's account names the table and why it is missing.
    const auto& tables = run.account.tables;
    const auto ghost = std::find_if(tables.begin(), tables.end(), [](const auto& t) { return t.name == "ghost"; });
    // Must stop the test if the entry is missing, as the lines below dereference the iterator.
    ASSERT_NE(ghost, tables.end());
    EXPECT_FALSE(ghost->created);
    EXPECT_EQ(ghost->reasons, std::vector<std::string>{"no such module: nosuch"});
    // The padding between the columns is part of the comparison, so a change to the layout of the
    // log's table has to be followed here.
    EXPECT_TRUE(logHas(run, "ghost       0           0           0        0  not created"))
        << ::testing::PrintToString(run.LogLines());
    EXPECT_EQ(queryText(output, "SELECT v FROM keep"), "kept");
    EXPECT_EQ(queryText(output, "SELECT rowid FROM docs WHERE docs MATCH 'found'"), "1");
    EXPECT_EQ(queryText(output, "SELECT count(*) FROM sqlite_master WHERE name = 'ghost'"), "0");
}

// An index that the damage made impossible (a UNIQUE index over duplicates) is reported with its
// reason; the other objects are still made, triggers included.
TEST(FaithfulCopy, FailingIndexIsReportedAndTheRunGoesOn)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    // SQLite would refuse a unique index over 1, 1, 2, so a plain one is built and its declaration
    // changed afterwards.
    runSql(input, "CREATE TABLE d(x); INSERT INTO d VALUES(1), (1), (2); CREATE INDEX d_x ON d(x);"
                  "CREATE VIEW dv AS SELECT x FROM d; CREATE TRIGGER d_t AFTER INSERT ON d BEGIN SELECT 1; END;"
                  "PRAGMA writable_schema = ON;"
                  "UPDATE sqlite_master SET sql = 'CREATE UNIQUE INDEX d_x ON d(x)' WHERE name = 'd_x';");
    PlannedRecovery run;
    run.Recover(input, output);
    EXPECT_EQ(run.errorCount, 1) << ::testing::PrintToString(run.LogLines());
    EXPECT_TRUE(logHas(run, "Index d_x could not be recreated: UNIQUE constraint failed: d.x"))
        << ::testing::PrintToString(run.LogLines());
    // The list follows the order of the entries in sqlite_master, so it also shows that the view
    // was made before the trigger, and that nothing of d_x is left.
    EXPECT_EQ(
        queryText(output, "SELECT group_concat(type || ':' || name, ',') FROM sqlite_master WHERE type <> 'table'"),
        "view:dv,trigger:d_t");
    EXPECT_EQ(queryText(output, "SELECT count(*) FROM d"), "3");
}

// A stored row that a declaration's ON CONFLICT IGNORE would drop is not dropped in silence: the
// output refuses it and the run counts it with its reason.
TEST(FaithfulCopy, ConflictClauseCannotHideARefusedRow)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    // The NULL gets in while the column has no constraint; the stricter declaration is written
    // over it afterwards.
    runSql(input,
           "CREATE TABLE ci(a, b); INSERT INTO ci VALUES(1, 'p'), (NULL, 'q'), (3, 'r');"
           "PRAGMA writable_schema = ON;"
           "UPDATE sqlite_master SET sql = 'CREATE TABLE ci(a NOT NULL ON CONFLICT IGNORE, b)' WHERE name = 'ci';");
    PlannedRecovery run;
    run.Recover(input, output);
    EXPECT_EQ(run.errorCount, 1) << ::testing::PrintToString(run.LogLines());
    EXPECT_TRUE(logHas(run, "Rows: 2 copied, 1 refused by the new database. Why: NOT NULL constraint failed: ci.a."))
        << ::testing::PrintToString(run.LogLines());
    // Each part is row id, a and b run together: "11p" is row 1 and "33r" row 3. Row 3 keeps its
    // row id although row 2 was refused.
    EXPECT_EQ(queryText(output, "SELECT group_concat(rowid || a || b, ',') FROM ci"), "11p,33r");
}

}  // namespace
}  // namespace ostrell::test
