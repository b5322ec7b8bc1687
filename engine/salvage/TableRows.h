// The rows of one table (or the entries of one index b-tree) read page by page, and the schema
// read the same way: the b-tree walker and the record decoder put together, with a count of what
// could not be read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/salvage/RecordDecoder.h"

namespace ostrell::salvage {

class BtreeWalker;
class PageSource;
struct PageVerdicts;

// What a walk found and lost.
struct WalkStats {
    struct Problem {
        std::uint32_t page = 0;
        int cell = -1;            // -1: the whole page
        const char* reason = "";  // static text
    };
    static constexpr std::size_t kMaxProblems = 8;

    std::uint64_t rowsDecoded = 0;        // rows handed to the callback
    std::uint64_t hiddenRows = 0;         // of those, whole cells no cell pointer listed (see BtreeCell::hidden)
    std::uint64_t rowsOutsideBounds = 0;  // of those, rows of leaves its parent's keys contradict (see BtreeCell)
    std::uint64_t cellsUnreadable = 0;    // cells on readable pages that gave no row (fragments included)
    // Of those, cells of leaves whose cells could not be read at all, counted from their headers'
    // cell counts: an estimate. Each such leaf is also one of pagesUnreadable.
    std::uint64_t cellsEstimated = 0;
    std::uint64_t leavesEstimated = 0;
    std::uint64_t fragments = 0;        // of those, records whose leading fields decoded (at least one)
    std::uint64_t pagesUnreadable = 0;  // pages of the tree that gave nothing
    std::uint64_t repeatedPages = 0;    // child pointers to pages already read (cycles): nothing lost
    std::vector<Problem> problems;      // the first kMaxProblems pages and cells lost, with reasons
    // Pages of the tree that were read but are no b-tree page at all (zeroed, overwritten), each
    // with its depth below the root: whether they held rows is not known.
    struct BlankPage {
        std::uint32_t page = 0;
        int depth = 0;
    };
    std::vector<BlankPage> blankPages;
    int deepestLeaf = -1;  // depth of the deepest leaf read; -1: none

    // A blank page above the deepest leaf read was an interior page: every leaf of a b-tree lies at
    // the same depth.
    bool interior(const BlankPage& blank) const { return blank.depth < deepestLeaf; }

    // Nothing was lost.
    bool complete() const { return cellsUnreadable == 0 && pagesUnreadable == 0; }
};

// Called once per row with its row id (0 for an index b-tree) and its fields; the vector is reused
// for the next row, so copy what must be kept.
using RowCallback = std::function<void(std::int64_t rowid, const std::vector<Field>& fields)>;

// What TableRows::highestRowid() found.
struct HighestRowid {
    enum Outcome { Found, Empty, Damaged };
    Outcome outcome = Damaged;
    std::int64_t rowid = 0;  // when Found
};

// Reads table after table of one source, reusing its buffers and its visited-page marks (which
// cost 4 bytes per page of the file): the way to read many tables of a large file.
class TableRows {
public:
    explicit TableRows(PageSource& source);  // the source must outlive this object
    ~TableRows();
    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;

    // Walks read pages as the audit of the file says (see BtreeWalker::useVerdicts()); nullptr: as
    // they are. The verdicts must outlive the walks.
    void useVerdicts(const PageVerdicts* verdicts);

    // As WalkTable() below.
    void walk(std::uint32_t rootPage, bool intKey, const RowCallback& onRow, WalkStats& stats);

    // Where the row being handed to the callback of walk() lies.
    struct Place {
        std::uint32_t page = 0;
        int cell = 0;
        bool outsideBounds = false;  // see BtreeCell::outsideBounds
    };
    const Place& place() const { return mPlace; }

    // The highest row id of the table b-tree at `rootPage`, read from its last leaf alone (see
    // BtreeWalker::lastLeaf()): what a walk of the whole tree gives when the right-most path is
    // intact, for a few pages instead of all. Empty for a root leaf without cells. Damaged when the
    // path or the leaf shows damage (a cell that does not decode, a row id outside the range its
    // parents give, an empty leaf below the root): then only the whole walk tells.
    HighestRowid highestRowid(std::uint32_t rootPage);

private:
    class Decoder;
    std::unique_ptr<BtreeWalker> mWalker;
    std::vector<Field> mFields;
    Place mPlace;
};

// Walks the b-tree rooted at `rootPage` (a rowid table when `intKey`; else an index b-tree, which
// is how a table without row ids is stored, its entries being its rows) and hands every strictly
// decoded record to `onRow`. TEXT is in source.textEncoding(). `stats` is added to, not reset.
// Values are as stored: an INTEGER PRIMARY KEY column is NULL (its value is the row id), and an
// integral value of a REAL column is an integer (see applyRealAffinity()). Rows of a table leaf
// come in row id order when the tree is intact. A subtree below an unreadable page is counted as
// that one page: its rows are not known here.
void WalkTable(PageSource& source, std::uint32_t rootPage, bool intKey, const RowCallback& onRow, WalkStats& stats);

// One row of the schema table (page 1's b-tree). Texts converted to UTF-8.
struct SchemaEntry {
    std::int64_t rowid = 0;
    std::string type;  // "table", "index", "view", "trigger"
    std::string name;
    std::string tableName;
    std::int64_t rootPage = 0;  // 0 when not an integer; may lie beyond the file
    std::string sql;
    bool hasSql = false;  // false when the CREATE text is NULL (automatic indexes)
};

// The schema rows that decode strictly as five fields; the others are counted in `stats` as
// unreadable cells.
std::vector<SchemaEntry> ReadSchema(PageSource& source, WalkStats& stats);
std::vector<SchemaEntry> ReadSchema(TableRows& rows, int textEncoding, WalkStats& stats);

}  // namespace ostrell::salvage
