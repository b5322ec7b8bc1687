// Healthy files read page by page must give exactly what SQLite reads: every row, with its row id,
// value for value (reals bit for bit), at several page sizes, with reserved bytes, in the three
// text encodings, with rows only in a -wal, behind a hot journal, and encrypted; and the input and
// its companions stay byte-identical.
#include "SalvageTestSupport.h"
#include "TestDatabases.h"

#include "engine/codec/Codec.h"

#include <algorithm>

namespace fs = std::filesystem;
using namespace ostrell::salvage;
using namespace ostrell::salvage::test;
using ostrell::KindText;

namespace {

// Wal leaves rows in the -wal file that no checkpoint has moved. HotJournal leaves a transaction
// open after its changed pages have spilled into the database file.
enum class Companion { None, Wal, HotJournal };

struct Scenario {
    // Also the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int pageSize;  // 0: the default (the codec's own for encrypted files)
    int reservedBytes;
    const char* encoding;
    Companion companion;
    const char* key;  // key text for PRAGMA key, "" for a plain file
};

// The order matters: WrongKeyOrNoDatabaseIsRefused picks the "encrypted" entry by its index, 7. A
// new entry belongs at the end, or that index has to move with it.
const Scenario kScenarios[] = {
    {"pages512", 512, 0, "UTF-8", Companion::None, ""},
    {"pages4096WithOddReserve", 4096, 33, "UTF-8", Companion::None, ""},
    {"pages65536", 65536, 0, "UTF-8", Companion::None, ""},
    {"utf16le", 1024, 0, "UTF-16le", Companion::None, ""},
    {"utf16be", 1024, 8, "UTF-16be", Companion::None, ""},
    {"rowsOnlyInTheWal", 1024, 0, "UTF-8", Companion::Wal, ""},
    {"hotJournal", 1024, 0, "UTF-8", Companion::HotJournal, ""},
    {"encrypted", 0, 0, "UTF-8", Companion::None, "aes256:salvage secret"},
    {"encryptedWithWal", 0, 0, "UTF-8", Companion::Wal, "aes256:salvage secret"},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

// The key goes between single quotes unescaped, so a key in kScenarios must not contain one. The
// same text serves SQLite here and PageSource::openProtected in the tests.
std::string keyStatement(const Scenario& s) { return *s.key ? std::string("PRAGMA key='") + s.key + "';" : ""; }

sqlite3* openDb(const fs::path& file, const Scenario& s)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   *s.key ? ostrell::codec::RegisterCodecVfs() : nullptr);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
    EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(db);
    if (*s.key) {
        EXPECT_EQ(sqlite3_exec(db, keyStatement(s).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    return db;
}

// A failing statement marks the test as failed but does not stop it, so later steps still run and
// the connection still gets closed.
void exec(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
        ADD_FAILURE() << sql << ": " << (message ? message : "");
    sqlite3_free(message);
}

// Inserts rows k in [from, to] of every table; the values cover every serial type, overflow
// chains, row ids at both ends of the range, and NaN-free reals of all shapes.
void insertRows(sqlite3* db, int from, int to, const std::string& tag)
{
    // The first SELECT yields `from` without comparing it to `to`, so the range always has at
    // least one row. From 1 to 400 it gives 400 rows.
    const std::string range = "WITH RECURSIVE n(k) AS (SELECT " + std::to_string(from)
                              + " UNION ALL SELECT k + 1 FROM n WHERE k < " + std::to_string(to) + ") ";
    // CASE takes the first match: k = 175 is a multiple of both 25 and 7 and gets 2175 x's, not
    // the empty text. k = 40 gets a blob of 3040 zeros, k = 3 an empty blob. The bytes after the
    // tag are characters of two, three and four bytes in UTF-8, the last a surrogate pair in
    // UTF-16. The tag lands inside SQL literals, so it must not contain a quote.
    exec(db, range
                 + "INSERT INTO mixed(id, i, r, t, b) SELECT k,"
                   " CASE k % 9 WHEN 0 THEN NULL WHEN 1 THEN 0 WHEN 2 THEN 1 WHEN 3 THEN -k WHEN 4 THEN k * 1000"
                   "  WHEN 5 THEN k * 100000000 WHEN 6 THEN 9223372036854775807 - k WHEN 7 THEN -9223372036854775808"
                   "  ELSE k * 1099511627776 END,"
                   " CASE k % 5 WHEN 0 THEN NULL WHEN 1 THEN k / 7.0 WHEN 2 THEN -0.0 WHEN 3 THEN 1e308 * 10"
                   "  ELSE -k * 1.5e-300 END,"
                   " CASE WHEN k % 25 = 0 THEN printf('%.*c', 2000 + k, 'x') || '"
                 + tag
                 + "' "
                   "  WHEN k % 7 = 0 THEN '' ELSE 'row ' || k || ' "
                 + tag
                 + " \xc3\xbc\xe2\x82\xac\xf0\x9f\x98\x80' END,"
                   " CASE WHEN k % 40 = 0 THEN zeroblob(3000 + k) WHEN k % 3 = 0 THEN x'' ELSE randomblob(k % 11) END"
                   " FROM n;");
    // v has no declared type, so each value keeps its own. k = 398 gives 398 * 13 = 5174 w's, far
    // more than a 1024-byte page holds, so index-type b-trees get overflow chains too.
    exec(db, range + "INSERT INTO w(k, v) SELECT 'key ' || k || '" + tag
                 + "',"
                   " CASE k % 4 WHEN 0 THEN k WHEN 1 THEN k * 0.25 WHEN 2 THEN printf('%.*c', k * 13, 'w')"
                   "  ELSE NULL END FROM n;");
}

// Works on live.db and copies it to `file` with its companions while the connection is still open,
// since a clean close would remove the very -wal or journal the scenario is about.
void buildInput(const fs::path& file, const Scenario& s, const fs::path& liveCopyFolder)
{
    const fs::path live = liveCopyFolder / "live.db";
    sqlite3* db = openDb(live, s);
    // Reserved bytes, page size and encoding are fixed once the first page is written, so all
    // three come before the first CREATE TABLE. The page size must also precede WAL mode, which
    // does not allow changing it.
    if (s.reservedBytes) {
        // SQLite writes the previous value back through the pointer, so it needs a local variable
        // of its own.
        int reserve = s.reservedBytes;
        EXPECT_EQ(sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &reserve), SQLITE_OK);
    }
    if (s.pageSize)
        exec(db, "PRAGMA page_size = " + std::to_string(s.pageSize) + ";");
    exec(db, std::string("PRAGMA encoding = '") + s.encoding + "';");
    // Without automatic checkpoints the later changes stay in the -wal instead of moving into the
    // main file.
    exec(db, s.companion == Companion::Wal ? "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                           : "PRAGMA journal_mode = DELETE;");
    // One b-tree of each kind: mixed has an INTEGER PRIMARY KEY, which is stored as NULL and read
    // from the row id; plain has row ids outside its columns; w keeps its rows in an index-type
    // b-tree; mixed_i is an ordinary index.
    exec(db, "CREATE TABLE mixed(id INTEGER PRIMARY KEY, i INTEGER, r REAL, t TEXT, b BLOB);"
             "CREATE TABLE plain(a, b);"
             "CREATE TABLE w(k TEXT PRIMARY KEY, v) WITHOUT ROWID;"
             "CREATE INDEX mixed_i ON mixed(i);");
    exec(db, "BEGIN;");
    insertRows(db, 1, 400, "first");
    // Five rows, at the smallest and largest 64-bit row ids and around zero. The 5000-byte blob
    // overflows on pages of up to 4096 bytes.
    exec(db, "INSERT INTO plain(rowid, a, b) VALUES (-9223372036854775808, 'lowest', 1),"
             " (-1, 'minus one', -1.0), (0, 'zero', zeroblob(5000)), (1, 'one', NULL),"
             " (9223372036854775807, 'highest', x'00ff00');");
    exec(db, "COMMIT;");
    if (s.companion == Companion::Wal) {
        // Moves the first 400 rows into the main file and empties the -wal. The 200 new rows, the
        // UPDATE and the DELETE then exist only in the -wal, so a reader that ignores it finds 400
        // rows in mixed instead of 600.
        exec(db, "PRAGMA wal_checkpoint(TRUNCATE);");
        insertRows(db, 401, 600, "wal");
        exec(db, "UPDATE mixed SET t = 'changed in the wal' WHERE id % 10 = 0;");
        exec(db, "DELETE FROM plain WHERE rowid = 0;");
    } else if (s.companion == Companion::HotJournal) {
        // Changed pages reach the file before the commit; a copy taken now has a hot journal.
        exec(db, "PRAGMA cache_size = 2; PRAGMA cache_spill = 2; BEGIN;"
                 "UPDATE mixed SET t = 'never committed' WHERE id % 2 = 0; DELETE FROM plain;");
    }
    // Must run before the ROLLBACK and the close below, which delete the journal and the -wal. The
    // -shm is left out because SQLite can rebuild it from the -wal.
    for (const char* suffix : {"", "-wal", "-journal"})
        if (fs::exists(live.string() + suffix))
            fs::copy_file(live.string() + suffix, file.string() + suffix);
    if (s.companion == Companion::HotJournal)
        exec(db, "ROLLBACK;");
    sqlite3_close(db);
}

class SalvageOracle : public ::testing::TestWithParam<Scenario> {};

// SQLite reads one copy and PageSource with TableRows reads the input itself; the schema, all
// three tables and the index are then compared. One WalkStats runs through all five walks, so the
// checks at the end cover them together.
TEST_P(SalvageOracle, EveryRowAsSqliteReadsIt)
{
    const Scenario& s = GetParam();
    ostrell::test::TempDir dir;
    fs::create_directories(dir.file("live"));
    const fs::path input = dir.file("input.db");
    buildInput(input, s, dir.file("live"));
    // Without its companion the input would be an ordinary file, and the scenario would pass
    // without testing anything special.
    if (s.companion == Companion::Wal) {
        ASSERT_TRUE(fs::exists(input.string() + "-wal"));
    }
    if (s.companion == Companion::HotJournal) {
        ASSERT_TRUE(fs::exists(input.string() + "-journal"));
    }
    const auto before = snapshot(input);

    // The oracle: SQLite on a copy (which it may roll back or checkpoint as it likes).
    fs::create_directories(dir.file("oracle"));
    const fs::path copy = dir.file("oracle") / "copy.db";
    for (const char* suffix : {"", "-wal", "-journal"})
        if (fs::exists(input.string() + suffix))
            fs::copy_file(input.string() + suffix, copy.string() + suffix);
    sqlite3* oracle = openDb(copy, s);
    const auto schema =
        oracleRows(oracle, "SELECT rowid, type, name, tbl_name, rootpage, sql FROM sqlite_master;", true);
    // `rowid, *` yields the id twice for mixed, once as the row id and once as field 0, which
    // matches what walkedRows builds when told that column 0 is the row id.
    const auto mixed = oracleRows(oracle, "SELECT rowid, * FROM mixed ORDER BY rowid;", true);
    const auto plain = oracleRows(oracle, "SELECT rowid, * FROM plain ORDER BY rowid;", true);
    auto withoutRowid = oracleRows(oracle, "SELECT * FROM w;", false);
    // An index record holds the indexed column followed by the row id, so this query gives the
    // expected content of mixed_i.
    auto indexEntries = oracleRows(oracle, "SELECT i, rowid FROM mixed;", false);
    sqlite3_close(oracle);
    // Guards against two empty results that would compare as equal. Plain starts with five rows:
    // the WAL scenario deletes one and leaves four, while the hot journal must undo its
    // uncommitted DELETE and give back all five.
    ASSERT_GE(mixed.size(), 400u);
    ASSERT_GE(plain.size(), s.companion == Companion::HotJournal ? 5u : 4u);

    std::string error;
    auto source = PageSource::openProtected(input.string(), keyStatement(s), &error);
    ASSERT_NE(source, nullptr) << error;
    if (s.pageSize) {
        EXPECT_EQ(source->pageSize(), std::uint32_t(s.pageSize));
    }
    if (*s.key) {
        EXPECT_LT(source->usableSize(), source->pageSize());  // the codec keeps its nonce and MAC there
    } else {
        // For example 4096 - 33 = 4063 usable bytes per page.
        EXPECT_EQ(source->usableSize(), source->pageSize() - std::uint32_t(s.reservedBytes));
    }
    // The numbers are those SQLite stores in the database header for its text encodings.
    EXPECT_EQ(source->textEncoding(), std::string(s.encoding) == "UTF-8"      ? 1
                                      : std::string(s.encoding) == "UTF-16le" ? 2
                                                                              : 3);

    TableRows reader(*source);
    WalkStats stats;
    const auto entries = ReadSchema(reader, source->textEncoding(), stats);
    ASSERT_EQ(entries.size(), schema.size());
    std::map<std::string, std::uint32_t> roots;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Row& expected = schema[i];
        EXPECT_EQ(entries[i].rowid, expected.rowid);
        EXPECT_EQ(entries[i].type, expected.fields[0].bytes);
        EXPECT_EQ(entries[i].name, expected.fields[1].bytes);
        EXPECT_EQ(entries[i].tableName, expected.fields[2].bytes);
        EXPECT_EQ(entries[i].rootPage, expected.fields[3].integer);
        // Compares the kind as well as the text, because a NULL sql and an empty one have the same
        // bytes.
        EXPECT_EQ(entries[i].hasSql, expected.fields[4].kind == KindText);
        EXPECT_EQ(entries[i].sql, expected.fields[4].bytes);
        roots[entries[i].name] = std::uint32_t(entries[i].rootPage);
    }

    // A failed ASSERT leaves only this lambda, so the remaining tables are still compared.
    auto expectSame = [](const std::vector<Row>& expected, const std::vector<Row>& actual, const char* what) {
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_TRUE(sameRow(expected[i], actual[i]))
                << what << " row " << i << ": expected " << describe(expected[i]) << ", read " << describe(actual[i]);
    };
    const int encoding = source->textEncoding();
    auto walkedMixed = walkedRows(reader, encoding, roots.at("mixed"), true, stats, 0);
    // SQLite stores a whole number in a REAL column as an integer and turns it back on reading.
    // Row 21 has r = 21 / 7.0 = 3.0, stored as 3, so the walked value needs the same conversion
    // before a bitwise comparison.
    for (Row& row : walkedMixed)
        applyRealAffinity(row.fields.at(2));  // column r
    expectSame(mixed, walkedMixed, "mixed");
    expectSame(plain, walkedRows(reader, encoding, roots.at("plain"), true, stats), "plain");
    auto walkedW = walkedRows(reader, encoding, roots.at("w"), false, stats);
    auto walkedIndex = walkedRows(reader, encoding, roots.at("mixed_i"), false, stats);
    // The index walk and the SELECT return rows in different orders, so both sides are sorted.
    // Duplicates stay in, so a row read twice still shows up as a difference.
    for (auto* rows : {&withoutRowid, &indexEntries, &walkedW, &walkedIndex})
        std::sort(rows->begin(), rows->end(), rowLess);
    expectSame(withoutRowid, walkedW, "w");
    expectSame(indexEntries, walkedIndex, "mixed_i");

    EXPECT_TRUE(stats.complete()) << stats.problems.size() << " problems, first at page "
                                  << (stats.problems.empty() ? 0 : stats.problems[0].page);
    EXPECT_EQ(stats.repeatedPages, 0u);
    // With no companion the tables and the index give 400 + 5 + 400 + 400 = 1205 rows, to which
    // the schema's own rows are added.
    EXPECT_EQ(stats.rowsDecoded,
              schema.size() + mixed.size() + plain.size() + withoutRowid.size() + indexEntries.size());
    // Released before the comparison, so that anything closing the source does to the files is
    // covered too.
    source.reset();
    EXPECT_EQ(snapshot(input), before);
}

INSTANTIATE_TEST_SUITE_P(Files, SalvageOracle, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

// Without companions or a key, the raw file and an in-memory copy read the same as SQLite's view.
TEST(SalvageSources, RawFileAndBytesAgreeWithTheProtectedView)
{
    ostrell::test::TempDir dir;
    fs::create_directories(dir.file("live"));
    const fs::path input = dir.file("input.db");
    const Scenario plainFile{"plain", 1024, 0, "UTF-8", Companion::None, ""};
    buildInput(input, plainFile, dir.file("live"));
    const std::string bytes = *fileBytes(input);

    // Walks every schema entry in schema order. Only tables with row ids have integer keys;
    // indexes and WITHOUT ROWID tables are walked as index b-trees. The text search relies on
    // buildInput writing that clause in capitals, and encoding 1 on the file being UTF-8.
    auto rowsOf = [](PageSource& source) {
        TableRows reader(source);
        WalkStats stats;
        const auto schema = ReadSchema(reader, source.textEncoding(), stats);
        std::vector<Row> all;
        for (const SchemaEntry& entry : schema) {
            auto rows =
                walkedRows(reader, 1, std::uint32_t(entry.rootPage),
                           entry.type == "table" && entry.sql.find("WITHOUT ROWID") == std::string::npos, stats);
            all.insert(all.end(), rows.begin(), rows.end());
        }
        EXPECT_TRUE(stats.complete());
        return all;
    };
    auto protectedSource = PageSource::openProtected(input.string(), "");
    auto fileSource = PageSource::openFile(input.string());
    auto memorySource = PageSource::fromBytes(bytes.data(), bytes.size());
    ASSERT_TRUE(protectedSource && fileSource && memorySource);
    EXPECT_EQ(fileSource->pageCount(), bytes.size() / 1024);
    EXPECT_TRUE(fileSource->header().pageCountValid);
    const auto expected = rowsOf(*protectedSource);
    // 1205 rows are expected: 400 each from mixed, w and mixed_i, and 5 from plain.
    EXPECT_GT(expected.size(), 1000u);
    // No sorting is needed, as the same walk over the same pages gives the same order.
    for (PageSource* other : {fileSource.get(), memorySource.get()}) {
        const auto rows = rowsOf(*other);
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            ASSERT_TRUE(sameRow(rows[i], expected[i])) << describe(rows[i]);
    }
}

TEST(SalvageSources, WrongKeyOrNoDatabaseIsRefused)
{
    ostrell::test::TempDir dir;
    fs::create_directories(dir.file("live"));
    const fs::path input = dir.file("input.db");
    buildInput(input, kScenarios[7], dir.file("live"));
    const auto before = snapshot(input);
    std::string error;
    EXPECT_EQ(PageSource::openProtected(input.string(), "PRAGMA key='aes256:not the key';", &error), nullptr);
    EXPECT_NE(error, "");
    EXPECT_EQ(PageSource::openProtected(input.string(), "", &error), nullptr);
    EXPECT_EQ(PageSource::openFile(dir.file("missing.db").string(), &error), nullptr);
    // The snapshot also records which companions are absent, so a refused open that left a -wal,
    // -journal or -shm behind would fail here.
    EXPECT_EQ(snapshot(input), before);
}

}  // namespace
