// Pages no tree reaches, in files where the weak evidence points the wrong way: rows whose shape
// fits a table they never belonged to, freelist pages that look like orphans once the header is
// gone, a page of another database. Each fixture is recovered and compared with its healthy file:
// every row of every table of the output is a row of that table in the healthy file, with the same
// row id and values (so no deleted row comes back live and no row moves to another table); every
// row on a page the damage left alone is back in its table or kept in lost_and_found; the input is
// unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CorpusGenerator.h"
#include "CorpusRun.h"

namespace ostrell::corpus {
namespace {

void PutBe32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = uint8_t(value >> (24 - 8 * i));
}

// An interior page one level below the table's root (the middle one), and the leaves below it.
uint32_t InnerInterior(const TableLayout& table, std::set<uint32_t>* leaves = nullptr)
{
    std::vector<uint32_t> inner;
    for (const auto& [rowid, pages] : table.rowPages)
        if (pages.size() > 2 && (inner.empty() || inner.back() != pages[1]))
            inner.push_back(pages[1]);
    if (inner.empty())
        return 0;
    const uint32_t chosen = inner[inner.size() / 2];
    if (leaves)
        for (const auto& [rowid, pages] : table.rowPages)
            if (pages.size() > 2 && pages[1] == chosen)
                leaves->insert(pages[2]);
    return chosen;
}

// The damaged input written from the healthy file; returns the pages the damage changed.
using Damage = std::function<std::set<uint32_t>(const fs::path& healthy, const FileLayout& layout,
                                                std::vector<uint8_t>& bytes, const TempFolder& folder)>;

struct EvidenceCase {
    const char* name;
    std::string sql;        // builds the healthy file
    Damage damage;          // changes the healthy file's bytes into the input's
    size_t keptAtLeast;     // rows lost_and_found must keep (rows that have no table to go to)
    const char* loneTable;  // a table whose schema row the damage removes ("" none)
};

void PrintTo(const EvidenceCase& c, std::ostream* out) { *out << c.name; }

void ZeroPage(std::vector<uint8_t>& bytes, const FileLayout& layout, uint32_t page)
{
    std::fill_n(bytes.begin() + std::ptrdiff_t(size_t(page - 1) * layout.pageSize), layout.pageSize, 0);
}

// A large table of three fields, its text and real columns like many real ones.
std::string Journal(const std::string& name, const std::string& ranges)
{
    return "CREATE TABLE " + name + "(id INTEGER PRIMARY KEY, v TEXT, n REAL);"
           + "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 12000)"
             " INSERT INTO "
           + name + " SELECT i, printf('row %05d', i), i / 7.0 FROM k WHERE " + ranges + ";";
}

const std::vector<EvidenceCase>& Cases()
{
    static const std::vector<EvidenceCase> cases = {
        // The schema row of `gone` is lost: its leaves are orphans whose shape fits the empty table
        // alone. An empty tree is no evidence: its rows stay in lost_and_found.
        {"LostDeclarationAndEmptyTable",
         "PRAGMA page_size=1024;" + Journal("kept", "1")
             + "CREATE TABLE empty(x TEXT, y INTEGER, z BLOB);"
               "CREATE TABLE gone(p TEXT, q INTEGER, r BLOB);"
               "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 300)"
               " INSERT INTO gone SELECT printf('gone %d', i), i, randomblob(4) FROM k;",
         [](const fs::path& healthy, const FileLayout& layout, std::vector<uint8_t>& bytes, const TempFolder& folder) {
             const fs::path copy = folder / "declaration.db";
             WriteBytes(copy, bytes);
             RunSql(copy, "PRAGMA writable_schema=ON; DELETE FROM sqlite_master WHERE name = 'gone';");
             bytes = ReadBytes(copy);
             (void)healthy;
             const uint32_t inner = InnerInterior(layout.tables.at("kept"));
             ZeroPage(bytes, layout, inner);
             return std::set<uint32_t>{1, inner};
         },
         300, "gone"},
        // The schema row of `gone` (id, v) is lost; its records have the leading shape of `kept`
        // (id, body, data), whose own two rows are whole: a record that short is no row of `kept`.
        {"LostDeclarationOfAShorterShape",
         "PRAGMA page_size=1024;"
         "CREATE TABLE kept(id INTEGER PRIMARY KEY, body TEXT, data BLOB);"
         "INSERT INTO kept VALUES (1, 'one', x'01'), (2, 'two', x'02');"
         "CREATE TABLE gone(id INTEGER PRIMARY KEY, v TEXT);"
         "WITH RECURSIVE k(i) AS (SELECT 1000 UNION ALL SELECT i+1 FROM k WHERE i < 1299)"
         " INSERT INTO gone SELECT i, printf('gone %d', i) FROM k;"
         "CREATE TABLE journal(id INTEGER PRIMARY KEY, n REAL, v TEXT);"
         "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 12000)"
         " INSERT INTO journal SELECT i, i / 7.0, printf('row %05d', i) FROM k;",
         [](const fs::path&, const FileLayout& layout, std::vector<uint8_t>& bytes, const TempFolder& folder) {
             const fs::path copy = folder / "declaration.db";
             WriteBytes(copy, bytes);
             RunSql(copy, "PRAGMA writable_schema=ON; DELETE FROM sqlite_master WHERE name = 'gone';");
             bytes = ReadBytes(copy);
             const uint32_t inner = InnerInterior(layout.tables.at("journal"));
             ZeroPage(bytes, layout, inner);
             return std::set<uint32_t>{1, inner};
         },
         300, "gone"},
        // Leaves of `a` cut off by a zeroed interior page fit `b` as well, whose few rows leave
        // their row ids free: the shape is no evidence, but the index of `a` lists every one of them.
        {"IndexListsTheRowsOfTwinTables",
         "PRAGMA page_size=1024;" + Journal("a", "1") + Journal("b", "i <= 100") + "CREATE INDEX a_v ON a(v);",
         [](const fs::path&, const FileLayout& layout, std::vector<uint8_t>& bytes, const TempFolder&) {
             const uint32_t inner = InnerInterior(layout.tables.at("a"));
             ZeroPage(bytes, layout, inner);
             return std::set<uint32_t>{inner};
         },
         0, ""},
        // A UTF-16 notes file with a full-text index: its shadow table `notes_fts_docsize` (id, sz)
        // has the shape of `notebooks`; one zeroed page of another table starts the orphan search.
        {"ShadowTableOfTheSameShape",
         "PRAGMA page_size=1024; PRAGMA encoding='UTF-16le';"
         "CREATE TABLE notebooks(id INTEGER PRIMARY KEY, name TEXT);"
         "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 15)"
         " INSERT INTO notebooks SELECT i, 'notebook ' || i FROM k;"
         "CREATE VIRTUAL TABLE notes_fts USING fts5(body);"
         "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 2000)"
         " INSERT INTO notes_fts(rowid, body) SELECT i, 'note number ' || i FROM k;"
             + Journal("journal", "1"),
         [](const fs::path&, const FileLayout& layout, std::vector<uint8_t>& bytes, const TempFolder&) {
             const uint32_t inner = InnerInterior(layout.tables.at("journal"));
             ZeroPage(bytes, layout, inner);
             return std::set<uint32_t>{inner};
         },
         0, ""},
        // The first 512 bytes zeroed: the header's freelist is gone. `t_old` had the shape of `t`
        // and its row ids fill a gap of `t`; its dropped pages are free and their rows deleted.
        {"HeaderZeroedDeletedRowsOnFreePages",
         "PRAGMA page_size=1024; PRAGMA secure_delete=OFF;" + Journal("t", "i <= 6000 OR i > 9000")
             + Journal("t_old", "i > 6000 AND i <= 9000") + "DROP TABLE t_old;",
         [](const fs::path&, const FileLayout& layout, std::vector<uint8_t>& bytes, const TempFolder&) {
             EXPECT_NE(layout.firstFreelistTrunk, 0u);
             std::fill_n(bytes.begin(), 512, 0);
             return std::set<uint32_t>{1};
         },
         0, ""},
        // The same with a pointer map and the magic text overwritten; the interior page above some
        // leaves of `t` zeroed and then written like a freelist trunk listing one of them. The
        // pointer map proves that leaf is `t`'s: the page that only looks like a trunk hides nothing.
        {"TrunkLookalikeListingAPlacedOrphan",
         "PRAGMA page_size=1024; PRAGMA auto_vacuum=INCREMENTAL; PRAGMA secure_delete=OFF;"
             + Journal("t", "i <= 6000 OR i > 9000") + Journal("t_old", "i > 6000 AND i <= 9000") + "DROP TABLE t_old;",
         [](const fs::path&, const FileLayout& layout, std::vector<uint8_t>& bytes, const TempFolder&) {
             EXPECT_NE(layout.firstFreelistTrunk, 0u);
             std::fill_n(bytes.begin(), 16, 0);
             std::set<uint32_t> leaves;
             const uint32_t inner = InnerInterior(layout.tables.at("t"), &leaves);
             EXPECT_FALSE(leaves.empty());
             ZeroPage(bytes, layout, inner);
             const size_t at = size_t(inner - 1) * layout.pageSize;
             PutBe32(bytes, at + 4, 1);
             PutBe32(bytes, at + 8, leaves.empty() ? 0 : *leaves.begin());
             return std::set<uint32_t>{1, inner};
         },
         0, ""},
        // A leaf below a zeroed interior page overwritten with the leaf of another database of the
        // same declaration whose pages keep 24 reserved bytes: row ids and shape fit, the layout
        // does not.
        {"LeafOfAnotherDatabase", "PRAGMA page_size=1024;" + Journal("messages", "1"),
         [](const fs::path&, const FileLayout& layout, std::vector<uint8_t>& bytes, const TempFolder& folder) {
             std::set<uint32_t> leaves;
             const TableLayout& messages = layout.tables.at("messages");
             const uint32_t inner = InnerInterior(messages, &leaves);
             const uint32_t victim = *std::next(leaves.begin(), std::ptrdiff_t(leaves.size() / 2));
             std::vector<int64_t> ids;
             for (const auto& [rowid, pages] : messages.rowPages)
                 if (pages.back() == victim)
                     ids.push_back(rowid);
             const fs::path other = folder / "other.db";
             sqlite3* db = nullptr;
             EXPECT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
             int reserve = 24;
             EXPECT_EQ(sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &reserve), SQLITE_OK);
             const std::string sql = "PRAGMA page_size=1024;"
                                     "CREATE TABLE messages(id INTEGER PRIMARY KEY, v TEXT, n REAL);"
                                     "WITH RECURSIVE k(i) AS (SELECT "
                                     + std::to_string(ids.front()) + " UNION ALL SELECT i+1 FROM k WHERE i < "
                                     + std::to_string(ids.back())
                                     + ") INSERT INTO messages SELECT i, printf('other %05d', i), -i FROM k;";
             EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
             sqlite3_close(db);
             const std::vector<uint8_t> foreign = ReadBytes(other);
             EXPECT_EQ(foreign[20], 24) << "the other database keeps reserved bytes";
             EXPECT_EQ(foreign[1024], 0x0d) << "its table fits on its root leaf";
             std::copy_n(foreign.begin() + 1024, layout.pageSize,
                         bytes.begin() + std::ptrdiff_t(size_t(victim - 1) * layout.pageSize));
             ZeroPage(bytes, layout, inner);
             return std::set<uint32_t>{inner, victim};
         },
         0, ""},
    };
    return cases;
}

class OrphanEvidence : public ::testing::TestWithParam<EvidenceCase> {};

TEST_P(OrphanEvidence, NoRowInATableItDidNotComeFrom)
{
    const EvidenceCase& c = GetParam();
    TempFolder folder;
    const fs::path healthy = folder / "healthy.db";
    RunSql(healthy, c.sql);
    const FileLayout layout = ReadLayout(healthy);
    std::vector<uint8_t> bytes = ReadBytes(healthy);
    const std::set<uint32_t> damaged = c.damage(healthy, layout, bytes, folder);
    const fs::path input = folder / "in.db";
    const fs::path out = folder / "out.db";
    WriteBytes(input, bytes);

    PlannedRun run;
    run.Recover(input, out);
    ASSERT_FALSE(run.account.unrecoverable) << run.log;
    EXPECT_EQ(ReadBytes(input), bytes) << "the input was changed";

    const std::set<std::string> recoveredTables = TablesOf(out);
    size_t kept = 0;
    if (recoveredTables.count("lost_and_found"))
        kept = QueryRows(out, "SELECT 1 FROM lost_and_found WHERE reason = 'orphan page'").size();
    EXPECT_GE(kept, c.keptAtLeast) << run.log;
    for (const auto& [name, table] : layout.tables) {
        const bool virtualPart = name.rfind("notes_fts", 0) == 0;
        if (virtualPart || name == c.loneTable)
            continue;
        ASSERT_TRUE(recoveredTables.count(name)) << name << "\n" << run.log;
        // Every row the output holds: the same row id held the same values in this very table.
        TableRows rows;
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyItsOwnRows(healthy, out, name, run.log, rows));
        // Every row of a page left alone is back in its table.
        EXPECT_EQ(MissingOffLeaves(table, rows, damaged), 0u) << name << "\n" << run.log;
    }
}

INSTANTIATE_TEST_SUITE_P(Orphans, OrphanEvidence, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrell::corpus
