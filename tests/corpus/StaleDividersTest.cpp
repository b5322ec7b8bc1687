// An interior page torn between two states: its child pointers current, its divider keys older.
// Every leaf below it is intact, so every row must come back in its own table with its row id and
// values, and no table may gain a row it never held. Each fixture is recovered through the planner
// and compared with its healthy file table by table.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CorpusGenerator.h"
#include "CorpusRun.h"
#include "StaleDividers.h"

namespace ostrell::corpus {
namespace {

// Two tables of one shape whose row ids overlap: a leaf taken into the wrong one would fit it.
const std::string kTwinTablesSql = "PRAGMA page_size=1024;"
                                   "CREATE TABLE current(id INTEGER PRIMARY KEY, name TEXT, weight REAL);"
                                   "CREATE TABLE archive(id INTEGER PRIMARY KEY, name TEXT, weight REAL);"
                                   "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 4000)"
                                   " INSERT INTO current SELECT i * 2, printf('current %05d', i), i / 3.0 FROM k;"
                                   "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 4000)"
                                   " INSERT INTO archive SELECT i * 2 + 1, printf('archive %05d', i), -i / 3.0 FROM k;"
                                   "CREATE INDEX current_name ON current(name);";

struct StaleCase {
    const char* name;
    const char* sql;    // builds the healthy file; nullptr: the corpus's healthy file
    const char* table;  // whose middle interior page gets stale keys (see MiddleInteriorPage())
    StaleKind kind;
    // Also torn: the stale page's first child pointer at this table's first leaf instead ("" none).
    const char* crossTo = "";
    bool headerGone = false;  // the file header's first bytes overwritten: SQLite reads nothing
};

void PrintTo(const StaleCase& c, std::ostream* out) { *out << c.name; }

const std::vector<StaleCase> kCases = {
    {"CorpusShiftedByOne", nullptr, "mixed", StaleKind::ShiftedByOne},
    {"CorpusLoweredByHalf", nullptr, "mixed", StaleKind::LoweredByHalf},
    {"TwinTablesShiftedByOne", kTwinTablesSql.c_str(), "current", StaleKind::ShiftedByOne},
    {"TwinTablesLoweredByHalf", kTwinTablesSql.c_str(), "archive", StaleKind::LoweredByHalf},
    // The leaf the pointer now names fits the other table's keys and interleaves its row ids with
    // this one's: it stays that table's.
    {"TwinTablesShiftedAndCrossLinked", kTwinTablesSql.c_str(), "current", StaleKind::ShiftedByOne, "archive"},
    {"CorpusShiftedWithoutHeader", nullptr, "mixed", StaleKind::ShiftedByOne, "", true},
};

class StaleDividers : public ::testing::TestWithParam<StaleCase> {};

TEST_P(StaleDividers, EveryRowOfAnIntactLeafBackInItsOwnTable)
{
    const StaleCase& c = GetParam();
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    if (c.sql)
        RunSql(healthy, c.sql);
    else
        WriteHealthyDatabase(healthy);
    const FileLayout layout = ReadLayout(healthy);
    const fs::path input = folder / "in.db";
    fs::copy_file(healthy, input);
    const uint32_t stalePage = MiddleInteriorPage(layout, c.table);
    const DamageReport damage = MakeDividersStale(input, layout, c.table, stalePage, c.kind);
    ASSERT_EQ(damage.pages, std::set<uint32_t>{stalePage});
    std::vector<uint8_t> bytes = ReadBytes(input);
    uint32_t leftLeaf = 0;  // the leaf a cross-linked pointer no longer reaches
    if (*c.crossTo) {
        uint8_t* page = bytes.data() + size_t(stalePage - 1) * layout.pageSize;
        uint8_t* child = page + (uint32_t(page[12]) << 8 | page[13]);
        leftLeaf = uint32_t(child[0]) << 24 | uint32_t(child[1]) << 16 | uint32_t(child[2]) << 8 | child[3];
        const uint32_t foreign = *layout.tables.at(c.crossTo).leafPages.begin();
        for (int i = 0; i < 4; ++i)
            child[i] = uint8_t(foreign >> (24 - 8 * i));
        WriteBytes(input, bytes);
    }
    if (c.headerGone) {
        std::fill_n(bytes.begin(), 16, uint8_t('?'));
        WriteBytes(input, bytes);
    }
    ASSERT_NE(bytes, ReadBytes(healthy));

    const fs::path out = folder / "out.db";
    PlannedRun run;
    run.Recover(input, out);
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    EXPECT_EQ(ReadBytes(input), bytes) << "the input was changed";

    size_t belowStalePage = 0;
    for (const auto& [name, table] : layout.tables) {
        TableRows rows;
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyItsOwnRows(healthy, out, name, run.log, rows));
        // Only the interior page changed: every row lies on an intact leaf.
        EXPECT_EQ(MissingOffLeaves(table, rows, {leftLeaf}), 0u) << name << "\n" << run.log;
        for (const auto& [rowid, pages] : table.rowPages)
            belowStalePage += std::find(pages.begin(), pages.end(), stalePage) != pages.end();
    }
    EXPECT_GT(belowStalePage, 100u) << "the stale page must stand above many rows";
    // The leaf a cross-link left is an orphan: where the placer puts it is its own matter.
    if (leftLeaf == 0) {
        EXPECT_FALSE(TablesOf(out).count("lost_and_found")) << run.log;
        EXPECT_EQ(run.errorCount, 0) << run.log;
    }
    // The account says which rows only their leaves' own order placed.
    EXPECT_NE(run.log.find(std::string("Table ") + c.table + ": rows taken from leaves in their own row id order"),
              std::string::npos)
        << run.log;
}

// The rows of one leaf of a table, by row id.
std::set<int64_t> RowsOfLeaf(const TableLayout& table, uint32_t leaf)
{
    std::set<int64_t> rows;
    for (const auto& [rowid, pages] : table.rowPages)
        if (pages.back() == leaf)
            rows.insert(rowid);
    return rows;
}

// Below the stale keys, one child points at an older copy of a leaf that a fitting pointer also
// reaches in its current state: the current rows stay in the table, the older copies go to
// lost_and_found, and no row id is lost twice.
TEST(StaleDividersCollision, TheOlderCopyOfARowIsKeptApart)
{
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, kTwinTablesSql);
    FileLayout layout = ReadLayout(healthy);
    const TableLayout& before = layout.tables.at("current");
    const uint32_t root = before.rootPage;
    ASSERT_TRUE(before.interiorPages.count(root));
    ASSERT_EQ(before.rowPages.begin()->second.size(), 2u) << "the leaves hang from the root";
    // The right-most leaf fits any keys; its older copy replaces a leaf in the middle.
    const uint32_t current = before.rowPages.rbegin()->second.back();
    const uint32_t older = *std::next(before.leafPages.begin(), std::ptrdiff_t(before.leafPages.size() / 2));
    const std::set<int64_t> moved = RowsOfLeaf(before, current);
    const std::vector<uint8_t> oldBytes = ReadBytes(healthy);
    const auto oldLeaf = oldBytes.begin() + std::ptrdiff_t(size_t(current - 1) * layout.pageSize);
    const auto oldRows = ReadRowsByRowid(healthy, "current");
    // The same length in place: the leaf keeps its page.
    RunSql(healthy, "UPDATE current SET name = replace(name, 'current', 'CURRENT') WHERE id >= "
                        + std::to_string(*moved.begin()) + ";");
    layout = ReadLayout(healthy);
    ASSERT_EQ(RowsOfLeaf(layout.tables.at("current"), current), moved);

    const fs::path input = folder / "in.db";
    fs::copy_file(healthy, input);
    std::vector<uint8_t> bytes = ReadBytes(input);
    std::copy_n(oldLeaf, layout.pageSize, bytes.begin() + std::ptrdiff_t(size_t(older - 1) * layout.pageSize));
    WriteBytes(input, bytes);
    MakeDividersStale(input, layout, "current", root, StaleKind::ShiftedByOne);
    bytes = ReadBytes(input);

    const fs::path out = folder / "out.db";
    PlannedRun run;
    run.Recover(input, out);
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    EXPECT_EQ(ReadBytes(input), bytes) << "the input was changed";

    const auto original = ReadRowsByRowid(healthy, "current");
    const auto recovered = ReadRowsByRowid(out, "current");
    const std::set<int64_t> overwritten = RowsOfLeaf(layout.tables.at("current"), older);
    for (const auto& [rowid, row] : original) {
        const auto found = recovered.find(rowid);
        if (overwritten.count(rowid))
            continue;
        ASSERT_TRUE(found != recovered.end()) << "row id " << rowid << " lost\n" << run.log;
        EXPECT_TRUE(found->second == row) << rowid << ": " << Describe(found->second) << " was " << Describe(row);
    }
    for (const auto& [rowid, row] : recovered)
        EXPECT_TRUE(original.count(rowid) && original.at(rowid) == row) << rowid << ": never held " << Describe(row);
    ASSERT_TRUE(TablesOf(out).count("lost_and_found")) << run.log;
    // The older copies: row id and name as they were before the update.
    const auto kept = QueryRows(out, "SELECT row_id, c1 FROM lost_and_found ORDER BY row_id");
    ASSERT_EQ(kept.size(), moved.size()) << run.log;
    auto rowid = moved.begin();
    for (const Row& row : kept) {
        EXPECT_EQ(row[0].integer, *rowid);
        EXPECT_TRUE(row[1] == oldRows.at(*rowid)[1]) << Describe(row);
        ++rowid;
    }
    EXPECT_GT(run.errorCount, 0) << "rows kept apart are no clean recovery\n" << run.log;
}

INSTANTIATE_TEST_SUITE_P(Damage, StaleDividers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrell::corpus
