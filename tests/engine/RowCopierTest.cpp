// The row copier: the INSERT statement of one row, and values coming back identical through it.
#include "engine/DBModule.h"

#include "EngineTestSupport.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

namespace DBModule = ostrell::DBModule;

using ostrell::Database;
using ostrell::test::RawDb;
using ostrell::test::TempDir;

namespace {

// One column for each storage class: NULL and numbers are bare, text is quoted with its inner
// quote doubled, and a blob becomes upper-case hexadecimal.
TEST(GetInsertSQLVM, FiveColumnRow)
{
    TempDir dir;
    {
        // The block ends this connection before the layer under test opens the same file.
        RawDb raw(dir.file("in.db"));
        raw.exec("CREATE TABLE t(a, b, c, d, e); INSERT INTO t VALUES (NULL, 42, 2.5, 'it''s', X'01FF');");
    }
    Database db(dir.file("in.db"));
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    // The preset text shows that a successful call replaces the string and does not append to it.
    std::string statement = "unchanged";
    EXPECT_EQ(DBModule::GetInsertSQLVM(db, "t", 1, statement), 1);
    EXPECT_EQ(statement, "INSERT INTO 't' (\"a\",\"b\",\"c\",\"d\",\"e\") VALUES (NULL,42,2.5,'it''s',X'01FF');");
}

// The two kinds of name are quoted differently: the table as a single-quoted string, where it's
// becomes 'it''s', and each column in double quotes, where only inner double quotes are doubled.
TEST(GetInsertSQLVM, TableNameWithAQuoteAndOddColumnNames)
{
    TempDir dir;
    {
        RawDb raw(dir.file("in.db"));
        raw.exec("CREATE TABLE \"it's\"(\"say \"\"hi\"\"\", plain); INSERT INTO \"it's\" VALUES (1, 'x');");
    }
    Database db(dir.file("in.db"));
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    std::string statement;
    EXPECT_EQ(DBModule::GetInsertSQLVM(db, "it's", 1, statement), 1);
    EXPECT_EQ(statement, "INSERT INTO 'it''s' (\"say \"\"hi\"\"\",\"plain\") VALUES (1,'x');");
}

// A row id with no row is a success, not an error: the result is 1, the error code stays 0 and the
// statement is cleared. Callers therefore have to look at the statement, not only at the result,
// to know whether a row was found. The ids try a gap between rows (2), the place just after the
// last row (4) and one far beyond it.
TEST(GetInsertSQLVM, RowIdWithoutRowGivesAnEmptyStatement)
{
    TempDir dir;
    {
        RawDb raw(dir.file("in.db"));
        raw.exec("CREATE TABLE t(a); INSERT INTO t(rowid, a) VALUES (1, 'x'), (3, 'y');");
    }
    Database db(dir.file("in.db"));
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    for (const std::int64_t rowid : {std::int64_t{2}, std::int64_t{4}, std::int64_t{100000}}) {
        std::string statement = "previous";
        EXPECT_EQ(DBModule::GetInsertSQLVM(db, "t", rowid, statement), 1) << rowid;
        EXPECT_EQ(statement, "") << rowid;
        EXPECT_EQ(db.errorCode(), 0);
    }
}

// A real failure gives -1 and, unlike an absent row, leaves the caller's string as it was. A
// WITHOUT ROWID table has no row id to look up, so it fails for any id, just as a table that does
// not exist does.
TEST(GetInsertSQLVM, FailuresGiveMinusOneAndKeepTheStatement)
{
    TempDir dir;
    {
        RawDb raw(dir.file("in.db"));
        raw.exec("CREATE TABLE keyed(k PRIMARY KEY, v) WITHOUT ROWID; INSERT INTO keyed VALUES ('a', 1);");
    }
    Database db(dir.file("in.db"));
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    struct Case {
        const char* table;
        std::int64_t rowid;
    };
    for (const Case& c : {Case{"keyed", 1}, Case{"keyed", 2}, Case{"missing", 1}}) {
        std::string statement = "unchanged";
        EXPECT_EQ(DBModule::GetInsertSQLVM(db, c.table, c.rowid, statement), -1) << c.table;
        EXPECT_EQ(statement, "unchanged");
        EXPECT_EQ(db.errorCode(), SQLITE_ERROR);
        EXPECT_FALSE(db.errorMessage().empty());
    }
}

// A damaged page costs only the rows on it: their row ids give -1 with code 11, the others copy.
TEST(GetInsertSQLVM, MalformedPageFailsOnlyItsRows)
{
    TempDir dir;
    const std::string path = dir.file("damaged.db");
    std::int64_t damagedPage = 0;
    {
        RawDb raw(path);
        // Each value is 48 characters long, so a 1024-byte leaf holds about 18 rows and the 300
        // rows fill well over a dozen leaves. The third one is thus sure to exist and to have
        // intact neighbours on both sides.
        raw.exec("PRAGMA page_size = 1024; CREATE TABLE t(v);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                 " INSERT INTO t(v) SELECT printf('row %03d %040d', i, 0) FROM n;");
        // The third leaf of t.
        damagedPage = std::stoll(raw.scalar(
            "SELECT pageno FROM dbstat WHERE name = 't' AND pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET 2;"));
    }
    {
        // Garbage over the page's b-tree header and cell pointers.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Pages count from 1, so page n starts at (n - 1) * 1024; page 5, for example, starts at
        // byte 4096.
        file.seekp((damagedPage - 1) * 1024);
        // 64 bytes cover the 8-byte leaf header and 28 two-byte cell pointers, more than a leaf of
        // these rows has.
        const std::string garbage(64, '\xff');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    Database db(path);
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    std::vector<std::int64_t> lost;
    // All lookups share one connection, so this also shows that an error on one row does not spoil
    // the lookups after it.
    for (std::int64_t rowid = 1; rowid <= 300; ++rowid) {
        std::string statement;
        const std::int64_t result = DBModule::GetInsertSQLVM(db, "t", rowid, statement);
        if (result == -1) {
            lost.push_back(rowid);
            // 11 is SQLITE_CORRUPT.
            EXPECT_EQ(db.errorCode(), 11) << rowid;
            EXPECT_EQ(db.errorMessage(), "database disk image is malformed") << rowid;
        } else {
            EXPECT_EQ(result, 1);
            char expected[16];
            // Row 7 gives 'row 007 with the opening quote and a trailing space, so the number has
            // to match in full and at the start of the value.
            std::snprintf(expected, sizeof expected, "'row %03d ", static_cast<int>(rowid));
            EXPECT_NE(statement.find(expected), std::string::npos) << statement;
        }
    }
    // One leaf's worth of neighbouring rows, no more.
    ASSERT_FALSE(lost.empty());
    // Above the roughly 18 rows of one leaf but below the count of two, so losing a second page
    // would fail here.
    EXPECT_LT(lost.size(), 30u);
    // The ids were collected in rising order, so last - first + 1 equals the count only if there
    // is no gap: 37 to 54 would have to be 18 rows.
    EXPECT_EQ(lost.back() - lost.front() + 1, static_cast<std::int64_t>(lost.size()));
}

// An INTEGER PRIMARY KEY column is the row id itself, so writing it out as an ordinary value makes
// the copied row keep its id.
TEST(GetInsertSQLVM, IntegerPrimaryKeyKeepsTheRowId)
{
    TempDir dir;
    {
        RawDb raw(dir.file("in.db"));
        raw.exec("CREATE TABLE t(id INTEGER PRIMARY KEY, v); INSERT INTO t VALUES (7, 'seven');");
    }
    Database db(dir.file("in.db"));
    ASSERT_TRUE(db.open(Database::OpenMode::Protected));
    std::string statement;
    EXPECT_EQ(DBModule::GetInsertSQLVM(db, "t", 7, statement), 1);
    EXPECT_EQ(statement, "INSERT INTO 't' (\"id\",\"v\") VALUES (7,'seven');");
}

// A value bound into the input, copied through the INSERT statement into a fresh database, and
// read back: same storage class, same bytes.
class RoundTrip : public ::testing::Test {
protected:
    // Numbers are kept as raw bytes because comparing doubles with == would take -0.0 and 0.0 for
    // the same value.
    struct Stored {
        int type = SQLITE_NULL;
        std::string bytes;  // text/blob bytes, or the 8 bytes of an integer or real
    };

    // The type has to be asked for first, since SQLite leaves it undefined once a column call has
    // converted the value. For the same reason each branch uses only the call that fits the type.
    // NULL leaves the bytes empty.
    static Stored read(sqlite3_stmt* stmt)
    {
        Stored stored;
        stored.type = sqlite3_column_type(stmt, 0);
        if (stored.type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, 0);
            stored.bytes.assign(reinterpret_cast<const char*>(&v), sizeof v);
        } else if (stored.type == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(stmt, 0);
            stored.bytes.assign(reinterpret_cast<const char*>(&v), sizeof v);
        } else if (stored.type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            stored.bytes.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        } else if (stored.type == SQLITE_BLOB) {
            const auto* blob = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
            // SQLite returns a null pointer for a zero-length blob, and a string must not be built
            // from null.
            stored.bytes.assign(blob ? blob : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        }
        return stored;
    }

    // Binds each value as row i of the input, copies every row, compares.
    void copyAndCompare(const std::vector<std::function<void(sqlite3_stmt*)>>& binders)
    {
        TempDir dir;
        // The expected values are read back from the input rather than taken from the binders, so
        // the copy is measured against what SQLite really stored.
        std::vector<Stored> original;
        {
            RawDb raw(dir.file("in.db"));
            // With no declared type the column has no affinity, so 3.0 stays a real and is not
            // turned into an integer.
            raw.exec("CREATE TABLE t(v);");
            sqlite3_stmt* insert = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(raw.handle(), "INSERT INTO t(v) VALUES (?1);", -1, &insert, nullptr),
                      SQLITE_OK);
            // One transaction for all rows spares a commit to disk for each of them, which matters
            // with thousands of rows.
            raw.exec("BEGIN;");
            for (const auto& bind : binders) {
                bind(insert);
                ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
                // A statement that has been stepped refuses new bindings until it is reset.
                sqlite3_reset(insert);
            }
            raw.exec("COMMIT;");
            sqlite3_finalize(insert);
            sqlite3_stmt* select = nullptr;
            sqlite3_prepare_v2(raw.handle(), "SELECT v FROM t ORDER BY rowid;", -1, &select, nullptr);
            while (sqlite3_step(select) == SQLITE_ROW)
                original.push_back(read(select));
            sqlite3_finalize(select);
        }
        ASSERT_EQ(original.size(), binders.size());

        Database input(dir.file("in.db"));
        ASSERT_TRUE(input.open(Database::OpenMode::Protected));
        Database output(dir.file("out.db"));
        ASSERT_TRUE(output.create());
        (void)output.execute("CREATE TABLE t(v);");
        (void)output.execute("BEGIN;");
        // Inserts into a fresh table number the rows from 1 without gaps, so binder i is row i + 1
        // in both databases.
        for (std::int64_t rowid = 1; rowid <= static_cast<std::int64_t>(binders.size()); ++rowid) {
            std::string statement;
            ASSERT_EQ(DBModule::GetInsertSQLVM(input, "t", rowid, statement), 1) << input.errorMessage();
            (void)output.execute(statement);
            ASSERT_EQ(output.errorCode(), 0) << statement << ": " << output.errorMessage();
        }
        // The rows have to be committed and the file closed before the separate connection below
        // checks it.
        output.commit();
        output.close();

        RawDb check(dir.file("out.db"));
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(check.handle(), "SELECT v FROM t ORDER BY rowid;", -1, &select, nullptr);
        std::size_t i = 0;
        for (; sqlite3_step(select) == SQLITE_ROW; ++i) {
            // Stops before a surplus row would index past the originals; the count after the loop
            // catches missing rows.
            ASSERT_LT(i, original.size());
            const Stored copied = read(select);
            EXPECT_EQ(copied.type, original[i].type) << "row " << i + 1;
            EXPECT_EQ(copied.bytes, original[i].bytes) << "row " << i + 1;
        }
        sqlite3_finalize(select);
        EXPECT_EQ(i, original.size());
    }

    static std::function<void(sqlite3_stmt*)> integer(sqlite3_int64 v)
    {
        return [v](sqlite3_stmt* s) { sqlite3_bind_int64(s, 1, v); };
    }
    static std::function<void(sqlite3_stmt*)> real(double v)
    {
        return [v](sqlite3_stmt* s) { sqlite3_bind_double(s, 1, v); };
    }
    // The length is passed explicitly so that text with NUL bytes stays whole, and
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
    static std::function<void(sqlite3_stmt*)> text(std::string v)
    {
        return
            [v](sqlite3_stmt* s) { sqlite3_bind_text(s, 1, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); };
    }
    // An empty string still has a non-null data pointer, so blob("") binds a zero-length blob; a
    // null pointer would bind NULL instead.
    static std::function<void(sqlite3_stmt*)> blob(std::string v)
    {
        return
            [v](sqlite3_stmt* s) { sqlite3_bind_blob(s, 1, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); };
    }
};

TEST_F(RoundTrip, EveryKindOfValue)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The list goes for the edges of each class. The smallest integer is special because its
    // digits without the sign are one past the largest one, which SQLite reads as a real. Both
    // zeros are there to check the sign bit, and the strings with NUL bytes are built with an
    // explicit length because a plain literal would end at the first NUL.
    copyAndCompare({
        [](sqlite3_stmt* s) { sqlite3_bind_null(s, 1); },
        blob(""),
        blob(std::string("\x00\xff\x10", 3)),
        integer(0),
        integer(std::numeric_limits<sqlite3_int64>::min()),
        integer(std::numeric_limits<sqlite3_int64>::max()),
        integer(-1),
        real(0.1 + 0.2),
        real(3.0),
        real(-0.0),
        real(0.0),
        real(1e308),
        real(std::numeric_limits<double>::max()),
        real(std::numeric_limits<double>::denorm_min()),
        real(-std::numeric_limits<double>::denorm_min()),
        real(2.2250738585072009e-308),  // largest denormal
        real(std::numeric_limits<double>::min()),
        real(inf),
        real(-inf),
        real(-6.615665590395721e-304),  // misread by SQLite's decimal reader in its shortest form
        real(9007199254740993.0),
        text(""),
        text("it's a 'quoted' text"),
        text("line one\nline two\r\n"),
        text(std::string("nul\0inside\0", 11)),
        text(std::string("\0", 1)),
        text("Grüße, 日本語, emoji \xF0\x9F\x98\x80"),
        text("double \"quotes\" and back\\slash"),
        text("--not a comment; /* nor this */"),
    });
}

TEST_F(RoundTrip, RandomRealsToTheLastBit)
{
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(20261215);
    std::vector<std::function<void(sqlite3_stmt*)>> binders;
    while (binders.size() < 3000) {
        // Random bit patterns spread over all exponents, tiny and huge, where a uniform range
        // would almost never give a very small number.
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // SQLite stores NaN as NULL, so it has no real to bring back.
        if (std::isnan(value))
            continue;
        binders.push_back(real(value));
    }
    copyAndCompare(binders);
}

}  // namespace
