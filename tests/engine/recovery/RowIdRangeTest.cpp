// Row ids anywhere in the 64-bit range come back, and the copy costs what the rows cost, not what
// the highest row id costs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "PlannedRecovery.h"
#include "TestDatabases.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

struct RangeCase {
    const char* name;
    const char* sql;
};

class RowIdRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RowIdRange, EveryRowComesBackWithItsRowIdQuickly)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, GetParam().sql);
    PlannedRecovery run;
    const auto start = std::chrono::steady_clock::now();
    run.Recover(input, dir.file("out.db"));
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(run.errorCount, 0);
    EXPECT_FALSE(run.account.unrecoverable);
    expectSameRows(input, dir.file("out.db"));
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT group_concat(rowid) FROM t"),
              queryText(input, "SELECT group_concat(rowid) FROM t"));
    // A walk over every row id up to the bound would take hours; well under a minute even on a
    // machine under load shows it does not happen.
    EXPECT_LT(seconds, 60.0);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RowIdRange,
    ::testing::Values(RangeCase{"EndsOfTheRange", "CREATE TABLE t(v); INSERT INTO t(rowid, v) VALUES"
                                                  "(-9223372036854775808,'min'),(-5,'neg'),(0,'zero'),(1,'one'),"
                                                  "(9223372036854775807,'max');"},
                      RangeCase{"MillisecondTimestamps",
                                "CREATE TABLE t(at INTEGER PRIMARY KEY, v);"
                                "WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM s WHERE i < 999)"
                                " INSERT INTO t SELECT 1734300000000 + i * 60000, 'event ' || i FROM s;"},
                      // A column takes the name rowid: the real row id is asked for by another of its names.
                      RangeCase{"ColumnNamedRowid",
                                "CREATE TABLE t(rowid TEXT, v); INSERT INTO t(_rowid_, rowid, v) VALUES"
                                "(7,'seven','a'),(30,'thirty','b');"},
                      RangeCase{"ColumnsNamedRowidAndOid",
                                "CREATE TABLE t(rowid TEXT, oid INT, v); INSERT INTO t(_rowid_, rowid, oid, v) VALUES"
                                "(-3,'x',1,'a'),(12,'y',2,'b');"}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// Every name of the row id is a column's: the pages still give every row its values.
TEST(RowIdRangeAllNamesTaken, RowsComeBackFromThePages)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "CREATE TABLE t(rowid TEXT, oid INT, _rowid_ REAL); INSERT INTO t VALUES('a',1,1.5),('b',2,2.5);");
    PlannedRecovery run;
    run.Recover(input, dir.file("out.db"));
    EXPECT_EQ(run.errorCount, 0);
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT group_concat(rowid || oid || _rowid_, ',') FROM t"), "a11.5,b22.5");
}

}  // namespace
}  // namespace ostrell::test
