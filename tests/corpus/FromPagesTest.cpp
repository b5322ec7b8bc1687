// Files whose schema SQLite cannot read, recovered from their pages alone through the wizard's
// logic: every table whose schema row survives comes back whole, with its row ids, and the rows of
// the tables whose schema row was lost are kept in lost_and_found.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CorpusGenerator.h"
#include "CorpusRun.h"
#include "engine/Database.h"
#include "engine/salvage/PageSource.h"

namespace ostrell::corpus {
namespace {

constexpr const char* kKey = "aes256:correct horse";
constexpr int kTables = 40;
constexpr int kRowsPerTable = 6;

std::string TableName(int t) { return "t" + std::to_string(100 + t); }

// Counts the rows of `table` in `out` that are exactly as written; -1 when the table is missing.
int64_t ExactRows(Database& out, int t)
{
    auto rows =
        out.select("SELECT count(*) FROM " + TableName(t) + " WHERE id BETWEEN 1 AND " + std::to_string(kRowsPerTable)
                   + " AND v = 'table " + std::to_string(t) + " row ' || id AND r = id / 4.0;");
    if (!rows || rows->atEnd())
        return -1;
    return rows->field(1).integerValue();
}

// An encrypted file whose schema spans several pages, one of them destroyed: the key opens it, the
// pages are read decrypted, the tables of the other schema pages come back whole and the rows of
// the lost schema page's tables are kept in lost_and_found; no table gets a row it did not hold.
TEST(FromPages, EncryptedFileWithASchemaPageDestroyed)
{
    TempFolder folder;
    const fs::path input = folder / "secret.db";
    {
        Database db(input.string());
        ASSERT_TRUE(db.create());
        ASSERT_TRUE(db.execute(std::string("PRAGMA key='") + kKey + "';"));
        std::string columns;
        for (int c = 0; c < 20; ++c)
            columns += ", padding_column_" + std::to_string(c) + " TEXT DEFAULT NULL";
        for (int t = 0; t < kTables; ++t) {
            ASSERT_TRUE(
                db.execute("CREATE TABLE " + TableName(t) + "(id INTEGER PRIMARY KEY, v TEXT, r REAL" + columns + ");"))
                << db.errorMessage();
            ASSERT_TRUE(db.execute("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < "
                                   + std::to_string(kRowsPerTable) + ") INSERT INTO " + TableName(t)
                                   + "(id, v, r) SELECT i, 'table " + std::to_string(t)
                                   + " row ' || i, i / 4.0 FROM k;"))
                << db.errorMessage();
        }
    }
    // Page 1 is the schema's interior page now; its right-most child is a schema leaf.
    uint32_t schemaLeaf = 0;
    uint32_t pageSize = 0;
    {
        auto pages = salvage::PageSource::openProtected(input.string(), std::string("PRAGMA key='") + kKey + "';");
        ASSERT_TRUE(pages);
        std::string first;
        ASSERT_TRUE(pages->read(1, first));
        ASSERT_EQ(uint8_t(first[100]), 0x05) << "the schema should need more than one page";
        const auto* p = reinterpret_cast<const unsigned char*>(first.data()) + 108;
        schemaLeaf = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        pageSize = pages->pageSize();
    }
    ASSERT_GT(schemaLeaf, 1u);
    std::vector<uint8_t> bytes = ReadBytes(input);
    std::fill_n(bytes.begin() + std::ptrdiff_t(uint64_t(schemaLeaf - 1) * pageSize), pageSize, 0);
    WriteBytes(input, bytes);

    PlannedRun run;
    run.key = "correct horse";
    run.Recover(input, folder / "out.db");
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    EXPECT_TRUE(run.planner.fromPages());
    EXPECT_EQ(ReadBytes(input), bytes);
    EXPECT_TRUE(run.LogHas("The schema's pages are damaged: the tables were found from the records left on the pages."))
        << run.log;

    Database out((folder / "out.db").string());
    ASSERT_TRUE(out.open());
    ASSERT_TRUE(out.execute(std::string("PRAGMA key='") + kKey + "';"));
    int whole = 0;
    std::set<std::string> missing;
    for (int t = 0; t < kTables; ++t) {
        const int64_t exact = ExactRows(out, t);
        if (exact < 0) {
            missing.insert(TableName(t));
            continue;
        }
        auto all = out.select("SELECT count(*) FROM " + TableName(t) + ";");
        ASSERT_TRUE(all);
        EXPECT_EQ(all->field(1).integerValue(), exact) << TableName(t) << " holds rows it did not hold";
        EXPECT_EQ(exact, kRowsPerTable) << TableName(t);
        ++whole;
    }
    // One 4 KiB schema leaf holds about a dozen of these declarations.
    EXPECT_FALSE(missing.empty());
    EXPECT_GE(whole, kTables - 20);
    // The lost tables' rows: in lost_and_found, values as stored, one per row.
    auto kept = out.select("SELECT count(*) FROM lost_and_found WHERE c1 LIKE 'table % row %' AND c2 = row_id / 4.0;");
    ASSERT_TRUE(kept) << out.errorMessage();
    EXPECT_EQ(kept->field(1).integerValue(), int64_t(missing.size()) * kRowsPerTable);
}

// Tables with and without row ids side by side under a header whose magic text is overwritten:
// each is read as the kind of tree it was declared with, and comes back whole.
TEST(FromPages, TablesWithAndWithoutRowIdsUnderADamagedHeader)
{
    constexpr int kMixed = 12;
    TempFolder folder;
    const fs::path input = folder / "mixed.db";
    {
        Database db(input.string());
        ASSERT_TRUE(db.create());
        for (int t = 0; t < kMixed; ++t) {
            const std::string table = TableName(t);
            ASSERT_TRUE(db.execute("CREATE TABLE " + table + "(id INTEGER PRIMARY KEY, v TEXT)"
                                   + (t % 2 ? " WITHOUT ROWID;" : ";")))
                << db.errorMessage();
            ASSERT_TRUE(db.execute("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < "
                                   + std::to_string(kRowsPerTable) + ") INSERT INTO " + table + " SELECT i, '" + table
                                   + " row ' || i FROM k;"))
                << db.errorMessage();
        }
    }
    std::vector<uint8_t> bytes = ReadBytes(input);
    std::fill_n(bytes.begin(), 16, uint8_t('x'));
    WriteBytes(input, bytes);

    PlannedRun run;
    run.Recover(input, folder / "out.db");
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    EXPECT_TRUE(run.planner.fromPages());
    EXPECT_EQ(ReadBytes(input), bytes);
    size_t withoutRowIds = 0;
    for (size_t at = 0; (at = run.log.find("Table has no row ids: copying it by one scan in primary key order.\n", at))
                        != std::string::npos;
         ++at)
        ++withoutRowIds;
    EXPECT_EQ(withoutRowIds, size_t(kMixed / 2)) << run.log;

    Database out((folder / "out.db").string());
    ASSERT_TRUE(out.open());
    for (int t = 0; t < kMixed; ++t) {
        const std::string table = TableName(t);
        auto rows = out.select("SELECT count(*), sum(v = '" + table + " row ' || id) FROM " + table + ";");
        ASSERT_TRUE(rows && !rows->atEnd()) << table << ": " << out.errorMessage();
        EXPECT_EQ(rows->field(1).integerValue(), kRowsPerTable) << table;
        EXPECT_EQ(rows->field(2).integerValue(), kRowsPerTable) << table;
    }
}

}  // namespace
}  // namespace ostrell::corpus
