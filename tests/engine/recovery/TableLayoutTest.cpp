// The column layout the copy, the page pass and lost_and_found share: which columns rows are read
// and written by, which name the row id can be asked by, and in which order a table's records hold
// its columns on its pages.
#include "engine/recovery/TableLayout.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ostrell::test {
namespace {

using recovery::AffinityChanges;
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

// The check that decides when a table's values go in under a declaration without types, against
// SQLite itself: each value is written into a column of every affinity, in each text encoding, and
// the check must say "changes" exactly when what SQLite stored is of another class or other text.
TEST(TableLayout, AffinityChangesAValueExactlyWhenSQLiteDoes)
{
    const std::vector<std::string> texts = {
        "5",   "0123", " 12 ", "-1", "+1.5", ".5",    "5.",    "1e3", "1E-2 ", "\t7\n",    "12345678901234567890",
        "1e",  "1e+",  "e5",   ".",  "-",    "",      " ",     "abc", "12abc", "1 2",      "0x10",
        "inf", "NaN",  "+",    "-.", "1..2", "1e5.0", "\v3\f", "--1", "١٢",    "5\xc2\xa0"};
    const std::vector<double> reals = {5.0,    5.5,     -0.0,
                                       0.0,    -3.0,    1e300,
                                       9.3e18, -9.3e18, 4503599627370497.0,
                                       0.25,   1e-9,    std::numeric_limits<double>::infinity()};
    const std::vector<std::int64_t> integers = {0, 5, -7, std::numeric_limits<std::int64_t>::max()};
    const struct {
        const char* type;
        salvage::Affinity affinity;
    } columns[] = {{"INTEGER", salvage::Affinity::Integer},
                   {"NUMERIC", salvage::Affinity::Numeric},
                   {"REAL", salvage::Affinity::Real},
                   {"TEXT", salvage::Affinity::Text},
                   {"BLOB", salvage::Affinity::Blob}};
    for (const char* encoding : {"UTF-8", "UTF-16le", "UTF-16be"}) {
        const int textEncoding = std::string(encoding) == "UTF-8" ? 1 : std::string(encoding) == "UTF-16le" ? 2 : 3;
        Schema db((std::string("PRAGMA encoding = '") + encoding + "'; CREATE TABLE t(v);").c_str());
        for (const auto& column : columns) {
            const std::string declare = std::string("DROP TABLE t; CREATE TABLE t(v ") + column.type + ");";
            ASSERT_EQ(sqlite3_exec(db.handle(), declare.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_stmt* insert = nullptr;
            sqlite3_stmt* read = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db.handle(), "INSERT INTO t(rowid, v) VALUES(1, ?1)", -1, &insert, nullptr),
                      SQLITE_OK);
            // The class and the stored text in the file's encoding, as the page pass would see them.
            ASSERT_EQ(sqlite3_prepare_v2(db.handle(), "SELECT typeof(v), CAST(v AS BLOB) FROM t", -1, &read, nullptr),
                      SQLITE_OK);
            const auto stored = [&](std::string& type, std::string& bytes) {
                ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
                sqlite3_reset(insert);
                ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
                type = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
                bytes.assign(static_cast<const char*>(sqlite3_column_blob(read, 1)),
                             static_cast<std::size_t>(sqlite3_column_bytes(read, 1)));
                sqlite3_reset(read);
                ASSERT_EQ(sqlite3_exec(db.handle(), "DELETE FROM t", nullptr, nullptr, nullptr), SQLITE_OK);
            };
            std::string type, bytes;
            for (const std::string& text : texts) {
                // The text as the file holds it, in its encoding, as the page pass would be given it.
                sqlite3_stmt* raw = nullptr;
                ASSERT_EQ(sqlite3_prepare_v2(db.handle(), "SELECT CAST(?1 AS BLOB)", -1, &raw, nullptr), SQLITE_OK);
                sqlite3_bind_text(raw, 1, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                ASSERT_EQ(sqlite3_step(raw), SQLITE_ROW);
                const std::string given(static_cast<const char*>(sqlite3_column_blob(raw, 0)),
                                        static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
                sqlite3_finalize(raw);
                sqlite3_bind_text(insert, 1, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                stored(type, bytes);
                const bool changed = type != "text" || bytes != given;
                EXPECT_EQ(AffinityChanges(column.affinity, recovery::ValueClass::Text, 0.0, given, textEncoding),
                          changed)
                    << encoding << " " << column.type << " '" << text << "' stored as " << type;
            }
            for (const double real : reals) {
                sqlite3_bind_double(insert, 1, real);
                stored(type, bytes);
                // A REAL column stores an integral real as an integer but reads it back as a real.
                EXPECT_EQ(AffinityChanges(column.affinity, recovery::ValueClass::Real, real, {}, textEncoding),
                          type != "real")
                    << column.type << " " << real << " stored as " << type;
            }
            for (const std::int64_t integer : integers) {
                sqlite3_bind_int64(insert, 1, integer);
                stored(type, bytes);
                // A REAL column keeps an integer in the record as it is and reads it as a real: the
                // record, and so the input, stays the same.
                const bool changed = column.affinity != salvage::Affinity::Real && type != "integer";
                EXPECT_EQ(AffinityChanges(column.affinity, recovery::ValueClass::Integer, 0.0, {}, textEncoding),
                          changed)
                    << column.type << " " << integer << " stored as " << type;
            }
            sqlite3_finalize(insert);
            sqlite3_finalize(read);
        }
    }
}

}  // namespace
}  // namespace ostrell::test
