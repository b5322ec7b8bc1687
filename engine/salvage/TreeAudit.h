// Checks a file's b-trees against their own pages, for a file SQLite reads without an error: SQLite
// follows whatever a page says, so a flipped type byte, a child pointer into another tree or a
// lowered cell count give made-up rows, rows of the wrong table or no rows at all without a word.
//
// Every tree is walked once by its child pointers, in key order, looking at structure only: the
// page's layout (BtreePageCheck, at exactly this file's usable size), the row ids against the
// divider keys above them and against each other, the pages each tree reaches (overflow chains
// included), and each record's field count from its header. Nothing is decoded beyond that, so the
// audit costs one read of every page of the trees.
//
// No Qt, no SQLite; reads the source only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace ostrell::salvage {

class PageSource;

// One tree to audit: its root page and kind (a table b-tree when intKey, else an index b-tree).
struct AuditTree {
    std::uint32_t root = 0;
    bool intKey = true;
};

// What the audit found of one tree.
struct TreeReport {
    std::uint32_t root = 0;
    bool intKey = true;
    std::uint64_t pagesReached = 0;  // b-tree and overflow pages the tree holds
    std::uint64_t leafCells = 0;     // cells of its leaves (index interior cells included for index trees)
    bool anyRowid = false;
    std::int64_t lowRowid = 0;  // when anyRowid
    std::int64_t highRowid = 0;
    // Pages the tree reached but cannot hold as SQLite reads them: not well-formed, of the other
    // kind, row ids outside their parent's bounds or out of order, reached twice, beyond the file.
    // A leaf outside its bounds whose own row ids rise is counted here and still held (see
    // PageVerdicts::ownOrder): SQLite's seeks follow the keys, the page pass the pointers.
    std::uint64_t pagesRefused = 0;
    // Of those, pages whose layout is broken (not well-formed as either kind): SQLite stops at
    // most of them with an error of its own, after which the page pass reads the tree strictly.
    std::uint64_t pagesMalformed = 0;
    std::uint32_t firstRefusedPage = 0;
    const char* refusedReason = nullptr;  // static text, for the first refused page
    std::size_t maxFieldCount = 0;        // the most fields a record header of the tree declares
    bool readAsSibling = false;           // a page of it is read as the other kind its type byte allows
    std::vector<std::uint32_t> excluded;  // sorted: pages it reached that another tree holds

    // Anything SQLite's reading of this tree cannot be trusted for.
    bool contradicted() const { return pagesRefused != 0 || readAsSibling || !excluded.empty(); }
    // What SQLite reads without an error and wrongly: pages of another tree or of the other kind,
    // row ids its parents do not allow.
    bool misleads() const { return pagesRefused > pagesMalformed || readAsSibling || !excluded.empty(); }
};

// What every walker of the file takes from the audit: the pages read as the sibling kind of their
// type byte (0x05 <-> 0x0d, 0x02 <-> 0x0a), per tree root the pages its walks must skip, and per
// tree root the table leaves that are its own by their pointer and their own order alone.
struct PageVerdicts {
    std::vector<std::pair<std::uint32_t, unsigned char>> readAs;   // sorted by page
    std::map<std::uint32_t, std::vector<std::uint32_t>> excluded;  // root -> sorted pages
    // root -> sorted leaves whose row ids rise from cell to cell but lie outside the range the keys
    // above them give (keys left from an older state by a torn write), and that no other tree
    // reaches: the tree takes them whole.
    std::map<std::uint32_t, std::vector<std::uint32_t>> ownOrder;

    // The type `page` is read as, given its stored type byte.
    unsigned char kindOf(std::uint32_t page, unsigned char stored) const;
    bool excludes(std::uint32_t root, std::uint32_t page) const;
    bool takesByOrder(std::uint32_t root, std::uint32_t page) const;
    bool empty() const { return readAs.empty() && excluded.empty() && ownOrder.empty(); }
};

struct FileAudit {
    std::vector<TreeReport> trees;           // in the order asked for
    std::vector<std::uint32_t> sharedPages;  // reached by two trees
    std::vector<std::uint32_t> unreached;    // no tree, no freelist, no pointer map, not the lock-byte page
    std::vector<std::uint32_t> lostRoots;    // unreached table trees whose root no tree reaches
    PageVerdicts verdicts;

    bool anyContradiction() const;
};

// Audits `trees` (the schema's tree at page 1 first, where it is audited at all: a tree walked
// earlier keeps a page two trees reach, unless only the later one's key bounds fit it).
FileAudit AuditTrees(PageSource& source, const std::vector<AuditTree>& trees);

}  // namespace ostrell::salvage
