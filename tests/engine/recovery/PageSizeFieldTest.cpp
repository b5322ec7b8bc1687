// A header whose page-size field names another valid size than the one the file was written at:
// SQLite opens such a file and reads nothing from it, so the pages decide the size, and every row
// comes back as the healthy file holds it. A healthy file is still read through SQLite.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "PlannedRecovery.h"
#include "TestDatabases.h"

namespace ostrell::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDamagedHeader = "The file header is damaged: page size ";

// Three tables over many pages at any page size: integers, reals, texts long enough to overflow a
// small page, blobs, NULLs, and row ids with gaps.
fs::path makeHealthy(const TempDir& dir, int pageSize)
{
    const fs::path file = dir.file("healthy.db");
    runSql(file, "PRAGMA page_size=" + std::to_string(pageSize)
                     + ";"
                       "CREATE TABLE people(id INTEGER PRIMARY KEY, name TEXT, born REAL, photo BLOB);"
                       "CREATE TABLE notes(body TEXT, weight NUMERIC);"
                       "CREATE TABLE tags(tag TEXT UNIQUE, hits INTEGER);"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<600)"
                       " INSERT INTO people SELECT i * 7, 'person ' || i, i * 1.25, randomblob(i % 40) FROM n;"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<150)"
                       " INSERT INTO notes SELECT replace(hex(zeroblob(i * 9)), '00', 'x'), CASE i % 3 WHEN 0 THEN NULL"
                       " WHEN 1 THEN i ELSE i / 4.0 END FROM n;"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<300)"
                       " INSERT INTO tags SELECT 'tag' || i, -i * 1000003 FROM n;"
                       "DELETE FROM people WHERE id % 5 = 0;");
    return file;
}

// The header's two bytes of page size, big-endian (1 for 65536).
void writePageSizeField(const fs::path& file, std::uint16_t field)
{
    overwriteBytes(file, 16, 1, static_cast<unsigned char>(field >> 8));
    overwriteBytes(file, 17, 1, static_cast<unsigned char>(field & 0xff));
}

struct SizeCase {
    const char* name;
    int pageSize;         // the size the file is written at
    std::uint16_t field;  // what its header says instead
};

TEST(PageSizeField, AnotherValidSizeInTheHeaderIsOverruledByThePages)
{
    const SizeCase cases[] = {
        {"4096 written, 1024 named", 4096, 1024}, {"4096 written, 512 named", 4096, 512},
        {"1024 written, 4096 named", 1024, 4096}, {"4096 written, 65536 named", 4096, 1},
        {"512 written, 32768 named", 512, 32768}, {"65536 written, 4096 named", 65536, 4096},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path healthy = makeHealthy(dir, c.pageSize);
        const fs::path input = dir.file("input.db");
        fs::copy_file(healthy, input);
        writePageSizeField(input, c.field);
        const std::string before = readBytes(input);

        PlannedRecovery run;
        const fs::path output = dir.file("out.db");
        run.Recover(input, output);
        ASSERT_FALSE(run.tableListRefused) << run.messages.back();
        EXPECT_EQ(run.tables.size(), 3u);
        EXPECT_NE(run.log.find(kDamagedHeader + std::to_string(c.pageSize) + ", "), std::string::npos) << run.log;
        EXPECT_TRUE(sameRows(healthy, output));
        EXPECT_FALSE(run.account.unrecoverable);
        EXPECT_EQ(readBytes(input), before);
    }
}

TEST(PageSizeField, AHealthyFileIsStillReadThroughSQLite)
{
    for (const int pageSize : {512, 4096, 65536}) {
        SCOPED_TRACE(pageSize);
        TempDir dir;
        const fs::path healthy = makeHealthy(dir, pageSize);
        const std::string before = readBytes(healthy);

        PlannedRecovery run;
        const fs::path output = dir.file("out.db");
        ASSERT_TRUE(run.Prepare(healthy, output)) << run.messages.back();
        EXPECT_EQ(run.planner.plan(run.tables).pages, nullptr);
        run.Run();
        EXPECT_EQ(run.log.find(kDamagedHeader), std::string::npos) << run.log;
        EXPECT_TRUE(sameRows(healthy, output));
        EXPECT_EQ(readBytes(healthy), before);
    }
}

}  // namespace
}  // namespace ostrell::test
