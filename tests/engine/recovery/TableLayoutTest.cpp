// The column layout the copy, the page pass and lost_and_found share: which columns rows are read
// and written by, which name the row id can be asked by, and in which order a table's records hold
// its columns on its pages.
#include "engine/recovery/TableLayout.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrell::test {
namespace {

using recovery::ApplyKeyOrder;
using recovery::IsWithoutRowid;
using recovery::ReadTableLayout;
using recovery::TableLayout;

class Schema {
public:
    explicit Schema(const char* sql)
    {
        EXPECT_EQ(sqlite3_open(":memory:", &mDb), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(mDb);
    }
    ~Schema() { sqlite3_close(mDb); }
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;
    sqlite3* handle() const { return mDb; }

private:
    sqlite3* mDb = nullptr;
};

// The record as "name:written:key" per field, for one comparison per layout.
std::vector<std::string> recordOf(const TableLayout& layout)
{
    std::vector<std::string> fields;
    for (const TableLayout::Stored& stored : layout.record)
        fields.push_back(stored.name + ":" + (stored.written ? "w" : "-") + ":" + (stored.key ? "k" : "-"));
    return fields;
}

TEST(TableLayout, StoredColumnsAreReadAndGeneratedOnesComputed)
{
    Schema schema("CREATE TABLE t(id INTEGER PRIMARY KEY, a TEXT, v AS (a || 'x') VIRTUAL, s AS (length(a)) STORED)");
    const TableLayout layout = ReadTableLayout(schema.handle(), "T");
    EXPECT_TRUE(layout.why.empty()) << layout.why;
    EXPECT_EQ(layout.names, (std::vector<std::string>{"id", "a"}));
    // The virtual column has no field in the record; the stored one has, but the output computes it.
    EXPECT_EQ(recordOf(layout), (std::vector<std::string>{"id:w:-", "a:w:-", "s:-:-"}));
    EXPECT_EQ(layout.record[0].type, "INTEGER");
    EXPECT_EQ(layout.integerKey, 0);
    EXPECT_EQ(layout.rowidName, "rowid");
}

TEST(TableLayout, IntegerKeyOnlyForASingleIntegerPrimaryKeyColumn)
{
    const struct {
        const char* sql;
        int integerKey;
    } cases[] = {
        {"CREATE TABLE t(a TEXT, id integer PRIMARY KEY)", 1},  // the type in any case
        {"CREATE TABLE t(a INTEGER, b INTEGER, PRIMARY KEY(a, b))", -1},
        {"CREATE TABLE t(id INT PRIMARY KEY, a)", -1},  // INT is not an alias of the row id
        {"CREATE TABLE t(a, b)", -1},
    };
    for (const auto& c : cases) {
        Schema schema(c.sql);
        EXPECT_EQ(ReadTableLayout(schema.handle(), "t").integerKey, c.integerKey) << c.sql;
    }
}

TEST(TableLayout, RowidTakesTheFirstNameNoColumnHas)
{
    const struct {
        const char* sql;
        const char* rowidName;
    } cases[] = {
        {"CREATE TABLE t(a)", "rowid"},
        {"CREATE TABLE t(ROWID, a)", "_rowid_"},
        {"CREATE TABLE t(rowid, _ROWID_)", "oid"},
        {"CREATE TABLE t(rowid, _rowid_, Oid)", ""},
    };
    for (const auto& c : cases) {
        Schema schema(c.sql);
        const TableLayout layout = ReadTableLayout(schema.handle(), "t");
        EXPECT_TRUE(layout.why.empty()) << c.sql;
        EXPECT_EQ(layout.rowidName, c.rowidName) << c.sql;
    }
}

TEST(TableLayout, AMissingTableSaysWhy)
{
    Schema schema("CREATE TABLE t(a)");
    const TableLayout layout = ReadTableLayout(schema.handle(), "nowhere");
    EXPECT_EQ(layout.why, "the table has no columns that can be read");
    EXPECT_TRUE(layout.names.empty());
}

TEST(TableLayout, WithoutRowidRecordsHoldTheKeyFirstInItsOrder)
{
    Schema schema("CREATE TABLE t(a, b, c, d AS (a + 1) STORED, PRIMARY KEY(c, a)) WITHOUT ROWID");
    TableLayout layout = ReadTableLayout(schema.handle(), "t");
    ASSERT_TRUE(ApplyKeyOrder(schema.handle(), "t", layout));
    EXPECT_EQ(recordOf(layout), (std::vector<std::string>{"c:w:k", "a:w:k", "b:w:-", "d:-:-"}));
    EXPECT_EQ(layout.integerKey, -1);
    EXPECT_TRUE(IsWithoutRowid(schema.handle(), "T"));
}

TEST(TableLayout, KeyOrderOfATableWithRowidsLeavesTheLayoutAsItWas)
{
    Schema schema("CREATE TABLE t(id INTEGER PRIMARY KEY, a)");
    TableLayout layout = ReadTableLayout(schema.handle(), "t");
    EXPECT_FALSE(ApplyKeyOrder(schema.handle(), "t", layout));
    EXPECT_EQ(recordOf(layout), (std::vector<std::string>{"id:w:-", "a:w:-"}));
    EXPECT_EQ(layout.integerKey, 0);
    EXPECT_FALSE(IsWithoutRowid(schema.handle(), "t"));
    EXPECT_FALSE(IsWithoutRowid(schema.handle(), "nowhere"));
}

TEST(TableLayout, StatementTextQuotesEveryName)
{
    EXPECT_EQ(recovery::ColumnList({"a", "we\"ird"}), "\"a\",\"we\"\"ird\"");
    EXPECT_EQ(recovery::Placeholders(3), "?,?,?");
    EXPECT_EQ(recovery::Placeholders(0), "");
}

}  // namespace
}  // namespace ostrell::test
