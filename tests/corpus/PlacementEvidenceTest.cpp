// Orphan leaves whose shape fits two tables, placed by the rest of what the file holds: the divider
// keys of the table's surviving interior pages, the NOT NULL and CHECK constraints of the other
// table, or, when nothing tells the tables apart, kept in lost_and_found with both named. Each
// recipe damages the healthy evidence database and the output is compared with it table by table,
// by row id and typed values: no row in a table it did not come from, every row of an intact leaf
// back in its own table (or, for the twins, in lost_and_found), the evidence named in the account.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CorpusRun.h"
#include "PlacementEvidenceGenerator.h"

namespace ostrell::corpus {
namespace {

struct EvidenceCase {
    const char* recipe;
    const char* table;       // the table whose orphan rows come back, or nullptr
    const char* evidence;    // the evidence the account names for them
    const char* candidates;  // for rows kept in lost_and_found: the tables named, or nullptr
};

void PrintTo(const EvidenceCase& c, std::ostream* out) { *out << c.recipe; }

const DamageCase& Recipe(const std::string& name)
{
    for (const DamageCase& damage : EvidenceDamageCases())
        if (damage.name == name)
            return damage;
    throw std::out_of_range(name);
}

class PlacementEvidence : public ::testing::TestWithParam<EvidenceCase> {};

TEST_P(PlacementEvidence, EveryRowOfAnIntactLeafInItsOwnTable)
{
    const EvidenceCase& c = GetParam();
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    const fs::path input = folder / "in.db";
    const fs::path out = folder / "out.db";
    WriteEvidenceDatabase(healthy);
    const FileLayout layout = ReadLayout(healthy);
    fs::copy_file(healthy, input);
    const DamageReport damage = Recipe(c.recipe).apply(input, layout);
    const std::vector<uint8_t> bytes = ReadBytes(input);

    PlannedRun run;
    run.Recover(input, out);
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    EXPECT_EQ(ReadBytes(input), bytes) << "the input was changed";

    // Rows kept in lost_and_found with the candidates named, by row id.
    std::map<int64_t, size_t> named;
    if (c.candidates && TablesOf(out).count("lost_and_found"))
        for (const Row& row : QueryRows(out, std::string("SELECT row_id FROM lost_and_found WHERE reason = ")
                                                 + "'orphan page; candidate tables: " + c.candidates + "'"))
            ++named[row[0].integer];
    for (const auto& [name, table] : layout.tables) {
        const auto original = ReadRowsByRowid(healthy, name);
        const auto recovered = ReadRowsByRowid(out, name);
        for (const auto& [rowid, row] : recovered) {
            const auto was = original.find(rowid);
            ASSERT_TRUE(was != original.end()) << name << ": row id " << rowid << " is no row of it: " << Describe(row);
            EXPECT_EQ(Describe(row), Describe(was->second)) << name << " " << rowid;
        }
        const bool twin = c.candidates && std::string(c.candidates).find(name) != std::string::npos;
        size_t missing = 0, kept = 0;
        for (const auto& [rowid, pages] : table.rowPages) {
            bool intact = true, below = false;
            for (uint32_t page : pages) {
                const bool interior = table.interiorPages.count(page) != 0;
                intact = intact && (interior || !damage.pages.count(page));
                below = below || (interior && damage.pages.count(page));
            }
            if (!intact || recovered.count(rowid))
                continue;
            // Where nothing tells the twins apart, the row is kept with both named.
            if (below && twin && named.count(rowid))
                ++kept;
            else
                ++missing;
        }
        EXPECT_EQ(missing, 0u) << name << "\n" << run.log;
        if (twin) {
            EXPECT_GT(kept, 100u) << name << ": its cut-off rows are not kept with both tables named\n" << run.log;
        }
    }
    if (c.table) {
        int64_t placed = 0, fromOrphans = 0;
        for (const auto& table : run.account.tables)
            if (table.name == c.table) {
                fromOrphans = table.placedFromOrphans;
                placed = table.placedBy.count(c.evidence) ? table.placedBy.at(c.evidence) : 0;
            }
        EXPECT_GT(placed, 100) << run.log;
        EXPECT_EQ(placed, fromOrphans) << run.log;
        EXPECT_NE(run.log.find(std::string(c.evidence) + ": " + std::to_string(placed)), std::string::npos) << run.log;
    }
}

INSTANTIATE_TEST_SUITE_P(Orphans, PlacementEvidence,
                         ::testing::Values(EvidenceCase{"divider-keys-lost-interior", "a", "divider keys", nullptr},
                                           EvidenceCase{"divider-keys-broken-pointer", "a", "divider keys", nullptr},
                                           EvidenceCase{"divider-keys-pointer-to-another-table", "a", "divider keys",
                                                        nullptr},
                                           EvidenceCase{"not-null-root-lost", "c", "declared constraints", nullptr},
                                           EvidenceCase{"check-root-lost", "e", "declared constraints", nullptr},
                                           EvidenceCase{"twins-both-interiors-lost", nullptr, nullptr, "h, i"}),
                         [](const auto& info) {
                             std::string name = info.param.recipe;
                             for (char& ch : name)
                                 ch = ch == '-' ? '_' : ch;
                             return name;
                         });

}  // namespace
}  // namespace ostrell::corpus
