// Two schema rows whose table names differ only in case, written there by hand: SQLite reads one
// tree under both names and the output can hold only one of them. The file's evidence decides which
// keeps the name (each tree's rows against its own declaration, then the newer schema row); that
// table comes back with exactly the rows of its own tree, and the rows of the other tree are kept
// in lost_and_found with the reason, never in the table that kept the name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PlannedRecovery.h"
#include "TestDatabases.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

struct ClashCase {
    const char* name;
    const char* other;               // the declaration of the second schema row, named t1
    bool otherOwnTree;               // it names a tree of its own (else T1's root, in a row added by hand)
    const char* kept;                // the name the output's table has
    const char* keptRows;            // its rows, as kRows lists them
    const char* lostRows;            // lost_and_found, as apart() lists it with these value columns; "" when
    const char* lostColumns;         // it is not needed
    bool otherWithoutRowid = false;  // the second table stores its rows without row ids
};

void PrintTo(const ClashCase& c, std::ostream* out) { *out << c.name; }

const std::string kRows = "SELECT group_concat(rowid || ':' || quote(a) || quote(b), ',') FROM ";
std::string apart(const std::string& columns)
{
    return "SELECT group_concat(ifnull(row_id, '-') || ':' || field_count || ':' || " + columns
           + " || ':' || reason, ',') FROM lost_and_found";
}

const ClashCase kCases[] = {
    // Both trees fit their declarations: the newer schema row keeps the name.
    {"NewerRowKeepsTheName", "CREATE TABLE t1(a, b, c)", true, "t1", "1:1'p',2:2'q'",
     "1:2:1'x'NULL:older schema row of table t1 in other letter case,"
     "2:2:2'y'NULL:older schema row of table t1 in other letter case",
     "quote(c0) || quote(c1) || quote(NULL)"},
    // The newer row's tree holds three fields, its declaration one column: the older row keeps it.
    {"TreeThatDoesNotFitLosesTheName", "CREATE TABLE t1(a)", true, "T1", "1:1'x',2:2'y'",
     "1:3:1'p'3.5:schema row of table T1 in other letter case; the rows of its tree do not fit this "
     "declaration,"
     "2:3:2'q'4.5:schema row of table T1 in other letter case; the rows of its tree do not fit this declaration",
     "quote(c0) || quote(c1) || quote(c2)"},
    // One tree named twice: the row whose declaration fits it keeps the name; nothing to keep apart.
    {"OneTreeTwoNames", "CREATE TABLE t1(a)", false, "T1", "1:1'x',2:2'y'", "", ""},
    // The tree that loses the name stores its rows without row ids: they are kept all the same.
    {"TreeWithoutRowIdsLosesTheName", "CREATE TABLE t1(a)", true, "T1", "1:1'x',2:2'y'",
     "-:3:1'p'3.5:schema row of table T1 in other letter case; the rows of its tree do not fit this declaration,"
     "-:3:2'q'4.5:schema row of table T1 in other letter case; the rows of its tree do not fit this declaration",
     "quote(c0) || quote(c1) || quote(c2)", true},
};

class NameClash : public ::testing::TestWithParam<ClashCase> {};

TEST_P(NameClash, TheTreeThatFitsKeepsTheNameTheOtherRowsAreKeptApart)
{
    const ClashCase& c = GetParam();
    TempDir dir;
    const fs::path input = dir.file("in.db");
    const fs::path output = dir.file("out.db");
    runSql(input, "CREATE TABLE T1(a, b); INSERT INTO T1 VALUES(1, 'x'), (2, 'y');");
    if (c.otherOwnTree)
        runSql(input,
               std::string(c.otherWithoutRowid ? "CREATE TABLE other(a PRIMARY KEY, b, c) WITHOUT ROWID;"
                                               : "CREATE TABLE other(a, b, c);")
                   + "INSERT INTO other VALUES(1, 'p', 3.5), (2, 'q', 4.5);"
                     "PRAGMA writable_schema = ON; UPDATE sqlite_master SET name = 't1', tbl_name = 't1', sql = '"
                   + c.other + "' WHERE name = 'other';");
    else
        runSql(input, std::string("PRAGMA writable_schema = ON; INSERT INTO sqlite_master VALUES('table', 't1', 't1', "
                                  "(SELECT rootpage FROM sqlite_master WHERE name = 'T1'), '")
                          + c.other + "');");
    const std::string before = readBytes(input);

    PlannedRecovery run;
    run.Recover(input, output);
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    EXPECT_EQ(queryText(output, "SELECT group_concat(name, ',') FROM sqlite_master WHERE type = 'table'"),
              std::string(c.kept) + (*c.lostRows ? ",lost_and_found" : ""))
        << run.log;
    EXPECT_EQ(queryText(output, kRows + "\"" + c.kept + "\""), c.keptRows) << run.log;
    if (*c.lostRows) {
        EXPECT_EQ(queryText(output, apart(c.lostColumns)), c.lostRows) << run.log;
    }

    // The schema row that lost the name is a table not created; it counts as its rows kept in
    // lost_and_found, or as one without any, and every word at the end gives that count.
    ASSERT_EQ(run.account.tables.size(), 2u);
    int notCreated = 0;
    for (const recovery::TableAccount& table : run.account.tables) {
        notCreated += table.created ? 0 : 1;
        EXPECT_EQ(table.created, table.name == c.kept) << table.name;
        if (table.created) {
            EXPECT_FALSE(table.lostSomething()) << run.log;
        }
    }
    EXPECT_EQ(notCreated, 1);
    const std::int64_t apart = *c.lostRows ? 2 : 0;
    EXPECT_EQ(run.account.lostAndFound, apart);
    const std::int64_t errors = apart > 0 ? apart : 1;
    EXPECT_EQ(run.account.errors, errors) << run.log;
    EXPECT_EQ(run.messages.back(), "Database recovering completed with " + std::to_string(errors) + " errors.");
    EXPECT_EQ(readBytes(input), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, NameClash, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrell::test
