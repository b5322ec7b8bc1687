// Damaged files read page by page: every row on intact pages comes back exactly, damaged cells and
// pages are counted, no row is invented or changed, nothing crashes, and the input is only read.
// The healthy file and its named damages come from the corpus generator, which knows which pages
// hold which row.
#include "CorpusGenerator.h"
#include "SalvageDamageSupport.h"
#include "SalvageTestSupport.h"
#include "TestDatabases.h"

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/PageEvidence.h"
#include "engine/salvage/SchemaScan.h"
#include "engine/salvage/TableRows.h"

#include <algorithm>
#include <functional>
#include <random>
#include <set>

namespace fs = std::filesystem;
namespace corpus = ostrell::corpus;
using namespace ostrell::salvage;
using namespace ostrell::salvage::test;

namespace {

std::uint32_t be32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8
           | bytes[at + 3];
}

void putBe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = std::uint8_t(value >> (24 - 8 * i));
}

// An interior page one level below the mixed table's root.
std::uint32_t secondLevelInterior(const corpus::FileLayout& layout)
{
    const corpus::TableLayout& mixed = layout.tables.at("mixed");
    std::set<std::uint32_t> found;
    for (const auto& [rowid, pages] : mixed.rowPages)
        if (pages.size() > 2 && mixed.interiorPages.count(pages[1]))
            found.insert(pages[1]);
    EXPECT_FALSE(found.empty());
    return found.empty() ? 0 : *std::next(found.begin(), std::ptrdiff_t(found.size() / 2));
}

// Damages of our own, next to the generator's: child pointers and overflow chains that a walk must
// not follow blindly.
using Damage = std::function<corpus::DamageReport(const fs::path&, const corpus::FileLayout&)>;

corpus::DamageReport editPage(const fs::path& file, const corpus::FileLayout& layout, std::uint32_t pgno,
                              const std::function<void(std::vector<std::uint8_t>&, std::size_t)>& edit)
{
    auto bytes = corpus::ReadBytes(file);
    edit(bytes, std::size_t(pgno - 1) * layout.pageSize);
    corpus::WriteBytes(file, bytes);
    return corpus::DamageReport{{pgno}, false};
}

const std::pair<const char*, Damage> kOwnDamages[] = {
    {"child-cycle",  // a right-most child pointing back at the table's root
     [](const fs::path& f, const corpus::FileLayout& l) {
         return editPage(f, l, secondLevelInterior(l), [&](std::vector<std::uint8_t>& b, std::size_t page) {
             putBe32(b, page + 8, l.tables.at("mixed").rootPage);
         });
     }},
    {"child-beyond-file",  // a left child far past the end of the file
     [](const fs::path& f, const corpus::FileLayout& l) {
         return editPage(f, l, secondLevelInterior(l), [&](std::vector<std::uint8_t>& b, std::size_t page) {
             const std::size_t cell = page + (std::size_t(b[page + 12]) << 8 | b[page + 13]);
             putBe32(b, cell, l.pageCount + 100);
         });
     }},
    {"overflow-chain-too-long",  // the last page of a chain pointing on at another page
     [](const fs::path& f, const corpus::FileLayout& l) {
         const corpus::TableLayout& longs = l.tables.at("longs");
         const std::vector<std::uint32_t>& pages = std::next(longs.rowPages.begin(), 3)->second;
         const std::uint32_t last = pages.back();
         EXPECT_TRUE(longs.overflowPages.count(last));
         return editPage(f, l, last, [&](std::vector<std::uint8_t>& b, std::size_t page) {
             EXPECT_EQ(be32(b, page), 0u);
             putBe32(b, page, longs.rootPage);
         });
     }},
};

struct Case {
    std::string name;
    Damage apply;
    bool costsRows;  // the damage hits pages that hold rows of the tables read here
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::vector<Case> DamageCases()
{
    std::vector<Case> cases;
    for (const char* name :
         {"leaf-zeroed", "leaf-random", "leaf-cells-random", "interior-zeroed", "interior-cross-link", "root-random",
          "truncated-half", "overflow-zeroed", "overflow-loop"})
        cases.push_back(Case{name, corpus::FindDamageCase(name).apply, true});
    // Page 1 rewritten by SQLite, and the last page (free) cut: every row stays readable.
    for (const char* name : {"healthy", "schema-root-pointer", "truncated-mid-page"})
        cases.push_back(Case{name, corpus::FindDamageCase(name).apply, false});
    for (const auto& [name, apply] : kOwnDamages)
        cases.push_back(Case{name, apply, true});
    return cases;
}

class SalvageDamage : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite()
    {
        sDir = new ostrell::test::TempDir;
        corpus::WriteHealthyDatabase(sDir->file("healthy.db"));
        sLayout = new corpus::FileLayout(corpus::ReadLayout(sDir->file("healthy.db")));
    }
    static void TearDownTestSuite()
    {
        delete sLayout;
        delete sDir;
    }
    static ostrell::test::TempDir* sDir;
    static corpus::FileLayout* sLayout;
};
ostrell::test::TempDir* SalvageDamage::sDir = nullptr;
corpus::FileLayout* SalvageDamage::sLayout = nullptr;

TEST_P(SalvageDamage, IntactRowsComeBackAndNothingIsInvented)
{
    const Case& damage = GetParam();
    const fs::path healthy = sDir->file("healthy.db");
    const fs::path file = sDir->file("damaged-" + damage.name + ".db");
    fs::copy_file(healthy, file, fs::copy_options::overwrite_existing);
    const corpus::DamageReport report = damage.apply(file, *sLayout);
    const auto before = snapshot(file);

    auto source = PageSource::openFile(file.string());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->pageSize(), sLayout->pageSize);
    const std::uint64_t lostEverywhere =
        expectIntactRowsBack(*source, healthy, *sLayout, report, {std::begin(kTables), std::end(kTables)});
    if (damage.costsRows) {
        EXPECT_GT(lostEverywhere, 0u) << "the damage should have cost rows";
    } else {
        EXPECT_EQ(lostEverywhere, 0u);
    }
    source.reset();
    EXPECT_EQ(snapshot(file), before);
}

INSTANTIATE_TEST_SUITE_P(Corpus, SalvageDamage, ::testing::ValuesIn(DamageCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });
// The highest row id read from the last leaf alone: what the whole walk gives wherever the
// right-most path is intact (damage elsewhere in the tree included), Empty for a table without
// rows, and Damaged, never a wrong number, when the path or its leaf is damaged.
TEST(HighestRowidTest, FromTheLastLeafOrDamaged)
{
    enum Damage { None, LastLeafZeroed, RightPointerLoops, OtherInteriorZeroed };
    struct Case {
        const char* name;
        int rows;
        Damage damage;
        HighestRowid::Outcome outcome;
    };
    const Case cases[] = {
        {"three levels", 20000, None, HighestRowid::Found},
        {"single leaf", 5, None, HighestRowid::Found},
        {"empty", 0, None, HighestRowid::Empty},
        {"last leaf zeroed", 20000, LastLeafZeroed, HighestRowid::Damaged},
        {"right-most pointer back to the root", 20000, RightPointerLoops, HighestRowid::Damaged},
        {"an interior page off the path zeroed", 20000, OtherInteriorZeroed, HighestRowid::Found},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ostrell::test::TempDir dir;
        const fs::path file = dir.file("t.db");
        // Row ids 3, 6, 9, ...: the highest is no row count. A table after t keeps t's pages from
        // being the file's last.
        ostrell::test::runSql(file, "PRAGMA page_size = 1024; CREATE TABLE t(v TEXT);"
                                    "WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i < "
                                        + std::to_string(c.rows)
                                        + ") INSERT INTO t(rowid, v) SELECT i * 3, printf('%020d', i) FROM k"
                                          " WHERE i > 0;"
                                          "CREATE TABLE after(x); INSERT INTO after VALUES (1);");
        const corpus::FileLayout layout = corpus::ReadLayout(file);
        const corpus::TableLayout& t = layout.tables.at("t");
        std::vector<std::uint8_t> bytes = corpus::ReadBytes(file);
        const auto page = [&](std::uint32_t pgno) { return std::size_t(pgno - 1) * layout.pageSize; };
        if (c.damage != None) {
            const std::vector<std::uint32_t>& path = t.rowPages.rbegin()->second;  // root ... last leaf
            ASSERT_GE(path.size(), 3u) << "the table needs interior pages below its root";
            const std::uint32_t leaf = path.back(), aboveLeaf = path[path.size() - 2];
            if (c.damage == LastLeafZeroed)
                std::fill_n(bytes.begin() + std::ptrdiff_t(page(leaf)), layout.pageSize, 0);
            if (c.damage == RightPointerLoops)
                putBe32(bytes, page(aboveLeaf) + 8, t.rootPage);
            if (c.damage == OtherInteriorZeroed) {
                const std::set<std::uint32_t> onPath(path.begin(), path.end());
                const auto other = std::find_if(t.interiorPages.begin(), t.interiorPages.end(),
                                                [&](std::uint32_t p) { return !onPath.count(p); });
                ASSERT_NE(other, t.interiorPages.end());
                std::fill_n(bytes.begin() + std::ptrdiff_t(page(*other)), layout.pageSize, 0);
            }
        }
        auto source = PageSource::fromBytes(bytes.data(), bytes.size());
        ASSERT_NE(source, nullptr);
        TableRows rows(*source);
        const HighestRowid last = rows.highestRowid(t.rootPage);
        EXPECT_EQ(last.outcome, c.outcome);
        if (c.outcome == HighestRowid::Found) {
            EXPECT_EQ(last.rowid, 3 * std::int64_t(c.rows));
            WalkStats stats;
            std::int64_t walked = 0;
            rows.walk(
                t.rootPage, true,
                [&](std::int64_t rowid, const std::vector<Field>&) { walked = std::max(walked, rowid); }, stats);
            EXPECT_EQ(last.rowid, walked);
        }
    }
}

}  // namespace