// Damaged files read page by page: every row on intact pages comes back exactly, damaged cells and
// pages are counted, no row is invented or changed, nothing crashes, and the input is only read.
// The healthy file and its named damages come from the corpus generator, which knows which pages
// hold which row.
#include "CorpusGenerator.h"
#include "SalvageTestSupport.h"
#include "TestDatabases.h"

#include <functional>
#include <set>

namespace fs = std::filesystem;
namespace corpus = ostrell::corpus;
using namespace ostrell::salvage;
using namespace ostrell::salvage::test;

namespace {

struct TableShape {
    const char* name;
    int rowidColumn;   // the INTEGER PRIMARY KEY column, -1 when none
    int realColumn;    // a REAL-affinity column, -1 when none
};

const TableShape Tables[] = {
    {"mixed", 0, 2},
    {"plain", -1, -1},
    {"longs", 0, -1},
    {"counter", 0, -1},
};

Row fromCorpus(std::int64_t rowid, const corpus::Row& source)
{
    Row row;
    row.rowid = rowid;
    for (const corpus::FieldValue& value : source) {
        Field f;
        switch (value.type) {
        case SQLITE_INTEGER: f.kind = ostrell::KindInteger; f.integer = value.integer; break;
        case SQLITE_FLOAT: f.kind = ostrell::KindReal; f.real = value.real; break;
        case SQLITE_TEXT: f.kind = ostrell::KindText; f.bytes = value.bytes; break;
        case SQLITE_BLOB: f.kind = ostrell::KindBlob; f.bytes = value.bytes; break;
        default: break;
        }
        row.fields.push_back(std::move(f));
    }
    return row;
}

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

const std::pair<const char*, Damage> OwnDamages[] = {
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
    for (const char* name : {"leaf-zeroed", "leaf-random", "leaf-cells-random", "interior-zeroed",
                             "interior-cross-link", "root-random", "truncated-half", "overflow-zeroed", "overflow-loop"})
        cases.push_back(Case{name, corpus::FindDamageCase(name).apply, true});
    // Page 1 rewritten by SQLite, and the last page (free) cut: every row stays readable.
    for (const char* name : {"healthy", "schema-root-pointer", "truncated-mid-page"})
        cases.push_back(Case{name, corpus::FindDamageCase(name).apply, false});
    for (const auto& [name, apply] : OwnDamages)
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
    TableRows reader(*source);
    std::uint64_t lostEverywhere = 0;
    for (const TableShape& shape : Tables) {
        SCOPED_TRACE(shape.name);
        const corpus::TableLayout& layout = sLayout->tables.at(shape.name);
        WalkStats stats;
        std::vector<Row> rows = walkedRows(reader, source->textEncoding(), layout.rootPage, true, stats, shape.rowidColumn);
        const auto original = corpus::ReadRowsByRowid(healthy, shape.name);

        std::set<std::int64_t> seen;
        for (Row& row : rows) {
            if (shape.realColumn >= 0)
                applyRealAffinity(row.fields.at(std::size_t(shape.realColumn)));
            EXPECT_TRUE(seen.insert(row.rowid).second) << "row id read twice: " << row.rowid;
            const auto it = original.find(row.rowid);
            if (it == original.end()) {
                ADD_FAILURE() << "invented row " << describe(row);
                continue;
            }
            const Row expected = fromCorpus(it->first, it->second);
            EXPECT_TRUE(sameRow(expected, row)) << "expected " << describe(expected) << ", read " << describe(row);
        }
        std::uint64_t lost = 0;
        for (const auto& [rowid, pages] : layout.rowPages) {
            bool intact = true;
            for (std::uint32_t page : pages)
                intact = intact && !report.pages.count(page) && page <= source->pageCount();
            if (!seen.count(rowid)) {
                ++lost;
                EXPECT_FALSE(intact) << "row " << rowid << " lies on intact pages only but did not come back";
            }
        }
        lostEverywhere += lost;
        // An honest account: lost rows never go unmentioned.
        if (lost > 0) {
            EXPECT_TRUE(!stats.complete() || stats.repeatedPages > 0) << lost << " rows lost silently";
        } else {
            EXPECT_EQ(stats.rowsDecoded, original.size());
        }
    }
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

}  // namespace
