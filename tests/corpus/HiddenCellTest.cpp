// A leaf whose cell count is lower than the cells it holds: SQLite and the walk by cell pointers
// both skip the last cells without a word, though their bytes lie whole in the page's content
// area. A count higher than the cells it holds, up to a pointer array that would run into the
// cells or past the page, must not cost the cells whose pointers hold. Each fixture is recovered
// through the planner and compared with its healthy file by table, row id and typed value: every
// row back in its own table, the input unchanged, and no error only when nothing was lost.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CorpusGenerator.h"
#include "CorpusRun.h"

namespace ostrell::corpus {
namespace {

// Two tables over many 1 KiB leaves; notes' rows hold reals and blobs.
const std::string kHealthySql =
    "PRAGMA page_size=1024;"
    "CREATE TABLE people(id INTEGER PRIMARY KEY, name TEXT, born INTEGER);"
    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 2000)"
    " INSERT INTO people SELECT i, printf('person %04d', i), 1900 + i % 120 FROM k;"
    "CREATE TABLE notes(k INTEGER PRIMARY KEY, weight REAL, body TEXT, tag BLOB);"
    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 300)"
    " INSERT INTO notes SELECT i, i / 8.0, printf('note %d', i), randomblob(1 + i % 40) FROM k;";

struct HiddenCase {
    const char* name;
    const char* table;      // whose leaf loses cells from its count ("" none); "sqlite_master": page 1
    int64_t rowid;          // a row of that leaf
    uint32_t lowered;       // by how much its cell count is lowered
    uint32_t raisedTo = 0;  // the count it is raised to instead (0: none)
    // The first slot past its pointers overwritten as well: the cells the count claims beyond
    // them may be lost, and count as unreadable.
    bool slotOverwritten = false;
};

void PrintTo(const HiddenCase& c, std::ostream* out) { *out << c.name; }

const std::vector<HiddenCase> kCases = {
    {"Healthy", "", 0, 0},
    {"LeafCountLoweredByOne", "people", 1000, 1},
    {"LeafCountLoweredByTwo", "people", 1000, 2},
    {"LastLeafCountLoweredByOne", "notes", 300, 1},
    {"LeafCountIntoItsCells", "people", 1000, 0, 400},
    {"LeafCountPastThePage", "people", 1000, 0, 0xffff},
    {"LastLeafCountPastThePage", "notes", 300, 0, 600},
    {"LeafCountPastThePageAndASlotOverwritten", "people", 1000, 0, 0xffff, true},
};

class HiddenCell : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenCell, EveryRowBackInItsOwnTable)
{
    const HiddenCase& c = GetParam();
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, kHealthySql);
    const FileLayout layout = ReadLayout(healthy);
    std::vector<uint8_t> bytes = ReadBytes(healthy);
    if (*c.table) {
        const uint32_t leaf = layout.tables.at(c.table).rowPages.at(c.rowid).back();
        const size_t count = size_t(leaf - 1) * layout.pageSize + 3;
        const uint32_t cells = uint32_t(bytes[count]) << 8 | bytes[count + 1];
        ASSERT_GT(cells, c.lowered);
        const uint32_t changed = c.raisedTo ? c.raisedTo : cells - c.lowered;
        ASSERT_TRUE(c.raisedTo == 0 || c.raisedTo > cells);
        bytes[count] = uint8_t(changed >> 8);
        bytes[count + 1] = uint8_t(changed);
        if (c.slotOverwritten) {
            const size_t slot = count + 5 + 2 * cells;  // the first past the pointer array
            ASSERT_EQ(bytes[slot] | bytes[slot + 1], 0) << "the free space after the pointers is zeros";
            bytes[slot] = 0xff;
        }
    }
    const fs::path input = folder / "in.db";
    const fs::path out = folder / "out.db";
    WriteBytes(input, bytes);

    PlannedRun run;
    run.Recover(input, out);
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    EXPECT_EQ(ReadBytes(input), bytes) << "the input was changed";

    size_t missing = 0;
    for (const auto& [name, table] : layout.tables) {
        TableRows rows;
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyItsOwnRows(healthy, out, name, run.log, rows));
        missing += rows.Missing();
    }
    EXPECT_EQ(missing, 0u) << run.log;
    // An overwritten slot may have held a pointer: a loss is never told as none.
    EXPECT_EQ(run.errorCount == 0, !c.slotOverwritten) << run.log;
    const std::string line = std::string("Table ") + c.table
                             + ": rows found in page space no cell pointer lists: " + std::to_string(c.lowered);
    EXPECT_EQ(run.LogHas(line), c.lowered != 0) << run.log;
    EXPECT_EQ(run.log.find("no cell pointer lists") != std::string::npos, c.lowered != 0) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Damage, HiddenCell, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrell::corpus
