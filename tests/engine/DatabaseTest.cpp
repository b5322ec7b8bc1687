// The access layer: connection life, the error state, one statement per call, cursors, values and
// kind codes.
#include "engine/Database.h"

#include "EngineTestSupport.h"

#include <cmath>
#include <limits>

using ostrell::Cursor;
using ostrell::Database;
using ostrell::test::RawDb;
using ostrell::test::TempDir;

namespace {

// Each test gets a new folder and a new file holding table t with rows 1 to 3, so a test may
// change rows or close the connection without affecting another. Later counts rely on these three
// rows and on no row having a >= 10.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // create() is needed because open() refuses a file that does not exist. A fatal assertion
        // in SetUp makes GoogleTest skip the test body, so no test runs on a half-made table.
        ASSERT_TRUE(db.create());
        (void)db.execute("CREATE TABLE t(a, b);");
        ASSERT_EQ(db.errorCode(), 0) << db.errorMessage();
        (void)db.execute("INSERT INTO t VALUES (1, 'one'), (2, 'two'), (3, 'three');");
        ASSERT_EQ(db.errorCode(), 0) << db.errorMessage();
    }

    // Must stay declared before db: members are built in declaration order and db's initializer
    // calls dir.file(). Destruction runs in reverse, so the connection goes before its folder.
    TempDir dir;
    Database db{dir.file("test.db")};
};

TEST(DatabaseOpen, MissingFileIsNotCreatedByOpen)
{
    TempDir dir;
    for (const auto mode : {Database::OpenMode::ReadWrite, Database::OpenMode::Protected}) {
        Database db(dir.file("missing.db"));
        EXPECT_FALSE(db.open(mode));
        EXPECT_TRUE(db.error());
        EXPECT_EQ(db.errorCode(), SQLITE_CANTOPEN);
        EXPECT_FALSE(db.errorMessage().empty());
        EXPECT_FALSE(db.isOpen());
        // SQLite's default open would create the file, so the error code alone is not enough:
        // nothing may be left on disk either.
        EXPECT_FALSE(std::filesystem::exists(dir.file("missing.db")));
    }
}

TEST(DatabaseOpen, CreateMakesTheFileAndRefusesAnExistingOne)
{
    TempDir dir;
    Database db(dir.file("new.db"));
    ASSERT_TRUE(db.create());
    EXPECT_TRUE(db.isOpen());
    EXPECT_TRUE(std::filesystem::exists(dir.file("new.db")));
    EXPECT_FALSE(db.error());
    db.close();
    EXPECT_FALSE(db.isOpen());

    // The same object is used for both calls: a refused create() must leave it able to open the
    // file, and the successful open() must reset the code to 0.
    Database again(dir.file("new.db"));
    EXPECT_FALSE(again.create());
    EXPECT_EQ(again.errorCode(), SQLITE_CANTOPEN);
    EXPECT_TRUE(again.open());
    EXPECT_EQ(again.errorCode(), 0);
}

TEST(DatabaseOpen, FileNameStartingWithFileColonIsAPathNotAUri)
{
    TempDir dir;
    const auto previous = std::filesystem::current_path();
    // The name has to begin with "file:", which a full path from dir.file() would not, so the
    // working folder is moved and a relative name is used.
    std::filesystem::current_path(dir.path());
    {
        // Read as a URI, mode=memory would give an in-memory database and create() would still
        // succeed. Only the file of that literal name, checked at the end, tells the two readings
        // apart.
        Database db("file:odd.db?mode=memory");
        EXPECT_TRUE(db.create()) << db.errorMessage();
        (void)db.execute("CREATE TABLE t(a);");
        EXPECT_EQ(db.errorCode(), 0);
    }
    // Put back before dir is destroyed, so that the folder is not the process's current one at
    // that moment and later tests start where they expect.
    std::filesystem::current_path(previous);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "file:odd.db?mode=memory"));
}

TEST(DatabaseOpen, NotADatabaseGivesCode26OnFirstUse)
{
    TempDir dir;
    {
        std::ofstream out(dir.file("junk.db"), std::ios::binary);
        // The content must not be empty: SQLite takes a zero-length file for a valid empty
        // database.
        out << std::string(4096, 'x');
    }
    Database db(dir.file("junk.db"));
    // Opening succeeds because SQLite reads the header only when a statement needs it. The failure
    // therefore shows at the first select(), as a null cursor and code 26 (SQLITE_NOTADB).
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    EXPECT_EQ(db.select("SELECT count(*) FROM sqlite_master;"), nullptr);
    EXPECT_EQ(db.errorCode(), 26);
    EXPECT_EQ(db.errorMessage(), "file is not a database");
}

TEST_F(DatabaseTest, ErrorStateIsClearedBySuccess)
{
    (void)db.execute("INSERT INTO missing VALUES (1);");
    EXPECT_TRUE(db.error());
    EXPECT_EQ(db.errorCode(), SQLITE_ERROR);
    EXPECT_EQ(db.errorMessage(), "no such table: missing");

    (void)db.execute("INSERT INTO t VALUES (4, 'four');");
    EXPECT_FALSE(db.error());
    EXPECT_EQ(db.errorCode(), 0);
    EXPECT_EQ(db.errorMessage(), "");
}

TEST_F(DatabaseTest, ErrorCodeIsThePrimaryCode)
{
    (void)db.execute("CREATE TABLE u(x UNIQUE);");
    (void)db.execute("INSERT INTO u VALUES (1);");
    (void)db.execute("INSERT INTO u VALUES (1);");
    // The extended code is 2067, which is 19 + 8 * 256; its low byte, 19, is SQLITE_CONSTRAINT.
    EXPECT_EQ(db.errorCode(), SQLITE_CONSTRAINT);  // not the extended SQLITE_CONSTRAINT_UNIQUE
}

TEST_F(DatabaseTest, ExecuteRunsExactlyOneStatement)
{
    struct Case {
        const char* sql;
        bool runs;
    };
    // White space, comments and a lone semicolon after the first statement do not count as a
    // second one. Any other text refuses the whole call, even when it would not parse, and then
    // the first statement must not have run either.
    const Case cases[] = {
        {"INSERT INTO t VALUES (10, 'x')", true},
        {"INSERT INTO t VALUES (10, 'x');", true},
        {"INSERT INTO t VALUES (10, 'x');  \n-- trailing comment\n /* block */ ;", true},
        {"INSERT INTO t VALUES (10, 'x'); INSERT INTO t VALUES (11, 'y');", false},
        {"INSERT INTO t VALUES (10, 'x'); DROP TABLE t;", false},
        {"INSERT INTO t VALUES (10, 'x'); garbage", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        (void)db.execute("DELETE FROM t WHERE a >= 10;");
        (void)db.execute(c.sql);
        // Read before the select() below, since each successful call overwrites the error state.
        EXPECT_EQ(db.error(), !c.runs) << db.errorMessage();
        const auto cursor = db.select("SELECT count(*) FROM t WHERE a >= 10;");
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(cursor->field(1).integerValue(), c.runs ? 1 : 0);
        // Guards the DROP TABLE case: t must still be there.
        const auto table = db.select("SELECT count(*) FROM sqlite_master WHERE name = 't';");
        EXPECT_EQ(table->field(1).integerValue(), 1);
    }
}

TEST_F(DatabaseTest, SelectRefusesASecondStatement)
{
    EXPECT_EQ(db.select("SELECT 1; DELETE FROM t;"), nullptr);
    EXPECT_EQ(db.errorCode(), SQLITE_ERROR);
    // A count of 3 shows that the refused text's DELETE did not run.
    const auto cursor = db.select("SELECT count(*) FROM t;");
    EXPECT_EQ(cursor->field(1).integerValue(), 3);
}

TEST_F(DatabaseTest, CursorWalksRowsAndEnds)
{
    auto cursor = db.select("SELECT a, b FROM t ORDER BY a;");
    ASSERT_NE(cursor, nullptr);
    std::vector<std::string> seen;
    for (; !cursor->atEnd(); cursor->next())
        seen.push_back(cursor->field(1).textValue() + cursor->field("b").textValue());
    EXPECT_EQ(seen, (std::vector<std::string>{"1one", "2two", "3three"}));
    // fieldCount() speaks of the current row, so it is 0 past the end although the query has two
    // columns.
    EXPECT_EQ(cursor->fieldCount(), 0);
    cursor->next();  // past the end: nothing happens
    EXPECT_TRUE(cursor->atEnd());
}

TEST_F(DatabaseTest, CursorWithoutRowReportsNoFields)
{
    auto cursor = db.select("SELECT a, b FROM t WHERE a = 99;");
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(cursor->atEnd());
    EXPECT_EQ(cursor->fieldCount(), 0);
    EXPECT_EQ(cursor->columnKind(0), ostrell::KindNull);
    EXPECT_EQ(cursor->columnName(0), "a");  // names stay known
    EXPECT_TRUE(cursor->field(1).isNull());
    EXPECT_EQ(cursor->field(1).textValue(), "");
    EXPECT_EQ(cursor->columnText(0), "");
    EXPECT_EQ(db.errorCode(), 0);
}

TEST_F(DatabaseTest, MoveToLastKeepsTheLastRow)
{
    auto cursor = db.select("SELECT a, b FROM t ORDER BY a;");
    ASSERT_NE(cursor, nullptr);
    // SQLite steps forward only, and a row is known to be the last once a further step finds none.
    // The reads below check that its values and kinds are still available then.
    cursor->moveToLast();
    EXPECT_EQ(db.errorCode(), 0);
    ASSERT_FALSE(cursor->atEnd());
    EXPECT_EQ(cursor->fieldCount(), 2);
    EXPECT_EQ(cursor->field(1).integerValue(), 3);
    EXPECT_EQ(cursor->field(2).textValue(), "three");
    EXPECT_EQ(cursor->columnKind(1), ostrell::KindText);
    EXPECT_EQ(cursor->columnText(1), "three");
    cursor->next();
    EXPECT_TRUE(cursor->atEnd());
}

TEST_F(DatabaseTest, MoveToLastOnOneRowAndOnNoRow)
{
    auto one = db.select("SELECT a FROM t WHERE a = 2;");
    one->moveToLast();
    EXPECT_EQ(one->field(1).integerValue(), 2);
    auto none = db.select("SELECT a FROM t WHERE a = 9;");
    none->moveToLast();
    EXPECT_TRUE(none->atEnd());
    EXPECT_EQ(db.errorCode(), 0);
}

TEST_F(DatabaseTest, KindCodesFollowTheStoredValue)
{
    auto cursor = db.select("SELECT NULL, 42, 2.5, 'text', X'01FF';");
    ASSERT_NE(cursor, nullptr);
    // In the order of the query: null, integer, real, text, blob. These are not SQLite's own type
    // codes: 5 is text here but SQLITE_NULL there.
    const int expected[] = {0, 19, 7, 5, 15};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cursor->columnKind(i), expected[i]) << i;
        // Column calls count from 0, field() from 1, hence i and i + 1 for the same value.
        EXPECT_EQ(cursor->field(i + 1).kind(), expected[i]) << i;
    }
}

TEST_F(DatabaseTest, ValueConversions)
{
    struct Case {
        const char* expression;
        std::string text;
        std::int64_t integer;
    };
    // Text converts by its leading number, so '5 3' gives 5 and 'abc' gives 0. Reals drop their
    // fraction, and infinities (1e999) clamp to the 64-bit limits. As text, a real keeps its ".0"
    // and enough digits to read back exactly. The last case needs an explicit length of 3, or the
    // string would end at its zero byte.
    const Case cases[] = {
        {"NULL", "", 0},
        {"42", "42", 42},
        {"-9223372036854775808", "-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"'5 3'", "5 3", 5},
        {"'abc'", "abc", 0},
        {"'12.9'", "12.9", 12},
        {"2.5", "2.5", 2},
        {"3.0", "3.0", 3},
        {"0.1 + 0.2", "0.30000000000000004", 0},
        {"1e999", "1e999", std::numeric_limits<std::int64_t>::max()},
        {"-1e999", "-1e999", std::numeric_limits<std::int64_t>::min()},
        {"X'414243'", "ABC", 0},
        {"CAST(X'610062' AS TEXT)", std::string("a\0b", 3), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        auto cursor = db.select(std::string("SELECT ") + c.expression + " AS v;");
        ASSERT_NE(cursor, nullptr) << db.errorMessage();
        const ostrell::Value value = cursor->field(1);
        EXPECT_EQ(value.name(), "v");
        EXPECT_EQ(value.textValue(), c.text);
        EXPECT_EQ(cursor->columnText(0), c.text);
        EXPECT_EQ(value.integerValue(), c.integer);
    }
}

TEST_F(DatabaseTest, ValueOutlivesItsCursor)
{
    ostrell::Value kept;
    {
        auto cursor = db.select("SELECT X'00FF10' AS blob;");
        // The value must own its bytes, because the cursor is closed and destroyed before they are
        // read.
        kept = cursor->field("blob");
        cursor->close();
        EXPECT_TRUE(cursor->atEnd());
    }
    EXPECT_EQ(kept.kind(), ostrell::KindBlob);
    EXPECT_EQ(kept.blobValue(), std::string("\x00\xff\x10", 3));
    const ostrell::Value copy = kept;
    EXPECT_EQ(copy.blobValue(), kept.blobValue());
}

TEST_F(DatabaseTest, PreparedQueryRunsAndRunsAgain)
{
    auto statement = db.prepare("SELECT b FROM t WHERE a = 2;");
    ASSERT_EQ(db.errorCode(), 0);
    auto first = statement->query();
    // Both cursors are read only after the second run has started, so a rerun must not disturb the
    // first cursor's row.
    auto second = statement->query();
    EXPECT_EQ(first->field(1).textValue(), "two");
    EXPECT_EQ(second->field(1).textValue(), "two");
}

TEST_F(DatabaseTest, FailedPrepareShowsInErrorCodeAndQueryThrows)
{
    auto statement = db.prepare("SELECT * FROM nowhere;");
    EXPECT_EQ(db.errorCode(), SQLITE_ERROR);
    // Unlike select(), which returns null on bad SQL, prepare() still hands back an object.
    // Callers must check errorCode() or expect query() to throw the same error.
    ASSERT_NE(statement, nullptr);
    try {
        statement->query();
        FAIL() << "query of a failed statement returned";
    } catch (const ostrell::DatabaseError& error) {
        EXPECT_EQ(error.code(), SQLITE_ERROR);
        EXPECT_EQ(db.errorCode(), SQLITE_ERROR);
        EXPECT_EQ(std::string(error.what()), "no such table: nowhere");
    }
}

TEST_F(DatabaseTest, QueryFailingWhileRunningThrowsWithItsCode)
{
    // abs() of the smallest integer overflows only when the statement runs.
    auto statement = db.prepare("SELECT abs(-9223372036854775807 - 1);");
    ASSERT_EQ(db.errorCode(), 0);
    // The exception comes from query() itself, not from a later next(), so the first row is
    // already computed inside query().
    EXPECT_THROW(statement->query(), ostrell::DatabaseError);
    EXPECT_EQ(db.errorCode(), SQLITE_ERROR);
    EXPECT_EQ(db.errorMessage(), "integer overflow");
}

TEST_F(DatabaseTest, CommitEndsTheTransactionAndIsHarmlessWithoutOne)
{
    // A bare COMMIT outside a transaction is an error in SQLite; commit() must leave code 0
    // instead.
    db.commit();
    EXPECT_EQ(db.errorCode(), 0);
    (void)db.execute("BEGIN;");
    (void)db.execute("INSERT INTO t VALUES (7, 'seven');");
    db.commit();
    EXPECT_EQ(db.errorCode(), 0);
    EXPECT_TRUE(sqlite3_get_autocommit(db.handle()));
    // A second connection sees only committed rows, so finding 'seven' proves the transaction
    // really ended in the file.
    RawDb other(dir.file("test.db"));
    EXPECT_EQ(other.scalar("SELECT b FROM t WHERE a = 7;"), "seven");
}

TEST_F(DatabaseTest, CursorAfterCloseReportsEnd)
{
    auto cursor = db.select("SELECT a FROM t;");
    db.close();
    // The cursor was on a row when the connection closed; it must now behave as ended, and next()
    // must do nothing.
    EXPECT_TRUE(cursor->atEnd());
    EXPECT_EQ(cursor->fieldCount(), 0);
    cursor->next();
    (void)db.execute("SELECT 1;");
    EXPECT_EQ(db.errorCode(), SQLITE_MISUSE);
}

TEST_F(DatabaseTest, StatementPreparedBeforeCloseDoesNotRunAfterIt)
{
    auto statement = db.prepare("SELECT a FROM t;");
    ASSERT_EQ(db.errorCode(), 0);
    db.close();
    // A statement may outlive its connection, but running it then throws and sets SQLITE_MISUSE.
    EXPECT_THROW(statement->query(), ostrell::DatabaseError);
    EXPECT_EQ(db.errorCode(), SQLITE_MISUSE);
}

TEST(DatabaseVersion, VersionTexts)
{
    EXPECT_EQ(Database::sqliteVersion(), sqlite3_libversion());
    EXPECT_FALSE(Database::layerVersion().empty());
}

}  // namespace
