// What a run says it lost, against what it really lost: a file damaged by recipe is recovered and
// compared with the healthy file row by row; the table's outcome, the error count, the final
// message and the account must all tell the same story. A table whose every row came back is whole
// whatever path brought the rows; a leaf whose cells cannot be read counts the rows it held.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CorpusGenerator.h"
#include "CorpusRun.h"

namespace ostrell::corpus {
namespace {

constexpr const char* kTables = "PRAGMA page_size=1024;"
                                "CREATE TABLE a(id INTEGER PRIMARY KEY, v TEXT, n REAL);"
                                "CREATE TABLE b(x, y);"
                                "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 6000)"
                                " INSERT INTO a SELECT i, printf('row %05d', i), i / 7.0 FROM k;"
                                "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 500)"
                                " INSERT INTO b(rowid, x, y) SELECT i * 3, hex(randomblob(20)), i FROM k;";

void SetBytes(const fs::path& file, std::size_t offset, const std::vector<uint8_t>& values)
{
    std::vector<uint8_t> bytes = ReadBytes(file);
    std::copy(values.begin(), values.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    WriteBytes(file, bytes);
}

void ZeroPage(const fs::path& file, uint32_t page, uint32_t pageSize)
{
    SetBytes(file, std::size_t(page - 1) * pageSize, std::vector<uint8_t>(pageSize, 0));
}

// A leaf of table a in the middle of the file, and the number of rows it holds.
uint32_t MiddleLeaf(const FileLayout& layout, int64_t& rows)
{
    const TableLayout& a = layout.tables.at("a");
    const uint32_t leaf = a.rowPages.at(3000).back();
    rows = 0;
    for (const auto& entry : a.rowPages)
        rows += entry.second.back() == leaf ? 1 : 0;
    return leaf;
}

struct CountCase {
    const char* name;
    // Damages `file`; returns the leaves of table a whose rows are gone and sets `lost` to the rows
    // the run must count as lost in a (-1: at least one, not known exactly).
    std::function<std::set<uint32_t>(const fs::path& file, const FileLayout& layout, int64_t& lost)> damage;
    bool whole;      // table a comes back whole
    bool estimated;  // some of a's lost rows are counted from a page's cell count
};

const CountCase kCases[] = {
    {"Healthy",
     [](const fs::path&, const FileLayout&, int64_t& lost) {
         lost = 0;
         return std::set<uint32_t>{};
     },
     true, false},
    // Every leaf intact, the root gone: the rows come back from the pages no tree reaches.
    {"RootZeroed",
     [](const fs::path& file, const FileLayout& layout, int64_t& lost) {
         ZeroPage(file, layout.tables.at("a").rootPage, layout.pageSize);
         lost = 0;
         return std::set<uint32_t>{};
     },
     true, false},
    // An interior page below the root: a leaf lies deeper, so it held no row of its own.
    {"InnerInteriorZeroed",
     [](const fs::path& file, const FileLayout& layout, int64_t& lost) {
         const TableLayout& a = layout.tables.at("a");
         std::vector<uint32_t> inner;
         for (uint32_t page : a.interiorPages)
             if (page != a.rootPage)
                 inner.push_back(page);
         ZeroPage(file, inner.at(inner.size() / 2), layout.pageSize);
         lost = 0;
         return std::set<uint32_t>{};
     },
     true, false},
    // A leaf zeroed: how many rows it held is not known, but not none.
    {"LeafZeroed",
     [](const fs::path& file, const FileLayout& layout, int64_t& lost) {
         int64_t rows = 0;
         const uint32_t leaf = MiddleLeaf(layout, rows);
         ZeroPage(file, leaf, layout.pageSize);
         lost = -1;
         return std::set<uint32_t>{leaf};
     },
     false, false},
    // A leaf whose cell count runs its pointer array past the page: its cells are read by the
    // pointers that still lead into its content, which end where the free space holds zeros.
    {"LeafCellCountTooHigh",
     [](const fs::path& file, const FileLayout& layout, int64_t& lost) {
         const uint32_t leaf = MiddleLeaf(layout, lost);
         SetBytes(file, std::size_t(leaf - 1) * layout.pageSize + 3, {0xff, 0xff});
         lost = 0;
         return std::set<uint32_t>{};
     },
     true, false},
    // The same with its first cell pointer zeroed: no pointer holds, and the rows it held are
    // counted from its cell count, capped by what the page can hold.
    {"LeafCellCountTooHighAndPointersGone",
     [](const fs::path& file, const FileLayout& layout, int64_t& lost) {
         const uint32_t leaf = MiddleLeaf(layout, lost);
         SetBytes(file, std::size_t(leaf - 1) * layout.pageSize + 3, {0xff, 0xff});
         SetBytes(file, std::size_t(leaf - 1) * layout.pageSize + 8, {0, 0});
         lost = -1;
         return std::set<uint32_t>{leaf};
     },
     false, true},
};

class HonestCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(HonestCount, OutcomeCountAndMessageAgreeWithTheRowsThatCameBack)
{
    const CountCase& c = GetParam();
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, kTables);
    const FileLayout layout = ReadLayout(healthy);
    ASSERT_GE(layout.tables.at("a").interiorPages.size(), 3u) << "table a needs interior pages below its root";
    const fs::path input = folder / "in.db";
    fs::copy_file(healthy, input);
    int64_t lost = 0;
    const std::set<uint32_t> damaged = c.damage(input, layout, lost);
    const fs::path output = folder / "out.db";

    PlannedRun run;
    run.Recover(input, output);
    ASSERT_FALSE(run.account.unrecoverable) << run.log;

    // The oracle: every row of an intact leaf back in a, exactly; no row a never held; b whole.
    const TableLayout& a = layout.tables.at("a");
    const auto original = ReadRowsByRowid(healthy, "a");
    const auto recovered = ReadRowsByRowid(output, "a");
    int64_t missing = 0;
    for (const auto& [rowid, row] : original) {
        const auto found = recovered.find(rowid);
        if (found == recovered.end()) {
            ++missing;
            EXPECT_TRUE(damaged.count(a.rowPages.at(rowid).back())) << "row id " << rowid << " of an intact leaf";
        } else {
            EXPECT_EQ(Describe(found->second), Describe(row)) << rowid;
        }
    }
    for (const auto& [rowid, row] : recovered) {
        EXPECT_TRUE(original.count(rowid)) << "row id " << rowid << " never held " << Describe(row);
    }
    EXPECT_EQ(ReadRowsByRowid(output, "b"), ReadRowsByRowid(healthy, "b"));
    EXPECT_EQ(missing == 0, c.whole) << run.log;

    const recovery::TableAccount* accountOfA = nullptr;
    for (const recovery::TableAccount& table : run.account.tables)
        if (table.name == "a")
            accountOfA = &table;
    ASSERT_NE(accountOfA, nullptr);
    EXPECT_EQ(!accountOfA->lostSomething(), c.whole) << run.log;
    EXPECT_EQ(accountOfA->unreadableEstimated > 0, c.estimated) << run.log;
    if (lost >= 0) {
        EXPECT_EQ(accountOfA->lostRows(), lost) << run.log;
    } else {
        EXPECT_GE(accountOfA->lostRows(), 1) << run.log;
    }
    // Every word at the end gives the same count: the indicator, the final message, the account.
    EXPECT_EQ(run.errorCount, run.account.errors);
    EXPECT_EQ(run.account.errors, accountOfA->lostRows()) << run.log;
    const std::string summary = run.messages.back();
    if (c.whole) {
        EXPECT_EQ(summary.rfind("Database recovering completed in ", 0), 0u) << summary;
        EXPECT_EQ(run.errLabel, "");
    } else {
        EXPECT_EQ(summary, "Database recovering completed with " + std::to_string(run.account.errors) + " errors.");
        EXPECT_EQ(run.errLabel, "Errors: " + std::to_string(run.account.errors));
    }
    const std::string outcomeLine = c.whole ? "whole" : "rows lost";
    bool summaryHasA = false;
    for (const std::string& line : run.LogLines())
        if (line.rfind("a  ", 0) == 0)
            summaryHasA = line.size() >= outcomeLine.size()
                          && line.compare(line.size() - outcomeLine.size(), outcomeLine.size(), outcomeLine) == 0;
    EXPECT_TRUE(summaryHasA) << run.log;
    if (c.estimated) {
        EXPECT_NE(run.log.find("estimated from the cell counts"), std::string::npos) << run.log;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, HonestCount, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program that writes the input while the run reads it: here, once the first table starts.
class WritingProgram final : public recovery::RecoveryObserver {
public:
    explicit WritingProgram(fs::path input) : mInput(std::move(input)) {}
    std::string text;

    void log(const std::string& line) override
    {
        text += line;
        if (!mWritten && line.rfind("Recovering table: ", 0) == 0) {
            std::ofstream(mInput, std::ios::binary | std::ios::app) << std::string(1024, '\0');
            mWritten = true;
        }
    }
    void progress(const std::string&, std::int64_t, std::int64_t) override {}
    void error(const std::string&, const std::string&) override {}

private:
    fs::path mInput;
    bool mWritten = false;
};

// An input changed in place during the run is said as such and counted: not taken for damage, and
// never a run without errors.
TEST(HonestCountOfAChangedInput, IsSaidAndCountedNotTakenForDamage)
{
    TempFolder folder;
    const fs::path input = folder / "in.db";
    RunSql(input, kTables);
    recovery::RecoveryPlanner planner;
    ASSERT_TRUE(planner.openInput(input.string(), "").ok());
    ASSERT_TRUE(planner.createOutput((folder / "out.db").string()).ok());
    recovery::TableList list;
    ASSERT_TRUE(planner.listTables(list).ok());
    std::vector<recovery::TablePlan> tables;
    for (const recovery::TableEntry& table : list.tables)
        tables.push_back({table.name, table.bound.value_or(recovery::kDefaultBound), table.create});
    WritingProgram writer(input);
    recovery::RecoveryRun run(planner.plan(std::move(tables)), writer);
    const recovery::RunAccount account = run.run();

    EXPECT_TRUE(account.inputChanged);
    EXPECT_EQ(account.errors, 1) << writer.text;
    for (const recovery::TableAccount& table : account.tables) {
        EXPECT_FALSE(table.lostSomething()) << table.name;
    }
    EXPECT_NE(writer.text.find("The input file was changed by another program during the recovery"), std::string::npos)
        << writer.text;

    // Untouched, the same file gives no such word.
    planner.reset();
    const fs::path again = folder / "again.db";
    RunSql(again, kTables);
    PlannedRun quiet;
    quiet.Recover(again, folder / "out2.db");
    EXPECT_FALSE(quiet.account.inputChanged);
    EXPECT_EQ(quiet.account.errors, 0) << quiet.log;
}

}  // namespace
}  // namespace ostrell::corpus
