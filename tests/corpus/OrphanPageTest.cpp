// Pages no tree reaches any more (an interior page damaged), recovered and compared with the healthy
// file: every row of an intact leaf is back in its own table with its row id, or in lost_and_found
// only where the file gives no evidence; no row lands in a table it did not come from; partly
// readable records are kept in lost_and_found, never in their table.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CorpusGenerator.h"
#include "CorpusRun.h"

namespace ostrell::corpus {
namespace {

constexpr const char* kTables =
    "CREATE TABLE a(id INTEGER PRIMARY KEY, v TEXT, n REAL);"
    "CREATE TABLE b(x, y);"
    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 6000)"
    " INSERT INTO a SELECT i, printf('row %05d', i), i / 7.0 FROM k;"
    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 500)"
    " INSERT INTO b(rowid, x, y) SELECT i * 3, hex(randomblob(20)), i FROM k;";

void FillPage(const fs::path& file, uint32_t page, uint32_t pageSize, bool random) {
    std::vector<uint8_t> bytes = ReadBytes(file);
    std::mt19937 fill(page);
    for (uint32_t i = 0; i < pageSize; ++i)
        bytes[size_t(page - 1) * pageSize + i] = random ? uint8_t(fill()) : 0;
    WriteBytes(file, bytes);
}

// Rows of a table of any file (the output's lost_and_found included) as text, for lookups.
std::vector<std::vector<std::string>> Query(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<std::vector<std::string>> rows;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return rows;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
                rows.back().push_back(text ? text : "NULL");
            }
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

// Every row whose leaf is intact is back in its own table, exactly; no table holds a row the
// original table did not hold. Returns how many rows on intact leaves went to lost_and_found.
size_t ExpectRowsInTheirTables(const fs::path& healthy, const FileLayout& layout, const std::set<uint32_t>& damaged,
                               const fs::path& output) {
    size_t missing = 0;
    for (const std::string table : {"a", "b"}) {
        const auto original = ReadRowsByRowid(healthy, table);
        const auto recovered = ReadRowsByRowid(output, table);
        for (const auto& [rowid, row] : original) {
            const uint32_t leaf = layout.tables.at(table).rowPages.at(rowid).back();
            const auto found = recovered.find(rowid);
            if (!damaged.count(leaf) && found == recovered.end()) ++missing;
            if (found != recovered.end()) EXPECT_EQ(Describe(found->second), Describe(row)) << table << " " << rowid;
        }
        for (const auto& [rowid, row] : recovered)
            EXPECT_TRUE(original.count(rowid)) << table << ": row id " << rowid << " never held " << Describe(row);
    }
    return missing;
}

struct InteriorCase {
    const char* name;
    bool autoVacuum;
    bool random;
};

class OrphanInterior : public ::testing::TestWithParam<InteriorCase> {};

// An inner interior page of the large table zeroed or overwritten with random bytes: the leaves
// below it are orphans; the pointer map (auto-vacuum) or the records' shape and row id gap
// (normal file) put every row of them back into their table.
TEST_P(OrphanInterior, RowsOfOrphanLeavesGoBackToTheirTable) {
    const InteriorCase& c = GetParam();
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, std::string("PRAGMA page_size=1024;") + (c.autoVacuum ? "PRAGMA auto_vacuum=FULL;" : "") + kTables);
    const FileLayout layout = ReadLayout(healthy);
    const TableLayout& a = layout.tables.at("a");
    std::vector<uint32_t> inner;
    for (uint32_t page : a.interiorPages)
        if (page != a.rootPage) inner.push_back(page);
    ASSERT_GE(inner.size(), 2u) << "the table needs a level of interior pages below its root";
    const uint32_t damagedPage = inner[inner.size() / 2];
    const fs::path input = folder / "in.db";
    fs::copy_file(healthy, input);
    FillPage(input, damagedPage, layout.pageSize, c.random);
    const auto before = ReadBytes(input);

    WizardRun run;
    run.Recover(input, folder / "out.db");
    EXPECT_FALSE(run.window.DBIsUnrecoverable);
    EXPECT_EQ(ExpectRowsInTheirTables(healthy, layout, {damagedPage}, folder / "out.db"), 0u) << run.controls.log;
    EXPECT_NE(run.controls.log.find("placed from orphan pages"), std::string::npos) << run.controls.log;
    EXPECT_TRUE(Query(folder / "out.db", "SELECT * FROM lost_and_found").empty());
    EXPECT_EQ(ReadBytes(input), before);
}

INSTANTIATE_TEST_SUITE_P(Orphans, OrphanInterior,
                         ::testing::Values(InteriorCase{"Zeroed", false, false}, InteriorCase{"Randomised", false, true},
                                           InteriorCase{"ZeroedAutoVacuum", true, false},
                                           InteriorCase{"RandomisedAutoVacuum", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two tables of the same shape, the gap of each wide enough for the other's rows: a leaf of either cannot be told apart, so
// its rows go to lost_and_found, with page, row id and values, and into neither table.
TEST(Orphans, AmbiguousShapeGoesToLostAndFound) {
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, "PRAGMA page_size=1024; CREATE TABLE p(t TEXT); CREATE TABLE q(t TEXT);"
                    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 40000)"
                    " INSERT INTO p(rowid, t) SELECT i * 2, printf('p%05d', i) FROM k;"
                    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 200)"
                    " INSERT INTO q(rowid, t) SELECT i + 1000000, printf('q%05d', i) FROM k;");
    const FileLayout layout = ReadLayout(healthy);
    const TableLayout& p = layout.tables.at("p");
    std::vector<uint32_t> inner;
    for (uint32_t page : p.interiorPages)
        if (page != p.rootPage) inner.push_back(page);
    ASSERT_GE(inner.size(), 2u);
    const fs::path input = folder / "in.db";
    fs::copy_file(healthy, input);
    FillPage(input, inner[0], layout.pageSize, false);

    WizardRun run;
    run.Recover(input, folder / "out.db");
    const auto original = ReadRowsByRowid(healthy, "p");
    const auto recovered = ReadRowsByRowid(folder / "out.db", "p");
    for (const auto& [rowid, row] : recovered) EXPECT_EQ(Describe(row), Describe(original.at(rowid)));
    for (const auto& [rowid, row] : ReadRowsByRowid(folder / "out.db", "q"))
        EXPECT_GT(rowid, 1000000) << "a row of p in q: " << Describe(row);
    std::map<int64_t, std::vector<std::string>> kept;
    for (auto& row : Query(folder / "out.db", "SELECT row_id, source_page, field_count, reason, c0 FROM lost_and_found"))
        kept[std::stoll(row[0])] = {row.begin() + 1, row.end()};
    size_t back = 0;
    for (const auto& [rowid, row] : original) {
        if (recovered.count(rowid)) {
            ++back;
            continue;
        }
        const uint32_t leaf = p.rowPages.at(rowid).back();
        ASSERT_TRUE(kept.count(rowid)) << "row id " << rowid << " neither in p nor in lost_and_found";
        EXPECT_EQ(kept[rowid], (std::vector<std::string>{std::to_string(leaf), "1", "orphan page", row[0].bytes}));
    }
    EXPECT_LT(back, original.size());
}

// A record whose last field is damaged: its leading fields are kept in lost_and_found, under the
// next free name when a table already is called lost_and_found, and the row is not in its table
// with shifted values.
TEST(Orphans, PartlyReadableRecordKeptUnderAFreeName) {
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, std::string("PRAGMA page_size=1024;") + kTables + "CREATE TABLE lost_and_found(z);"
                    "INSERT INTO lost_and_found VALUES ('mine');");
    const FileLayout layout = ReadLayout(healthy);
    const auto& rows = layout.tables.at("a").rowPages;
    const int64_t victim = 3000;
    const uint32_t leaf = rows.at(victim).back();
    // The record of `victim` on its leaf: header [size, NULL, text, real]; the real's serial type
    // becomes the reserved 10, so two fields decode and the third does not.
    std::vector<uint8_t> bytes = ReadBytes(healthy);
    const std::string text = "row 03000";
    const size_t base = size_t(leaf - 1) * layout.pageSize;
    size_t at = 0;
    for (size_t i = base; i + text.size() < base + layout.pageSize; ++i)
        if (std::equal(text.begin(), text.end(), bytes.begin() + std::ptrdiff_t(i))) at = i;
    ASSERT_NE(at, 0u);
    // Header: size byte, 0 (NULL), 13+2*9=31 (text of 9), 7 (real); the body follows the header.
    ASSERT_EQ(bytes[at - 4], 4);
    ASSERT_EQ(bytes[at - 1], 7);
    bytes[at - 1] = 10;
    const fs::path input = folder / "in.db";
    WriteBytes(input, bytes);

    WizardRun run;
    run.Recover(input, folder / "out.db");
    const fs::path out = folder / "out.db";
    EXPECT_EQ(Query(out, "SELECT * FROM lost_and_found"), (std::vector<std::vector<std::string>>{{"mine"}}));
    const auto kept = Query(out, "SELECT source_page, row_id, field_count, reason, c0, c1 FROM lost_and_found_1");
    EXPECT_EQ(kept, (std::vector<std::vector<std::string>>{
                        {std::to_string(leaf), std::to_string(victim), "2", "partly readable", "NULL", text}}))
        << run.controls.log;
    const auto inTable = Query(out, "SELECT v FROM a WHERE id = " + std::to_string(victim));
    EXPECT_TRUE(inTable.empty() || inTable[0][0] == text);
}

// A freelist trunk that lists a live leaf: the leaf stays its table's, its rows are not lost.
TEST(Orphans, FreelistTrunkListingALiveLeaf) {
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, std::string("PRAGMA page_size=1024;") + kTables
                        + "CREATE TABLE gone(x); INSERT INTO gone SELECT hex(randomblob(300)) FROM a LIMIT 40;"
                          "DROP TABLE gone;");
    const FileLayout layout = ReadLayout(healthy);
    ASSERT_NE(layout.firstFreelistTrunk, 0u);
    const TableLayout& a = layout.tables.at("a");
    const uint32_t live = layout.tables.at("b").rowPages.begin()->second.back();
    std::vector<uint8_t> bytes = ReadBytes(healthy);
    const size_t trunk = size_t(layout.firstFreelistTrunk - 1) * layout.pageSize;
    bytes[trunk + 8] = uint8_t(live >> 24), bytes[trunk + 9] = uint8_t(live >> 16);
    bytes[trunk + 10] = uint8_t(live >> 8), bytes[trunk + 11] = uint8_t(live);
    // An interior page of a damaged too, so that the orphan search runs.
    std::vector<uint32_t> inner;
    for (uint32_t page : a.interiorPages)
        if (page != a.rootPage) inner.push_back(page);
    ASSERT_FALSE(inner.empty());
    const size_t interior = size_t(inner[0] - 1) * layout.pageSize;
    std::fill_n(bytes.begin() + std::ptrdiff_t(interior), layout.pageSize, 0);
    const fs::path input = folder / "in.db";
    WriteBytes(input, bytes);

    WizardRun run;
    run.Recover(input, folder / "out.db");
    EXPECT_EQ(ExpectRowsInTheirTables(healthy, layout, {inner[0]}, folder / "out.db"), 0u) << run.controls.log;
}

}  // namespace
}  // namespace ostrell::corpus
