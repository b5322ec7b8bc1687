// Values come back as the input stores them, whatever its declarations say about them now: a
// declared type changed after the rows were written does not convert them on their way into the
// output, through SQLite or from the pages.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "PlannedRecovery.h"
#include "TestDatabases.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

std::string asGivenLine(const std::string& table)
{
    return "Table " + table
           + " holds values that its declared column types would change: its rows are copied with every value as "
             "stored, and its declaration is put back after them.";
}

int linesLike(const PlannedRecovery& run, const std::string& line)
{
    const auto lines = run.LogLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

struct StoredCase {
    const char* name;
    std::string sql;                   // writes the rows, then changes the declarations
    std::vector<std::string> changed;  // tables whose values the new declarations would convert
    std::vector<std::string> kept;     // tables whose values they leave as they are
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class StoredValues : public ::testing::TestWithParam<StoredCase> {};

// Every value, its class and bytes, and every declaration come back identical; the tables that
// needed it are named once in the log, the others not at all.
TEST_P(StoredValues, ComeBackAsStoredFromAHealthyFile)
{
    const StoredCase& c = GetParam();
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    runSql(input, c.sql);
    PlannedRecovery run;
    run.Recover(input, output);
    EXPECT_EQ(run.errorCount, 0) << ::testing::PrintToString(run.LogLines());
    EXPECT_TRUE(sameDatabase(input, output));
    // SQLite's own check names each value its column's type would have converted, in the input as
    // well: the output is as sound as the input, no more and no less.
    EXPECT_EQ(queryText(output, "PRAGMA integrity_check"), queryText(input, "PRAGMA integrity_check"));
    for (const std::string& table : c.changed)
        EXPECT_EQ(linesLike(run, asGivenLine(table)), 1) << table << ::testing::PrintToString(run.LogLines());
    for (const std::string& table : c.kept)
        EXPECT_EQ(linesLike(run, asGivenLine(table)), 0) << table << ::testing::PrintToString(run.LogLines());
}

const std::string kEdit = "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = ";

INSTANTIATE_TEST_SUITE_P(
    Fixtures, StoredValues,
    ::testing::Values(
        StoredCase{"IntegersInTextAndTextInInteger",
                   "CREATE TABLE t(id INTEGER PRIMARY KEY, a, b, c UNIQUE);"
                   "INSERT INTO t VALUES(1, 5, '0123', 1), (2, 2.5, ' 12 ', 2), (3, 'x', 'abc', 3), (4, NULL, 7, 4);"
                   "CREATE INDEX t_b ON t(b);"
                       + kEdit
                       + "'CREATE TABLE t(id INTEGER PRIMARY KEY, a TEXT, b INTEGER, c VARCHAR(10) UNIQUE)' "
                         "WHERE name = 't';",
                   {"t"},
                   {}},
        StoredCase{"IntegralRealsAndNumbersAsText",
                   "CREATE TABLE n(a, b, c);"
                   "INSERT INTO n VALUES(5.0, '1e3', -0.0), (5.5, '.5', 'abc'), (1e300, 'x1', '1e');"
                       + kEdit + "'CREATE TABLE n(a NUMERIC, b DOUBLE PRECISION, c INT)' WHERE name = 'n';",
                   {"n"},
                   {}},
        StoredCase{"WithoutRowidAndGeneratedColumn",
                   "CREATE TABLE w(k PRIMARY KEY, v, g AS (k || '!') STORED) WITHOUT ROWID;"
                   "INSERT INTO w(k, v) VALUES('007', 1), (8, 'eight');"
                       + kEdit
                       + "'CREATE TABLE w(k INTEGER PRIMARY KEY, v TEXT NOT NULL, g TEXT AS (k || ''!'') STORED) "
                         "WITHOUT ROWID' WHERE name = 'w';",
                   {"w"},
                   {}},
        // Values the declarations leave as they are: no other declaration, not a word in the log.
        StoredCase{"NothingToChange",
                   "CREATE TABLE k(i INTEGER, r REAL, t TEXT, n NUMERIC, b BLOB, u);"
                   "INSERT INTO k VALUES(1, 2.5, 'x', 'abc', x'00', 3), (-1, 3, '5', '-', 4, 'y'),"
                   " (NULL, NULL, NULL, '1e', 2.5, x'01'), (7, 1e300, '', 5.5, '08', 0.0);",
                   {},
                   {"k"}},
        StoredCase{"OneOfTwoTables",
                   "CREATE TABLE plain(a TEXT); INSERT INTO plain VALUES('1'), ('b');"
                   "CREATE TABLE edited(a); INSERT INTO edited VALUES('b'), (1);"
                       + kEdit + "'CREATE TABLE edited(a TEXT)' WHERE name = 'edited';",
                   {"edited"},
                   {"plain"}}));

// A damaged leaf: rows up to it come through SQLite, with nothing the declaration would convert;
// the rest come from the pages, and the later ones hold values it would. Each row that comes
// back is the input's, class and bytes, in every text encoding.
class StoredValuesFromPages : public ::testing::TestWithParam<const char*> {};

TEST_P(StoredValuesFromPages, ComeBackAsStored)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    runSql(input, std::string("PRAGMA page_size = 1024; PRAGMA encoding = '") + GetParam()
                      + "'; CREATE TABLE t(a, b, c);"
                        "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 400)"
                        " INSERT INTO t SELECT CASE WHEN i > 300 THEN i ELSE 'x' || i END, hex(randomblob(20)),"
                        " CASE WHEN i > 300 THEN '0' || i ELSE i END FROM s;"
                      + kEdit + "'CREATE TABLE t(a TEXT, b TEXT, c INTEGER)' WHERE name = 't';");
    const std::string leaf = queryText(
        input, "SELECT pageno FROM dbstat WHERE name = 't' AND pagetype = 'leaf' ORDER BY path LIMIT 1 OFFSET 5");
    ASSERT_FALSE(leaf.empty());
    overwritePage(input, std::stoll(leaf), 1024, 0);
    PlannedRecovery run;
    run.Recover(input, output);
    EXPECT_FALSE(run.account.unrecoverable);
    ASSERT_EQ(run.account.tables.size(), 1u);
    EXPECT_GT(run.account.tables[0].copied, 0);
    EXPECT_GT(run.account.tables[0].addedFromPages, 0);
    EXPECT_EQ(linesLike(run, asGivenLine("t")), 1) << ::testing::PrintToString(run.LogLines());
    EXPECT_EQ(queryText(output, "SELECT count(*) FROM t WHERE rowid > 300"), "100");
    const std::string rowids = queryText(output, "SELECT group_concat(rowid, ',') FROM t");
    const std::string rows = "SELECT group_concat(rowid || ':' || typeof(a) || hex(a) || typeof(b) || hex(b) || "
                             "typeof(c) || hex(c), ',') FROM t WHERE rowid IN ("
                             + rowids + ")";
    EXPECT_EQ(queryText(output, rows), queryText(input, rows));
    EXPECT_EQ(queryText(output, "SELECT sql FROM sqlite_master WHERE name = 't'"),
              queryText(input, "SELECT sql FROM sqlite_master WHERE name = 't'"));
    // Nothing but the values as the input holds them: SQLite names first the integer its TEXT
    // column holds (a converted value would not be named at all).
    EXPECT_EQ(queryText(output, "PRAGMA integrity_check"), "NUMERIC value in t.a");
}

INSTANTIATE_TEST_SUITE_P(Encodings, StoredValuesFromPages, ::testing::Values("UTF-8", "UTF-16le", "UTF-16be"));

// A column added after some rows, then taken out of the declaration again: the older records fit
// the table, the newer ones hold one field more than it has columns. Read from the pages (SQLite
// refuses the file's header), a newer record is never cut to fit: it is kept whole in
// lost_and_found with its row id and the reason, and counted as a loss of its table.
TEST(StoredValues, RecordsWiderThanTheirDeclarationKeepEveryField)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    runSql(input, "CREATE TABLE t(a, b); INSERT INTO t VALUES(1, 'one'), (2, x'02');"
                  "ALTER TABLE t ADD COLUMN c; INSERT INTO t VALUES(3, 'three', 3.5), (4, NULL, 'four');");
    EXPECT_EQ(queryText(input, "SELECT group_concat(rowid || ':' || quote(a) || quote(b) || quote(c), ',') FROM t"),
              "1:1'one'NULL,2:2X'02'NULL,3:3'three'3.5,4:4NULL'four'");
    runSql(input, kEdit + "'CREATE TABLE t(a, b)' WHERE name = 't';");
    overwriteBytes(input, 0, 16, 0);
    PlannedRecovery run;
    run.Recover(input, output);
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    ASSERT_EQ(run.account.tables.size(), 1u);
    const recovery::TableAccount& t = run.account.tables[0];
    EXPECT_EQ(t.addedFromPages, 2);
    EXPECT_EQ(t.keptInLostAndFound, 2);
    EXPECT_TRUE(t.lostSomething());
    EXPECT_EQ(run.account.lostAndFound, 2);
    EXPECT_EQ(run.account.errors, 2) << run.log;
    EXPECT_EQ(run.messages.back(), "Database recovering completed with 2 errors.");
    EXPECT_EQ(queryText(output, "SELECT group_concat(rowid || ':' || quote(a) || quote(b), ',') FROM t"),
              "1:1'one',2:2X'02'");
    EXPECT_EQ(queryText(output, "SELECT group_concat(row_id || ':' || field_count || ':' || quote(c0) || quote(c1)"
                                " || quote(c2) || ':' || reason, ',') FROM lost_and_found"),
              "3:3:3'three'3.5:more fields than table t has columns,"
              "4:3:4NULL'four':more fields than table t has columns");
}

// "mine": the reverse of BINARY, a collation this program does not have.
int reverseBinary(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    const int common = std::min(leftSize, rightSize);
    const int order = common > 0 ? std::memcmp(left, right, static_cast<std::size_t>(common)) : 0;
    return -(order != 0 ? order : leftSize - rightSize);
}

// Runs `sql` on `file` with "mine" defined, as the program that wrote the file would.
std::string withMine(const fs::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string answer;
    EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_create_collation(db, "mine", SQLITE_UTF8, nullptr, reverseBinary), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int columns, char** values, char**) {
            for (int i = 0; i < columns; ++i)
                *static_cast<std::string*>(out) += (values[i] ? values[i] : "NULL") + std::string("\n");
            return 0;
        },
        &answer, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    return answer;
}

// A separate index under a collation not known here is not built in another order: it is left
// out, with one error and the statement to run where the collation is defined. A table's own
// UNIQUE keeps its rows; the log says its index is in BINARY order and that REINDEX puts it right.
TEST(StoredValues, NoIndexIsWrittenInAnotherCollationsOrder)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    const std::string index = "CREATE INDEX p_name ON p(name COLLATE mine)";
    withMine(input, "CREATE TABLE p(id INTEGER PRIMARY KEY, name TEXT, code TEXT COLLATE mine UNIQUE);"
                    "INSERT INTO p(name, code) VALUES('b', 'x'), ('a', 'z'), ('c', 'y'), ('ab', 'yy');"
                        + index + ";");
    ASSERT_EQ(withMine(input, "PRAGMA integrity_check"), "ok\n");
    PlannedRecovery run;
    run.Recover(input, output);
    const std::string message = "Index p_name is left out: it sorts by collation mine, not known here. Run its "
                                "statement where the collation is defined: "
                                + index;
    // Two errors: the index left out, and the table's own index built in BINARY order.
    EXPECT_EQ(run.errorCount, 2) << ::testing::PrintToString(run.LogLines());
    EXPECT_EQ(linesLike(run, message), 1) << ::testing::PrintToString(run.LogLines());
    EXPECT_EQ(linesLike(run, "Table p: the index of its UNIQUE or PRIMARY KEY constraint (sqlite_autoindex_p_1) is "
                             "built in BINARY order, as collation mine is not known here. Run REINDEX where the "
                             "collation is defined."),
              1)
        << ::testing::PrintToString(run.LogLines());
    EXPECT_TRUE(sameRows(input, output));
    // No index of the output answers in an order other than the collation's: the one left out is
    // absent, the table's own is made whole by the REINDEX the log asks for.
    EXPECT_EQ(queryText(output, "SELECT count(*) FROM sqlite_master WHERE name = 'p_name'"), "0");
    EXPECT_EQ(withMine(output, "REINDEX mine; PRAGMA integrity_check"), "ok\n");
    EXPECT_EQ(withMine(output, index
                                   + "; SELECT group_concat(name, ',') FROM (SELECT name FROM p ORDER BY name "
                                     "COLLATE mine); PRAGMA integrity_check"),
              "c,b,ab,a\nok\n");
}

// The statistics the input's query planner used come back as stored, not computed again.
TEST(StoredValues, StatisticsComeBackAsStored)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    runSql(input,
           "CREATE TABLE s(a, b); CREATE INDEX s_a ON s(a);"
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)"
           " INSERT INTO s SELECT i % 7, i FROM n;"
           "ANALYZE; UPDATE sqlite_stat1 SET stat = '123456 9' WHERE idx = 's_a';"
           "PRAGMA writable_schema = ON;"
           "CREATE TABLE IF NOT EXISTS sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample);"
           "PRAGMA writable_schema = OFF;"
           "DELETE FROM sqlite_stat4; INSERT INTO sqlite_stat4 VALUES('s', 's_a', '5 1', '0 0', '0 0', x'0201');");
    PlannedRecovery run;
    run.Recover(input, output);
    EXPECT_EQ(run.errorCount, 0) << ::testing::PrintToString(run.LogLines());
    EXPECT_TRUE(sameDatabase(input, output));
    for (const std::string table : {"sqlite_stat1", "sqlite_stat4"}) {
        const std::string rows =
            "SELECT group_concat(typeof(tbl) || tbl || typeof(idx) || quote(idx) || '|' || "
            + std::string(table == "sqlite_stat1" ? "typeof(stat) || stat" : "neq || nlt || ndlt || hex(sample)")
            + ", ',') FROM " + table;
        EXPECT_FALSE(queryText(input, rows).empty()) << table;
        EXPECT_EQ(queryText(output, rows), queryText(input, rows)) << table;
    }
    EXPECT_EQ(queryText(output, "SELECT stat FROM sqlite_stat1 WHERE idx = 's_a'"), "123456 9");
}

}  // namespace
}  // namespace ostrell::test
