// Quoting of names and texts, the kind classes and the literal forms of values.
#include "engine/DBModule.h"
#include "engine/RealLiteral.h"

#include "EngineTestSupport.h"

#include <cmath>
#include <limits>

namespace DBModule = ostrell::DBModule;

namespace {

TEST(SQLiteEscape, QuotesAndDoublesSingleQuotes)
{
    // Both sides are std::string so that the case with a NUL byte keeps its length: 8 bytes in, 10
    // out, with only the two outer quotes added. Nothing but the single quote is changed; double
    // quotes, backslashes, line breaks and UTF-8 pass through.
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", "''"},
        {"'", "''''"},
        {"plain", "'plain'"},
        {"it's", "'it''s'"},
        {"''x''", "'''''x'''''"},
        {"double\"quote back\\slash\nline", "'double\"quote back\\slash\nline'"},
        {std::string("nul\0byte", 8), std::string("'nul\0byte'", 10)},
        {"äöü €", "'äöü €'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DBModule::SQLiteEscape(c.in), c.out) << c.in;
}

// Class 92 is the catch-all: codes outside the other groups land there, and so do negative numbers
// and both ends of the 64-bit range, so no input is rejected. The neighbours of each group are
// listed to pin its borders, such as 13 (93), 14 (91), 17 (91) and 18 (92).
TEST(DatabaseIntTypeToSQLite, SortsKindCodesIntoClasses)
{
    struct Case {
        std::int64_t kind;
        std::int64_t klass;
    };
    const Case cases[] = {
        {0, 100},
        {1, 90},
        {2, 90},
        {3, 90},
        {19, 90},
        {6, 93},
        {7, 93},
        {11, 93},
        {13, 93},
        {14, 91},
        {15, 91},
        {16, 91},
        {17, 91},
        {4, 92},
        {5, 92},
        {8, 92},
        {9, 92},
        {10, 92},
        {12, 92},
        {18, 92},
        {20, 92},
        {255, 92},
        {-1, 92},
        {std::numeric_limits<std::int64_t>::min(), 92},
        {std::numeric_limits<std::int64_t>::max(), 92},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DBModule::DatabaseIntTypeToSQLite(c.kind), c.klass) << c.kind;
}

TEST(DatabaseIntTypeToSQLite, TheLayersOwnKindsLandInTheirClasses)
{
    // The table above pins the numbers; these lines tie the named constants to them, so
    // renumbering a kind or a class on one side only fails here.
    EXPECT_EQ(DBModule::DatabaseIntTypeToSQLite(ostrell::KindNull), DBModule::ClassNull);
    EXPECT_EQ(DBModule::DatabaseIntTypeToSQLite(ostrell::KindInteger), DBModule::ClassInteger);
    EXPECT_EQ(DBModule::DatabaseIntTypeToSQLite(ostrell::KindReal), DBModule::ClassReal);
    EXPECT_EQ(DBModule::DatabaseIntTypeToSQLite(ostrell::KindBlob), DBModule::ClassBlob);
    EXPECT_EQ(DBModule::DatabaseIntTypeToSQLite(ostrell::KindText), DBModule::ClassText);
}

// The mirror image of SQLiteEscape: here the double quote is doubled and the single quote passes
// unchanged. An empty name still gets its pair of quotes.
TEST(QuoteIdentifier, DoubleQuotesAroundAndDoubledInside)
{
    EXPECT_EQ(DBModule::QuoteIdentifier("a"), "\"a\"");
    EXPECT_EQ(DBModule::QuoteIdentifier(""), "\"\"");
    EXPECT_EQ(DBModule::QuoteIdentifier("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(DBModule::QuoteIdentifier("it's"), "\"it's\"");
}

TEST(AppendLiteral, OneFormPerClass)
{
    ostrell::test::TempDir dir;
    ostrell::Database db(dir.file("literals.db"));
    ASSERT_TRUE(db.create());
    // The expression is evaluated by SQLite, so the literal is made from a real cursor value with
    // the storage class SQLite gave it.
    struct Case {
        const char* expression;
        std::string literal;
    };
    // 3.0 keeps its .0 because a bare 3 would come back as an integer, and 1e999 overflows to
    // infinity when read. Text holding a NUL goes through a CAST of its hexadecimal bytes, since
    // SQL text ends at a NUL.
    const Case cases[] = {
        {"NULL", "NULL"},
        {"42", "42"},
        {"-7", "-7"},
        {"2.5", "2.5"},
        {"3.0", "3.0"},
        {"-0.0", "-0.0"},
        {"0.1 + 0.2", "0.30000000000000004"},
        {"1e999", "1e999"},
        {"-1e999", "-1e999"},
        {"'it''s'", "'it''s'"},
        {"''", "''"},
        {"X''", "X''"},
        {"X'01ff'", "X'01FF'"},
        {"X'00FF10'", "X'00FF10'"},
        {"CAST(X'610062' AS TEXT)", "CAST(X'610062' AS TEXT)"},
    };
    for (const Case& c : cases) {
        auto cursor = db.select(std::string("SELECT ") + c.expression + ";");
        ASSERT_NE(cursor, nullptr) << c.expression;
        std::string out = "<";
        // Columns count from 0 here. The leading "<" has to survive, which shows that the literal
        // is appended to what the string already holds.
        DBModule::AppendLiteral(*cursor, 0, out);
        EXPECT_EQ(out, "<" + c.literal) << c.expression;
    }
}

TEST(RealText, ShortestFormThatReadsAsAReal)
{
    struct Case {
        double value;
        const char* text;
    };
    // A .0 is added only where the digits alone would read as an integer; 1e+308 is a real through
    // its exponent. NaN becomes NULL, as SQLite stores it.
    const Case cases[] = {
        {0.1 + 0.2, "0.30000000000000004"},
        {3.0, "3.0"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {1e308, "1e+308"},
        {2.5, "2.5"},
        {100.0, "100.0"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::infinity(), "1e999"},
        {-std::numeric_limits<double>::infinity(), "-1e999"},
        {std::numeric_limits<double>::quiet_NaN(), "NULL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ostrell::realText(c.value), c.text);
}

TEST(RealLiteral, FallsBackToAnExactExpressionWhereSQLitesReaderRoundsWrongly)
{
    // SQLite's decimal reader misreads this shortest form by one unit in the last place.
    const double value = -6.615665590395721e-304;
    // The text carries no sign, so it is checked against the positive magnitude, -value.
    EXPECT_FALSE(ostrell::sqliteReadsBack("6.615665590395721e-304", -value));
    const std::string literal = ostrell::realLiteral(value);
    // rfind with position 0 tests for a prefix. The minus stands outside the CAST because only the
    // magnitude is spelled out.
    EXPECT_EQ(literal.rfind("(-CAST(", 0), 0u) << literal;

    // A value that reads back correctly keeps its short form.
    EXPECT_TRUE(ostrell::sqliteReadsBack("2.5", 2.5));
    EXPECT_EQ(ostrell::realLiteral(2.5), "2.5");
}

}  // namespace
