// Pages no tree reaches any more (an interior page damaged), recovered and compared with the healthy
// file: every row of an intact leaf is back in its own table with its row id (or its primary key,
// for a table without row ids), or in lost_and_found only where the file gives no evidence; no row
// lands in a table it did not come from; partly readable records are kept in lost_and_found, never
// in their table.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CorpusGenerator.h"
#include "CorpusRun.h"
#include "engine/Database.h"
#include "engine/recovery/RunText.h"
#include "engine/salvage/PageSource.h"

namespace ostrell::corpus {
namespace {

constexpr const char* kTables = "CREATE TABLE a(id INTEGER PRIMARY KEY, v TEXT, n REAL);"
                                "CREATE TABLE b(x, y);"
                                "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 6000)"
                                " INSERT INTO a SELECT i, printf('row %05d', i), i / 7.0 FROM k;"
                                "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 500)"
                                " INSERT INTO b(rowid, x, y) SELECT i * 3, hex(randomblob(20)), i FROM k;";

void FillPage(const fs::path& file, uint32_t page, uint32_t pageSize, bool random)
{
    std::vector<uint8_t> bytes = ReadBytes(file);
    std::mt19937 fill(page);
    for (uint32_t i = 0; i < pageSize; ++i)
        bytes[size_t(page - 1) * pageSize + i] = random ? uint8_t(fill()) : 0;
    WriteBytes(file, bytes);
}

// Rows of a table of any file (the output's lost_and_found included) as text, for lookups.
std::vector<std::vector<std::string>> Query(const fs::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::vector<std::vector<std::string>> rows;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        return rows;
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
                               const fs::path& output)
{
    size_t missing = 0;
    for (const std::string table : {"a", "b"}) {
        const auto original = ReadRowsByRowid(healthy, table);
        const auto recovered = ReadRowsByRowid(output, table);
        for (const auto& [rowid, row] : original) {
            const uint32_t leaf = layout.tables.at(table).rowPages.at(rowid).back();
            const auto found = recovered.find(rowid);
            if (!damaged.count(leaf) && found == recovered.end())
                ++missing;
            if (found != recovered.end()) {
                EXPECT_EQ(Describe(found->second), Describe(row)) << table << " " << rowid;
            }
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
TEST_P(OrphanInterior, RowsOfOrphanLeavesGoBackToTheirTable)
{
    const InteriorCase& c = GetParam();
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, std::string("PRAGMA page_size=1024;") + (c.autoVacuum ? "PRAGMA auto_vacuum=FULL;" : "") + kTables);
    const FileLayout layout = ReadLayout(healthy);
    const TableLayout& a = layout.tables.at("a");
    std::vector<uint32_t> inner;
    for (uint32_t page : a.interiorPages)
        if (page != a.rootPage)
            inner.push_back(page);
    ASSERT_GE(inner.size(), 2u) << "the table needs a level of interior pages below its root";
    const uint32_t damagedPage = inner[inner.size() / 2];
    const fs::path input = folder / "in.db";
    fs::copy_file(healthy, input);
    FillPage(input, damagedPage, layout.pageSize, c.random);
    const auto before = ReadBytes(input);

    PlannedRun run;
    run.Recover(input, folder / "out.db");
    EXPECT_FALSE(run.account.unrecoverable);
    EXPECT_EQ(ExpectRowsInTheirTables(healthy, layout, {damagedPage}, folder / "out.db"), 0u) << run.log;
    EXPECT_NE(run.log.find("placed from orphan pages"), std::string::npos) << run.log;
    EXPECT_TRUE(Query(folder / "out.db", "SELECT * FROM lost_and_found").empty());
    EXPECT_EQ(ReadBytes(input), before);
}

INSTANTIATE_TEST_SUITE_P(Orphans, OrphanInterior,
                         ::testing::Values(InteriorCase{"Zeroed", false, false},
                                           InteriorCase{"Randomised", false, true},
                                           InteriorCase{"ZeroedAutoVacuum", true, false},
                                           InteriorCase{"RandomisedAutoVacuum", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tables a and b as kTables, a with `rows` rows whose text is `text` (an expression of i).
std::string LargeTables(int rows, const std::string& text)
{
    return "CREATE TABLE a(id INTEGER PRIMARY KEY, v TEXT, n REAL);"
           "CREATE TABLE b(x, y);"
           "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < "
           + std::to_string(rows)
           + ")"
             " INSERT INTO a SELECT i, "
           + text
           + ", i / 7.0 FROM k;"
             "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 500)"
             " INSERT INTO b(rowid, x, y) SELECT i * 3, hex(randomblob(20)), i FROM k;";
}

// The pages of an encrypted file as SQLite reads them through the key, written as a plain file
// that SQLite (and ReadLayout) reads without one.
void WritePlainCopy(const fs::path& file, const std::string& key, const fs::path& copy)
{
    auto pages = salvage::PageSource::openProtected(file.string(), "PRAGMA key='" + key + "';");
    ASSERT_TRUE(pages) << file;
    std::vector<uint8_t> bytes;
    std::string page;
    for (uint32_t p = 1; p <= pages->pageCount(); ++p) {
        ASSERT_TRUE(pages->read(p, page)) << p;
        bytes.insert(bytes.end(), page.begin(), page.end());
    }
    WriteBytes(copy, bytes);
}

struct ReadCase {
    const char* name;
    const char* encoding;  // of the healthy file
    const char* key;       // codec key text, nullptr for a plain file
    bool headerZeroed;     // the 100-byte file header zeroed too
    bool random;           // the interior page overwritten with random bytes, else zeroed
};

class OrphanRead : public ::testing::TestWithParam<ReadCase> {};

// An interior page of a large table damaged in a file read in a way of its own: UTF-16 text (le and
// be) whose header is zeroed too, so that the pages and their encoding are found from the pages
// alone; or an encrypted file, read through its key. The rows of the orphan leaves go back into
// their table with their row ids and typed values, texts as written; the output keeps the input's
// encoding, or its key.
TEST_P(OrphanRead, RowsOfOrphanLeavesGoBackToTheirTable)
{
    const ReadCase& c = GetParam();
    TempFolder folder;
    const fs::path input = folder / "in.db";
    // The oracle: the healthy file itself, or the plain copy of its decrypted pages.
    const fs::path healthy = folder / "healthy.db";
    if (c.key) {
        // 4 KiB pages: rows of about 320 bytes give the table more leaves than its root can point at.
        const std::string sql = LargeTables(12000, "printf('row %05d %0300d', i, i)");
        Database db(input.string());
        ASSERT_TRUE(db.create());
        ASSERT_TRUE(db.execute(std::string("PRAGMA key='") + c.key + "';"));
        for (size_t start = 0, end; (end = sql.find(';', start)) != std::string::npos; start = end + 1)
            ASSERT_TRUE(db.execute(sql.substr(start, end - start + 1))) << db.errorMessage();
        db.close();
        WritePlainCopy(input, c.key, healthy);
    } else {
        RunSql(healthy, std::string("PRAGMA page_size=1024; PRAGMA encoding='") + c.encoding + "';"
                            + LargeTables(6000, "printf('row %05d é€\U0001D11E', i)"));
        fs::copy_file(healthy, input);
    }
    ASSERT_EQ(Query(healthy, "PRAGMA encoding"), (std::vector<std::vector<std::string>>{{c.encoding}}));
    const FileLayout layout = ReadLayout(healthy);
    const TableLayout& a = layout.tables.at("a");
    std::vector<uint32_t> inner;
    for (uint32_t page : a.interiorPages)
        if (page != a.rootPage)
            inner.push_back(page);
    ASSERT_GE(inner.size(), 2u) << "the table needs a level of interior pages below its root";
    const uint32_t damagedPage = inner[inner.size() / 2];
    FillPage(input, damagedPage, layout.pageSize, c.random);
    if (c.headerZeroed) {
        std::vector<uint8_t> bytes = ReadBytes(input);
        std::fill_n(bytes.begin(), 100, 0);
        WriteBytes(input, bytes);
    }
    const auto before = ReadBytes(input);

    PlannedRun run;
    if (c.key)
        run.key = std::string(c.key).substr(std::string(c.key).find(':') + 1);
    run.Recover(input, folder / "out.db");
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    EXPECT_EQ(run.planner.fromPages(), c.headerZeroed);
    EXPECT_EQ(ReadBytes(input), before);
    fs::path out = folder / "out.db";
    if (c.key) {
        // Encrypted with the same key: SQLite alone cannot read it, the key can.
        EXPECT_TRUE(Query(out, "SELECT count(*) FROM sqlite_master").empty());
        WritePlainCopy(out, c.key, folder / "out-plain.db");
        out = folder / "out-plain.db";
    }
    EXPECT_EQ(Query(out, "PRAGMA encoding"), (std::vector<std::vector<std::string>>{{c.encoding}}));
    EXPECT_EQ(ExpectRowsInTheirTables(healthy, layout, {damagedPage}, out), 0u) << run.log;
    EXPECT_NE(run.log.find("placed from orphan pages"), std::string::npos) << run.log;
    EXPECT_TRUE(Query(out, "SELECT * FROM lost_and_found").empty());
}

INSTANTIATE_TEST_SUITE_P(Orphans, OrphanRead,
                         ::testing::Values(ReadCase{"Utf16leHeaderZeroed", "UTF-16le", nullptr, true, false},
                                           ReadCase{"Utf16beHeaderZeroed", "UTF-16be", nullptr, true, false},
                                           ReadCase{"EncryptedZeroed", "UTF-8", "aes256:secret", false, false},
                                           ReadCase{"EncryptedRandomised", "UTF-8", "aes256:secret", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two tables of the same shape, the gap of each wide enough for the other's rows, and the root of one lost with
// one of its interior pages, so that no divider key bounds its leaves: a leaf of either cannot be told apart, so
// its rows go to lost_and_found, with page, row id, values and both tables named, and into neither table.
TEST(Orphans, AmbiguousShapeGoesToLostAndFound)
{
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
        if (page != p.rootPage)
            inner.push_back(page);
    ASSERT_GE(inner.size(), 2u);
    const fs::path input = folder / "in.db";
    fs::copy_file(healthy, input);
    FillPage(input, inner[0], layout.pageSize, false);
    FillPage(input, p.rootPage, layout.pageSize, false);

    PlannedRun run;
    run.Recover(input, folder / "out.db");
    const auto original = ReadRowsByRowid(healthy, "p");
    const auto recovered = ReadRowsByRowid(folder / "out.db", "p");
    for (const auto& [rowid, row] : recovered)
        EXPECT_EQ(Describe(row), Describe(original.at(rowid)));
    for (const auto& [rowid, row] : ReadRowsByRowid(folder / "out.db", "q"))
        EXPECT_GT(rowid, 1000000) << "a row of p in q: " << Describe(row);
    std::map<int64_t, std::vector<std::string>> kept;
    for (auto& row :
         Query(folder / "out.db", "SELECT row_id, source_page, field_count, reason, c0 FROM lost_and_found"))
        kept[std::stoll(row[0])] = {row.begin() + 1, row.end()};
    size_t back = 0;
    for (const auto& [rowid, row] : original) {
        if (recovered.count(rowid)) {
            ++back;
            continue;
        }
        const uint32_t leaf = p.rowPages.at(rowid).back();
        ASSERT_TRUE(kept.count(rowid)) << "row id " << rowid << " neither in p nor in lost_and_found";
        EXPECT_EQ(kept[rowid], (std::vector<std::string>{std::to_string(leaf), "1",
                                                         "orphan page; candidate tables: p, q", row[0].bytes}));
    }
    EXPECT_LT(back, original.size());
}

// A record whose last field is damaged: its leading fields are kept in lost_and_found, under the
// next free name when a table already is called lost_and_found, and the row is not in its table
// with shifted values.
TEST(Orphans, PartlyReadableRecordKeptUnderAFreeName)
{
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, std::string("PRAGMA page_size=1024;") + kTables
                        + "CREATE TABLE lost_and_found(z);"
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
        if (std::equal(text.begin(), text.end(), bytes.begin() + std::ptrdiff_t(i)))
            at = i;
    ASSERT_NE(at, 0u);
    // Header: size byte, 0 (NULL), 13+2*9=31 (text of 9), 7 (real); the body follows the header.
    ASSERT_EQ(bytes[at - 4], 4);
    ASSERT_EQ(bytes[at - 1], 7);
    bytes[at - 1] = 10;
    const fs::path input = folder / "in.db";
    WriteBytes(input, bytes);

    PlannedRun run;
    run.Recover(input, folder / "out.db");
    const fs::path out = folder / "out.db";
    EXPECT_EQ(Query(out, "SELECT * FROM lost_and_found"), (std::vector<std::vector<std::string>>{{"mine"}}));
    const auto kept = Query(out, "SELECT source_page, row_id, field_count, reason, c0, c1 FROM lost_and_found_1");
    EXPECT_EQ(kept, (std::vector<std::vector<std::string>>{
                        {std::to_string(leaf), std::to_string(victim), "2", "partly readable", "NULL", text}}))
        << run.log;
    const auto inTable = Query(out, "SELECT v FROM a WHERE id = " + std::to_string(victim));
    EXPECT_TRUE(inTable.empty() || inTable[0][0] == text);
}

// A freelist trunk that lists a live leaf: the leaf stays its table's, its rows are not lost.
TEST(Orphans, FreelistTrunkListingALiveLeaf)
{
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
        if (page != a.rootPage)
            inner.push_back(page);
    ASSERT_FALSE(inner.empty());
    const size_t interior = size_t(inner[0] - 1) * layout.pageSize;
    std::fill_n(bytes.begin() + std::ptrdiff_t(interior), layout.pageSize, 0);
    const fs::path input = folder / "in.db";
    WriteBytes(input, bytes);

    PlannedRun run;
    run.Recover(input, folder / "out.db");
    EXPECT_EQ(ExpectRowsInTheirTables(healthy, layout, {inner[0]}, folder / "out.db"), 0u) << run.log;
}

// Every table's root destroyed: no tree gives a row, yet every leaf is intact. The run is not given
// up: the leaves' rows go back by their shape, the child table's rows although the parent rows they
// refer to lie on later pages and are placed after them (enforcement stays off while placing).
TEST(Orphans, EveryRootDestroyedRowsComeBackByShape)
{
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy,
           "PRAGMA page_size=1024;"
           "CREATE TABLE child(id INTEGER PRIMARY KEY, pid INTEGER NOT NULL REFERENCES parent(id), v TEXT, n INTEGER);"
           "CREATE TABLE parent(id INTEGER PRIMARY KEY, name TEXT);"
           "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 3000)"
           " INSERT INTO child SELECT i, 1 + i % 300, 'child value ' || i, i * 7 FROM k;"
           "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 300)"
           " INSERT INTO parent SELECT i, 'parent ' || i FROM k;");
    const FileLayout layout = ReadLayout(healthy);
    const fs::path input = folder / "in.db";
    fs::copy_file(healthy, input);
    for (const char* table : {"child", "parent"}) {
        ASSERT_FALSE(layout.tables.at(table).interiorPages.empty()) << table << " needs more than one leaf";
        FillPage(input, layout.tables.at(table).rootPage, layout.pageSize, false);
    }

    PlannedRun run;
    run.Recover(input, folder / "out.db");
    EXPECT_FALSE(run.account.unrecoverable) << run.log;
    for (const char* table : {"child", "parent"}) {
        const auto original = ReadRowsByRowid(healthy, table);
        const auto recovered = ReadRowsByRowid(folder / "out.db", table);
        ASSERT_EQ(recovered.size(), original.size()) << table << "\n" << run.log;
        for (const auto& [rowid, row] : original) {
            const auto found = recovered.find(rowid);
            ASSERT_NE(found, recovered.end()) << table << " " << rowid;
            EXPECT_EQ(Describe(found->second), Describe(row)) << table << " " << rowid;
        }
    }
    EXPECT_TRUE(Query(folder / "out.db", "SELECT * FROM lost_and_found").empty());
}

// Tables without row ids: `w` stores (k2, k1, v, label, b), its key first, unlike its declared
// column order; k2 repeats, so only the whole key tells two rows apart. Records of about 160 bytes
// keep the trees several levels deep on 1 KiB pages. `w2` has the same shape, `r` has row ids.
constexpr const char* kKeyedTables =
    "CREATE TABLE w(v REAL, label TEXT, b BLOB, k1 TEXT, k2 INTEGER, PRIMARY KEY(k2, k1)) WITHOUT ROWID;"
    "CREATE INDEX w_label ON w(label);"
    "CREATE TABLE w2(v REAL, label TEXT, b BLOB, k1 TEXT, k2 INTEGER, PRIMARY KEY(k2, k1)) WITHOUT ROWID;"
    "CREATE TABLE r(x, y);"
    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 1500)"
    " INSERT INTO w SELECT i / 8.0, printf('label %054d', 1500 - i), randomblob(8), printf('key %070d', i), i / 2"
    " FROM k;"
    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 60)"
    " INSERT INTO w2 SELECT i / 4.0, printf('label %054d', i), randomblob(8), printf('key %070d', i), i / 2 FROM k;"
    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 200)"
    " INSERT INTO r SELECT i, printf('r%d', i) FROM k;";
constexpr const char* kKeyedColumns = "k2, k1, v, label, b";  // w's record order

// One record field as stored, from the start of its body; `size` is set to its length.
FieldValue StoredField(const uint8_t* body, uint64_t serialType, size_t& size)
{
    static const size_t kIntegerSizes[] = {0, 1, 2, 3, 4, 6, 8};
    FieldValue value;
    if (serialType >= 1 && serialType <= 6) {
        size = kIntegerSizes[serialType];
        int64_t n = int8_t(body[0]);
        for (size_t i = 1; i < size; ++i)
            n = n * 256 + body[i];
        value.type = SQLITE_INTEGER;
        value.integer = n;
    } else if (serialType == 8 || serialType == 9) {
        size = 0;
        value.type = SQLITE_INTEGER;
        value.integer = int64_t(serialType - 8);
    } else if (serialType >= 12) {
        size = size_t((serialType - 12) / 2);
        value.type = serialType % 2 ? SQLITE_TEXT : SQLITE_BLOB;
        value.bytes.assign(reinterpret_cast<const char*>(body), size);
    } else {
        ADD_FAILURE() << "unexpected serial type " << serialType << " in a key";
        size = 0;
    }
    return value;
}

uint64_t Varint(const uint8_t*& p)
{
    uint64_t v = 0;
    for (int i = 0; i < 9; ++i) {
        const uint8_t byte = *p++;
        if (i == 8)
            return (v << 8) | byte;
        v = (v << 7) | (byte & 0x7f);
        if (!(byte & 0x80))
            break;
    }
    return v;
}

// Where every entry of an index b-tree of a healthy file lives: each entry is on exactly one page,
// interior pages included. Entries are keyed by their first two fields.
struct KeyedTree {
    std::map<uint32_t, std::vector<uint32_t>> children;  // interior page -> its child pages
    std::map<Row, uint32_t> pageOf;
};

KeyedTree WalkKeyed(const std::vector<uint8_t>& file, uint32_t pageSize, uint32_t root)
{
    KeyedTree tree;
    std::vector<uint32_t> pending = {root};
    while (!pending.empty()) {
        const uint32_t page = pending.back();
        pending.pop_back();
        const uint8_t* start = file.data() + size_t(page - 1) * pageSize;
        const bool interior = start[0] == 0x02;
        EXPECT_TRUE(interior || start[0] == 0x0a) << "page " << page;
        const uint32_t cells = uint32_t(start[3]) << 8 | start[4];
        const uint8_t* pointers = start + (interior ? 12 : 8);
        for (uint32_t i = 0; i < cells; ++i) {
            const uint8_t* cell = start + (uint32_t(pointers[2 * i]) << 8 | pointers[2 * i + 1]);
            if (interior) {
                tree.children[page].push_back(uint32_t(cell[0]) << 24 | uint32_t(cell[1]) << 16 | uint32_t(cell[2]) << 8
                                              | cell[3]);
                cell += 4;
            }
            Varint(cell);  // payload size
            const uint8_t* header = cell;
            const uint8_t* body = cell + Varint(header);
            Row key;
            for (int field = 0; field < 2; ++field) {
                size_t size = 0;
                key.push_back(StoredField(body, Varint(header), size));
                body += size;
            }
            tree.pageOf[key] = page;
        }
        if (interior) {
            tree.children[page].push_back(uint32_t(start[8]) << 24 | uint32_t(start[9]) << 16 | uint32_t(start[10]) << 8
                                          | start[11]);
            pending.insert(pending.end(), tree.children[page].begin(), tree.children[page].end());
        }
    }
    return tree;
}

// A child of the root that is an interior page above more interior pages: damaging it orphans
// interior pages (whose entries are rows too) as well as leaves. 0 when the tree has none.
uint32_t InnerInterior(const KeyedTree& tree, uint32_t root)
{
    for (uint32_t child : tree.children.at(root)) {
        const auto below = tree.children.find(child);
        if (below != tree.children.end() && tree.children.count(below->second.front()))
            return child;
    }
    return 0;
}

uint32_t RootOf(const fs::path& file, const std::string& name)
{
    const auto rows = QueryRows(file, "SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'");
    return rows.empty() ? 0 : uint32_t(rows[0][0].integer);
}

std::map<Row, Row> RowsByKey(const fs::path& file, const std::string& table)
{
    std::map<Row, Row> rows;
    for (Row& row : QueryRows(file, std::string("SELECT ") + kKeyedColumns + " FROM " + table))
        rows[Row(row.begin(), row.begin() + 2)] = row;
    return rows;
}

class OrphanKeyed : public ::testing::TestWithParam<InteriorCase> {};

// An interior page of `w` below its root damaged, and one of its index `w_label` too. With a pointer
// map every entry of the intact pages below it goes back into `w` by its primary key, typed as
// stored, and the index's orphan pages (entries, not rows) go nowhere. Without a pointer map no
// page above them points at them any more: their rows are kept in lost_and_found, with the page
// they came from and their fields in record order, never guessed into a table. In both, no other
// table changes, no row of `w` is one `w` never held, and nothing the intact pages hold is lost.
TEST_P(OrphanKeyed, EntriesOfOrphanPagesGoBackByPrimaryKey)
{
    const InteriorCase& c = GetParam();
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy,
           std::string("PRAGMA page_size=1024;") + (c.autoVacuum ? "PRAGMA auto_vacuum=FULL;" : "") + kKeyedTables);
    const FileLayout layout = ReadLayout(healthy);
    const std::vector<uint8_t> healthyBytes = ReadBytes(healthy);
    const uint32_t root = RootOf(healthy, "w"), indexRoot = RootOf(healthy, "w_label");
    const KeyedTree tree = WalkKeyed(healthyBytes, layout.pageSize, root);
    const KeyedTree index = WalkKeyed(healthyBytes, layout.pageSize, indexRoot);
    const uint32_t damaged = InnerInterior(tree, root), damagedIndex = InnerInterior(index, indexRoot);
    ASSERT_NE(damaged, 0u) << "w needs interior pages two levels below its root";
    ASSERT_NE(damagedIndex, 0u) << "w_label needs interior pages two levels below its root";
    // The pages below the damaged one, interior pages included.
    std::set<uint32_t> orphaned;
    std::vector<uint32_t> pending = tree.children.at(damaged);
    while (!pending.empty()) {
        const uint32_t page = pending.back();
        pending.pop_back();
        orphaned.insert(page);
        if (tree.children.count(page))
            pending.insert(pending.end(), tree.children.at(page).begin(), tree.children.at(page).end());
    }
    const fs::path input = folder / "in.db";
    fs::copy_file(healthy, input);
    FillPage(input, damaged, layout.pageSize, c.random);
    FillPage(input, damagedIndex, layout.pageSize, c.random);
    const auto before = ReadBytes(input);

    PlannedRun run;
    const fs::path out = folder / "out.db";
    run.Recover(input, out);
    EXPECT_FALSE(run.account.unrecoverable);
    const std::map<Row, Row> original = RowsByKey(healthy, "w");
    const std::map<Row, Row> recovered = RowsByKey(out, "w");
    ASSERT_EQ(tree.pageOf.size(), original.size());
    std::map<Row, std::pair<int64_t, Row>> kept;  // rows of w in lost_and_found: page, fields
    const bool lostAndFound = !QueryRows(out, "SELECT 1 FROM sqlite_master WHERE name = 'lost_and_found'").empty();
    if (lostAndFound)
        for (Row& row : QueryRows(out, "SELECT source_page, c0, c1, c2, c3, c4 FROM lost_and_found"
                                       " WHERE row_id IS NULL AND field_count = 5")) {
            const bool once = kept.emplace(Row(row.begin() + 1, row.begin() + 3),
                                           std::make_pair(row[0].integer, Row(row.begin() + 1, row.end())))
                                  .second;
            EXPECT_TRUE(once) << "kept twice: " << Describe(row);
        }

    size_t fromOrphans = 0;
    for (const auto& [key, row] : original) {
        const uint32_t page = tree.pageOf.at(key);
        if (page == damaged)
            continue;
        const bool orphan = orphaned.count(page) != 0;
        fromOrphans += orphan;
        const auto inTable = recovered.find(key);
        const auto inLost = kept.find(key);
        if (inTable != recovered.end()) {
            EXPECT_EQ(Describe(inTable->second), Describe(row));
            EXPECT_TRUE(c.autoVacuum || !orphan) << "a row of an unproven page in w: " << Describe(row);
        } else if (inLost != kept.end()) {
            EXPECT_TRUE(orphan && !c.autoVacuum) << "kept in lost_and_found: " << Describe(row);
            EXPECT_EQ(inLost->second.first, page) << Describe(row);
            EXPECT_EQ(Describe(inLost->second.second), Describe(row));
        } else {
            ADD_FAILURE() << "lost, from page " << page << ": " << Describe(row);
        }
    }
    ASSERT_GT(fromOrphans, 0u);
    for (const auto& [key, row] : recovered)
        EXPECT_TRUE(original.count(key)) << "w never held " << Describe(row);
    for (const auto& [key, row] : kept)
        EXPECT_TRUE(original.count(key)) << "w never held " << Describe(row.second);
    EXPECT_EQ(kept.size(), c.autoVacuum ? 0u : fromOrphans);
    // The pointer map proves every orphan page's tree: nothing is left for lost_and_found, the
    // index's entries included.
    EXPECT_EQ(lostAndFound, !c.autoVacuum) << run.log;
    const std::string placed = "Table w: " + std::to_string(fromOrphans)
                               + " rows placed from orphan pages (pointer map: " + std::to_string(fromOrphans) + ").";
    EXPECT_EQ(run.log.find(placed) != std::string::npos, c.autoVacuum) << run.log;
    EXPECT_EQ(RowsByKey(out, "w2"), RowsByKey(healthy, "w2"));
    EXPECT_EQ(ReadRowsByRowid(out, "r"), ReadRowsByRowid(healthy, "r"));
    EXPECT_EQ(ReadBytes(input), before);
}

INSTANTIATE_TEST_SUITE_P(Orphans, OrphanKeyed,
                         ::testing::Values(InteriorCase{"Zeroed", false, false},
                                           InteriorCase{"ZeroedAutoVacuum", true, false},
                                           InteriorCase{"RandomisedAutoVacuum", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrell::corpus
