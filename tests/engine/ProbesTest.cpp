// Listing the tables, fetching their CREATE statements and finding each table's row id bound.
#include "engine/DBModule.h"

#include "engine/recovery/RecoveryPlanner.h"

#include "EngineTestSupport.h"

#include <algorithm>
#include <vector>

namespace DBModule = ostrell::DBModule;

using ostrell::Database;
using ostrell::test::RawDb;
using ostrell::test::TempDir;

namespace {

// A failed query and a database without tables both give an empty list, so a test that expects
// names also shows that the query ran.
std::vector<std::string> tableNames(Database& db)
{
    std::vector<std::string> names;
    auto cursor = DBModule::GetTables(db);
    if (!cursor)
        return names;
    // A new cursor stands on the first row, so the name is read before moving on.
    for (; !cursor->atEnd(); cursor->next())
        names.push_back(cursor->field(1).textValue());
    return names;
}

// The expected order is by byte value, with upper case first: "SQLiteBar" comes before "alpha".
TEST(GetTables, ListsUserTablesByName)
{
    TempDir dir;
    {
        RawDb raw(dir.file("schema.db"));
        // AUTOINCREMENT and ANALYZE make SQLite add its own tables, and writable_schema lets the
        // reserved name SQLITE_x through. In a LIKE pattern an unescaped _ matches one character
        // of any kind, so 'sqlite_%' would also catch sqlitefoo and SQLiteBar. The view, index and
        // trigger are schema entries that are not tables.
        raw.exec("CREATE TABLE zeta(a); CREATE TABLE alpha(a INTEGER PRIMARY KEY AUTOINCREMENT, b);"
                 "CREATE TABLE \"it's\"(a);"
                 "CREATE TABLE sqlitefoo(a); CREATE TABLE SQLiteBar(a); PRAGMA writable_schema = ON; CREATE TABLE "
                 "SQLITE_x(a); PRAGMA writable_schema = OFF;"
                 "CREATE TABLE sqlite(a);"
                 "CREATE VIEW v AS SELECT * FROM zeta; CREATE INDEX idx ON zeta(a);"
                 "CREATE TRIGGER trg AFTER INSERT ON zeta BEGIN SELECT 1; END;"
                 "CREATE VIRTUAL TABLE docs USING fts5(body);"
                 "CREATE TABLE keyed(k TEXT PRIMARY KEY, v) WITHOUT ROWID;"
                 "INSERT INTO alpha(b) VALUES (1); ANALYZE;");
    }
    Database db(dir.file("schema.db"));
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    // sqlite_sequence, sqlite_stat1 and every table named "sqlite_" and more in any letter case stay
    // out; "sqlite" alone and names like "sqlitefoo" are user tables. fts5's shadow tables come
    // back with their virtual table and are not listed.
    EXPECT_EQ(tableNames(db),
              (std::vector<std::string>{"SQLiteBar", "alpha", "docs", "it's", "keyed", "sqlite", "sqlitefoo", "zeta"}));
}

TEST(GetTables, FailingQueryGivesNoCursor)
{
    TempDir dir;
    {
        // The block closes the stream, so the bytes are on disk before the database is opened.
        std::ofstream out(dir.file("junk.db"), std::ios::binary);
        out << std::string(8192, '\x5a');
    }
    Database db(dir.file("junk.db"));
    // Opening succeeds even on junk, because SQLite reads the file's header only at the first
    // access; the failure shows in the query below.
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    EXPECT_EQ(DBModule::GetTables(db), nullptr);
    EXPECT_EQ(db.errorCode(), 26);
}

TEST(GetSQL, StoredStatementOrEmpty)
{
    TempDir dir;
    {
        RawDb raw(dir.file("sql.db"));
        // The quote in the name must not break the lookup, and the two spaces before b show that
        // the text comes back as stored. Trigger t is created before table t, so a lookup by name
        // alone would meet the trigger first.
        raw.exec("CREATE TABLE \"it's\" (a,  b); CREATE TABLE log(x); CREATE TRIGGER t AFTER INSERT ON log BEGIN "
                 "SELECT 1; END;"
                 "CREATE TABLE t(a)");
    }
    Database db(dir.file("sql.db"));
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    EXPECT_EQ(DBModule::GetSQL(db, "it's"), "CREATE TABLE \"it's\" (a,  b)");
    EXPECT_EQ(DBModule::GetSQL(db, "missing"), "");
    // A trigger named like the table does not hide the table's declaration.
    EXPECT_EQ(DBModule::GetSQL(db, "t"), "CREATE TABLE t(a)");
    db.close();
    // A closed database gives the same empty string as a missing table, so the result alone does
    // not tell the two apart.
    EXPECT_EQ(DBModule::GetSQL(db, "it's"), "");
}

// Each probe answering in turn, the fallbacks, and -1.
TEST(GetMaxRowID, ProbeChain)
{
    // A prefix for an INSERT that supplies the numbers 1 to 10 as n(i).
    const std::string tenRows = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) ";
    struct Case {
        const char* name;
        std::string setup;  // builds table t
        std::int64_t bound;
    };
    // In the first case ten inserts leave the counter at 10 and the delete leaves 6 as the highest
    // id, so the bound is 10. In the second the statistics are set to 50, yet the counter's 10
    // wins. A counter or row count below a row id present gives way to that id: 3 to 40, and 2 to
    // 77. In the failing scan, abs() of the smallest integer overflows at x = 3, after row ids 1
    // and 2 were met, so the bound is 2.
    const Case cases[] = {
        {"autoincrement counter above the rows left",
         "CREATE TABLE t(id INTEGER PRIMARY KEY AUTOINCREMENT, v);" + tenRows
             + "INSERT INTO t(v) SELECT i FROM n; DELETE FROM t WHERE id > 6;",
         10},
        {"autoincrement counter before statistics",
         "CREATE TABLE t(id INTEGER PRIMARY KEY AUTOINCREMENT, v); CREATE INDEX ti ON t(v);" + tenRows
             + "INSERT INTO t(v) SELECT i FROM n; DELETE FROM t WHERE id > 6; ANALYZE;"
               "UPDATE sqlite_stat1 SET stat = '50 1' WHERE tbl = 't';",
         10},
        {"autoincrement counter below a row id present",
         "CREATE TABLE t(id INTEGER PRIMARY KEY AUTOINCREMENT, v); INSERT INTO t(id, v) VALUES (40, 2);"
         "UPDATE sqlite_sequence SET seq = 3 WHERE name = 't';",
         40},
        {"statistics row count above the rows left",
         "CREATE TABLE t(v); CREATE INDEX ti ON t(v);" + tenRows
             + "INSERT INTO t(v) SELECT i FROM n; ANALYZE; DELETE FROM t WHERE rowid > 5;",
         10},
        {"statistics below a row id added after the analysis",
         "CREATE TABLE t(v); CREATE INDEX ti ON t(v); INSERT INTO t VALUES (1), (2); ANALYZE;"
         "INSERT INTO t(rowid, v) VALUES (77, 3);",
         77},
        {"highest row id", "CREATE TABLE t(v); INSERT INTO t(rowid, v) VALUES (5, 1), (123, 2);", 123},
        {"empty table never analysed", "CREATE TABLE t(v);", 0},
        {"table without row ids: row count",
         "CREATE TABLE t(k PRIMARY KEY, v) WITHOUT ROWID; INSERT INTO t VALUES ('a', 1), ('b', 2), ('c', 3);", 3},
        {"scan failing on its way to the last row: the highest row id before the failure",
         "CREATE TABLE base(x); INSERT INTO base VALUES (1), (2), (3), (4);"
         "CREATE VIEW t AS SELECT CASE WHEN x < 3 THEN x ELSE abs(-9223372036854775807 - 1) END AS rowid FROM base;",
         2},
        {"no such table", "CREATE TABLE other(v);", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        {
            // The block closes the fixture's connection before the file is opened for the probe.
            RawDb raw(dir.file("probe.db"));
            raw.exec(c.setup);
        }
        Database db(dir.file("probe.db"));
        ASSERT_TRUE(db.open(Database::OpenMode::Protected));
        EXPECT_EQ(DBModule::GetMaxRowID(db, "t"), c.bound);
        // The planner asks only the stores the file has, and must come to the same bound.
        ostrell::recovery::RecoveryPlanner planner;
        ASSERT_TRUE(planner.openInput(dir.file("probe.db"), "").ok());
        ostrell::recovery::TableList list;
        ASSERT_TRUE(planner.listTables(list).ok());
        const auto t = std::find_if(list.tables.begin(), list.tables.end(),
                                    [](const ostrell::recovery::TableEntry& e) { return e.name == "t"; });
        // The planner must list t exactly when the setup makes it a table. The case where t is a
        // view and the one with no t at all are expected to be missing here, and only GetMaxRowID
        // is checked for them.
        ASSERT_EQ(t != list.tables.end(), c.setup.find("CREATE TABLE t(") != std::string::npos);
        if (t != list.tables.end()) {
            // A bound the planner leaves unset is compared as -1, the value GetMaxRowID uses for
            // no answer.
            EXPECT_EQ(t->bound.value_or(-1), c.bound);
        }
    }
}

// Probe 4 answers when probe 3 fails: max() is replaced by a function that always fails.
TEST(GetMaxRowID, FullScanAnswersWhenMaxFails)
{
    TempDir dir;
    {
        RawDb raw(dir.file("scan.db"));
        // The highest row id, 9, differs from the row count, 3, so an answer taken from counting
        // would be noticed.
        raw.exec("CREATE TABLE base(v); INSERT INTO base(rowid, v) VALUES (4, 'a'), (9, 'b'), (2, 'c');");
    }
    Database db(dir.file("scan.db"));
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    // Registering a function with the same name and argument count replaces the built-in max() on
    // this connection only. The -1 says that the error text ends at its NUL.
    ASSERT_EQ(sqlite3_create_function(
                  db.handle(), "max", 1, SQLITE_UTF8, nullptr,
                  [](sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_error(context, "refused", -1); },
                  nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(DBModule::GetMaxRowID(db, "base"), 9);
}

// Rows met out of order (as a damaged b-tree can hand them out): the highest row id met is the
// bound, not that of the last row.
TEST(GetMaxRowID, FullScanAnswersTheHighestRowIdMet)
{
    TempDir dir;
    {
        RawDb raw(dir.file("order.db"));
        // The view passes x off as its row id, so the scan yields 5, 2400, 7, 1: the highest value
        // is neither first nor last.
        raw.exec("CREATE TABLE base(x); INSERT INTO base VALUES (5), (2400), (7), (1);"
                 "CREATE VIEW t AS SELECT x AS rowid FROM base;");
    }
    Database db(dir.file("order.db"));
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    // With the built-in max() still in place the answer would be 2400 without a scan, and the test
    // would show nothing about it.
    ASSERT_EQ(sqlite3_create_function(
                  db.handle(), "max", 1, SQLITE_UTF8, nullptr,
                  [](sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_error(context, "refused", -1); },
                  nullptr, nullptr),
              SQLITE_OK);
    // Checks the premise first: if the scan ended on 2400, taking the last row's id would pass as
    // well.
    auto scan = db.select("SELECT rowid FROM t;");
    scan->moveToLast();
    ASSERT_EQ(scan->field(1).integerValue(), 1);  // the last row of the scan
    EXPECT_EQ(DBModule::GetMaxRowID(db, "t"), 2400);
}

}  // namespace
