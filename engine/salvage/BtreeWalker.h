// Walks one b-tree of a PageSource from its root page by child pointers, and hands over the
// payload of every entry it finds, with the pages and cells it could not use and why.
//
// The walk is bounded by the file: each page is read at most once per walk (a page reached a
// second time, through a cycle or a cross-link, is refused), trees deeper than kMaxDepth are cut,
// and overflow chains are followed only as far as their payload needs. A table b-tree's interior
// keys bound the row ids below them, but only weakly: a torn write can leave a page's keys from an
// older state while its child pointers are current. A leaf that does not fit the bounds its parent
// gives is read after the rest of the tree (a pointer that fits may still reach it); then, when the
// audit of the file gives it to this tree by its own order (PageVerdicts::ownOrder), it is read
// whole and its cells outside the bounds come with outsideBounds set. Otherwise the cells outside
// the bounds are refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/salvage/CellCarver.h"
#include "engine/salvage/PageEvidence.h"

namespace ostrell::salvage {

class PageSource;
struct PageVerdicts;

// The reason given for a page of a tree that was read but is no b-tree page at all.
inline constexpr const char* kNotBtreePage = "not a b-tree page";

// One entry of a b-tree: a table leaf cell (with its row id), or an index cell (leaf or interior;
// index interior cells are entries too). `payload` is valid only during the call that reports it.
struct BtreeCell {
    std::uint32_t page = 0;
    int cell = 0;  // index in the page's cell pointer array
    bool hasRowid = false;
    std::int64_t rowid = 0;
    const unsigned char* payload = nullptr;
    std::size_t payloadSize = 0;
    // A whole cell of a table leaf's content area that no cell pointer lists (a lowered cell
    // count hides it); `cell` then counts on past the pointer array.
    bool hidden = false;
    // A row of a leaf whose row ids rise but lie outside the range its parent's keys give: the
    // leaf is the tree's by its pointer alone, weaker evidence than keys that agree.
    bool outsideBounds = false;
};

// What a walk reports. Reasons are static texts.
class BtreeVisitor {
public:
    virtual ~BtreeVisitor() = default;
    virtual void cell(const BtreeCell& cell) = 0;
    // A page of the tree that gave nothing: unreadable, not a b-tree page of the right kind, beyond
    // the file, too deep. `parent` is 0 for the root.
    virtual void unreadablePage(std::uint32_t page, std::uint32_t parent, const char* reason)
    {
        (void)page, (void)parent, (void)reason;
    }
    // The same, with the page's depth below the root (0 for the root). Walks report through this.
    virtual void unreadablePageAt(std::uint32_t page, std::uint32_t parent, int depth, const char* reason)
    {
        (void)depth;
        unreadablePage(page, parent, reason);
    }
    // A leaf whose header reads but whose cells cannot: `cells` is the count its header gives, capped
    // by what the page can hold (kMinCellBytes each). Unless told otherwise, an unreadable page.
    virtual void unreadableLeaf(std::uint32_t page, std::uint32_t parent, int depth, std::uint32_t cells,
                                const char* reason)
    {
        (void)cells;
        unreadablePageAt(page, parent, depth, reason);
    }
    // A leaf page of the tree was read, `depth` below the root.
    virtual void leafRead(std::uint32_t page, int depth) { (void)page, (void)depth; }
    // A child pointer to a page this walk had already read (cycle or cross-link): nothing is lost.
    virtual void repeatedPage(std::uint32_t page, std::uint32_t parent) { (void)page, (void)parent; }
    // One cell of a readable page that could not be used.
    virtual void unreadableCell(std::uint32_t page, int cell, const char* reason)
    {
        (void)page, (void)cell, (void)reason;
    }
};

class BtreeWalker {
public:
    static constexpr int kMaxDepth = 64;
    // The least room a cell takes on a leaf: its pointer and the 4 bytes SQLite gives the smallest.
    static constexpr std::uint32_t kMinCellBytes = 6;

    // The source must outlive the walker. One walker serves any number of walks (its buffers and
    // its visited-page marks are reused).
    explicit BtreeWalker(PageSource& source);

    // Walks the tree rooted at `root`: a table b-tree (row ids) when `intKey`, else an index b-tree.
    // Entries come in key order for an intact tree (index interior entries before their subtrees).
    void walk(std::uint32_t root, bool intKey, BtreeVisitor& visitor);

    // Reads `page` alone, as a page of a table b-tree when `intKey` (else of an index b-tree), and
    // reports its own entries; its children are not followed. Row ids are not bounded.
    void walkOnePage(std::uint32_t page, bool intKey, BtreeVisitor& visitor);

    // The last leaf of the table b-tree at `root`, reached by right-most child pointers alone: one
    // page per level, each read once, at most kMaxDepth levels. `low` is the highest separator key
    // above it (its row ids must exceed it), when `hasLow`. 0 when a page on that path is unreadable,
    // not a table b-tree page, reached twice, too deep, or its last key does not rise above the one
    // of its parent.
    std::uint32_t lastLeaf(std::uint32_t root, bool& hasLow, std::int64_t& low);

    // While set, every page later walks read as a b-tree page of their kind, or as an overflow page,
    // gets `mark` in `marks` (sized pageCount() + 1 by the caller): what the trees reach.
    void markReached(std::vector<std::int32_t>* marks, std::int32_t mark)
    {
        mReached = marks;
        mReachedMark = mark;
    }

    // While set, pages are read as the audit of the file says: a page whose type byte flipped as
    // the kind it is well-formed as, and a page another tree holds skipped by the walks from this
    // root (reported as a repeated page: nothing of this tree is lost there).
    void useVerdicts(const PageVerdicts* verdicts) { mVerdicts = verdicts; }

private:
    // A page still to read, with the row id range (low, high] its ancestors' keys allow
    // (table trees only; no lower bound while hasLow is false).
    struct Pending {
        std::uint32_t page;
        std::uint32_t parent;
        int depth;
        bool hasLow;
        std::int64_t low;
        std::int64_t high;
        bool deferred = false;  // a leaf outside its bounds, read after the rest of the tree
    };
    // How a table leaf's row ids sit in the range its parent gives.
    struct LeafFit {
        bool any = false;      // at least one row id fits
        bool all = true;       // every row id fits
        bool rising = true;    // each row id exceeds the one before it
        bool readable = true;  // every cell's row id lies on the page
    };

    // How many cells a leaf held whose cell pointer array runs past the page (see unreadableLeaf()).
    static std::uint32_t estimatedCells(const unsigned char* page, std::uint32_t headerStart, std::uint32_t cells,
                                        std::uint32_t usable);
    // How many of a leaf's first `cells` pointers can be pointers at all: each below the cells
    // before it and pointing past itself into the page.
    static std::uint32_t leadingPointers(const unsigned char* page, std::uint32_t pointers, std::uint32_t cells,
                                         std::uint32_t usable);
    // The lowest offset the first `cells` pointers of a page give.
    static std::uint32_t lowestCell(const unsigned char* page, std::uint32_t pointers, std::uint32_t cells);
    void startWalk();
    bool markVisited(std::uint32_t page);
    void walkPage(const Pending& item, bool intKey, BtreeVisitor& visitor);
    LeafFit leafFit(const Pending& item, const unsigned char* page, std::uint32_t pointers, std::uint32_t cells) const;
    // Reports the cell whose payload starts at `start` of the current page; checks its bounds and
    // follows its overflow chain into mPayload.
    void reportCell(BtreeCell& cell, const unsigned char* start, std::uint64_t payloadSize, bool tableLeaf,
                    BtreeVisitor& visitor);
    const char* followOverflow(std::uint32_t first, std::uint64_t remaining);
    // Reports the whole cells of the current table leaf's content area that no pointer, freeblock
    // or fragment accounts for, whose row ids fit the range `item` gives and are not the page's own.
    void hiddenCells(const Pending& item, std::uint32_t headerStart, std::uint32_t pointers, std::uint32_t cells,
                     BtreeVisitor& visitor);

    PageSource& mSource;
    std::vector<std::uint32_t> mVisited;  // walk number of the last walk that read each page
    std::uint32_t mWalk = 0;
    std::vector<Pending> mStack;
    std::vector<Pending> mChildren;
    std::string mPage;
    std::string mOverflow;
    std::string mPayload;
    std::vector<std::int32_t>* mReached = nullptr;
    std::int32_t mReachedMark = 0;
    const PageVerdicts* mVerdicts = nullptr;
    std::vector<Pending> mDeferred;  // leaves of this walk outside their bounds
    std::uint32_t mRoot = 0;         // of the current walk
    BtreePageCheck mCheck;
    CellCarver mCarver;
    std::vector<CarvedRecord> mHidden;
};

// Bytes of a payload of `payloadSize` kept on the b-tree page itself (the rest overflows), for a
// page of usable size `usable`; `tableLeaf` for table leaf cells, false for index cells.
std::uint32_t localPayloadSize(std::uint64_t payloadSize, std::uint32_t usable, bool tableLeaf);

}  // namespace ostrell::salvage
