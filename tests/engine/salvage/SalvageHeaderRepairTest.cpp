// A file whose header disagrees with its pages reads as the pages say: page size, reserved bytes,
// encoding and page count are taken from the pages (or from a -wal or -journal header beside the
// file), and every table walks back.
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

// Damages a healthy database in memory, opens the result through PageSource::openFile and compares
// geometry, repaired flags, rows and schema with the healthy original. A HeaderCase combines a
// base file, an edit of its bytes and the repairs to expect. The HeaderRepair fixture writes the
// base files once; each test loads one, edits the copy and saves it under the case's name. Row
// losses are judged by the pages the edit returns, so an edit that destroys pages must report
// them. A separate test covers -wal and -journal companions with files of its own.
const TableShape kOwnTables[] = {{"items", -1, -1}, {"notes", 0, -1}};

enum class Base { Corpus, Utf16le, Utf16be, Reserved };

// The damage, on the file's bytes; returns the pages it hit (a header-only damage hits none).
using BytesDamage = std::function<std::set<std::uint32_t>(std::vector<std::uint8_t>&, const corpus::FileLayout&)>;

// The generator's damages work on a file, so the bytes take a detour through a temporary one.
// Reading them back whole lets a truncation shorten the caller's vector, which the test later sees
// as a smaller size.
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

// The flags are exact in both directions: a header field that was right must not be reported as
// repaired. Zeroing the corpus header leaves its reserved-bytes field correct, so that flag stays
// false, while the same edit on the UTF-16be base, which reserves 8 bytes, expects it true. A page
// count zeroed along with the header is not expected to be flagged.
const HeaderCase kHeaderCases[] = {
    {"page-size-field-another-power-of-two", Base::Corpus,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout&) {
         b[16] = 0x10, b[17] = 0x00;  // 4096 over 1024-byte pages
         return std::set<std::uint32_t>{};
     },
     repairedOf(false, true, false, false, false)},
    {"page-size-field-smaller-power-of-two", Base::Corpus,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout&) {
         // 0x0200 is 512, half the real size, so every second block of that size would begin in
         // the middle of a page.
         b[16] = 0x02, b[17] = 0x00;
         return std::set<std::uint32_t>{};
     },
     repairedOf(false, true, false, false, false)},
    {"page-size-field-invalid", Base::Corpus,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout& l) { return corpusDamage("header-page-size", b, l); },
     repairedOf(false, true, false, false, false)},
    {"header-zeroed", Base::Corpus,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout&) {
         // Stops at byte 100, where page 1's b-tree header begins, so the schema cells survive and
         // no page is reported as hit.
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
         // Low byte of the big-endian encoding field at offset 56; the format knows only 1, 2 and
         // 3.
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
         // Zeroes exactly the pages collected above, since both use l.pageCount / 2 rounded down.
         // Page 1's tree goes too, so the schema comparison at the end of the test is skipped for
         // this case.
         std::fill(b.begin(), b.begin() + std::ptrdiff_t(l.pageCount / 2 * l.pageSize), 0);
         return pages;
     },
     repairedOf(true, true, false, true, false)},
    {"reserved-bytes-lost", Base::Reserved,
     [](std::vector<std::uint8_t>& b, const corpus::FileLayout&) {
         // With the reserve of 40 forgotten, 4096 bytes per page would count as usable instead of
         // 4056, and rows with overflow pages would be split at the wrong place.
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
    // Runs once, before the suite's first test. The tests must leave these four files unchanged,
    // because later cases start from them and use them as the reference.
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
    // Called even if the open failed, since SQLite usually hands back a handle then too, and
    // closing null does nothing.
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
    // Stops a case whose edit changed nothing, for example because the healthy header already held
    // the value written.
    ASSERT_NE(bytes, healthyBytes);
    const fs::path file = sDir->file(std::string(c.name) + ".db");
    corpus::WriteBytes(file, bytes);

    auto source = PageSource::openFile(file.string());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->pageSize(), layout.pageSize);
    EXPECT_EQ(source->usableSize(), layout.usableSize);
    EXPECT_EQ(source->textEncoding(), int(healthyEncoding));
    // After a truncation only the whole pages still in the file count; otherwise the healthy count
    // is expected, whatever the header claims.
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
    // The healthy file and its layout give the rows to expect, report the pages whose rows may be
    // missing. The check that follows expects losses only for more than one reported page or a
    // shortened file: a single reported page is taken as header damage, which must not cost a row.
    const std::uint64_t lost = expectIntactRowsBack(*source, healthy, layout, report, shapes);
    // Only lost pages cost rows; a header damage costs none.
    EXPECT_EQ(lost > 0, report.pages.size() > 1 || bytes.size() < healthyBytes.size());

    EXPECT_GT(CountBtreePages(*source, 10), 0u);
    // Compares page 1 behind the file header with the healthy bytes. If its tree was hit, the
    // schema cannot be expected whole, and the test ends here without failing.
    if (!std::equal(bytes.begin() + 100, bytes.begin() + layout.pageSize, healthyBytes.begin() + 100))
        return;
    // Page 1's tree is intact apart from the file header: the schema reads whole from it.
    WalkStats stats;
    const FoundSchema schema = FindSchema(*source, stats);
    EXPECT_TRUE(schema.fromTree);
    std::map<std::string, std::int64_t> found;
    for (const SchemaEntry& entry : schema.entries)
        found[entry.name] = entry.rootPage;
    // Comparing whole maps catches a missing name, an additional one and a wrong root page alike.
    EXPECT_EQ(found, oracleRoots(healthy));
}

INSTANTIATE_TEST_SUITE_P(Damages, HeaderRepair, ::testing::ValuesIn(kHeaderCases),
                         [](const ::testing::TestParamInfo<HeaderCase>& info) {
                             // gtest allows only letters, digits and underscores here, so
                             // header-zeroed becomes header_zeroed. Case names that differ only in
                             // punctuation would collide.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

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
    // Takes the bytes by value, so wal and journal stay unchanged and can serve several cases.
    auto with = [](std::vector<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + std::size_t(i)] = std::uint8_t(value >> (24 - 8 * i));
        return bytes;
    };
    std::vector<std::uint8_t> wal(32, 0), journal(28, 0);
    wal[0] = 0x37, wal[1] = 0x7f, wal[2] = 0x06, wal[3] = 0x82;
    const std::uint8_t journalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    std::copy(std::begin(journalMagic), std::end(journalMagic), journal.begin());
    // The page size stands at offset 8 in a -wal header and at 24 in a -journal header. The sizes
    // 2048 and 1024 differ from 4096, the result when the companion is of no use, so ignoring a
    // good companion would fail. 3000 is refused despite the right magic, being no power of two.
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
        // Zeros after the header give no page evidence, and 16384 is a multiple of 1024, 2048 and
        // 4096, so the length does not decide between them either.
        std::vector<std::uint8_t> bytes(16384, 0);
        std::copy_n("SQLite format 3", 16, bytes.begin());
        bytes[16] = 0x03, bytes[17] = 0x00;  // no power of two
        corpus::WriteBytes(file, bytes);
        corpus::WriteBytes(file.string() + c.suffix, c.header);
        const auto before = snapshot(file);
        auto source = PageSource::openFile(file.string());
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->pageSize(), c.pageSize);
        // Expected for the fallback to 4096 as well, since the stored 768 can never be used.
        EXPECT_TRUE(source->header().repaired.pageSize);
        // Destroying the source before the second snapshot brings anything it does to the file on
        // closing into the comparison.
        source.reset();
        EXPECT_EQ(snapshot(file), before);
    }
}

}  // namespace
