// Values as large as SQLite itself stores come back whole, and a table the input cannot be asked
// about costs one error, not one per row id.
#include <gtest/gtest.h>

#include <filesystem>

#include "PlannedRecovery.h"
#include "TestDatabases.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

TEST(LargeValue, BlobOfThreeHundredMegabytesComesBack)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "CREATE TABLE big(id INTEGER PRIMARY KEY, data BLOB, note TEXT);"
                  "INSERT INTO big VALUES(1, zeroblob(300000000), 'before');"
                  "UPDATE big SET data = CAST(x'4f5354' || substr(data, 4) AS BLOB) WHERE id = 1;"
                  "INSERT INTO big VALUES(2, x'00ff', 'after');");
    PlannedRecovery run;
    run.Recover(input, dir.file("out.db"));
    EXPECT_EQ(run.errorCount, 0);
    const fs::path output = dir.file("out.db");
    EXPECT_EQ(queryText(output, "SELECT length(data) FROM big WHERE id = 1"), "300000000");
    EXPECT_EQ(queryText(output, "SELECT hex(substr(data, 1, 4)) FROM big WHERE id = 1"), "4F535400");
    EXPECT_EQ(queryText(output, "SELECT typeof(data) || note FROM big WHERE id = 1"), "blobbefore");
    EXPECT_EQ(queryText(output, "SELECT hex(data) || note FROM big WHERE id = 2"), "00FFafter");
}

// A table listed in step 2 that the input cannot be asked about (here: renamed in the list, as a
// name the file no longer resolves): one error for the table, with its reason, and the run goes on.
TEST(TableErrors, TableThatCannotBeReadCostsOneError)
{
    TempDir dir;
    const fs::path input = dir.file("in.db");
    runSql(input, "CREATE TABLE a(x); INSERT INTO a VALUES(1),(2),(3);"
                  "CREATE TABLE b(y); INSERT INTO b VALUES('kept');");
    PlannedRecovery run;
    ASSERT_TRUE(run.Prepare(input, dir.file("out.db")));
    ASSERT_EQ(run.tables.size(), 2u);
    run.tables[0].name = std::string("a\0hidden", 8);
    run.tables[0].create = std::string("CREATE TABLE \"a\0hidden\"(x)", 26);
    run.Run();
    EXPECT_EQ(run.errorCount, 1);
    EXPECT_EQ(run.messages.back(), "Database recovering completed with 1 errors.");
    EXPECT_EQ(queryText(dir.file("out.db"), "SELECT y FROM b"), "kept");
}

}  // namespace
}  // namespace ostrell::test
