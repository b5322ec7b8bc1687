/*
 * Writes SQLite databases whose rows follow from fixed formulas and seeds, damages them in named
 * ways, and reads rows back in a form that compares exactly. ReadLayout has to run on a database
 * before it is damaged: it takes table names and root pages from SQLite, then walks the raw bytes
 * to learn which pages hold which row. The resulting FileLayout goes with the file's path to a
 * damage case, which picks its target from the layout, changes the file in place and reports the
 * pages it hit. Byte offsets follow the SQLite file format, with big-endian numbers and pages
 * counted from 1. Failures are mostly thrown as std::runtime_error, so a wrong setup does not pass
 * for damage.
 */
#include "CorpusGenerator.h"

#include "StaleDividers.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace ostrell::corpus {

namespace {

// The v2 close accepts a null handle and puts off the real close while statements are still open,
// so the order in which a DbHandle and its statements are destroyed does not matter.
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

DbHandle OpenDb(const fs::path& file, int flags)
{
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a connection even when
    // opening fails, and that one must be closed too.
    DbHandle db(raw);
    if (rc != SQLITE_OK)
        throw std::runtime_error("cannot open " + file.string() + ": " + sqlite3_errstr(rc));
    return db;
}

void Exec(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The message belongs to SQLite's allocator: it is copied first and freed before the
        // throw, or it would leak.
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("statement failed: " + text + " in: " + sql);
    }
}

StmtHandle Prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("prepare failed: ") + sqlite3_errmsg(db) + " in: " + sql);
    return StmtHandle(raw);
}

// For statements that return no rows: a SQLITE_ROW result counts as a failure here as well.
void StepDone(sqlite3* db, sqlite3_stmt* stmt)
{
    if (sqlite3_step(stmt) != SQLITE_DONE)
        throw std::runtime_error(std::string("step failed: ") + sqlite3_errmsg(db));
    // Reset makes the statement ready for the next row; clearing the bindings turns a parameter
    // that the next row does not bind into NULL instead of the previous row's value.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

// Doubles each quote inside the name, as SQL asks: a"b becomes "a""b".
std::string QuoteIdentifier(const std::string& name)
{
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

uint32_t Be16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }
uint32_t Be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
void PutBe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// SQLite's variable-length integer: 1 to 9 bytes, big-endian, 7 bits per byte except the ninth.
uint64_t ReadVarint(const uint8_t* p, const uint8_t* end, size_t& length)
{
    // The high bit of a byte says that another follows. The bytes 0x81 0x00 give 1, then 1 * 128 +
    // 0 = 128, with length 2.
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i) {
        if (p + i >= end)
            throw std::runtime_error("varint runs off the page");
        value = (value << 7) | (p[i] & 0x7f);
        if (!(p[i] & 0x80)) {
            length = i + 1;
            return value;
        }
    }
    if (p + 8 >= end)
        throw std::runtime_error("varint runs off the page");
    // Eight bytes have given 56 bits; the ninth adds its full 8 bits, high bit included, which
    // makes 64.
    length = 9;
    return (value << 8) | p[8];
}

// Walks table b-trees in a copy of the file held in memory. The layout is kept by reference, so
// its page size and usable size must be set before the first call, and it must outlive the reader.
class LayoutReader {
public:
    LayoutReader(std::vector<uint8_t> bytes, FileLayout& layout) : mBytes(std::move(bytes)), mLayout(layout) {}

    const uint8_t* Page(uint32_t pgno) const
    {
        // The whole page has to lie within the bytes, so a partial last page is refused. The
        // product is taken in size_t so that a large page number cannot wrap in 32 bits.
        if (pgno < 1 || size_t(pgno) * mLayout.pageSize > mBytes.size())
            throw std::runtime_error("page " + std::to_string(pgno) + " is outside the file");
        return mBytes.data() + size_t(pgno - 1) * mLayout.pageSize;
    }

    // Descends from pgno and records its pages and rows in the table. While a page is being read,
    // path holds the pages from the root down to it; each call adds its page and takes it off
    // again on a normal return, so siblings do not see each other.
    void WalkTable(TableLayout& table, uint32_t pgno, std::vector<uint32_t>& path, int depth)
    {
        if (depth > 20)
            throw std::runtime_error("b-tree too deep (loop?)");
        const uint8_t* page = Page(pgno);
        // Page 1 starts with the 100-byte file header, so its b-tree header comes after that. Cell
        // offsets still count from the start of the page, which is why cells are reached from page
        // and not from header.
        const uint8_t* header = page + (pgno == 1 ? 100 : 0);
        const uint8_t* end = page + mLayout.usableSize;
        uint32_t cells = Be16(header + 3);
        path.push_back(pgno);
        if (header[0] == 0x05) {
            table.interiorPages.insert(pgno);
            for (uint32_t i = 0; i < cells; ++i) {
                // An interior header is 12 bytes long, and the array of 2-byte cell pointers
                // follows it. Each cell begins with the 4-byte number of its left child.
                uint32_t offset = Be16(header + 12 + 2 * i);
                WalkTable(table, Be32(page + offset), path, depth + 1);
            }
            // The rightmost child has no cell; its number stands in the header. Without this call
            // the rows with the highest row ids would be missing.
            WalkTable(table, Be32(header + 8), path, depth + 1);
        } else if (header[0] == 0x0d) {
            table.leafPages.insert(pgno);
            for (uint32_t i = 0; i < cells; ++i) {
                // A leaf header is 8 bytes long, without the rightmost child. The cell holds the
                // payload size, the row id and then the payload itself.
                const uint8_t* cell = page + Be16(header + 8 + 2 * i);
                size_t n1 = 0, n2 = 0;
                uint64_t payload = ReadVarint(cell, end, n1);
                int64_t rowid = int64_t(ReadVarint(cell + n1, end, n2));
                // Copied for each row, since AddOverflow appends that row's own overflow pages.
                // The result lists root first, then down to the leaf, then the chain in order.
                std::vector<uint32_t> pages = path;
                AddOverflow(table, cell + n1 + n2, payload, pages);
                table.rowPages[rowid] = std::move(pages);
            }
        } else {
            throw std::runtime_error("page " + std::to_string(pgno) + " is not a table b-tree page");
        }
        path.pop_back();
    }

private:
    // Follows the overflow chain of one cell, if it has one. With 1024 usable bytes up to 989
    // payload bytes stay in the leaf, and a row that fits adds nothing.
    void AddOverflow(TableLayout& table, const uint8_t* payloadStart, uint64_t payload, std::vector<uint32_t>& pages)
    {
        const uint64_t usable = mLayout.usableSize;
        const uint64_t maxLocal = usable - 35;
        if (payload <= maxLocal)
            return;
        const uint64_t minLocal = ((usable - 12) * 32 / 255) - 23;
        // With 1024 usable bytes minLocal is 103. A payload of 3000 gives 103 + 2897 % 1020 = 960
        // bytes in the leaf, and the other 2040 fill two overflow pages exactly. A payload of 1100
        // gives 1100, above 989, so it falls back to 103 and sends 997 bytes to one page.
        uint64_t local = minLocal + (payload - minLocal) % (usable - 4);
        if (local > maxLocal)
            local = minLocal;
        uint64_t remaining = payload - local;
        // The number of the first overflow page follows directly after the local part of the
        // payload.
        uint32_t next = Be32(payloadStart + local);
        while (remaining > 0) {
            if (next == 0)
                throw std::runtime_error("overflow chain ends early");
            table.overflowPages.insert(next);
            pages.push_back(next);
            // Each overflow page spends 4 bytes on the next page's number. The loop ends by the
            // bytes still owed and not by the zero that closes the chain, so a zero met earlier is
            // an error.
            remaining -= std::min<uint64_t>(remaining, usable - 4);
            next = Be32(Page(next));
        }
    }

    std::vector<uint8_t> mBytes;
    FileLayout& mLayout;
};

// Deterministic filler that does not depend on the standard library's distributions.
std::vector<uint8_t> RandomBytes(size_t count, uint32_t seed)
{
    // The number sequence of mt19937 is fixed by the C++ standard, so a seed gives the same bytes
    // with each standard library. The top byte of each 32-bit number is taken.
    std::mt19937 generator(seed);
    std::vector<uint8_t> out(count);
    for (auto& b : out)
        b = uint8_t(generator() >> 24);
    return out;
}

void Overwrite(const fs::path& file, uint64_t offset, const std::vector<uint8_t>& data)
{
    // Opened for reading and writing together: output mode alone would empty the file, and the
    // bytes around the damage have to stay.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot open " + file.string() + " for damaging");
    stream.seekp(std::streamoff(offset));
    stream.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    if (!stream)
        throw std::runtime_error("cannot damage " + file.string());
}

// Page 1 lies at offset 0, and page 3 of a 1024-byte layout at 2048. The page number must be at
// least 1, as 0 would wrap.
uint64_t PageOffset(const FileLayout& layout, uint32_t pgno) { return uint64_t(pgno - 1) * layout.pageSize; }

// A fill from 0 to 255 repeats that byte over the page; a negative fill writes random bytes from
// the seed, which is ignored otherwise.
DamageReport FillPage(const fs::path& file, const FileLayout& layout, uint32_t pgno, int fill, uint32_t seed = 0)
{
    std::vector<uint8_t> bytes =
        fill >= 0 ? std::vector<uint8_t>(layout.pageSize, uint8_t(fill)) : RandomBytes(layout.pageSize, seed);
    Overwrite(file, PageOffset(layout, pgno), bytes);
    return DamageReport{{pgno}, false};
}

template <typename Set>
uint32_t Middle(const Set& pages)
{
    if (pages.empty())
        throw std::runtime_error("no page of the wanted kind");
    // Takes the element at index size / 2, so 5 pages give the third and 4 pages also the third.
    // The choice depends on the layout alone, which keeps a case's target the same for the same
    // file.
    auto it = pages.begin();
    std::advance(it, pages.size() / 2);
    return *it;
}

// Throws for an unknown name, so that a case cannot go on with an empty table. The reference lives
// as long as the layout.
const TableLayout& Table(const FileLayout& layout, const std::string& name)
{
    auto it = layout.tables.find(name);
    if (it == layout.tables.end())
        throw std::runtime_error("no table " + name);
    return it->second;
}

// The interior pages one level below a table's root.
std::vector<uint32_t> SecondLevelInteriors(const FileLayout& layout, const TableLayout& table)
{
    // In each row's page list index 0 is the root and index 1 the page below it; more than two
    // entries mean that this page is not the leaf. Overflow pages count as entries too, so the
    // table's rows must fit in their leaves, as those of mixed do. The set removes the repeats
    // from rows that share a page.
    std::set<uint32_t> found;
    for (const auto& [rowid, pages] : table.rowPages)
        if (pages.size() > 2)
            found.insert(pages[1]);
    (void)layout;
    return {found.begin(), found.end()};
}

// The first overflow page of the middle row of the long-values table.
uint32_t FirstOverflowOfMiddleRow(const FileLayout& layout)
{
    const TableLayout& longs = Table(layout, "longs");
    auto it = longs.rowPages.begin();
    std::advance(it, longs.rowPages.size() / 2);
    // The list names tree pages before overflow pages and the chain in its order, so the first hit
    // is the page that the leaf cell points at.
    for (uint32_t p : it->second)
        if (longs.overflowPages.count(p))
            return p;
    throw std::runtime_error("row without overflow");
}

// Cuts the file by rewriting it shorter; a size at or beyond the end leaves the content as it is.
// The report comes back without pages, and the callers fill them in from PagesFrom.
DamageReport Truncate(const fs::path& file, uint64_t size)
{
    auto bytes = ReadBytes(file);
    DamageReport report;
    if (size < bytes.size())
        bytes.resize(size);
    WriteBytes(file, bytes);
    return report;
}

// Pages that no longer exist after cutting the file at `size` bytes (a partial page counts as gone).
std::set<uint32_t> PagesFrom(const FileLayout& layout, uint64_t size)
{
    std::set<uint32_t> gone;
    // With 10 pages of 1024 bytes, a cut at 5120 gives 5 + 1, so pages 6 to 10 are gone. A cut at
    // 9557 gives 9 + 1: page 10 is gone although 341 of its bytes remain.
    for (uint32_t p = uint32_t(size / layout.pageSize) + 1; p <= layout.pageCount; ++p)
        gone.insert(p);
    return gone;
}

// None of the old pages is left to be named, so the list stays empty and the second field is true,
// unlike in the cases that damage a database in place.
DamageReport ReplaceFile(const fs::path& file, std::vector<uint8_t> bytes)
{
    WriteBytes(file, bytes);
    return DamageReport{{}, true};
}

// Builds the list in the order DamageCases returns it. FindDamageCase stops at the first match, so
// each name must be unique. The random cases have fixed seeds of their own; changing one changes
// the damage.
std::vector<DamageCase> MakeCases()
{
    std::vector<DamageCase> cases;
    auto add = [&](std::string name, std::string description,
                   std::function<DamageReport(const fs::path&, const FileLayout&)> apply) {
        cases.push_back(DamageCase{std::move(name), std::move(description), std::move(apply)});
    };

    add("healthy", "no damage at all", [](const fs::path&, const FileLayout&) { return DamageReport{}; });
    add("leaf-zeroed", "a leaf page of the mixed-type table filled with zero bytes",
        [](const fs::path& f, const FileLayout& l) { return FillPage(f, l, Middle(Table(l, "mixed").leafPages), 0); });
    add("leaf-random", "a leaf page of the table without an integer key filled with random bytes",
        [](const fs::path& f, const FileLayout& l) {
            return FillPage(f, l, Middle(Table(l, "plain").leafPages), -1, 1001);
        });
    add("leaf-cells-random", "the cell content of a leaf page overwritten, its header and cell pointers kept",
        [](const fs::path& f, const FileLayout& l) {
            uint32_t pgno = Middle(Table(l, "mixed").leafPages);
            auto page = ReadBytes(f);
            const uint8_t* p = page.data() + PageOffset(l, pgno);
            // Bytes 5 and 6 of the page header say where the cell content starts. With a start of
            // 200 and 1024 usable bytes, 824 bytes are overwritten, and the header and pointers
            // before them still look right.
            uint32_t contentStart = Be16(p + 5);
            uint32_t length = l.usableSize - contentStart;
            Overwrite(f, PageOffset(l, pgno) + contentStart, RandomBytes(length, 1002));
            return DamageReport{{pgno}, false};
        });
    add("interior-zeroed", "an interior page below the root of the mixed-type table zeroed",
        [](const fs::path& f, const FileLayout& l) {
            auto interiors = SecondLevelInteriors(l, Table(l, "mixed"));
            return FillPage(f, l, Middle(interiors), 0);
        });
    add("interior-cross-link", "an interior page pointing one child at a leaf of another table",
        [](const fs::path& f, const FileLayout& l) {
            const TableLayout& mixed = Table(l, "mixed");
            uint32_t pgno = Middle(SecondLevelInteriors(l, mixed));
            auto bytes = ReadBytes(f);
            uint8_t* page = bytes.data() + PageOffset(l, pgno);
            // The pointer array of an interior page starts at byte 12, after its header. Just the
            // 4-byte child number of this cell changes and its divider key stays, so one leaf gets
            // two parents and the old child loses its own.
            uint32_t cellOffset = Be16(page + 12);  // first cell: its left child pointer
            PutBe32(page + cellOffset, *Table(l, "plain").leafPages.begin());
            WriteBytes(f, bytes);
            return DamageReport{{pgno}, false};
        });
    add("interior-stale-dividers",
        "an interior page of the mixed-type table with its children kept and its "
        "divider keys shifted by one child, as an older state left them",
        [](const fs::path& f, const FileLayout& l) {
            return MakeDividersStale(f, l, "mixed", MiddleInteriorPage(l, "mixed"), StaleKind::ShiftedByOne);
        });
    add("root-random", "the root page of the mixed-type table filled with random bytes",
        [](const fs::path& f, const FileLayout& l) { return FillPage(f, l, Table(l, "mixed").rootPage, -1, 1003); });
    add("truncated-half", "the file cut to half of its pages", [](const fs::path& f, const FileLayout& l) {
        // The division drops the remainder, so the cut falls on a page boundary: of 301 pages 150
        // stay.
        uint64_t size = uint64_t(l.pageCount / 2) * l.pageSize;
        auto report = Truncate(f, size);
        report.pages = PagesFrom(l, size);
        return report;
    });
    add("truncated-mid-page", "the file cut in the middle of its last page",
        [](const fs::path& f, const FileLayout& l) {
            // A third of the last page stays, 341 of 1024 bytes, so the file's size is no longer a
            // multiple of the page size.
            uint64_t size = uint64_t(l.pageCount - 1) * l.pageSize + l.pageSize / 3;
            auto report = Truncate(f, size);
            report.pages = PagesFrom(l, size);
            return report;
        });
    add("schema-page-random", "the schema page filled with random bytes after the file header",
        [](const fs::path& f, const FileLayout& l) {
            // Starts behind the 100-byte file header, so page size and encoding can still be read
            // while page 1's b-tree header, cell pointers and schema rows are lost.
            Overwrite(f, 100, RandomBytes(l.pageSize - 100, 1004));
            return DamageReport{{1}, false};
        });
    add("schema-root-pointer", "a table's root page number in the schema pointing past the end of the file",
        [](const fs::path& f, const FileLayout& l) {
            // The schema keeps the root page as a record field; find the 1-byte or 2-byte integer
            // that holds the plain table's root page through SQLite's own writable schema.
            sqlite3* raw = nullptr;
            sqlite3_open_v2(f.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
            DbHandle db(raw);
            Exec(db.get(), "PRAGMA writable_schema=ON;");
            // Going through SQLite lets it encode the record anew when the larger number needs
            // more bytes. Adding 50 to the page count puts the root beyond the end for a file of
            // any length.
            Exec(db.get(),
                 "UPDATE sqlite_master SET rootpage=" + std::to_string(l.pageCount + 50) + " WHERE name='plain';");
            db.reset();
            return DamageReport{{1}, false};
        });
    // The header lies on page 1 with the schema: the tables' pages are untouched.
    add("header-magic", "the first bytes of the file header overwritten", [](const fs::path& f, const FileLayout&) {
        // The magic text is 16 bytes long; these ten replace its start and leave the last six,
        // which is enough for it not to match.
        Overwrite(f, 0, std::vector<uint8_t>{'N', 'o', 't', ' ', 'S', 'Q', 'L', 'i', 't', 'e'});
        return DamageReport{{1}, false};
    });
    add("header-page-size", "a page size that is not a power of two in the file header",
        [](const fs::path& f, const FileLayout&) {
            // The page size is a big-endian 2-byte number at offset 16, so these bytes say 768.
            Overwrite(f, 16, std::vector<uint8_t>{0x03, 0x00});
            return DamageReport{{1}, false};
        });
    add("header-page-size-other", "the page size in the file header flipped to another valid power of two",
        [](const fs::path& f, const FileLayout& l) {
            // Picks a size that differs from the real one. A file of 1024-byte pages then claims
            // 4096, written as 0x10 0x00, and its page numbers lead to wrong offsets.
            const uint32_t other = l.pageSize == 4096 ? 1024 : 4096;
            Overwrite(f, 16, std::vector<uint8_t>{uint8_t(other >> 8), uint8_t(other & 0xff)});
            return DamageReport{{1}, false};
        });
    add("header-zeroed", "the whole 100-byte file header zeroed", [](const fs::path& f, const FileLayout&) {
        // The b-tree header of page 1 begins at offset 100, right behind the zeroed bytes, so the
        // schema's cells and pointers stay.
        Overwrite(f, 0, std::vector<uint8_t>(100, 0));
        return DamageReport{{1}, false};
    });
    add("schema-btree-header", "page 1's b-tree header and cell pointers overwritten, its cells kept",
        [](const fs::path& f, const FileLayout& l) {
            const auto bytes = ReadBytes(f);
            // The cell count stands 3 bytes into the b-tree header that starts at 100. On a leaf,
            // 8 cells make 8 + 16 = 24 bytes to overwrite, which ends before the cells.
            const uint32_t cells = Be16(bytes.data() + 103);
            Overwrite(f, 100, RandomBytes(8 + 2 * cells, 1007));
            (void)l;
            return DamageReport{{1}, false};
        });
    // SQLite refuses the whole schema for one row it cannot parse.
    add("schema-row-trigger-sql", "the long-values table's schema row holding a CREATE TRIGGER as its sql",
        [](const fs::path& f, const FileLayout&) {
            sqlite3* raw = nullptr;
            sqlite3_open_v2(f.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
            DbHandle db(raw);
            Exec(db.get(), "PRAGMA writable_schema=ON;");
            // Only the sql column changes: the row still calls itself a table and keeps its root
            // page, so the type and the declaration contradict each other.
            Exec(db.get(), "UPDATE sqlite_master SET sql='CREATE TRIGGER longs AFTER INSERT ON mixed BEGIN SELECT 1; "
                           "END' WHERE name='longs';");
            db.reset();
            return DamageReport{{1}, false};
        });
    add("schema-row-null-sql", "the plain table's schema row without sql", [](const fs::path& f, const FileLayout&) {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(f.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        DbHandle db(raw);
        Exec(db.get(), "PRAGMA writable_schema=ON;");
        // The name and root page stay, but the column names and types are no longer stated
        // anywhere in the schema.
        Exec(db.get(), "UPDATE sqlite_master SET sql=NULL WHERE name='plain';");
        db.reset();
        return DamageReport{{1}, false};
    });
    add("header-schema-format", "an unknown schema format number in the file header",
        [](const fs::path& f, const FileLayout&) {
            // The schema format is a 4-byte number at offset 44. SQLite knows the formats 1 to 4,
            // so 9 is refused.
            Overwrite(f, 44, std::vector<uint8_t>{0, 0, 0, 9});
            return DamageReport{{1}, false};
        });
    add("header-page-count", "an in-header database size far beyond the end of the file",
        [](const fs::path& f, const FileLayout&) {
            // These bytes at offset 28 say 1048576 pages. The change counter and the number that
            // vouches for this count are left alone, so SQLite has no reason there to ignore it.
            Overwrite(f, 28, std::vector<uint8_t>{0x00, 0x10, 0x00, 0x00});
            return DamageReport{{1}, false};
        });
    add("header-encoding", "an invalid text encoding in the file header", [](const fs::path& f, const FileLayout&) {
        // Offset 56 holds 1 for UTF-8 and 2 or 3 for the two UTF-16 orders; 7 is none of them.
        Overwrite(f, 56, std::vector<uint8_t>{0, 0, 0, 7});
        return DamageReport{{1}, false};
    });
    add("freelist-trunk-out-of-range", "the free list's first trunk page number beyond the file",
        [](const fs::path& f, const FileLayout& l) {
            std::vector<uint8_t> value(4);
            PutBe32(value.data(), l.pageCount + 1000);
            Overwrite(f, 32, value);
            return DamageReport{{1}, false};
        });
    add("freelist-trunk-live-leaf", "the free list's first trunk page number pointing at a live leaf",
        [](const fs::path& f, const FileLayout& l) {
            std::vector<uint8_t> value(4);
            // The leaf itself is not touched, so the report names page 1 alone. Read as a trunk
            // page, the leaf's header and pointers would pass for a next trunk number and a count.
            PutBe32(value.data(), Middle(Table(l, "mixed").leafPages));
            Overwrite(f, 32, value);
            return DamageReport{{1}, false};
        });
    add("freelist-trunk-random", "the free list's first trunk page filled with random bytes",
        [](const fs::path& f, const FileLayout& l) {
            // Needs the free pages that dropping the scratch table leaves; without them there is
            // no page to fill.
            if (l.firstFreelistTrunk == 0)
                throw std::runtime_error("healthy file has no free list");
            return FillPage(f, l, l.firstFreelistTrunk, -1, 1005);
        });
    add("overflow-zeroed", "the first page of a row's overflow chain zeroed, so the chain breaks",
        [](const fs::path& f, const FileLayout& l) { return FillPage(f, l, FirstOverflowOfMiddleRow(l), 0); });
    add("overflow-loop", "an overflow page whose next-page pointer points back at itself",
        [](const fs::path& f, const FileLayout& l) {
            uint32_t first = FirstOverflowOfMiddleRow(l);
            std::vector<uint8_t> value(4);
            PutBe32(value.data(), first);
            // The next-page number is the first 4 bytes of an overflow page. The content behind it
            // stays, so a reader that only follows the numbers would not come to an end.
            Overwrite(f, PageOffset(l, first), value);
            return DamageReport{{first}, false};
        });
    add("not-a-database-text", "a plain text file", [](const fs::path& f, const FileLayout&) {
        std::string text;
        for (int i = 0; i < 200; ++i)
            text += "This is a shopping list, not a database.\n";
        return ReplaceFile(f, std::vector<uint8_t>(text.begin(), text.end()));
    });
    add("not-a-database-random", "8 KiB of random bytes",
        [](const fs::path& f, const FileLayout&) { return ReplaceFile(f, RandomBytes(8192, 1006)); });
    add("not-a-database-zeros", "8 KiB of zero bytes",
        [](const fs::path& f, const FileLayout&) { return ReplaceFile(f, std::vector<uint8_t>(8192, 0)); });
    add("zero-length", "an empty file", [](const fs::path& f, const FileLayout&) { return ReplaceFile(f, {}); });
    return cases;
}

std::string MixedText(int k)
{
    // An empty text is a value of its own and has to come back as text, not as NULL.
    if (k % 17 == 0)
        return "";
    if (k == 5)
        return std::string("nul\0inside", 10);
    return "row " + std::to_string(k) + " it's \"quoted\"\nsecond line \xc3\xbc\xe2\x82\xac";
}

}  // namespace

// Compares type before value, so the integer 1 and the real 1.0 differ. Reals are compared by
// their bits: 0.0 and -0.0 are unequal, while a NaN equals one with the same bits. Two NULLs are
// equal here, unlike in SQL.
bool FieldValue::operator==(const FieldValue& other) const
{
    if (type != other.type)
        return false;
    switch (type) {
    case SQLITE_INTEGER: return integer == other.integer;
    case SQLITE_FLOAT: return std::memcmp(&real, &other.real, sizeof real) == 0;
    case SQLITE_TEXT:
    case SQLITE_BLOB: return bytes == other.bytes;
    default: return true;
    }
}

// An order for sorting that agrees with operator==, not a numeric one. Reals are ordered by their
// bits as unsigned numbers, so negative ones come after the positive ones, and a NaN, which has no
// place under the plain comparison, gets a fixed one. Types go by SQLite's codes, which puts NULL
// last.
bool FieldValue::operator<(const FieldValue& other) const
{
    if (type != other.type)
        return type < other.type;
    switch (type) {
    case SQLITE_INTEGER: return integer < other.integer;
    case SQLITE_FLOAT: {
        uint64_t a, b;
        std::memcpy(&a, &real, sizeof a);
        std::memcpy(&b, &other.real, sizeof b);
        return a < b;
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: return bytes < other.bytes;
    default: return false;
    }
}

std::string Describe(const Row& row)
{
    std::ostringstream out;
    out << "(";
    for (size_t i = 0; i < row.size(); ++i) {
        if (i)
            out << ", ";
        const auto& v = row[i];
        switch (v.type) {
        case SQLITE_INTEGER: out << v.integer; break;
        case SQLITE_FLOAT:
            // 17 significant digits are enough to tell any two different doubles apart in the
            // printed text.
            out.precision(17);
            out << v.real;
            break;
        // The cut counts bytes, so it may fall inside a UTF-8 character; the dots show that more
        // followed.
        case SQLITE_TEXT: out << "'" << v.bytes.substr(0, 40) << (v.bytes.size() > 40 ? "...'" : "'"); break;
        case SQLITE_BLOB: out << "blob[" << v.bytes.size() << "]"; break;
        default: out << "NULL";
        }
    }
    out << ")";
    return out.str();
}

namespace {

// Filled by position in the Write functions below, so a reordered or inserted field would silently
// change their databases. The row counts are how many numbers are tried; gaps and deletions leave
// fewer rows in mixed and plain.
struct Shape {
    int pageSize;
    int mixedRows, plainRows, longRows, scratchRows;
    bool extras;  // table without row ids, view, trigger, statistics
};

// Creates the tables, fills them from formulas over the row number, then adds the index, the
// optional extras and the free pages. The order of the steps decides which page holds what, so
// moving one moves the targets of the damage cases.
void WriteShapedDatabase(const fs::path& file, const Shape& shape)
{
    // An existing file would keep its old tables and page size, so it goes first.
    fs::remove(file);
    DbHandle db = OpenDb(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The page size takes effect only before the first table is written. Without auto-vacuum there
    // are no pointer-map pages, and dropped pages are kept on the free list. The DELETE journal
    // leaves the data in the one file, with no WAL file beside it.
    Exec(db.get(), "PRAGMA page_size=" + std::to_string(shape.pageSize)
                       + "; PRAGMA auto_vacuum=NONE; PRAGMA journal_mode=DELETE;");
    Exec(db.get(), "BEGIN;");
    Exec(db.get(), "CREATE TABLE mixed (id INTEGER PRIMARY KEY, i INTEGER, r REAL, t TEXT, b BLOB, n NUMERIC);"
                   "CREATE TABLE plain (a TEXT, b INTEGER);"
                   "CREATE TABLE longs (id INTEGER PRIMARY KEY, body TEXT, data BLOB);"
                   "CREATE TABLE counter (id INTEGER PRIMARY KEY AUTOINCREMENT, v TEXT);"
                   "CREATE TABLE scratch (x TEXT);");
    {
        auto insert = Prepare(db.get(), "INSERT INTO mixed VALUES (?,?,?,?,?,?);");
        for (int k = 1; k <= shape.mixedRows; ++k) {
            if (k % 37 == 0)
                continue;  // gaps in the row ids
            sqlite3_stmt* s = insert.get();
            sqlite3_bind_int64(s, 1, k);
            // Rows 1 and 2 hold the ends of the 64-bit range. The formula below gives 8500027 for
            // row 3 and soon exceeds 32 bits, so integers are stored in several widths; each 11th
            // row is NULL.
            if (k == 1)
                sqlite3_bind_int64(s, 2, std::numeric_limits<int64_t>::max());
            else if (k == 2)
                sqlite3_bind_int64(s, 2, std::numeric_limits<int64_t>::min());
            else if (k % 11 == 0)
                sqlite3_bind_null(s, 2);
            else
                sqlite3_bind_int64(s, 2, int64_t(k) * k * 1000003 - 500000);
            // Rows 3 and 4 hold the infinities. Row 7 gets 0.9, but row 8 gets 1.0, which SQLite
            // stores as an integer in a REAL column and must read back as a real.
            if (k == 3)
                sqlite3_bind_double(s, 3, std::numeric_limits<double>::infinity());
            else if (k == 4)
                sqlite3_bind_double(s, 3, -std::numeric_limits<double>::infinity());
            else if (k % 13 == 0)
                sqlite3_bind_null(s, 3);
            else
                sqlite3_bind_double(s, 3, k / 10.0 + 0.2);
            std::string text = MixedText(k);
            // The length is passed so that the NUL byte in row 5 is kept, and SQLite makes its own
            // copy because text ends with this pass of the loop.
            sqlite3_bind_text(s, 4, text.data(), int(text.size()), SQLITE_TRANSIENT);
            std::string blob;
            for (int j = 0; j < k % 9; ++j)
                blob += char((k * 7 + j * 31) & 0xff);
            // The length is k % 9, so row 10 has one byte and row 9 none, which becomes NULL. Each
            // 19th row gets a blob of zero length instead, bound this way to keep it apart from
            // NULL; it wins for row 171, where both apply.
            if (k % 19 == 0)
                sqlite3_bind_zeroblob(s, 5, 0);
            else if (blob.empty())
                sqlite3_bind_null(s, 5);
            else
                sqlite3_bind_blob(s, 5, blob.data(), int(blob.size()), SQLITE_TRANSIENT);
            // The column's NUMERIC affinity turns the text 12.5 into a real and leaves n/a as
            // text, so one column holds three types.
            if (k % 3 == 0)
                sqlite3_bind_text(s, 6, "12.5", -1, SQLITE_STATIC);
            else if (k % 3 == 1)
                sqlite3_bind_int64(s, 6, k);
            else
                sqlite3_bind_text(s, 6, "n/a", -1, SQLITE_STATIC);
            StepDone(db.get(), s);
        }
    }
    {
        auto insert = Prepare(db.get(), "INSERT INTO plain VALUES (?,?);");
        for (int k = 1; k <= shape.plainRows; ++k) {
            // The length varies with k % 23, so the cells differ in size: row 25 is plain-25xx.
            std::string a = "plain-" + std::to_string(k) + std::string(size_t(k % 23), 'x');
            sqlite3_bind_text(insert.get(), 1, a.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert.get(), 2, int64_t(k) * 3);
            StepDone(db.get(), insert.get());
        }
        // b is 3 * k, so this removes the rows whose k is a multiple of 41: 12 of 500, which
        // leaves gaps in row ids that no column shows.
        Exec(db.get(), "DELETE FROM plain WHERE b % 41 = 0;");
    }
    {
        auto insert = Prepare(db.get(), "INSERT INTO longs VALUES (?,?,?);");
        for (int k = 1; k <= shape.longRows; ++k) {
            std::string body;
            // Adds whole lines until the size is reached. Row 1 has at least 3137 bytes of text
            // and 2561 of blob, so each row needs a chain of several overflow pages at the page
            // sizes used here.
            while (body.size() < size_t(3000 + k * 137))
                body += "Line " + std::to_string(body.size()) + " of a long text.\n";
            std::vector<uint8_t> data = RandomBytes(size_t(2500 + k * 61), uint32_t(k));
            sqlite3_bind_int64(insert.get(), 1, k);
            sqlite3_bind_text(insert.get(), 2, body.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_blob(insert.get(), 3, data.data(), int(data.size()), SQLITE_TRANSIENT);
            StepDone(db.get(), insert.get());
        }
    }
    {
        auto insert = Prepare(db.get(), "INSERT INTO counter (v) VALUES (?);");
        for (int k = 1; k <= 60; ++k) {
            std::string v = "counter " + std::to_string(k);
            sqlite3_bind_text(insert.get(), 1, v.c_str(), -1, SQLITE_TRANSIENT);
            StepDone(db.get(), insert.get());
        }
        // AUTOINCREMENT remembers 60 as the highest id given out although the highest row left is
        // 50, so the next id would be 61 and not 51.
        Exec(db.get(), "DELETE FROM counter WHERE id > 50;");
    }
    Exec(db.get(), "CREATE INDEX mixed_i ON mixed(i);");
    // Each row is a number padded to 200 digits, so even 150 short rows take up dozens of pages of
    // 1024 bytes.
    Exec(db.get(), "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x < "
                       + std::to_string(shape.scratchRows)
                       + ") INSERT INTO scratch SELECT printf('%0200d', x) FROM k;");
    if (shape.extras) {
        // A table without row ids is stored as an index b-tree, which WalkTable refuses;
        // ReadLayout therefore leaves it out by its declaration.
        Exec(db.get(), "CREATE TABLE pairs (k TEXT PRIMARY KEY, v) WITHOUT ROWID;"
                       "INSERT INTO pairs SELECT 'key' || id, t FROM mixed WHERE id <= 30;"
                       "CREATE VIEW cheap AS SELECT id, r FROM mixed WHERE r < 5;"
                       "CREATE TRIGGER counter_log AFTER INSERT ON counter BEGIN SELECT 1; END;");
    }
    Exec(db.get(), "COMMIT;");
    // Dropped after the other tables and the index are made, since they would otherwise take the
    // freed pages again; only ANALYZE may still use some.
    Exec(db.get(), "DROP TABLE scratch;");  // leaves its pages on the free list
    if (shape.extras)
        Exec(db.get(), "ANALYZE;");
}

}  // namespace

// The damage cases need this size: enough rows in mixed for interior pages between root and
// leaves, rows in longs with overflow chains, and a free list.
void WriteHealthyDatabase(const fs::path& file) { WriteShapedDatabase(file, Shape{1024, 2400, 500, 24, 150, false}); }

// Of the 90 rows tried in mixed, 37 and 74 are left out, so 88 are written.
void WriteSmallDatabase(const fs::path& file) { WriteShapedDatabase(file, Shape{512, 90, 30, 2, 12, true}); }

void WriteTinyDatabase(const fs::path& file)
{
    fs::remove(file);
    DbHandle db = OpenDb(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Exec(db.get(), "PRAGMA page_size=512; PRAGMA journal_mode=DELETE;");
    // Puts close neighbours side by side: an empty blob and a NULL, a gap between row ids 2 and 5,
    // and in u the text a and the blob X'61', which hold the same byte and differ in type alone.
    Exec(db.get(), "CREATE TABLE t (id INTEGER PRIMARY KEY, a TEXT, b REAL, c BLOB);"
                   "INSERT INTO t VALUES (1, 'one', 1.5, X'00FF'), (2, 'it''s', NULL, X''), (5, NULL, -0.0, NULL);"
                   "CREATE TABLE u (x, y);"
                   "INSERT INTO u VALUES (1, 2), ('a', X'61');");
}

// Expects an undamaged file, as SQLite has to read its schema and the walk throws on a page it
// does not expect.
FileLayout ReadLayout(const fs::path& file)
{
    FileLayout layout;
    std::vector<std::pair<std::string, uint32_t>> roots;
    {
        DbHandle db = OpenDb(file, SQLITE_OPEN_READONLY);
        // The underscore is a wildcard in LIKE, so it is escaped to match just the names that
        // begin with sqlite_. A root page of 0 belongs to a virtual table, which has no b-tree of
        // its own.
        auto stmt = Prepare(db.get(), "SELECT name, rootpage FROM sqlite_master WHERE type='table' AND rootpage > 0 "
                                      "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND sql NOT LIKE '%WITHOUT ROWID%';");
        while (sqlite3_step(stmt.get()) == SQLITE_ROW)
            roots.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)),
                               uint32_t(sqlite3_column_int64(stmt.get(), 1)));
    }
    std::vector<uint8_t> bytes = ReadBytes(file);
    if (bytes.size() < 100)
        throw std::runtime_error("not a database: " + file.string());
    uint32_t pageSize = Be16(bytes.data() + 16);
    // 65536 does not fit in the header's two bytes, so the format writes it as 1.
    layout.pageSize = pageSize == 1 ? 65536 : pageSize;
    // Byte 20 is the number of bytes reserved at the end of each page, where no cell or overflow
    // content lies.
    layout.usableSize = layout.pageSize - bytes[20];
    layout.pageCount = uint32_t(bytes.size() / layout.pageSize);
    layout.firstFreelistTrunk = Be32(bytes.data() + 32);
    for (uint32_t trunk = layout.firstFreelistTrunk; trunk != 0;) {
        const uint8_t* page = bytes.data() + PageOffset(layout, trunk);
        layout.freelistPages.push_back(trunk);
        // A trunk page holds the number of the next trunk, a count, and that many page numbers.
        // The trunk is free too, so it is listed before its leaves.
        uint32_t leaves = Be32(page + 4);
        for (uint32_t i = 0; i < leaves; ++i)
            layout.freelistPages.push_back(Be32(page + 8 + 4 * i));
        trunk = Be32(page);
    }
    // The bytes are moved away here, so the free list has to be read before. The reader sees the
    // sizes set above through its reference to layout.
    LayoutReader reader(std::move(bytes), layout);
    for (const auto& [name, root] : roots) {
        TableLayout table;
        table.name = name;
        table.rootPage = root;
        std::vector<uint32_t> path;
        reader.WalkTable(table, root, path, 0);
        layout.tables[name] = std::move(table);
    }
    return layout;
}

namespace {
// Reads the current row from column first on; 1 skips a row id selected in front.
Row ReadRow(sqlite3_stmt* stmt, int first)
{
    Row row;
    for (int c = first; c < sqlite3_column_count(stmt); ++c) {
        FieldValue v;
        // Asked before the value is fetched, because fetching a value as another type may convert
        // it and leave its type undefined.
        v.type = sqlite3_column_type(stmt, c);
        switch (v.type) {
        case SQLITE_INTEGER: v.integer = sqlite3_column_int64(stmt, c); break;
        case SQLITE_FLOAT: v.real = sqlite3_column_double(stmt, c); break;
        case SQLITE_TEXT: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            // The text is fetched before its size, so that the size counts its UTF-8 bytes, and
            // taking the size keeps NUL bytes inside it.
            v.bytes.assign(text ? text : "", size_t(sqlite3_column_bytes(stmt, c)));
            break;
        }
        case SQLITE_BLOB: {
            const char* blob = static_cast<const char*>(sqlite3_column_blob(stmt, c));
            // SQLite returns a null pointer for a blob of zero length; the empty string stands in
            // for it with a size of 0.
            v.bytes.assign(blob ? blob : "", size_t(sqlite3_column_bytes(stmt, c)));
            break;
        }
        default: break;
        }
        row.push_back(std::move(v));
    }
    return row;
}
}  // namespace

// Column 0 is the row id and becomes the key, and the Row starts behind it. A table whose id
// column is the row id therefore has that number both as key and as first field.
std::map<int64_t, Row> ReadRowsByRowid(const fs::path& file, const std::string& table)
{
    DbHandle db = OpenDb(file, SQLITE_OPEN_READONLY);
    auto stmt = Prepare(db.get(), "SELECT rowid, * FROM " + QuoteIdentifier(table) + " ORDER BY rowid;");
    std::map<int64_t, Row> rows;
    while (sqlite3_step(stmt.get()) == SQLITE_ROW)
        rows[sqlite3_column_int64(stmt.get(), 0)] = ReadRow(stmt.get(), 1);
    return rows;
}

// Rows come in row id order, so two files with the same content give equal vectors. A table
// without row ids cannot be read this way; QueryRows takes a statement of the caller's own.
std::vector<Row> ReadRows(const fs::path& file, const std::string& table)
{
    DbHandle db = OpenDb(file, SQLITE_OPEN_READONLY);
    auto stmt = Prepare(db.get(), "SELECT * FROM " + QuoteIdentifier(table) + " ORDER BY rowid;");
    std::vector<Row> rows;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        rows.push_back(ReadRow(stmt.get(), 0));
    // A read that stops on a damaged page throws, so a part of the rows is not returned as if it
    // were the whole table.
    if (rc != SQLITE_DONE)
        throw std::runtime_error("reading " + table + ": " + sqlite3_errmsg(db.get()));
    return rows;
}

// Rows keep the order the statement gives them, so a comparison by position needs an ORDER BY in
// it. The connection is read-only, and a statement that changes the file fails.
std::vector<Row> QueryRows(const fs::path& file, const std::string& sql)
{
    DbHandle db = OpenDb(file, SQLITE_OPEN_READONLY);
    auto stmt = Prepare(db.get(), sql);
    std::vector<Row> rows;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        rows.push_back(ReadRow(stmt.get(), 0));
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(db.get()));
    return rows;
}

// An empty file gives an empty vector; one that cannot be opened throws.
std::vector<uint8_t> ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes)
{
    // The old content is dropped first, so writing fewer bytes makes the file shorter, which
    // Truncate relies on.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

const std::vector<DamageCase>& DamageCases()
{
    // Built on the first call and kept until the program ends, so references to the list and its
    // cases stay valid.
    static const std::vector<DamageCase> cases = MakeCases();
    return cases;
}

// Returns a reference into the shared list. An unknown name throws std::out_of_range, not the
// std::runtime_error used elsewhere here.
const DamageCase& FindDamageCase(const std::string& name)
{
    for (const auto& c : DamageCases())
        if (c.name == name)
            return c;
    throw std::out_of_range("no damage case " + name);
}

}  // namespace ostrell::corpus
