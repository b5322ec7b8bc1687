// Where the account says the lost rows were, against the rows that really did not come back: a
// file holding rows its own declaration forbids (the new database refuses them), damaged by
// recipe, is recovered; every row that is missing from the output must lie in a range the account
// gives, every range must hold only missing rows, and the rows that came back are the input's.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CorpusGenerator.h"
#include "CorpusRun.h"
#include "engine/recovery/PlainAccount.h"

namespace ostrell::corpus {
namespace {

constexpr uint32_t kPageSize = 1024;
// Rows the new database refuses: their pad is NULL where the declaration says NOT NULL.
const std::set<int64_t> kForbidden = {100, 101, 102, 2500};
constexpr int64_t kLargeRow = 1500;  // the one row with overflow pages

void MakeInput(const fs::path& file)
{
    std::string forbidden;
    for (int64_t rowid : kForbidden)
        forbidden += (forbidden.empty() ? "" : ",") + std::to_string(rowid);
    // NULLs in a column the declaration then makes NOT NULL, as damage to the schema would.
    RunSql(file, "PRAGMA page_size=1024; CREATE TABLE t(id INTEGER PRIMARY KEY, v INTEGER, pad TEXT);"
                 "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 3000)"
                 " INSERT INTO t SELECT i, i, CASE WHEN i IN ("
                     + forbidden + ") THEN NULL WHEN i = " + std::to_string(kLargeRow)
                     + " THEN hex(randomblob(3000)) ELSE printf('row %05d', i) END FROM k;"
                       "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql="
                       "'CREATE TABLE t(id INTEGER PRIMARY KEY, v INTEGER, pad TEXT NOT NULL)' WHERE name='t';");
}

std::set<int64_t> Rowids(const std::map<int64_t, Row>& rows)
{
    std::set<int64_t> ids;
    for (const auto& entry : rows)
        ids.insert(entry.first);
    return ids;
}

void ZeroPage(const fs::path& file, uint32_t page)
{
    std::vector<uint8_t> bytes = ReadBytes(file);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page - 1) * kPageSize, kPageSize, uint8_t{0});
    WriteBytes(file, bytes);
}

struct LostCase {
    const char* name;
    // Damages `file`; returns the row ids the damage itself takes (the refused ones come on top).
    std::function<std::set<int64_t>(const fs::path& file, const FileLayout& layout)> damage;
};

// The rows of a leaf (and the leaf) in the middle of t, away from the refused rows.
std::set<int64_t> LeafRows(const FileLayout& layout, uint32_t& leaf)
{
    const TableLayout& t = layout.tables.at("t");
    leaf = t.rowPages.at(2000).back();
    std::set<int64_t> rows;
    for (const auto& [rowid, pages] : t.rowPages)
        if (pages.back() == leaf)
            rows.insert(rowid);
    return rows;
}

const LostCase kCases[] = {
    {"RefusedOnly", [](const fs::path&, const FileLayout&) { return std::set<int64_t>{}; }},
    // The page pass runs after the copy: the refused rows are neither asked again nor counted twice.
    {"RefusedAndALeafLost",
     [](const fs::path& file, const FileLayout& layout) {
         uint32_t leaf = 0;
         std::set<int64_t> rows = LeafRows(layout, leaf);
         ZeroPage(file, leaf);
         return rows;
     }},
    // SQLite cannot read one row's record, yet finds the next row by its key: that row id is known.
    {"RefusedAndARecordUnreadable",
     [](const fs::path& file, const FileLayout& layout) {
         const TableLayout& t = layout.tables.at("t");
         ZeroPage(file, *t.overflowPages.begin());
         return std::set<int64_t>{kLargeRow};
     }},
};

class LostRowids : public ::testing::TestWithParam<LostCase> {};

TEST_P(LostRowids, TheAccountGivesTheRowIdsOfEveryRowLost)
{
    TempFolder dir;
    const fs::path input = dir.file("in.db");
    MakeInput(input);
    const std::map<int64_t, Row> original = ReadRowsByRowid(input, "t");
    ASSERT_EQ(original.size(), 3000u);
    const FileLayout layout = ReadLayout(input);
    std::set<int64_t> damaged = GetParam().damage(input, layout);

    PlannedRun run;
    run.Recover(input, dir.file("out.db"));
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    const std::map<int64_t, Row> back = ReadRowsByRowid(dir.file("out.db"), "t");

    // The oracle: what came back is the input's, row for row; what did not is what the recipe took.
    for (const auto& [rowid, row] : back) {
        ASSERT_TRUE(original.count(rowid)) << rowid;
        EXPECT_EQ(Describe(row), Describe(original.at(rowid))) << rowid;
    }
    std::set<int64_t> missing;
    for (int64_t rowid : Rowids(original))
        if (!back.count(rowid))
            missing.insert(rowid);
    std::set<int64_t> expected = damaged;
    expected.insert(kForbidden.begin(), kForbidden.end());
    EXPECT_EQ(missing, expected) << run.log;

    ASSERT_EQ(run.account.tables.size(), 1u);
    const recovery::TableAccount& t = run.account.tables[0];
    EXPECT_EQ(t.refused, static_cast<int64_t>(kForbidden.size())) << run.log;
    // A page whose rows cannot be counted counts once; every other row lost counts itself.
    EXPECT_EQ(t.lostRows() - t.pagesOfUnknownRows + (t.pagesOfUnknownRows ? static_cast<int64_t>(damaged.size()) : 0),
              static_cast<int64_t>(missing.size()))
        << run.log;
    EXPECT_EQ(run.account.errors, t.lostRows());
    // Every range holds only rows that are missing, of the right kind; together they hold them all.
    const auto covered = [&](const std::vector<recovery::RowidRange>& ranges, const std::set<int64_t>& rows) {
        std::set<int64_t> inside;
        for (const recovery::RowidRange& range : ranges) {
            for (int64_t rowid : Rowids(original))
                if (rowid >= range.first && rowid <= range.last)
                    inside.insert(rowid);
        }
        EXPECT_EQ(inside, rows);
    };
    covered(t.refusedRowids, kForbidden);
    EXPECT_FALSE(t.moreRefusedRowids);
    covered(t.lostRowids, damaged);
    EXPECT_FALSE(t.moreLostRowids);

    // The account says so in words.
    const std::string account = recovery::PlainAccount(run.account);
    EXPECT_NE(account.find("4 rows were refused by the new database, with row ids 100 to 102 and row id 2500"),
              std::string::npos)
        << account;
    for (const recovery::RowidRange& range : t.lostRowids)
        EXPECT_NE(account.find(recovery::RowidRangeText(range)), std::string::npos) << account;
}

INSTANTIATE_TEST_SUITE_P(Recipes, LostRowids, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LostCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrell::corpus
