// The access layer's statement on raw handles, as the recovery uses it: every kind of value goes in
// and comes back as it was (an empty text or blob stays a value, never NULL), a statement runs
// again and again with new values, and a failure keeps its code and message.
#include "engine/PreparedStatement.h"

#include "engine/Database.h"

#include "TestDatabases.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace ostrell::test {
namespace {

// Each test declares this before its statements, so it is destroyed after them: sqlite3_close
// refuses with SQLITE_BUSY while a statement on the connection is not finalized.
class MemoryDb {
public:
    MemoryDb()
    {
        EXPECT_EQ(sqlite3_open(":memory:", &mDb), SQLITE_OK);
        // Column v of t has no declared type and so no affinity: SQLite stores a bound value as it
        // came, without turning text '7' into a number. The UNIQUE column of u gives a test a
        // constraint to break.
        EXPECT_EQ(sqlite3_exec(mDb, "CREATE TABLE t(v); CREATE TABLE u(k INTEGER PRIMARY KEY, x TEXT UNIQUE);", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
    }
    ~MemoryDb() { sqlite3_close(mDb); }
    // The handle has one owner; a copy would close it a second time.
    MemoryDb(const MemoryDb&) = delete;
    MemoryDb& operator=(const MemoryDb&) = delete;
    sqlite3* handle() const { return mDb; }

private:
    sqlite3* mDb = nullptr;
};

// One value bound, stored and read back.
struct ValueCase {
    // This is also the suffix of the generated test name, where googletest takes only letters,
    // digits and underscores.
    const char* name;
    int type;  // the type SQLite stores
    std::int64_t integer = 0;
    double real = 0;
    // Holds the value of both text and blob cases. Its length is explicit, so NUL bytes inside it
    // count.
    std::string bytes;
};

// googletest finds this through the type's namespace and prints the case by name instead of
// dumping its raw bytes when a test fails.
std::ostream& operator<<(std::ostream& out, const ValueCase& c) { return out << c.name; }

// Picks the bind call by the type the case expects to be stored, and passes on its SQLite result
// code. SQLITE_NULL takes the default branch. Parameters count from 1, while the columns read back
// count from 0.
int bindCase(PreparedStatement& statement, const ValueCase& c)
{
    switch (c.type) {
    case SQLITE_INTEGER: return statement.bindInt64(1, c.integer);
    case SQLITE_FLOAT: return statement.bindDouble(1, c.real);
    case SQLITE_TEXT: return statement.bindText(1, c.bytes);
    case SQLITE_BLOB: return statement.bindBlob(1, c.bytes);
    default: return statement.bindNull(1);
    }
}

class StatementValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StatementValues, ComeBackWithTheirTypeAndBytes)
{
    const ValueCase& c = GetParam();
    MemoryDb db;
    PreparedStatement insert(db.handle(), "INSERT INTO t VALUES (?1)", PreparedStatement::Use::Persistent);
    ASSERT_TRUE(insert.ok()) << insert.errorMessage();
    ASSERT_EQ(bindCase(insert, c), SQLITE_OK);
    ASSERT_EQ(insert.step(), SQLITE_DONE);

    PreparedStatement select(db.handle(), "SELECT v FROM t");
    ASSERT_EQ(select.step(), SQLITE_ROW);
    ASSERT_EQ(select.columnCount(), 1);
    // The type is checked before the value is read, because reading a column as another type may
    // convert it and leave its reported type undefined.
    EXPECT_EQ(select.columnType(0), c.type);
    switch (c.type) {
    case SQLITE_INTEGER: EXPECT_EQ(select.columnInt64(0), c.integer); break;
    case SQLITE_FLOAT: EXPECT_EQ(select.columnDouble(0), c.real); break;
    case SQLITE_TEXT: EXPECT_EQ(select.columnText(0), c.bytes); break;
    case SQLITE_BLOB: EXPECT_EQ(select.columnBlob(0), c.bytes); break;
    // A NULL and an empty blob both read back as no bytes, so only the type check above tells
    // these two cases apart.
    default: EXPECT_TRUE(select.columnBlob(0).empty()); break;
    }
    EXPECT_EQ(select.step(), SQLITE_DONE);
}

// The strings with a NUL are built with a length (3 and 2), since a plain literal would end at its
// first NUL: "a\0b" would shrink to "a". The lambda at the end names the tests after the cases.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StatementValues,
    ::testing::Values(ValueCase{"SmallestInteger", SQLITE_INTEGER, std::numeric_limits<std::int64_t>::min(), 0, ""},
                      ValueCase{"LargestInteger", SQLITE_INTEGER, std::numeric_limits<std::int64_t>::max(), 0, ""},
                      ValueCase{"Real", SQLITE_FLOAT, 0, -1.5e300, ""},
                      ValueCase{"TextWithNul", SQLITE_TEXT, 0, 0, std::string("a\0b", 3)},
                      ValueCase{"EmptyText", SQLITE_TEXT, 0, 0, ""},
                      ValueCase{"BlobWithNul", SQLITE_BLOB, 0, 0, std::string("\x00\xff", 2)},
                      ValueCase{"EmptyBlob", SQLITE_BLOB, 0, 0, ""}, ValueCase{"Null", SQLITE_NULL, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Statement, EmptyViewsBindAsEmptyValuesNotNull)
{
    // A default string_view has no bytes at all: it is still an empty text or blob.
    MemoryDb db;
    PreparedStatement insert(db.handle(), "INSERT INTO t VALUES (?1)");
    ASSERT_EQ(insert.bindText(1, std::string_view()), SQLITE_OK);
    ASSERT_EQ(insert.step(), SQLITE_DONE);
    // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset has
    // to come before the next bind.
    insert.reset();
    ASSERT_EQ(insert.bindBlob(1, std::string_view()), SQLITE_OK);
    ASSERT_EQ(insert.step(), SQLITE_DONE);
    // typeof() names a NULL as 'null', so a value lost in binding would show in the list;
    // group_concat(v) would have skipped it silently.
    PreparedStatement types(db.handle(), "SELECT group_concat(typeof(v)) FROM t");
    ASSERT_EQ(types.step(), SQLITE_ROW);
    EXPECT_EQ(types.columnText(0), "text,blob");
}

TEST(Statement, RunsAgainWithNewValuesAndKeepsOthersBound)
{
    MemoryDb db;
    PreparedStatement insert(db.handle(), "INSERT INTO u(k, x) VALUES (?1, ?2)", PreparedStatement::Use::Persistent);
    // Bound once, outside the loop, so each later run depends on a reset keeping it.
    ASSERT_EQ(insert.bindText(2, "same"), SQLITE_OK);
    for (std::int64_t k = 1; k <= 3; ++k) {
        ASSERT_EQ(insert.bindInt64(1, k), SQLITE_OK);
        // With k = 1 the row goes in. With k = 2 and 3 the key is new but x is "same" again, so
        // the step fails on the UNIQUE column.
        ASSERT_EQ(insert.step(), k == 1 ? SQLITE_DONE : SQLITE_CONSTRAINT) << k;
        // The reset comes before the error checks on purpose: the code and message of the failed
        // step must outlive it.
        insert.reset();
        if (k == 1)
            continue;
        // The text stayed bound: the second and third rows broke the UNIQUE column.
        EXPECT_EQ(insert.errorCode(), SQLITE_CONSTRAINT);
        EXPECT_EQ(insert.errorMessage(), "UNIQUE constraint failed: u.x");
    }
    // Unlike a reset, this sets parameter 2 back to NULL. A UNIQUE column accepts NULL, so row 4
    // goes in.
    insert.clearBindings();
    ASSERT_EQ(insert.bindInt64(1, 4), SQLITE_OK);
    ASSERT_EQ(insert.step(), SQLITE_DONE);
    // Joining a NULL with || gives NULL, which group_concat leaves out; ifnull keeps row 4
    // visible. Keys 2 and 3 must be absent.
    PreparedStatement rows(db.handle(), "SELECT group_concat(k || ':' || ifnull(x, 'null')) FROM u");
    ASSERT_EQ(rows.step(), SQLITE_ROW);
    EXPECT_EQ(rows.columnText(0), "1:same,4:null");
}

TEST(Statement, FailedCompileKeepsCodeAndMessage)
{
    MemoryDb db;
    // The table is looked up while compiling, so the constructed object already carries the
    // failure before any step.
    PreparedStatement missing(db.handle(), "SELECT * FROM nowhere");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.errorCode(), SQLITE_ERROR);
    EXPECT_EQ(missing.errorMessage(), "no such table: nowhere");
    PreparedStatement closed(nullptr, "SELECT 1");
    EXPECT_FALSE(closed.ok());
    EXPECT_EQ(closed.errorCode(), SQLITE_MISUSE);
}

TEST(Statement, ColumnOfAnotherStatementBindsExactly)
{
    // A REAL that holds an integral value stays REAL, and text that looks like a number stays text:
    // the copy converts nothing on the way.
    MemoryDb db;
    ASSERT_EQ(sqlite3_exec(db.handle(), "CREATE TABLE copy(v); INSERT INTO t VALUES (2.0), ('7'), (x'00'), (NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Reading in row id order gives each copy the row id of its original, 1 to 4, which the join
    // below relies on.
    PreparedStatement select(db.handle(), "SELECT v FROM t ORDER BY rowid");
    PreparedStatement insert(db.handle(), "INSERT INTO copy VALUES (?1)");
    int rows = 0;
    while (select.step() == SQLITE_ROW) {
        // The value is taken while select still stands on its row; the next step of select would
        // replace it.
        ASSERT_EQ(insert.bindColumnOf(1, select, 0), SQLITE_OK);
        ASSERT_EQ(insert.step(), SQLITE_DONE);
        insert.reset();
        ++rows;
    }
    // The loop also ends when a step fails, so the count shows that all four rows were reached.
    EXPECT_EQ(rows, 4);
    // IS matches the NULL row, which = would drop. The typeof() comparison is needed as well,
    // because 2.0 IS 2 holds although the types differ.
    PreparedStatement same(db.handle(), "SELECT count(*) FROM t JOIN copy ON t.rowid = copy.rowid "
                                        "WHERE typeof(t.v) = typeof(copy.v) AND t.v IS copy.v");
    ASSERT_EQ(same.step(), SQLITE_ROW);
    EXPECT_EQ(same.columnInt64(0), 4);
}

TEST(Statement, TextInUtf16IsStoredAsTheSameText)
{
    MemoryDb db;
    PreparedStatement insert(db.handle(), "INSERT INTO t VALUES (?1)");
    const std::string little("h\0\xe9\0", 4);  // "hé" in UTF-16LE
    // The last argument names the encoding of the bytes. The database keeps its text in UTF-8, so
    // the four bytes 68 00 e9 00 become the three bytes 68 c3 a9.
    ASSERT_EQ(insert.bindText(1, little, SQLITE_UTF16LE), SQLITE_OK);
    ASSERT_EQ(insert.step(), SQLITE_DONE);
    PreparedStatement select(db.handle(), "SELECT v FROM t");
    ASSERT_EQ(select.step(), SQLITE_ROW);
    EXPECT_EQ(select.columnText(0), "h\xc3\xa9");
}

TEST(Statement, PreparedByTheDatabaseBindsAndStillQueries)
{
    TempDir dir;
    Database db(dir.file("t.db").string());
    ASSERT_TRUE(db.create());
    ASSERT_TRUE(db.execute("CREATE TABLE t(v);"));
    auto insert = db.prepare("INSERT INTO t VALUES (?1);");
    ASSERT_TRUE(insert->ok());
    ASSERT_EQ(insert->bindInt64(1, 42), SQLITE_OK);
    ASSERT_EQ(insert->step(), SQLITE_DONE);
    auto select = db.prepare("SELECT v FROM t;");
    // The cursor already stands on its first row. Its fields count from 1, unlike columnInt64(0)
    // on the statement itself.
    EXPECT_EQ(select->query()->field(1).integerValue(), 42);
    EXPECT_EQ(select->query()->field(1).integerValue(), 42);  // compiled again for the second cursor
}

}  // namespace
}  // namespace ostrell::test
