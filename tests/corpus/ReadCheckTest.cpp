// Damage SQLite reads without an error: a flipped type byte, a child pointer to the wrong page, a
// lowered cell count on page 1, two schema rows naming one root page, a record wider than its
// declaration, a schema row deleted. SQLite's own read of such a file gives made-up rows, rows of
// another table, or no rows at all, and says nothing; the run must check what it read against the
// pages. Each fixture is recovered through the planner and compared with its healthy file by table,
// row id and typed value: no row in a table it did not come from, no loss without an error, the
// input unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CorpusGenerator.h"
#include "CorpusRun.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/TreeAudit.h"

namespace ostrell::corpus {
namespace {

uint32_t Be16(const std::vector<uint8_t>& bytes, size_t at) { return uint32_t(bytes[at]) << 8 | bytes[at + 1]; }
uint32_t Be32(const std::vector<uint8_t>& bytes, size_t at) { return Be16(bytes, at) << 16 | Be16(bytes, at + 2); }
void PutBe32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = uint8_t(value >> (24 - 8 * i));
}

// Two tables of different shapes, each over many leaves below an interior root. `people` is created
// first, so `notes` holds the last schema row.
const std::string kTablesSql =
    "CREATE TABLE people(id INTEGER PRIMARY KEY, name TEXT, born INTEGER);"
    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 4000)"
    " INSERT INTO people SELECT i, printf('person %04d', i), 1900 + i % 120 FROM k;"
    "CREATE TABLE notes(k INTEGER PRIMARY KEY, weight REAL, body TEXT, tag BLOB);"
    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 300)"
    " INSERT INTO notes SELECT i, i / 8.0, printf('note %d', i), randomblob(1 + i % 40) FROM k;";
const std::string kHealthySql = "PRAGMA page_size=1024;" + kTablesSql;

size_t PageAt(const FileLayout& layout, uint32_t page) { return size_t(page - 1) * layout.pageSize; }

// The child page of cell `cell` of the interior page `page` (not page 1), and where it is stored.
size_t ChildPointerAt(const std::vector<uint8_t>& bytes, const FileLayout& layout, uint32_t page, uint32_t cell)
{
    const size_t start = PageAt(layout, page);
    return start + Be16(bytes, start + 12 + 2 * cell);
}

// Changes the schema of the healthy file through SQLite, as a user editing it would.
void EditSchema(std::vector<uint8_t>& bytes, const TempFolder& folder, const std::string& sql)
{
    const fs::path copy = folder / "edited.db";
    WriteBytes(copy, bytes);
    RunSql(copy, "PRAGMA writable_schema=ON;" + sql);
    bytes = ReadBytes(copy);
}

using Damage = std::function<void(const FileLayout& layout, std::vector<uint8_t>& bytes, const TempFolder& folder)>;

struct ReadCheckCase {
    const char* name;
    Damage damage;
    std::set<std::string> whole;  // tables that must come back with every row
    const char* lostTable;        // a table whose rows must all be kept in lost_and_found ("" none)
    const char* lostReason;       // their reason there, "<root>" standing for the table's root page
};

void PrintTo(const ReadCheckCase& c, std::ostream* out) { *out << c.name; }

const std::vector<ReadCheckCase>& Cases()
{
    static const std::vector<ReadCheckCase> cases = {
        {"Healthy", [](const FileLayout&, std::vector<uint8_t>&, const TempFolder&) {}, {"people", "notes"}, "", ""},
        // SQLite reads the interior root as a leaf: one made-up row in place of 4,000.
        {"FlippedRootTypeByte",
         [](const FileLayout& layout, std::vector<uint8_t>& bytes, const TempFolder&) {
             const size_t root = PageAt(layout, layout.tables.at("people").rootPage);
             ASSERT_EQ(bytes[root], 0x05);
             bytes[root] = 0x0d;
         },
         {"people", "notes"},
         "",
         ""},
        // The root's fourth child pointer leads to its sixth child: a leaf reached twice, one never.
        {"ChildPointerToSiblingLeaf",
         [](const FileLayout& layout, std::vector<uint8_t>& bytes, const TempFolder&) {
             const uint32_t root = layout.tables.at("people").rootPage;
             PutBe32(bytes, ChildPointerAt(bytes, layout, root, 3),
                     Be32(bytes, ChildPointerAt(bytes, layout, root, 5)));
         },
         {"people", "notes"},
         "",
         ""},
        // Page 1 names one table fewer: notes vanishes from what SQLite lists.
        {"PageOneCellCountLowered",
         [](const FileLayout&, std::vector<uint8_t>& bytes, const TempFolder&) {
             ASSERT_EQ(Be16(bytes, 103), 2u);
             bytes[104] = 1;
         },
         {"people"},
         "notes",
         "declaration lost, root page <root>"},
        // notes names people's root: SQLite gives it people's rows and none of its own.
        {"TwoSchemaRowsOneRoot",
         [](const FileLayout& layout, std::vector<uint8_t>& bytes, const TempFolder& folder) {
             EditSchema(bytes, folder,
                        "UPDATE sqlite_master SET rootpage = " + std::to_string(layout.tables.at("people").rootPage)
                            + " WHERE name = 'notes';");
         },
         {"people", "notes"},
         "",
         ""},
        // people's first child pointer leads to page 1: schema records would become its rows.
        {"ChildPointerIntoSchemaLeaf",
         [](const FileLayout& layout, std::vector<uint8_t>& bytes, const TempFolder&) {
             PutBe32(bytes, ChildPointerAt(bytes, layout, layout.tables.at("people").rootPage, 0), 1);
         },
         {"people", "notes"},
         "",
         ""},
        // notes' declaration lost its last column: SQLite drops every tag without a word.
        {"MoreFieldsThanDeclared",
         [](const FileLayout&, std::vector<uint8_t>& bytes, const TempFolder& folder) {
             EditSchema(bytes, folder,
                        "UPDATE sqlite_master SET sql = 'CREATE TABLE notes(k INTEGER PRIMARY KEY, weight REAL, "
                        "body TEXT)' WHERE name = 'notes';");
         },
         {"people"},
         "",
         ""},
        // notes' schema row is gone, its pages are whole.
        {"LostSchemaRow",
         [](const FileLayout&, std::vector<uint8_t>& bytes, const TempFolder& folder) {
             EditSchema(bytes, folder, "DELETE FROM sqlite_master WHERE name = 'notes';");
         },
         {"people"},
         "notes",
         "declaration lost, root page <root>"},
    };
    return cases;
}

class ReadCheck : public ::testing::TestWithParam<ReadCheckCase> {};

TEST_P(ReadCheck, EveryRowInItsOwnTableAndNoSilentLoss)
{
    const ReadCheckCase& c = GetParam();
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, kHealthySql);
    const FileLayout layout = ReadLayout(healthy);
    std::vector<uint8_t> bytes = ReadBytes(healthy);
    c.damage(layout, bytes, folder);
    ASSERT_FALSE(HasFatalFailure());
    const fs::path input = folder / "in.db";
    const fs::path out = folder / "out.db";
    WriteBytes(input, bytes);
    const bool damaged = std::string(c.name) != "Healthy";

    PlannedRun run;
    run.Recover(input, out);
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    EXPECT_EQ(ReadBytes(input), bytes) << "the input was changed";

    const std::set<std::string> recovered = TablesOf(out);
    size_t missing = 0;
    for (const auto& [name, table] : layout.tables) {
        TableRows rows;
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyItsOwnRows(healthy, out, name, run.log, rows));
        missing += rows.Missing();
        if (c.whole.count(name)) {
            EXPECT_EQ(rows.recovered.size(), rows.original.size()) << name << "\n" << run.log;
        }
    }
    // Whatever did not come back into its table is a loss the run admits; the damage is said even
    // where every row came back.
    if (missing > 0) {
        EXPECT_GT(run.errorCount, 0) << run.log;
    }
    const bool said =
        run.log.find("contradict") != std::string::npos || run.log.find("declaration is lost") != std::string::npos;
    EXPECT_EQ(said, damaged) << run.log;
    if (!damaged) {
        EXPECT_EQ(run.errorCount, 0) << run.log;
    }

    if (*c.lostTable) {
        const TableLayout& lost = layout.tables.at(c.lostTable);
        std::string reason = c.lostReason;
        reason.replace(reason.find("<root>"), 6, std::to_string(lost.rootPage));
        ASSERT_TRUE(recovered.count("lost_and_found")) << run.log;
        std::set<int64_t> kept;
        for (const Row& row : QueryRows(out, "SELECT row_id FROM lost_and_found WHERE reason = '" + reason + "'"))
            kept.insert(row[0].integer);
        std::set<int64_t> expected;
        for (const auto& [rowid, pages] : lost.rowPages)
            expected.insert(rowid);
        EXPECT_EQ(kept, expected) << run.log;
        EXPECT_TRUE(run.LogHas("A table whose declaration is lost had its root at page " + std::to_string(lost.rootPage)
                               + ": " + std::to_string(expected.size()) + " rows kept in lost_and_found."))
            << run.log;
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, ReadCheck, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Files SQLite wrote whole, with what real files hold (indexes, overflow chains, a free list, a
// table without row ids, pointer maps): their pages never contradict SQLite's reading, and the
// audit's counts are the tables' own.
TEST(ReadCheckHealthy, WholeFilesRaiseNoDoubt)
{
    const std::vector<std::function<void(const fs::path&)>> writers = {
        [](const fs::path& file) { WriteHealthyDatabase(file); },
        [](const fs::path& file) { WriteSmallDatabase(file); },
        [](const fs::path& file) {
            RunSql(file, "PRAGMA page_size=512; PRAGMA auto_vacuum=FULL;" + kTablesSql
                             + "CREATE TABLE pairs(a TEXT, b INTEGER, PRIMARY KEY(a, b)) WITHOUT ROWID;"
                               "INSERT INTO pairs SELECT name, born FROM people;"
                               "CREATE INDEX people_born ON people(born);"
                               "DELETE FROM notes WHERE k % 3 = 0;");
        },
    };
    for (size_t i = 0; i < writers.size(); ++i) {
        TempFolder folder;
        const fs::path input = folder / "in.db";
        writers[i](input);
        // Every page in exactly one tree or free; each table's leaves hold its rows, its records
        // no more fields than it has columns.
        std::vector<salvage::AuditTree> trees{{1, true}};
        std::vector<std::string> names{"sqlite_master"};
        for (const Row& row :
             QueryRows(input, "SELECT name, rootpage, type = 'table' AND NOT sql LIKE '%WITHOUT ROWID%'"
                              " FROM sqlite_master WHERE rootpage > 0")) {
            names.push_back(row[0].bytes);
            trees.push_back({uint32_t(row[1].integer), row[2].integer != 0});
        }
        const auto pages = salvage::PageSource::openFile(input.string());
        ASSERT_TRUE(pages);
        const salvage::FileAudit audit = salvage::AuditTrees(*pages, trees);
        EXPECT_FALSE(audit.anyContradiction()) << "file " << i;
        EXPECT_TRUE(audit.lostRoots.empty()) << "file " << i;
        for (size_t t = 1; t < trees.size(); ++t) {
            const std::string count = "SELECT count(*) FROM \"" + names[t] + "\"";
            const bool index =
                !QueryRows(input, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = '" + names[t] + "'")
                     .empty();
            if (index)
                continue;
            EXPECT_EQ(audit.trees[t].leafCells, uint64_t(QueryRows(input, count)[0][0].integer)) << names[t];
            EXPECT_EQ(
                audit.trees[t].maxFieldCount,
                size_t(QueryRows(input, "SELECT count(*) FROM pragma_table_xinfo('" + names[t] + "')")[0][0].integer))
                << names[t];
        }
        PlannedRun run;
        run.Recover(input, folder / "out.db");
        EXPECT_EQ(run.errorCount, 0) << "file " << i << "\n" << run.log;
        EXPECT_EQ(run.log.find("contradict"), std::string::npos) << "file " << i << "\n" << run.log;
    }
}

}  // namespace
}  // namespace ostrell::corpus
