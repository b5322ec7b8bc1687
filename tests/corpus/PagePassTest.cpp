// Damage in named pages, recovered and compared with the healthy file: every row on an intact
// page is back in its own table with its row id, no row the file did not hold appears, and the
// loss is counted.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CorpusGenerator.h"
#include "CorpusRun.h"
#include "engine/Database.h"

namespace ostrell::corpus {
namespace {

// Zeroes page `page` of the file.
void ZeroPage(const fs::path& file, uint32_t page, uint32_t pageSize)
{
    std::vector<uint8_t> bytes = ReadBytes(file);
    std::fill_n(bytes.begin() + std::ptrdiff_t(uint64_t(page - 1) * pageSize), pageSize, 0);
    WriteBytes(file, bytes);
}

// A leaf in the middle of a table: not its first or last, so the damage lies between intact rows.
uint32_t MiddleLeaf(const TableLayout& table)
{
    std::vector<uint32_t> leaves;
    for (const auto& [rowid, pages] : table.rowPages)
        if (leaves.empty() || leaves.back() != pages.back())
            leaves.push_back(pages.back());
    return leaves.at(leaves.size() / 2);
}

// Every row of `table` in `healthy` whose pages were left alone is in `output` with its row id and
// values; nothing else is. Returns how many rows were lost.
size_t ExpectIntactRowsBack(const fs::path& healthy, const FileLayout& layout, const std::string& table,
                            const std::set<uint32_t>& damaged, const fs::path& output)
{
    const auto original = ReadRowsByRowid(healthy, table);
    const auto recovered = ReadRowsByRowid(output, table);
    size_t lost = 0;
    for (const auto& [rowid, row] : original) {
        const auto& pages = layout.tables.at(table).rowPages.at(rowid);
        const bool touched = std::any_of(pages.begin(), pages.end(), [&](uint32_t p) { return damaged.count(p); });
        const auto found = recovered.find(rowid);
        if (!touched) {
            EXPECT_TRUE(found != recovered.end() && found->second == row) << table << " row id " << rowid;
        }
        if (found == recovered.end())
            ++lost;
    }
    for (const auto& [rowid, row] : recovered) {
        const auto was = original.find(rowid);
        EXPECT_TRUE(was != original.end() && was->second == row)
            << table << ": row id " << rowid << " never held " << Describe(row);
    }
    return lost;
}

constexpr const char* kTwoTables = "PRAGMA page_size=1024;"
                                   "CREATE TABLE a(id INTEGER PRIMARY KEY, v TEXT, n REAL);"
                                   "CREATE TABLE b(x, y);"
                                   "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 3000)"
                                   " INSERT INTO a SELECT i, printf('row %05d', i), i / 7.0 FROM k;"
                                   "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 2000)"
                                   " INSERT INTO b(rowid, x, y) SELECT i * 3, hex(randomblob(20)), i FROM k;"
                                   "CREATE INDEX a_v ON a(v);";

// One leaf of each of two tables zeroed: each table loses that leaf's rows only.
TEST(PagePass, LeafOfEachOfTwoTablesZeroed)
{
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, kTwoTables);
    const FileLayout layout = ReadLayout(healthy);
    const fs::path input = folder / "in.db";
    fs::copy_file(healthy, input);
    const std::set<uint32_t> damaged = {MiddleLeaf(layout.tables.at("a")), MiddleLeaf(layout.tables.at("b"))};
    for (uint32_t page : damaged)
        ZeroPage(input, page, layout.pageSize);
    const auto before = ReadBytes(input);

    PlannedRun run;
    run.Recover(input, folder / "out.db");
    EXPECT_FALSE(run.account.unrecoverable);
    EXPECT_GT(ExpectIntactRowsBack(healthy, layout, "a", damaged, folder / "out.db"), 0u);
    EXPECT_GT(ExpectIntactRowsBack(healthy, layout, "b", damaged, folder / "out.db"), 0u);
    EXPECT_EQ(run.errorCount, 2) << run.log;  // one unreadable page each
    EXPECT_EQ(ReadBytes(input), before);
}

// An index page zeroed: the table's own pages are whole, so every row comes back and nothing is lost.
TEST(PagePass, IndexPageDamagedCostsNoRow)
{
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, kTwoTables);
    const FileLayout layout = ReadLayout(healthy);
    const fs::path input = folder / "in.db";
    fs::copy_file(healthy, input);
    const uint32_t indexRoot =
        uint32_t(std::stoul(ostrell::test::queryText(healthy, "SELECT rootpage FROM sqlite_master WHERE name='a_v'")));
    ZeroPage(input, indexRoot, layout.pageSize);

    PlannedRun run;
    run.Recover(input, folder / "out.db");
    EXPECT_EQ(run.errorCount, 0) << run.log;
    EXPECT_EQ(ExpectIntactRowsBack(healthy, layout, "a", {}, folder / "out.db"), 0u);
    EXPECT_EQ(ExpectIntactRowsBack(healthy, layout, "b", {}, folder / "out.db"), 0u);
}

// A table without row ids, one leaf of its tree zeroed in the middle: the entries on the other
// leaves, after the damage too, come back from the pages.
TEST(PagePass, LeafOfTableWithoutRowIdsZeroed)
{
    TempFolder folder;
    const fs::path input = folder / "in.db";
    RunSql(input, "PRAGMA page_size=1024; CREATE TABLE w(k TEXT PRIMARY KEY, v) WITHOUT ROWID;"
                  "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 2000)"
                  " INSERT INTO w SELECT printf('key%05d', i), i * 2 FROM s;");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(input.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT pageno, ncell FROM dbstat WHERE name='w' AND pagetype='leaf' ORDER BY path",
                                 -1, &s, nullptr),
              SQLITE_OK);
    std::vector<std::pair<uint32_t, int>> leaves;
    while (sqlite3_step(s) == SQLITE_ROW)
        leaves.emplace_back(sqlite3_column_int(s, 0), sqlite3_column_int(s, 1));
    sqlite3_finalize(s);
    sqlite3_close(db);
    ASSERT_GT(leaves.size(), 4u);
    const auto [page, cells] = leaves[leaves.size() / 2];
    ZeroPage(input, page, 1024);

    PlannedRun run;
    run.Recover(input, folder / "out.db");
    ASSERT_EQ(sqlite3_open((folder / "out.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT k, v FROM w", -1, &s, nullptr), SQLITE_OK);
    int rows = 0;
    for (; sqlite3_step(s) == SQLITE_ROW; ++rows) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        EXPECT_EQ(sqlite3_column_int64(s, 1), 2 * std::stoll(key.substr(3))) << key;
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    EXPECT_EQ(rows, 2000 - cells);
    EXPECT_TRUE(run.LogHas("Recovering table: w"));
    EXPECT_EQ(run.errorCount, 1) << run.log;
}

// The newest rows live only in the -wal while a leaf of the file itself is zeroed: the committed
// rows of the -wal count, the damaged leaf's rows are lost, and neither file changes.
TEST(PagePass, DamagedFileWithNewestRowsInTheWal)
{
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, std::string("PRAGMA page_size=1024;")
                        + "CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);"
                          "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 2000)"
                          " INSERT INTO t SELECT i, printf('%030d', i) FROM k;");
    const uint32_t leaf = MiddleLeaf(ReadLayout(healthy).tables.at("t"));
    const fs::path input = folder / "in.db";
    fs::copy_file(healthy, input);
    ZeroPage(input, leaf, 1024);
    // The same rows added to the healthy file, as the oracle, and to the damaged one through a
    // connection that leaves them in the -wal.
    RunSql(healthy, "INSERT INTO t VALUES (5000, 'in the wal'), (5001, 'also');");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(input.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "INSERT INTO t VALUES (5000, 'in the wal'), (5001, 'also');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const fs::path copy = folder / "copy.db";
    for (const char* suffix : {"", "-wal"})
        fs::copy_file(input.string() + suffix, copy.string() + suffix);
    sqlite3_close(db);
    const auto file = ReadBytes(copy), wal = ReadBytes(copy.string() + "-wal");

    PlannedRun run;
    run.Recover(copy, folder / "out.db");
    const auto recovered = ReadRowsByRowid(folder / "out.db", "t");
    EXPECT_EQ(recovered.count(5000), 1u);
    EXPECT_EQ(recovered.count(5001), 1u);
    EXPECT_GT(ExpectIntactRowsBack(healthy, ReadLayout(healthy), "t", {leaf}, folder / "out.db"), 0u);
    EXPECT_EQ(ReadBytes(copy), file);
    EXPECT_EQ(ReadBytes(copy.string() + "-wal"), wal);
}

// Table t of `out` holds only rows of the original (id = row id, v = 'row ' || id), each exact;
// `count` is how many.
void ExpectRowsFromTheOriginalOnly(Database& out, int64_t total, int64_t& count)
{
    auto rows = out.select("SELECT count(*), sum(id = rowid), sum(v = 'row ' || id), min(id), max(id) FROM t;");
    ASSERT_TRUE(rows) << out.errorMessage();
    count = rows->field(1).integerValue();
    EXPECT_EQ(rows->field(2).integerValue(), count);  // every row keeps its row id
    EXPECT_EQ(rows->field(3).integerValue(), count);  // and its values: nothing invented or shifted
    EXPECT_GE(rows->field(4).integerValue(), 1);
    EXPECT_LE(rows->field(5).integerValue(), total);
}

// An encrypted file with a leaf page destroyed: the pages are read decrypted, and the rows of the
// other pages, past the damage too, come back; the loss is counted.
TEST(PagePass, EncryptedFileWithALeafDestroyed)
{
    TempFolder folder;
    const fs::path input = folder / "secret.db";
    constexpr int64_t kTotal = 3000;
    {
        Database db(input.string());
        ASSERT_TRUE(db.create());
        (void)db.execute("PRAGMA key='aes256:correct horse';");
        (void)db.execute("CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);");
        (void)db.execute("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 3000)"
                         " INSERT INTO t SELECT i, 'row ' || i FROM k;");
        ASSERT_FALSE(db.error()) << db.errorMessage();
    }
    // The table's pages follow page 2 (its root); one in the middle of the file is a leaf.
    const auto size = fs::file_size(input);
    const uint32_t pageSize = 4096;
    const uint32_t middle = uint32_t(size / pageSize / 2);
    ZeroPage(input, middle, pageSize);
    const auto before = ReadBytes(input);

    PlannedRun run;
    run.key = "correct horse";
    run.Recover(input, folder / "out.db");
    EXPECT_FALSE(run.account.unrecoverable);
    EXPECT_GE(run.errorCount, 1) << run.log;
    EXPECT_EQ(ReadBytes(input), before);

    Database out((folder / "out.db").string());
    ASSERT_TRUE(out.open());
    (void)out.execute("PRAGMA key='aes256:correct horse';");
    int64_t count = 0;
    ExpectRowsFromTheOriginalOnly(out, kTotal, count);
    EXPECT_LT(count, kTotal);
    // A 4 KiB leaf holds about 250 of these rows: no more than one page's worth may be lost.
    EXPECT_GT(count, kTotal - 300) << "more than a page of rows lost";
    // Rows after the destroyed page came back too.
    auto last = out.select("SELECT count(*) FROM t WHERE id = 3000;");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->field(1).integerValue(), 1);
}

// A hot journal over a file with a damaged leaf: the journal's rollback is what is read (rows as
// committed, not the half-written update), the damaged leaf's rows are lost, the rest come back.
TEST(PagePass, HotJournalOverADamagedFile)
{
    TempFolder source, damaged, output;
    const fs::path original = source / "live.db";
    constexpr int64_t kTotal = 3000;
    RunSql(original, "PRAGMA page_size=1024; CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);"
                     "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 3000)"
                     " INSERT INTO t SELECT i, 'row ' || i FROM k;");
    const uint32_t leaf = MiddleLeaf(ReadLayout(original).tables.at("t"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(original.c_str(), &db), SQLITE_OK);
    // A small cache makes SQLite write changed pages into the file before the commit.
    // The first rows only, so that the middle leaf is not in the journal and stays damaged.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN; UPDATE t SET v = 'changed' WHERE id <= 500;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const fs::path input = damaged / "input.db";
    for (const char* suffix : {"", "-journal"})
        fs::copy_file(original.string() + suffix, input.string() + suffix);
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(input.string() + "-journal"));
    ZeroPage(input, leaf, 1024);
    const auto file = ReadBytes(input), journal = ReadBytes(input.string() + "-journal");

    PlannedRun run;
    run.Recover(input, output / "out.db");
    EXPECT_FALSE(run.account.unrecoverable);
    EXPECT_EQ(ReadBytes(input), file);
    EXPECT_EQ(ReadBytes(input.string() + "-journal"), journal);
    Database out((output / "out.db").string());
    ASSERT_TRUE(out.open());
    int64_t count = 0;
    ExpectRowsFromTheOriginalOnly(out, kTotal, count);
    EXPECT_LT(count, kTotal);
    EXPECT_GT(count, kTotal - 100);  // a 1 KiB leaf holds about 60 of these rows
}

}  // namespace
}  // namespace ostrell::corpus
