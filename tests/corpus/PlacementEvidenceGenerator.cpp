/*
 * Builds a SQLite file of look-alike table pairs and damages copies of it byte by byte.
 * WriteEvidenceDatabase produces the healthy file through SQLite itself; each entry of
 * EvidenceDamageCases then edits a file in place, without SQLite, by zeroing pages or rewriting
 * one child pointer. The recipes take their page numbers from a FileLayout, so that layout must
 * describe the file before the damage. Each returns a DamageReport naming the pages it changed.
 */
#include "PlacementEvidenceGenerator.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "StaleDividers.h"

namespace ostrell::corpus {

namespace {

namespace fs = std::filesystem;

// `count` rows into `table`, row ids first .. first + count - 1, `values` an expression of i.
std::string Fill(const std::string& table, long first, long count, const std::string& values)
{
    // The first SELECT yields its row before any bound is tested, so count must be at least 1. For
    // first 1000001 and count 100 the recursion goes on while i < 1000100, and the last id is
    // 1000100.
    return "WITH RECURSIVE k(i) AS (SELECT " + std::to_string(first) + " UNION ALL SELECT i+1 FROM k WHERE i < "
           + std::to_string(first + count - 1) + ") INSERT INTO " + table + " SELECT i, " + values + " FROM k;";
}

void ZeroPage(const fs::path& file, const FileLayout& layout, uint32_t page)
{
    std::vector<uint8_t> bytes = ReadBytes(file);
    // Page numbers start at 1: with 1024-byte pages, page 3 covers bytes 2048 to 3071. The cast to
    // size_t comes before the multiplication, so the offset is not cut to 32 bits.
    std::fill_n(bytes.begin() + std::ptrdiff_t(size_t(page - 1) * layout.pageSize), layout.pageSize, 0);
    WriteBytes(file, bytes);
}

DamageReport ZeroPages(const fs::path& file, const FileLayout& layout, const std::vector<uint32_t>& pages)
{
    DamageReport report;
    for (uint32_t page : pages) {
        // Page 0 would wrap to a huge offset in page - 1. Pages earlier in the list are already
        // zeroed on disk when this throws.
        if (page == 0)
            throw std::runtime_error("no such page in this file");
        ZeroPage(file, layout, page);
        report.pages.insert(page);
    }
    return report;
}

// Points the child pointer of `table`'s root that leads to `child` at `target` instead.
DamageReport RedirectChild(const fs::path& file, const FileLayout& layout, const std::string& table, uint32_t child,
                           uint32_t target)
{
    const uint32_t root = layout.tables.at(table).rootPage;
    std::vector<uint8_t> bytes = ReadBytes(file);
    uint8_t* page = bytes.data() + size_t(root - 1) * layout.pageSize;
    const auto be = [](const uint8_t* p, int n) {
        uint32_t value = 0;
        for (int i = 0; i < n; ++i)
            value = value << 8 | p[i];
        return value;
    };
    // An interior page keeps its cell count at offset 3, its rightmost child at 8 and its cell
    // offsets from 12. These hold from the page's start because a table's root is never page 1,
    // which begins with the file header.
    const uint32_t cells = be(page + 3, 2);
    // An interior page with n cells has n + 1 children, so the extra turn at i == cells looks at
    // the rightmost pointer.
    for (uint32_t i = 0; i <= cells; ++i) {
        uint8_t* pointer = i == cells ? page + 8 : page + be(page + 12 + 2 * i, 2);
        if (be(pointer, 4) != child)
            continue;
        // Stored big-endian: target 1042 (0x412) becomes the bytes 00 00 04 12.
        for (int k = 0; k < 4; ++k)
            pointer[k] = uint8_t(target >> (24 - 8 * k));
        WriteBytes(file, bytes);
        // Only the root is reported, since the page it no longer reaches keeps its bytes.
        return DamageReport{{root}, false};
    }
    throw std::runtime_error("the root does not point at the page");
}

}  // namespace

void WriteEvidenceDatabase(const fs::path& file)
{
    // Tables left from an earlier run would make CREATE TABLE fail, and page_size takes effect
    // only on an empty database. A file that does not exist is no error here.
    fs::remove(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + file.string());
    }
    // c gets a NULL qty in rows 7, 14, ... 1995, 285 in all, while d's i % 13 is never NULL. h and
    // i differ in their values but not in their column types.
    const std::string sql =
        "PRAGMA page_size=1024; BEGIN;"
        "CREATE TABLE a(id INTEGER PRIMARY KEY, v TEXT, n REAL);"
        "CREATE TABLE b(id INTEGER PRIMARY KEY, v TEXT, n REAL);"
        "CREATE TABLE c(id INTEGER PRIMARY KEY, name TEXT, qty INTEGER, price REAL);"
        "CREATE TABLE d(id INTEGER PRIMARY KEY, name TEXT, qty INTEGER NOT NULL, price REAL);"
        "CREATE TABLE e(id INTEGER PRIMARY KEY, code TEXT, at INTEGER, note TEXT);"
        "CREATE TABLE f(id INTEGER PRIMARY KEY, code TEXT CHECK (code GLOB 'F-*'), at INTEGER, note TEXT);"
        "CREATE TABLE h(k INTEGER PRIMARY KEY, label TEXT, x INTEGER, y INTEGER, z INTEGER);"
        "CREATE TABLE i(k INTEGER PRIMARY KEY, label TEXT, x INTEGER, y INTEGER, z INTEGER);"
        + Fill("a", 1, 12000, "printf('row %05d', i), i / 7.0") + Fill("b", 1000001, 100, "printf('b %d', i), -i / 3.0")
        + Fill("c", 1, 2000, "printf('item %d', i), CASE WHEN i % 7 = 0 THEN NULL ELSE i END, i / 4.0")
        + Fill("d", 1000001, 50, "printf('part %d', i), i % 13, i / 8.0")
        + Fill("e", 1, 2000, "printf('E-%d', i), i * 10, printf('note %d', i)")
        + Fill("f", 1000001, 50, "printf('F-%d', i), i, printf('form %d', i)")
        + Fill("h", 1, 9000, "printf('h %d', i), i, i * 2, i * 3")
        + Fill("i", 1, 9000, "printf('i %d', i), -i, i * 5, i * 7") + "COMMIT;";
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free releases the text; error stays null on success. The handle is
    // closed before the throw too, which rolls back a transaction left open by a failed statement.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("cannot write the evidence database: " + message);
}

const std::vector<DamageCase>& EvidenceDamageCases()
{
    // Built once and kept for the whole run, so references to single cases stay valid.
    static const std::vector<DamageCase> cases = {
        {"divider-keys-lost-interior", "a's middle interior page zeroed; b has a's shape and room for its rows",
         [](const fs::path& file, const FileLayout& layout) {
             return ZeroPages(file, layout, {MiddleInteriorPage(layout, "a")});
         }},
        {"divider-keys-broken-pointer", "a's root points past the file instead of at its middle interior page",
         [](const fs::path& file, const FileLayout& layout) {
             return RedirectChild(file, layout, "a", MiddleInteriorPage(layout, "a"), layout.pageCount + 1000);
         }},
        {"divider-keys-pointer-to-another-table",
         "a's root points at a leaf of b instead of at its middle interior page",
         [](const fs::path& file, const FileLayout& layout) {
             // This leaf is a well-formed page of a's shape, but its row ids start at 1000001 or
             // above, while a's end at 12000.
             const uint32_t leaf = *layout.tables.at("b").leafPages.begin();
             return RedirectChild(file, layout, "a", MiddleInteriorPage(layout, "a"), leaf);
         }},
        {"not-null-root-lost", "c's root zeroed; d has c's shape but a NOT NULL column where c has NULLs",
         [](const fs::path& file, const FileLayout& layout) {
             return ZeroPages(file, layout, {layout.tables.at("c").rootPage});
         }},
        {"check-root-lost", "e's root zeroed; f has e's shape but a CHECK that e's rows fail",
         [](const fs::path& file, const FileLayout& layout) {
             return ZeroPages(file, layout, {layout.tables.at("e").rootPage});
         }},
        {"twins-both-interiors-lost",
         "the middle interior pages of twin tables h and i zeroed: nothing tells them apart",
         [](const fs::path& file, const FileLayout& layout) {
             return ZeroPages(file, layout, {MiddleInteriorPage(layout, "h"), MiddleInteriorPage(layout, "i")});
         }},
    };
    return cases;
}

}  // namespace ostrell::corpus
