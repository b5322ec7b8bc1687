// Damaged files read page by page: every row on intact pages comes back exactly, damaged cells and
// pages are counted, no row is invented or changed, nothing crashes, and the input is only read.
// The healthy file and its named damages come from the corpus generator, which knows which pages
// hold which row.
#include "CorpusGenerator.h"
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

struct TableShape {
    const char* name;
    int rowidColumn;  // the INTEGER PRIMARY KEY column, -1 when none
    int realColumn;   // a REAL-affinity column, -1 when none
};

const TableShape kTables[] = {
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
        case SQLITE_INTEGER:
            f.kind = ostrell::KindInteger;
            f.integer = value.integer;
            break;
        case SQLITE_FLOAT:
            f.kind = ostrell::KindReal;
            f.real = value.real;
            break;
        case SQLITE_TEXT:
            f.kind = ostrell::KindText;
            f.bytes = value.bytes;
            break;
        case SQLITE_BLOB:
            f.kind = ostrell::KindBlob;
            f.bytes = value.bytes;
            break;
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

// Walks every table of `shapes` from its healthy root page and checks the rows against SQLite's
// reading of the healthy file: each row exactly as SQLite reads it, none twice, none invented,
// every row whose pages the damage left alone back, and no row lost silently. Returns the rows lost.
std::uint64_t expectIntactRowsBack(PageSource& source, const fs::path& healthy, const corpus::FileLayout& layout,
                                   const corpus::DamageReport& report, const std::vector<TableShape>& shapes)
{
    TableRows reader(source);
    std::uint64_t lostEverywhere = 0;
    for (const TableShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const corpus::TableLayout& table = layout.tables.at(shape.name);
        WalkStats stats;
        std::vector<Row> rows =
            walkedRows(reader, source.textEncoding(), table.rootPage, true, stats, shape.rowidColumn);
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
        for (const auto& [rowid, pages] : table.rowPages) {
            bool intact = true;
            for (std::uint32_t page : pages)
                intact = intact && !report.pages.count(page) && page <= source.pageCount();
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
    return lostEverywhere;
}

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

// ---- Header repair: a file whose header disagrees with its pages reads as the pages say.

void execOrFail(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
        ADD_FAILURE() << sql << ": " << (message ? message : "");
    sqlite3_free(message);
}

// A healthy file of a chosen geometry: "items" (no integer key, many leaves under an interior page),
// "notes" (integer key, long texts on overflow pages), and `extraTables` small tables with long
// CREATE texts, so that the schema spans several pages when there are many.
void writeDatabase(const fs::path& file, int pageSize, const char* encoding, int reserved, int extraTables = 0)
{
    fs::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    if (reserved) {
        int bytes = reserved;
        EXPECT_EQ(sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &bytes), SQLITE_OK);
    }
    execOrFail(db, "PRAGMA page_size = " + std::to_string(pageSize) + "; PRAGMA encoding = '" + encoding
                       + "'; PRAGMA journal_mode = DELETE; PRAGMA secure_delete = OFF;");
    execOrFail(db, "BEGIN; CREATE TABLE items(a, b, c); CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);");
    for (int t = 0; t < extraTables; ++t)
        execOrFail(db, "CREATE TABLE extra_" + std::to_string(t)
                           + "(first_column_with_a_long_name TEXT, "
                             "second_column_with_a_long_name INTEGER, third_column_with_a_long_name BLOB);");
    execOrFail(db, "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 600) "
                   "INSERT INTO items SELECT k, 'item ' || k || ' \xc3\xbc\xe2\x82\xac', "
                   "CASE k % 3 WHEN 0 THEN k * 0.25 WHEN 1 THEN randomblob(k % 9) ELSE NULL END FROM n;"
                   "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 40) "
                   "INSERT INTO notes(body) SELECT printf('%.*c', 700 + k * 97, 'n') FROM n; COMMIT;");
    sqlite3_close(db);
}

const TableShape kOwnTables[] = {{"items", -1, -1}, {"notes", 0, -1}};

enum class Base { Corpus, Utf16le, Utf16be, Reserved };

// The damage, on the file's bytes; returns the pages it hit (a header-only damage hits none).
using BytesDamage = std::function<std::set<std::uint32_t>(std::vector<std::uint8_t>&, const corpus::FileLayout&)>;

std::set<std::uint32_t> corpusDamage(const char* name, std::vector<std::uint8_t>& bytes, const corpus::FileLayout& l)
{
    ostrell::test::TempDir dir;
    const fs::path file = dir.file("damaged.db");
    corpus::WriteBytes(file, bytes);
    const corpus::DamageReport report = corpus::FindDamageCase(name).apply(file, l);
    bytes = corpus::ReadBytes(file);
    return report.pages;
}

struct HeaderCase {
    const char* name;
    Base base;
    BytesDamage damage;
    DatabaseHeader::Repaired repaired;  // what the source must say it repaired
};

void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

DatabaseHeader::Repaired repairedOf(bool magic, bool pageSize, bool reserved, bool encoding, bool pageCount)
{
    DatabaseHeader::Repaired r;
    r.magic = magic, r.pageSize = pageSize, r.reservedBytes = reserved, r.encoding = encoding, r.pageCount = pageCount;
    return r;
}

const HeaderCase kHeaderCases[] = {
    {"page-size-field-another-power-of-two", Base::Corpus,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout&) {
         b[16] = 0x10, b[17] = 0x00;  // 4096 over 1024-byte pages
         return std::set<std::uint32_t>{};
     },
     repairedOf(false, true, false, false, false)},
    {"page-size-field-smaller-power-of-two", Base::Corpus,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout&) {
         b[16] = 0x02, b[17] = 0x00;
         return std::set<std::uint32_t>{};
     },
     repairedOf(false, true, false, false, false)},
    {"page-size-field-invalid", Base::Corpus,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout& l) { return corpusDamage("header-page-size", b, l); },
     repairedOf(false, true, false, false, false)},
    {"header-zeroed", Base::Corpus,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout&) {
         std::fill(b.begin(), b.begin() + 100, 0);
         return std::set<std::uint32_t>{};
     },
     repairedOf(true, true, false, true, false)},
    {"magic-overwritten", Base::Corpus,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout& l) { return corpusDamage("header-magic", b, l); },
     repairedOf(true, false, false, false, false)},
    {"page-count-beyond-the-file", Base::Corpus,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout& l) { return corpusDamage("header-page-count", b, l); },
     repairedOf(false, false, false, false, true)},
    {"truncated-mid-table", Base::Corpus,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout& l) { return corpusDamage("truncated-half", b, l); },
     repairedOf(false, false, false, false, true)},
    {"encoding-invalid-utf16le", Base::Utf16le,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout&) {
         b[59] = 7;
         return std::set<std::uint32_t>{};
     },
     repairedOf(false, false, false, true, false)},
    {"encoding-invalid-utf16be", Base::Utf16be,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout&) {
         b[59] = 0;
         return std::set<std::uint32_t>{};
     },
     repairedOf(false, false, false, true, false)},
    {"header-zeroed-utf16be", Base::Utf16be,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout&) {
         std::fill(b.begin(), b.begin() + 100, 0);
         return std::set<std::uint32_t>{};
     },
     repairedOf(true, true, true, true, false)},
    {"header-and-first-half-zeroed", Base::Corpus,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout& l) {
         std::set<std::uint32_t> pages;
         for (std::uint32_t p = 1; p <= l.pageCount / 2; ++p)
             pages.insert(p);
         std::fill(b.begin(), b.begin() + std::ptrdiff_t(l.pageCount / 2 * l.pageSize), 0);
         return pages;
     },
     repairedOf(true, true, false, true, false)},
    {"reserved-bytes-lost", Base::Reserved,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout&) {
         b[20] = 0;
         return std::set<std::uint32_t>{};
     },
     repairedOf(false, false, true, false, false)},
    {"header-zeroed-with-reserved-bytes", Base::Reserved,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout&) {
         std::fill(b.begin(), b.begin() + 100, 0);
         return std::set<std::uint32_t>{};
     },
     repairedOf(true, true, true, true, false)},
};

class HeaderRepair : public ::testing::TestWithParam<HeaderCase> {
protected:
    static void SetUpTestSuite()
    {
        sDir = new ostrell::test::TempDir;
        corpus::WriteHealthyDatabase(sDir->file("corpus.db"));
        writeDatabase(sDir->file("utf16le.db"), 1024, "UTF-16le", 0);
        writeDatabase(sDir->file("utf16be.db"), 2048, "UTF-16be", 8);
        writeDatabase(sDir->file("reserved.db"), 4096, "UTF-8", 40);
    }
    static void TearDownTestSuite() { delete sDir; }
    static fs::path healthyFile(Base base)
    {
        switch (base) {
        case Base::Utf16le: return sDir->file("utf16le.db");
        case Base::Utf16be: return sDir->file("utf16be.db");
        case Base::Reserved: return sDir->file("reserved.db");
        default: return sDir->file("corpus.db");
        }
    }
    static ostrell::test::TempDir* sDir;
};
ostrell::test::TempDir* HeaderRepair::sDir = nullptr;

// What SQLite reads from the healthy file: every table and index with its root page.
std::map<std::string, std::int64_t> oracleRoots(const fs::path& file)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::map<std::string, std::int64_t> roots;
    for (const Row& row : oracleRows(db, "SELECT name, rootpage FROM sqlite_master;", false))
        roots[row.fields.at(0).bytes] = row.fields.at(1).integer;
    sqlite3_close(db);
    return roots;
}

TEST_P(HeaderRepair, PagesDecideAndEveryTableWalksBack)
{
    const HeaderCase& c = GetParam();
    const fs::path healthy = healthyFile(c.base);
    const corpus::FileLayout layout = corpus::ReadLayout(healthy);
    const std::vector<std::uint8_t> healthyBytes = corpus::ReadBytes(healthy);
    const std::uint32_t healthyEncoding = std::uint32_t(healthyBytes[59]);
    std::vector<std::uint8_t> bytes = healthyBytes;
    corpus::DamageReport report;
    report.pages = c.damage(bytes, layout);
    ASSERT_NE(bytes, healthyBytes);
    const fs::path file = sDir->file(std::string(c.name) + ".db");
    corpus::WriteBytes(file, bytes);

    auto source = PageSource::openFile(file.string());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->pageSize(), layout.pageSize);
    EXPECT_EQ(source->usableSize(), layout.usableSize);
    EXPECT_EQ(source->textEncoding(), int(healthyEncoding));
    EXPECT_EQ(source->pageCount(), std::min<std::uint64_t>(layout.pageCount, bytes.size() / layout.pageSize));
    const DatabaseHeader::Repaired& repaired = source->header().repaired;
    EXPECT_EQ(repaired.magic, c.repaired.magic);
    EXPECT_EQ(repaired.pageSize, c.repaired.pageSize);
    EXPECT_EQ(repaired.reservedBytes, c.repaired.reservedBytes);
    EXPECT_EQ(repaired.encoding, c.repaired.encoding);
    EXPECT_EQ(repaired.pageCount, c.repaired.pageCount);

    const std::vector<TableShape> shapes = c.base == Base::Corpus
                                               ? std::vector<TableShape>(std::begin(kTables), std::end(kTables))
                                               : std::vector<TableShape>(std::begin(kOwnTables), std::end(kOwnTables));
    const std::uint64_t lost = expectIntactRowsBack(*source, healthy, layout, report, shapes);
    // Only lost pages cost rows; a header damage costs none.
    EXPECT_EQ(lost > 0, report.pages.size() > 1 || bytes.size() < healthyBytes.size());

    EXPECT_GT(CountBtreePages(*source, 10), 0u);
    if (!std::equal(bytes.begin() + 100, bytes.begin() + layout.pageSize, healthyBytes.begin() + 100))
        return;
    // Page 1's tree is intact apart from the file header: the schema reads whole from it.
    WalkStats stats;
    const FoundSchema schema = FindSchema(*source, stats);
    EXPECT_TRUE(schema.fromTree);
    std::map<std::string, std::int64_t> found;
    for (const SchemaEntry& entry : schema.entries)
        found[entry.name] = entry.rootPage;
    EXPECT_EQ(found, oracleRoots(healthy));
}

INSTANTIATE_TEST_SUITE_P(Damages, HeaderRepair, ::testing::ValuesIn(kHeaderCases),
                         [](const ::testing::TestParamInfo<HeaderCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// ---- The schema of a file whose page 1 is damaged, and whether a file holds database pages at all.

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

void expectSameSchema(const std::vector<SchemaEntry>& expected, const std::vector<SchemaEntry>& found)
{
    std::string want, got;
    for (const SchemaEntry& e : expected)
        want += describe(e) + (e.hasSql ? e.sql.substr(std::min<std::size_t>(60, e.sql.size())) : "") + "\n";
    for (const SchemaEntry& e : found)
        got += describe(e) + (e.hasSql ? e.sql.substr(std::min<std::size_t>(60, e.sql.size())) : "") + "\n";
    EXPECT_EQ(got, want);
}

// The page of the healthy file that holds each schema row, by row id.
std::map<std::int64_t, std::uint32_t> schemaRowPages(const fs::path& file)
{
    struct Pages final : BtreeVisitor {
        std::map<std::int64_t, std::uint32_t> of;
        void cell(const BtreeCell& cell) override { of[cell.rowid] = cell.page; }
    } pages;
    auto source = PageSource::openFile(file.string());
    BtreeWalker walker(*source);
    walker.walk(1, true, pages);
    return pages.of;
}

struct SchemaCase {
    const char* name;
    std::function<void(const fs::path&)> build;
    // Damages the bytes; returns the row ids of the schema rows it destroyed.
    std::function<std::set<std::int64_t>(std::vector<std::uint8_t>&, const fs::path& healthy)> damage;
    bool fromTree;
};

std::uint32_t pageSizeOf(const std::vector<std::uint8_t>& bytes) { return std::uint32_t(bytes[16]) << 8 | bytes[17]; }

void manyTables(const fs::path& file) { writeDatabase(file, 1024, "UTF-8", 0, 60); }

std::set<std::int64_t> pageOneRandomAfterTheHeader(std::vector<std::uint8_t>& bytes, const fs::path&)
{
    EXPECT_EQ(bytes[100], 0x05) << "page 1 should be an interior page of a schema on several pages";
    std::mt19937 random(2024);
    for (std::size_t i = 100; i < pageSizeOf(bytes); ++i)
        bytes[i] = std::uint8_t(random());
    return {};
}

std::set<std::int64_t> pageOneBtreeHeaderOverwritten(std::vector<std::uint8_t>& bytes, const fs::path&)
{
    EXPECT_EQ(bytes[100], 0x0d) << "page 1 should be the schema's only page";
    std::fill(bytes.begin() + 100, bytes.begin() + 108, 0xa7);
    return {};
}

const SchemaCase kSchemaCases[] = {
    {"page-1-random-after-the-header", manyTables, pageOneRandomAfterTheHeader, false},
    {"page-1-btree-header-overwritten", corpus::WriteHealthyDatabase, pageOneBtreeHeaderOverwritten, false},
    {"schema-leaf-zeroed", manyTables,
     [](std::vector<std::uint8_t>& bytes, const fs::path& healthy) {
         const auto pages = schemaRowPages(healthy);
         std::set<std::uint32_t> leaves;
         for (const auto& [rowid, page] : pages)
             leaves.insert(page);
         EXPECT_GE(leaves.size(), 3u);
         const std::uint32_t leaf = *std::next(leaves.begin(), std::ptrdiff_t(leaves.size() / 2));
         const std::size_t size = pageSizeOf(bytes);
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
         std::string drops = "PRAGMA secure_delete = OFF; BEGIN;";
         for (int t = 20; t < 50; ++t)
             drops += "DROP TABLE extra_" + std::to_string(t) + ";";
         execOrFail(db, drops + "COMMIT; CREATE TABLE extra_25(replacement); INSERT INTO extra_25 VALUES (1);");
         sqlite3_close(db);
     },
     pageOneRandomAfterTheHeader, false},
    {"rows-sqlite-refuses-kept",
     [](const fs::path& file) {
         writeDatabase(file, 4096, "UTF-8", 0);
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
         execOrFail(db, "PRAGMA writable_schema = ON;"
                        "INSERT INTO sqlite_master VALUES ('table', 'trigger_text', 'trigger_text', 0,"
                        " 'CREATE TRIGGER t AFTER INSERT ON items BEGIN SELECT 1; END');"
                        "INSERT INTO sqlite_master VALUES ('table', 'no_text', 'no_text', 0, NULL);");
         sqlite3_close(db);
     },
     [](std::vector<std::uint8_t>&, const fs::path&) { return std::set<std::int64_t>{}; }, true},
    {"rows-sqlite-refuses-kept-from-a-damaged-page-1",
     [](const fs::path& file) {
         writeDatabase(file, 4096, "UTF-8", 0);
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
         execOrFail(db, "PRAGMA writable_schema = ON;"
                        "INSERT INTO sqlite_master VALUES ('table', 'trigger_text', 'trigger_text', 0,"
                        " 'CREATE TRIGGER t AFTER INSERT ON items BEGIN SELECT 1; END');"
                        "INSERT INTO sqlite_master VALUES ('table', 'no_text', 'no_text', 0, NULL);");
         sqlite3_close(db);
     },
     pageOneBtreeHeaderOverwritten, false},
};

TEST(FindSchemaTest, NewestConsistentSetOfWhatSurvives)
{
    for (const SchemaCase& c : kSchemaCases) {
        SCOPED_TRACE(c.name);
        ostrell::test::TempDir dir;
        const fs::path healthy = dir.file("healthy.db");
        c.build(healthy);
        std::vector<std::uint8_t> bytes = corpus::ReadBytes(healthy);
        const std::set<std::int64_t> lost = c.damage(bytes, healthy);
        const fs::path file = dir.file("damaged.db");
        corpus::WriteBytes(file, bytes);

        std::vector<SchemaEntry> expected;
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
        const int rounds = size == 65536 ? 200 : 5000;
        for (int round = 0; round < rounds; ++round) {
            for (unsigned char& b : page)
                b = static_cast<unsigned char>(random());
            static const unsigned char kTypes[] = {0x02, 0x05, 0x0a, 0x0d};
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
    for (const char* name : {"truncated-half", "schema-page-random", "header-magic", "header-page-size",
                             "header-encoding", "header-page-count", "root-random"}) {
        const fs::path file = dir.file(std::string(name) + ".db");
        fs::copy_file(healthy, file);
        corpus::FindDamageCase(name).apply(file, layout);
        inputs.push_back({name, corpus::ReadBytes(file), true});
    }
    std::vector<std::uint8_t> zeroedHeader = corpus::ReadBytes(healthy);
    std::fill(zeroedHeader.begin(), zeroedHeader.begin() + 100, 0);
    inputs.push_back({"header-zeroed", zeroedHeader, true});
    std::vector<std::uint8_t> firstPagesOnly(zeroedHeader.begin(), zeroedHeader.begin() + 2 * layout.pageSize);
    inputs.push_back({"two pages under a zeroed header", firstPagesOnly, true});

    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        const fs::path file = dir.file("input.bin");
        corpus::WriteBytes(file, input.bytes);
        auto source = PageSource::openFile(file.string());
        ASSERT_NE(source, nullptr);
        const std::uint32_t count = CountBtreePages(*source, 5);
        if (input.database) {
            EXPECT_GT(count, 0u);
        } else {
            EXPECT_EQ(count, 0u);
        }
        EXPECT_LE(count, 5u);
    }
}

// A page size the pages leave open (here: no page says anything) is taken from a -wal or -journal
// header beside the file, when it has the right magic; the companions are only read.
TEST(HeaderRepairCompanions, PageSizeFromAWalOrJournalHeader)
{
    struct Case {
        const char* name;
        const char* suffix;
        std::vector<std::uint8_t> header;
        std::uint32_t pageSize;
    };
    auto with = [](std::vector<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + std::size_t(i)] = std::uint8_t(value >> (24 - 8 * i));
        return bytes;
    };
    std::vector<std::uint8_t> wal(32, 0), journal(28, 0);
    wal[0] = 0x37, wal[1] = 0x7f, wal[2] = 0x06, wal[3] = 0x82;
    const std::uint8_t journalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    std::copy(std::begin(journalMagic), std::end(journalMagic), journal.begin());
    const Case cases[] = {
        {"wal", "-wal", with(wal, 8, 2048), 2048},
        {"journal", "-journal", with(journal, 24, 1024), 1024},
        {"wal with a wrong magic", "-wal", with(std::vector<std::uint8_t>(32, 0), 8, 2048), 4096},
        {"journal naming an invalid size", "-journal", with(journal, 24, 3000), 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ostrell::test::TempDir dir;
        const fs::path file = dir.file("input.db");
        std::vector<std::uint8_t> bytes(16384, 0);
        std::copy_n("SQLite format 3", 16, bytes.begin());
        bytes[16] = 0x03, bytes[17] = 0x00;  // no power of two
        corpus::WriteBytes(file, bytes);
        corpus::WriteBytes(file.string() + c.suffix, c.header);
        const auto before = snapshot(file);
        auto source = PageSource::openFile(file.string());
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->pageSize(), c.pageSize);
        EXPECT_TRUE(source->header().repaired.pageSize);
        source.reset();
        EXPECT_EQ(snapshot(file), before);
    }
}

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
