// The schema of a file whose page 1 is damaged, and whether a file holds database pages at all.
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

// Gives the schema rows of the healthy file in row id order, the order expectSameSchema relies on.
std::vector<SchemaEntry> oracleSchema(const fs::path& file)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // Rows SQLite could not run are still rows of its schema table.
    execOrFail(db, "PRAGMA writable_schema = ON;");
    std::vector<SchemaEntry> entries;
    for (const Row& row : oracleRows(db,
                                     "SELECT rowid, type, name, tbl_name, rootpage, sql FROM sqlite_master "
                                     "ORDER BY rowid;",
                                     true)) {
        // The query's first column goes into row.rowid, so the fields start at type: field 3 is
        // rootpage and field 4 is sql.
        SchemaEntry entry;
        entry.rowid = row.rowid;
        entry.type = row.fields.at(0).bytes;
        entry.name = row.fields.at(1).bytes;
        entry.tableName = row.fields.at(2).bytes;
        entry.rootPage = row.fields.at(3).integer;
        entry.hasSql = row.fields.at(4).kind == ostrell::KindText;
        entry.sql = row.fields.at(4).bytes;
        entries.push_back(entry);
    }
    sqlite3_close(db);
    return entries;
}

std::string describe(const SchemaEntry& e)
{
    return std::to_string(e.rowid) + " " + e.type + " " + e.name + " on " + e.tableName + " root "
           + std::to_string(e.rootPage) + (e.hasSql ? ": " + e.sql.substr(0, 60) : ": NULL");
}

// Joins each list into one text, so a failure shows a line diff of the whole schema. Order and
// duplicates count: an entry found twice or out of row id order fails.
void expectSameSchema(const std::vector<SchemaEntry>& expected, const std::vector<SchemaEntry>& found)
{
    std::string want, got;
    // describe() stops after 60 characters of sql, and the rest is added here so that the full
    // text is compared. The min keeps substr from throwing on shorter text: for 45 characters it
    // starts at 45 and adds nothing.
    for (const SchemaEntry& e : expected)
        want += describe(e) + (e.hasSql ? e.sql.substr(std::min<std::size_t>(60, e.sql.size())) : "") + "\n";
    for (const SchemaEntry& e : found)
        got += describe(e) + (e.hasSql ? e.sql.substr(std::min<std::size_t>(60, e.sql.size())) : "") + "\n";
    EXPECT_EQ(got, want);
}

// The page of the healthy file that holds each schema row, by row id.
std::map<std::int64_t, std::uint32_t> schemaRowPages(const fs::path& file)
{
    // Notes for each cell the page it lies on. Row ids are unique in a healthy schema table, so no
    // entry overwrites another.
    struct Pages final : BtreeVisitor {
        std::map<std::int64_t, std::uint32_t> of;
        void cell(const BtreeCell& cell) override { of[cell.rowid] = cell.page; }
    } pages;
    auto source = PageSource::openFile(file.string());
    BtreeWalker walker(*source);
    // The schema table always has its root on page 1 and is keyed by row id.
    walker.walk(1, true, pages);
    return pages.of;
}

// One kind of damage: build writes a healthy file, damage alters its bytes in memory, and the test
// expects every schema row except those damage reports as destroyed.
struct SchemaCase {
    const char* name;
    std::function<void(const fs::path&)> build;
    // Damages the bytes; returns the row ids of the schema rows it destroyed.
    std::function<std::set<std::int64_t>(std::vector<std::uint8_t>&, const fs::path& healthy)> damage;
    // Whether FindSchema should report that it read the schema through the b-tree at page 1. The
    // test expects the walk's stats to be complete in exactly these cases.
    bool fromTree;
};

// The page size is a big-endian number at offset 16: bytes 04 00 give 4 * 256 + 0 = 1024. SQLite
// stores 65536 as 1, which this does not translate, so the cases here must use smaller pages.
std::uint32_t pageSizeOf(const std::vector<std::uint8_t>& bytes) { return std::uint32_t(bytes[16]) << 8 | bytes[17]; }

// Small pages and many tables spread the schema over several leaf pages, with page 1 as an
// interior page above them.
void manyTables(const fs::path& file) { writeDatabase(file, 1024, "UTF-8", 0, 60); }

std::set<std::int64_t> pageOneRandomAfterTheHeader(std::vector<std::uint8_t>& bytes, const fs::path&)
{
    // An interior page holds only child pointers and keys. Overwriting it destroys no schema row,
    // which is why the set of lost rows is empty.
    EXPECT_EQ(bytes[100], 0x05) << "page 1 should be an interior page of a schema on several pages";
    std::mt19937 random(2024);
    // Starts behind the 100-byte database header, so the page size and encoding stay readable. The
    // fixed seed gives the same damage on every run.
    for (std::size_t i = 100; i < pageSizeOf(bytes); ++i)
        bytes[i] = std::uint8_t(random());
    return {};
}

std::set<std::int64_t> pageOneBtreeHeaderOverwritten(std::vector<std::uint8_t>& bytes, const fs::path&)
{
    EXPECT_EQ(bytes[100], 0x0d) << "page 1 should be the schema's only page";
    // Overwrites just the eight bytes of the leaf's b-tree header. The cell pointers and cells
    // behind it stay intact, so every row is still there to be found. 0xa7 is not a valid page
    // type.
    std::fill(bytes.begin() + 100, bytes.begin() + 108, 0xa7);
    return {};
}

// Two schema rows SQLite refuses to read as tables: one whose text is a trigger's, one without text.
void writeRowsSqliteRefuses(const fs::path& file)
{
    writeDatabase(file, 4096, "UTF-8", 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // SQLite accepts direct inserts into sqlite_master only with writable_schema on. Both rows
    // have root page 0, so they point at no b-tree.
    execOrFail(db, "PRAGMA writable_schema = ON;"
                   "INSERT INTO sqlite_master VALUES ('table', 'trigger_text', 'trigger_text', 0,"
                   " 'CREATE TRIGGER t AFTER INSERT ON items BEGIN SELECT 1; END');"
                   "INSERT INTO sqlite_master VALUES ('table', 'no_text', 'no_text', 0, NULL);");
    sqlite3_close(db);
}

const SchemaCase kSchemaCases[] = {
    {"page-1-random-after-the-header", manyTables, pageOneRandomAfterTheHeader, false},
    {"page-1-btree-header-overwritten", corpus::WriteHealthyDatabase, pageOneBtreeHeaderOverwritten, false},
    {"schema-leaf-zeroed", manyTables,
     [](std::vector<std::uint8_t>& bytes, const fs::path& healthy) {
         // The healthy file tells which leaf holds which schema row. From that come both the page
         // to zero and the list of rows lost with it.
         const auto pages = schemaRowPages(healthy);
         std::set<std::uint32_t> leaves;
         for (const auto& [rowid, page] : pages)
             leaves.insert(page);
         EXPECT_GE(leaves.size(), 3u);
         // Takes the middle leaf by page number: of three leaves, 3 / 2 = 1 picks the second. Page
         // 1 and the other leaves stay intact, yet the schema can no longer be read completely
         // through the tree.
         const std::uint32_t leaf = *std::next(leaves.begin(), std::ptrdiff_t(leaves.size() / 2));
         const std::size_t size = pageSizeOf(bytes);
         // Pages count from 1, so with 1024-byte pages leaf 5 covers bytes 4096 to 5119.
         std::fill(bytes.begin() + std::ptrdiff_t((leaf - 1) * size), bytes.begin() + std::ptrdiff_t(leaf * size), 0);
         std::set<std::int64_t> lost;
         for (const auto& [rowid, page] : pages)
             if (page == leaf)
                 lost.insert(rowid);
         return lost;
     },
     false},
    {"old-schema-on-a-freed-page",
     [](const fs::path& file) {
         manyTables(file);
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
         // With secure_delete off, freed pages keep their old content, so the rows of the 30
         // dropped tables can survive there.
         std::string drops = "PRAGMA secure_delete = OFF; BEGIN;";
         for (int t = 20; t < 50; ++t)
             drops += "DROP TABLE extra_" + std::to_string(t) + ";";
         // Creates extra_25 again with another definition, so an old and a new row of the same
         // name may both be in the file; only the new one belongs in the result.
         execOrFail(db, drops + "COMMIT; CREATE TABLE extra_25(replacement); INSERT INTO extra_25 VALUES (1);");
         sqlite3_close(db);
     },
     pageOneRandomAfterTheHeader, false},
    {"rows-sqlite-refuses-kept", writeRowsSqliteRefuses,
     [](std::vector<std::uint8_t>&, const fs::path&) { return std::set<std::int64_t>{}; }, true},
    {"rows-sqlite-refuses-kept-from-a-damaged-page-1", writeRowsSqliteRefuses, pageOneBtreeHeaderOverwritten, false},
};

TEST(FindSchemaTest, NewestConsistentSetOfWhatSurvives)
{
    for (const SchemaCase& c : kSchemaCases) {
        SCOPED_TRACE(c.name);
        ostrell::test::TempDir dir;
        const fs::path healthy = dir.file("healthy.db");
        c.build(healthy);
        // Read before oracleSchema opens the healthy file for writing, so the damage starts from
        // the bytes exactly as build left them.
        std::vector<std::uint8_t> bytes = corpus::ReadBytes(healthy);
        const std::set<std::int64_t> lost = c.damage(bytes, healthy);
        const fs::path file = dir.file("damaged.db");
        corpus::WriteBytes(file, bytes);

        std::vector<SchemaEntry> expected;
        // Lost rows are dropped without reordering, so the expected list stays in row id order.
        for (const SchemaEntry& entry : oracleSchema(healthy))
            if (!lost.count(entry.rowid))
                expected.push_back(entry);
        auto source = PageSource::openFile(file.string());
        ASSERT_NE(source, nullptr);
        WalkStats stats;
        const FoundSchema found = FindSchema(*source, stats);
        EXPECT_EQ(found.fromTree, c.fromTree);
        EXPECT_EQ(stats.complete(), c.fromTree);
        expectSameSchema(expected, found.entries);
        if (std::string(c.name) == "old-schema-on-a-freed-page") {
            // The scan did meet the old versions (the dropped tables' rows on freed pages).
            EXPECT_GT(found.scannedRecords, expected.size());
        }
    }
}

// Random bytes of every kind, and page headers that look right with random bytes behind them:
// none passes as a well-formed b-tree page.
TEST(FindSchemaTest, RandomPagesAreNeverWellFormed)
{
    std::mt19937 random(77);
    BtreePageCheck check;
    int passed = 0;
    for (std::uint32_t size : {512u, 1024u, 4096u, 65536u}) {
        std::vector<unsigned char> page(size);
        // Fewer rounds for the largest size, since each one fills and checks 64 KiB: 200 rounds
        // already take about 13 MB of random bytes.
        const int rounds = size == 65536 ? 200 : 5000;
        for (int round = 0; round < rounds; ++round) {
            for (unsigned char& b : page)
                b = static_cast<unsigned char>(random());
            static const unsigned char kTypes[] = {0x02, 0x05, 0x0a, 0x0d};
            // Even rounds keep a fully random page. Odd rounds step through the four page types,
            // round 1 taking 0x02 and round 7 taking 0x0d, and since an odd round % 4 is 1 or 3
            // they claim two or four cells. The start of the cell content, bytes 5 and 6, stays
            // random.
            if (round % 2) {  // a b-tree flag, no freeblock, a few cells, no fragments
                page[0] = kTypes[round / 2 % 4];
                page[1] = page[2] = page[7] = 0;
                page[3] = 0, page[4] = static_cast<unsigned char>(1 + round % 4);
            }
            passed += check.check(page.data(), size, size, false).wellFormed;
            passed += check.check(page.data(), size, size, true).wellFormed;
        }
    }
    EXPECT_EQ(passed, 0);
}

// The same seed gives the same bytes on every run, so a failure can be repeated.
std::vector<std::uint8_t> randomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (std::uint8_t& b : bytes)
        b = std::uint8_t(random());
    return bytes;
}

TEST(CountBtreePagesTest, NoneInWhatIsNoDatabaseSomeInEveryDamagedOne)
{
    ostrell::test::TempDir dir;
    const fs::path healthy = dir.file("healthy.db");
    corpus::WriteHealthyDatabase(healthy);
    const corpus::FileLayout layout = corpus::ReadLayout(healthy);
    std::string text;
    // The text contains the bytes 0x0a and 0x0d, which are also the type bytes of leaf index and
    // leaf table pages, so a check of the type byte alone could be fooled.
    while (text.size() < 100000)
        text += "Milk, eggs, 12 apples; bread\n\tand a database\x0a\x0d that is not one.\n";

    struct Input {
        std::string name;
        std::vector<std::uint8_t> bytes;
        bool database;
    };
    std::vector<Input> inputs = {
        {"random 8 KiB", randomBytes(8192, 1), false},
        {"random 1 MiB", randomBytes(1 << 20, 2), false},
        {"text", std::vector<std::uint8_t>(text.begin(), text.end()), false},
        {"zeros", std::vector<std::uint8_t>(1 << 16, 0), false},
        {"empty", {}, false},
    };
    // Each case damages its own fresh copy of the healthy file, and at least one b-tree page must
    // still be recognized in it.
    for (const char* name : {"truncated-half", "schema-page-random", "header-magic", "header-page-size",
                             "header-encoding", "header-page-count", "root-random"}) {
        const fs::path file = dir.file(std::string(name) + ".db");
        fs::copy_file(healthy, file);
        corpus::FindDamageCase(name).apply(file, layout);
        inputs.push_back({name, corpus::ReadBytes(file), true});
    }
    std::vector<std::uint8_t> zeroedHeader = corpus::ReadBytes(healthy);
    // Clears the whole database header including the page size, so pages must be recognized
    // without any help from it.
    std::fill(zeroedHeader.begin(), zeroedHeader.begin() + 100, 0);
    inputs.push_back({"header-zeroed", zeroedHeader, true});
    std::vector<std::uint8_t> firstPagesOnly(zeroedHeader.begin(), zeroedHeader.begin() + 2 * layout.pageSize);
    inputs.push_back({"two pages under a zeroed header", firstPagesOnly, true});

    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        const fs::path file = dir.file("input.bin");
        corpus::WriteBytes(file, input.bytes);
        auto source = PageSource::openFile(file.string());
        // openFile has to accept every input, even the empty one and random bytes; telling whether
        // it is a database is left to CountBtreePages.
        ASSERT_NE(source, nullptr);
        // The second argument caps the count. A database with more b-tree pages than that must
        // still report at most 5, as checked below.
        const std::uint32_t count = CountBtreePages(*source, 5);
        if (input.database) {
            EXPECT_GT(count, 0u);
        } else {
            EXPECT_EQ(count, 0u);
        }
        EXPECT_LE(count, 5u);
    }
}

}  // namespace
