/*
 * Walks the b-trees of a damaged SQLite file and hands the cells it can read to a visitor,
 * reporting the rest with a reason. A walk begins with startWalk, then walkPage takes pages from a
 * stack, pushes the children of interior pages with the key range their parent allows, and passes
 * cells on to reportCell, which joins overflow chains. Table leaves whose row ids do not fit that
 * range are set aside until the stack is empty. Page buffer, payload buffer, stack and visited
 * marks belong to the walker, so a visitor must use a payload before it returns and must not start
 * another walk from a callback.
 */
#include "engine/salvage/BtreeWalker.h"

#include "engine/salvage/PageFormat.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/RecordDecoder.h"
#include "engine/salvage/TreeAudit.h"

#include <algorithm>
#include <limits>

namespace ostrell::salvage {

// How many payload bytes a cell keeps on its own page; the rest goes to overflow pages. The sum is
// chosen so that the last overflow page is filled where possible. With 4096 usable bytes a table
// leaf keeps up to 4061. A payload of 5000 gives 489 + (5000 - 489) % 4092 = 908, and the other
// 4092 fill one overflow page exactly.
std::uint32_t localPayloadSize(std::uint64_t payloadSize, std::uint32_t usable, bool tableLeaf)
{
    const std::uint64_t maxLocal = tableLeaf ? usable - 35 : (std::uint64_t(usable) - 12) * 64 / 255 - 23;
    if (payloadSize <= maxLocal)
        return static_cast<std::uint32_t>(payloadSize);
    const std::uint64_t minLocal = (std::uint64_t(usable) - 12) * 32 / 255 - 23;
    const std::uint64_t local = minLocal + (payloadSize - minLocal) % (usable - 4);
    // A remainder too large for the page falls back to the minimum: a payload of 4100 would give
    // 489 + 3611 = 4100, above 4061, so 489 bytes stay and 3611 move out.
    return static_cast<std::uint32_t>(local <= maxLocal ? local : minLocal);
}

BtreeWalker::BtreeWalker(PageSource& source) : mSource(source), mCarver({}, source.usableSize(), source.textEncoding())
{
}

std::uint32_t BtreeWalker::estimatedCells(const unsigned char* page, std::uint32_t headerStart, std::uint32_t cells,
                                          std::uint32_t usable)
{
    // A count that is too high leaves the real pointers first, each into the content area, and
    // garbage after them: those leading pointers are the best count. Without one, the header's
    // count stands, capped by what the page could hold.
    const std::uint32_t pointers = headerStart + 8;
    std::uint32_t contentStart = be16(page + headerStart + 5);
    // The header field has two bytes, so a content area that starts at 65536 is stored as 0.
    if (contentStart == 0)
        contentStart = 65536;
    std::uint32_t valid = 0;
    for (; valid < cells && pointers + 2 * valid + 2 <= usable; ++valid) {
        const std::uint32_t offset = be16(page + pointers + 2 * valid);
        if (offset < contentStart || offset < pointers + 2 * valid + 2 || offset + kMinCellBytes - 2 > usable)
            break;
    }
    const std::uint32_t room = (usable - pointers) / kMinCellBytes;
    // At least 1, so that a leaf that cannot be read counts as some loss even when its header
    // claims no cells.
    return std::max<std::uint32_t>(1, valid > 0 ? std::min(valid, room) : std::min(cells, room));
}

// Marks a page for the current walk; false when this walk already took it. Tree pages and overflow
// pages share the marks, so a page serves one purpose per walk and loops end. The caller checks
// first that the number is within the file, since it indexes mVisited directly.
bool BtreeWalker::markVisited(std::uint32_t page)
{
    if (mVisited[page] == mWalk)
        return false;
    mVisited[page] = mWalk;
    return true;
}

// Makes all earlier marks stale by raising the walk number instead of clearing the table, which
// keeps many small walks cheap. 0 is kept as the mark for "not visited", so mWalk must not be 0
// during a walk.
void BtreeWalker::startWalk()
{
    // One slot more than there are pages, because page numbers start at 1.
    if (mVisited.size() != std::size_t(mSource.pageCount()) + 1)
        mVisited.assign(std::size_t(mSource.pageCount()) + 1, 0);
    if (++mWalk == 0) {  // the walk counter wrapped: old marks could look current
        std::fill(mVisited.begin(), mVisited.end(), 0);
        mWalk = 1;
    }
    mStack.clear();
}

void BtreeWalker::walkOnePage(std::uint32_t page, bool intKey, BtreeVisitor& visitor)
{
    startWalk();
    // Without a root the audit's questions about which tree owns a page are skipped.
    mRoot = 0;
    mDeferred.clear();
    // The range is open on both sides, so no row id is out of bounds and a leaf is read at once
    // rather than deferred.
    walkPage(Pending{page, 0, 0, false, 0, std::numeric_limits<std::int64_t>::max()}, intKey, visitor);
    mStack.clear();  // the children it found stay unread
}

// Follows the right-most child pointers of a table b-tree down to its last leaf; 0 when a page on
// the way cannot be used. On success `low` is the last separator met, and the leaf's row ids
// should lie above it; `hasLow` stays false when no interior page on the path had a cell. It uses
// the marks and page buffer of the other walks.
std::uint32_t BtreeWalker::lastLeaf(std::uint32_t root, bool& hasLow, std::int64_t& low)
{
    startWalk();
    hasLow = false;
    low = 0;
    std::uint32_t pgno = root;
    for (int depth = 0; depth <= kMaxDepth; ++depth) {
        if (pgno == 0 || pgno > mSource.pageCount() || mSource.isReservedPage(pgno) || !markVisited(pgno)
            || !mSource.read(pgno, mPage))
            return 0;
        const auto* page = reinterpret_cast<const unsigned char*>(mPage.data());
        const std::uint32_t usable = mSource.usableSize();
        const std::uint32_t headerStart = pgno == 1 ? 100 : 0;
        const unsigned char* header = page + headerStart;
        const unsigned char type = mVerdicts ? mVerdicts->kindOf(pgno, header[0]) : header[0];
        if (type == kTableLeaf)
            return pgno;
        if (type != kTableInterior)
            return 0;
        const std::uint32_t cells = be16(header + 3);
        // An interior header has 12 bytes, the last four of them the right-most child, so the
        // pointer array starts after that and the last cell's pointer is the two bytes before its
        // end.
        const std::uint32_t pointersEnd = headerStart + 12 + 2 * cells;
        if (pointersEnd > usable)
            return 0;
        if (cells > 0) {
            const std::uint32_t offset = be16(page + pointersEnd - 2);
            std::uint64_t key = 0;
            if (offset < pointersEnd || offset + 4 > usable || readVarint(page + offset + 4, page + usable, key) == 0)
                return 0;
            // Every key on the right-most path lies above the keys of the pages over it.
            if (hasLow && static_cast<std::int64_t>(key) <= low)
                return 0;
            hasLow = true;
            low = static_cast<std::int64_t>(key);
        }
        pgno = be32(header + 8);
    }
    return 0;
}

void BtreeWalker::walk(std::uint32_t root, bool intKey, BtreeVisitor& visitor)
{
    startWalk();
    mRoot = root;
    mStack.push_back(Pending{root, 0, 0, false, 0, std::numeric_limits<std::int64_t>::max()});
    mDeferred.clear();
    while (!mStack.empty()) {
        // Copied before the pop, since walkPage pushes onto the same stack and may move its
        // storage.
        const Pending item = mStack.back();
        mStack.pop_back();
        walkPage(item, intKey, visitor);
    }
    // The leaves outside their bounds, unless a pointer that fits reached them meanwhile. The list
    // is not added to while it is read: a deferred leaf is read where it is.
    for (std::size_t i = 0; i < mDeferred.size(); ++i) {
        Pending item = mDeferred[i];
        // This also skips a leaf that was deferred twice through two pointers: the first reading
        // marks it.
        if (mVisited[item.page] == mWalk)
            continue;
        item.deferred = true;
        walkPage(item, intKey, visitor);
    }
}

// Reads one page. The checks go from cheap to costly, and the range check must come before
// markVisited. The mark is set before the page is read, so a second pointer to an unreadable page
// is reported as a repeat rather than as another loss.
void BtreeWalker::walkPage(const Pending& item, bool intKey, BtreeVisitor& visitor)
{
    const std::uint32_t pgno = item.page;
    if (pgno == 0 || pgno > mSource.pageCount()) {
        visitor.unreadablePageAt(pgno, item.parent, item.depth, "page number beyond the end of the file");
        return;
    }
    if (mSource.isReservedPage(pgno)) {
        visitor.unreadablePageAt(pgno, item.parent, item.depth, "lock-byte or pointer-map page in a b-tree");
        return;
    }
    if (!markVisited(pgno)) {
        visitor.repeatedPage(pgno, item.parent);
        return;
    }
    if (item.depth > kMaxDepth) {
        visitor.unreadablePageAt(pgno, item.parent, item.depth, "b-tree deeper than 64 levels");
        return;
    }
    // A page the audit denies to this tree is reported like one already read, so its rows do not
    // come out under the wrong root.
    if (mVerdicts && mRoot != 0 && mVerdicts->excludes(mRoot, pgno)) {
        visitor.repeatedPage(pgno, item.parent);
        return;
    }
    if (!mSource.read(pgno, mPage)) {
        visitor.unreadablePageAt(pgno, item.parent, item.depth, "page cannot be read");
        return;
    }
    const auto* page = reinterpret_cast<const unsigned char*>(mPage.data());
    const std::uint32_t usable = mSource.usableSize();
    // Page 1 starts with the 100-byte file header; cell offsets still count from the start of the
    // page.
    const std::uint32_t headerStart = pgno == 1 ? 100 : 0;
    const unsigned char* header = page + headerStart;
    // With an audit at hand its verdict on the page kind is used in place of the type byte alone.
    const unsigned char type = mVerdicts ? mVerdicts->kindOf(pgno, header[0]) : header[0];
    const bool interior = type == kTableInterior || type == kIndexInterior;
    if (type != kTableInterior && type != kTableLeaf && type != kIndexInterior && type != kIndexLeaf) {
        visitor.unreadablePageAt(pgno, item.parent, item.depth, kNotBtreePage);
        return;
    }
    if ((type == kTableInterior || type == kTableLeaf) != intKey) {
        visitor.unreadablePageAt(pgno, item.parent, item.depth,
                                 intKey ? "index b-tree page in a table b-tree"
                                        : "table b-tree page in an index b-tree");
        return;
    }
    if (mReached)
        (*mReached)[pgno] = mReachedMark;
    std::uint32_t cells = be16(header + 3);
    const std::uint32_t pointers = headerStart + (interior ? 12 : 8);
    std::uint32_t pointersEnd = pointers + 2 * cells;
    const std::uint32_t contentStart = be16(header + 5);
    std::uint32_t claimedBeyond = 0;  // cells the leaf's count claims past the pointers that hold
    if (!interior && (pointersEnd > usable || pointersEnd > (contentStart == 0 ? 65536 : contentStart))) {
        // A count too high: the real pointers come first. Where the next slot lies in the free
        // space between them and the cells and holds zeros, the array simply ends there; anything
        // else there is a pointer overwritten, and the cells the count claims count as unreadable.
        const std::uint32_t trusted = leadingPointers(page, pointers, cells, usable);
        // With no pointer that holds, the count stays as it is: an array that runs past the page
        // is reported below as one lost leaf, while one that fits goes on and its bad pointers are
        // reported cell by cell.
        if (trusted > 0) {
            const std::uint32_t next = pointers + 2 * trusted;
            if (next + 2 <= usable && be16(page + next) != 0 && next + 2 <= lowestCell(page, pointers, trusted))
                claimedBeyond = std::max(std::min(cells, (usable - pointers) / kMinCellBytes), trusted) - trusted;
            cells = trusted;
            pointersEnd = next;
        }
    }
    // Only leaves had their count trimmed. An interior page that fails here gives no children at
    // all, and a leaf is reported with an estimate of the rows lost with it.
    if (pointersEnd > usable) {
        if (interior) {
            visitor.unreadablePageAt(pgno, item.parent, item.depth, "cell pointer array runs past the page");
        } else {
            visitor.unreadableLeaf(pgno, item.parent, item.depth, estimatedCells(page, headerStart, cells, usable),
                                   "cell pointer array runs past the page");
        }
        return;
    }
    if (!interior)
        visitor.leafRead(pgno, item.depth);
    const unsigned char* usableEnd = page + usable;

    if (type == kTableInterior) {
        // Children in key order; each gets the key range between its neighbouring separators.
        mChildren.clear();
        bool hasLow = item.hasLow;
        std::int64_t low = item.low;
        // Separators 10 and 20 give the ranges up to 10, 11 to 20, and above 20. A cell that
        // cannot be read leaves `low` where it was, so the next child's range grows to cover the
        // lost one: without the cell for 10, the second child may hold anything up to 20.
        for (std::uint32_t i = 0; i < cells; ++i) {
            const std::uint32_t offset = be16(page + pointers + 2 * i);
            if (offset < pointersEnd || offset + 4 > usable) {
                visitor.unreadableCell(pgno, int(i), "cell pointer outside the page");
                continue;
            }
            std::uint64_t key = 0;
            const std::uint32_t child = be32(page + offset);
            if (readVarint(page + offset + 4, usableEnd, key) == 0) {
                visitor.unreadableCell(pgno, int(i), "cell runs past the page");
                continue;
            }
            // A child's range stays within its parent's, whatever the separator says.
            const std::int64_t high = std::min(item.high, static_cast<std::int64_t>(key));
            mChildren.push_back(Pending{child, pgno, item.depth + 1, hasLow, low, high});
            // `low` only rises. With separators 10, 5, 20 the second child gets an empty range,
            // but the third still gets 11 to 20 rather than 6 to 20.
            if (!hasLow || static_cast<std::int64_t>(key) > low) {
                hasLow = true;
                low = static_cast<std::int64_t>(key);
            }
        }
        mChildren.push_back(Pending{be32(header + 8), pgno, item.depth + 1, hasLow, low, item.high});
        // Pushed in reverse, so that the child with the lowest keys is popped first and rows come
        // out in key order.
        mStack.insert(mStack.end(), mChildren.rbegin(), mChildren.rend());
        return;
    }

    if (type == kIndexInterior) {
        mChildren.clear();
        for (std::uint32_t i = 0; i < cells; ++i) {
            const std::uint32_t offset = be16(page + pointers + 2 * i);
            // A bad pointer is passed over quietly here because the cell loop below reports it.
            // Index pages carry no row id range, so the bounds given to these children are not
            // looked at.
            if (offset >= pointersEnd && offset + 4 <= usable)
                mChildren.push_back(Pending{be32(page + offset), pgno, item.depth + 1, false, 0, 0});
        }
        mChildren.push_back(Pending{be32(header + 8), pgno, item.depth + 1, false, 0, 0});
        // No return here: interior cells of an index hold entries of their own, which the cell
        // loop reports. They reach the visitor before the entries of the child pages, so an index
        // does not come out in key order.
        mStack.insert(mStack.end(), mChildren.rbegin(), mChildren.rend());
    }

    LeafFit fit;
    if (type == kTableLeaf && cells > 0) {
        fit = leafFit(item, page, pointers, cells);
        // Only a leaf whose row ids can all be read is deferred; with a damaged cell it is read
        // now, and the bounds are applied to its cells one by one.
        if (!fit.all && fit.readable && !item.deferred) {
            // Its rows are read after the rest of the tree: unmarked, so a pointer that leads to it
            // where its row ids fit still reads it there.
            mVisited[pgno] = 0;
            mDeferred.push_back(item);
            return;
        }
        // On the second reading a leaf with row ids out of order and none in range has nothing
        // that ties it to this tree, so it is refused whole.
        if (item.deferred && !fit.rising && !fit.any) {
            visitor.unreadablePageAt(pgno, item.parent, item.depth, "row ids outside the range its parent page gives");
            return;
        }
    }
    // A leaf in its own order that the audit of the file gives this tree is its own whatever its
    // parent's keys say.
    const bool boundsHold =
        !(item.deferred && fit.rising && mVerdicts && mRoot != 0 && mVerdicts->takesByOrder(mRoot, pgno));

    // Leaf cells, and the entries of an index interior page.
    for (std::uint32_t i = 0; i < cells; ++i) {
        const std::uint32_t offset = be16(page + pointers + 2 * i);
        const std::uint32_t prefix = interior ? 4 : 0;  // an index interior cell starts with its child
        if (offset < pointersEnd || offset + prefix >= usable) {
            visitor.unreadableCell(pgno, int(i), "cell pointer outside the page");
            continue;
        }
        const unsigned char* p = page + offset + prefix;
        std::uint64_t payloadSize = 0;
        std::size_t n = readVarint(p, usableEnd, payloadSize);
        if (n == 0) {
            visitor.unreadableCell(pgno, int(i), "cell runs past the page");
            continue;
        }
        p += n;
        BtreeCell cell;
        cell.page = pgno;
        cell.cell = int(i);
        if (type == kTableLeaf) {
            std::uint64_t rowid = 0;
            if ((n = readVarint(p, usableEnd, rowid)) == 0) {
                visitor.unreadableCell(pgno, int(i), "cell runs past the page");
                continue;
            }
            p += n;
            cell.hasRowid = true;
            cell.rowid = static_cast<std::int64_t>(rowid);
            // The lower bound is exclusive and the upper one inclusive: a separator is the largest
            // row id its left child may hold.
            if ((item.hasLow && cell.rowid <= item.low) || cell.rowid > item.high) {
                if (boundsHold) {
                    visitor.unreadableCell(pgno, int(i), "row id outside the range its parent page gives");
                    continue;
                }
                // The row is kept but flagged, so the visitor can tell it from rows that fit their
                // parent's range.
                cell.outsideBounds = true;
            }
        }
        reportCell(cell, p, payloadSize, type == kTableLeaf, visitor);
    }
    for (std::uint32_t i = 0; i < claimedBeyond; ++i)
        visitor.unreadableCell(pgno, int(cells + i), "cell count larger than the cell pointers the page holds");
    // Runs after the listed cells; mPage still holds the leaf then, because overflow pages are
    // read into a buffer of their own.
    if (type == kTableLeaf)
        hiddenCells(item, headerStart, pointers, cells, visitor);
}

std::uint32_t BtreeWalker::lowestCell(const unsigned char* page, std::uint32_t pointers, std::uint32_t cells)
{
    std::uint32_t lowest = 65536;
    for (std::uint32_t k = 0; k < cells; ++k)
        lowest = std::min<std::uint32_t>(lowest, be16(page + pointers + 2 * k));
    return lowest;
}

// Counts the pointers from the start of the array that can be real. With the array at 8 and slots
// holding 3000, 2900 and 12, the third slot ends at 14, so 12 would point into the array itself
// and the count is 2.
std::uint32_t BtreeWalker::leadingPointers(const unsigned char* page, std::uint32_t pointers, std::uint32_t cells,
                                           std::uint32_t usable)
{
    // The pointer array ends below every cell it points at: a slot inside a cell is no pointer.
    std::uint32_t lowest = usable;
    std::uint32_t k = 0;
    for (; k < cells; ++k) {
        const std::uint32_t slotEnd = pointers + 2 * k + 2;
        if (slotEnd > lowest)
            break;
        const std::uint32_t offset = be16(page + slotEnd - 2);
        if (offset < slotEnd || offset + kMinCellBytes - 2 > usable)
            break;
        lowest = std::min(lowest, offset);
    }
    return k;
}

// Looks for whole cells in the parts of a table leaf that its structure does not account for, and
// reports those whose row id fits the parent's range as hidden. The range applies here even where
// the listed cells were excused from it. Two hidden copies of one row id both reach the visitor.
void BtreeWalker::hiddenCells(const Pending& item, std::uint32_t headerStart, std::uint32_t pointers,
                              std::uint32_t cells, BtreeVisitor& visitor)
{
    const auto* page = reinterpret_cast<const unsigned char*>(mPage.data());
    const std::uint32_t usable = mSource.usableSize();
    const auto gaps = mCheck.unaccounted(page, mSource.pageSize(), usable, headerStart != 0);
    if (gaps.empty())
        return;
    mHidden.clear();
    for (const auto& gap : gaps)
        mCarver.wholeCells(page, gap.first, gap.second, mHidden);
    const unsigned char* usableEnd = page + usable;
    int next = static_cast<int>(cells);
    for (const CarvedRecord& found : mHidden) {
        if ((item.hasLow && found.rowid <= item.low) || found.rowid > item.high)
            continue;
        // A row id the page's own cells hold is theirs: an older copy never replaces a live row.
        bool listed = false;
        for (std::uint32_t i = 0; i < cells && !listed; ++i) {
            const std::uint32_t offset = be16(page + pointers + 2 * i);
            std::uint64_t payloadSize = 0, rowid = 0;
            const std::size_t n = offset < usable ? readVarint(page + offset, usableEnd, payloadSize) : 0;
            // A listed cell whose row id cannot be read blocks nothing, so an older copy of that
            // row may still be reported.
            listed = n != 0 && readVarint(page + offset + n, usableEnd, rowid) != 0
                     && static_cast<std::int64_t>(rowid) == found.rowid;
        }
        if (listed)
            continue;
        // The two varints are read again only for their lengths, which give the start of the
        // payload. It is used in place on the page, with no overflow chain followed.
        std::uint64_t payloadSize = 0, rowid = 0;
        const std::size_t a = readVarint(page + found.offset, usableEnd, payloadSize);
        const std::size_t b = readVarint(page + found.offset + a, usableEnd, rowid);
        BtreeCell cell;
        cell.page = item.page;
        cell.cell = next++;
        cell.hasRowid = true;
        cell.rowid = found.rowid;
        cell.hidden = true;
        cell.payload = page + found.offset + a + b;
        cell.payloadSize = static_cast<std::size_t>(payloadSize);
        visitor.cell(cell);
    }
}

// Compares the row ids of a leaf with its parent's range: whether all fit, whether any fits, and
// whether they rise strictly, so that an equal neighbour counts as out of order. It stops at the
// first cell it cannot read, and the other answers then cover only the cells before it.
BtreeWalker::LeafFit BtreeWalker::leafFit(const Pending& item, const unsigned char* page, std::uint32_t pointers,
                                          std::uint32_t cells) const
{
    LeafFit fit;
    const unsigned char* end = page + mSource.usableSize();
    std::int64_t last = 0;
    for (std::uint32_t i = 0; i < cells; ++i) {
        const std::uint32_t offset = be16(page + pointers + 2 * i);
        std::uint64_t payloadSize = 0, rowid = 0;
        const std::size_t n = offset + 2 > mSource.usableSize() ? 0 : readVarint(page + offset, end, payloadSize);
        if (n == 0 || readVarint(page + offset + n, end, rowid) == 0) {
            fit.readable = false;
            return fit;
        }
        const auto id = static_cast<std::int64_t>(rowid);
        const bool inside = !((item.hasLow && id <= item.low) || id > item.high);
        fit.any = fit.any || inside;
        fit.all = fit.all && inside;
        if (i > 0 && id <= last)
            fit.rising = false;
        last = id;
    }
    return fit;
}

// Completes a cell with its payload and passes it on, or reports why it cannot. A payload that
// fits is handed over in place; one that overflows is joined in mPayload, which the next such cell
// overwrites. If the chain breaks, the whole cell is reported as unreadable, with no partial
// payload.
void BtreeWalker::reportCell(BtreeCell& cell, const unsigned char* start, std::uint64_t payloadSize, bool tableLeaf,
                             BtreeVisitor& visitor)
{
    const std::uint32_t usable = mSource.usableSize();
    const auto* pageEnd = reinterpret_cast<const unsigned char*>(mPage.data()) + usable;
    if (payloadSize > kMaxPayload) {
        visitor.unreadableCell(cell.page, cell.cell, "payload size too large");
        return;
    }
    const std::uint32_t local = localPayloadSize(payloadSize, usable, tableLeaf);
    const bool overflows = local < payloadSize;
    // An overflowing cell needs four more bytes for the number of its first overflow page: the
    // payload of 5000 above takes 908 + 4 bytes here.
    if (std::uint64_t(pageEnd - start) < std::uint64_t(local) + (overflows ? 4 : 0)) {
        visitor.unreadableCell(cell.page, cell.cell, "cell runs past the page");
        return;
    }
    if (!overflows) {
        cell.payload = start;
        cell.payloadSize = local;
        visitor.cell(cell);
        return;
    }
    mPayload.assign(reinterpret_cast<const char*>(start), local);
    if (const char* reason = followOverflow(be32(start + local), payloadSize - local)) {
        visitor.unreadableCell(cell.page, cell.cell, reason);
        return;
    }
    cell.payload = reinterpret_cast<const unsigned char*>(mPayload.data());
    cell.payloadSize = mPayload.size();
    visitor.cell(cell);
}

// Appends the `remaining` bytes of a payload to mPayload from the chain that starts at `next`;
// returns null on success, else the reason. Each page begins with the four-byte number of the next
// one. Pages taken before a failure stay marked, so another chain or tree pointer in this walk
// cannot use them.
const char* BtreeWalker::followOverflow(std::uint32_t next, std::uint64_t remaining)
{
    const std::uint64_t perPage = mSource.usableSize() - 4;
    const std::uint64_t needed = (remaining + perPage - 1) / perPage;
    // Checked before the reserve, so that a damaged size cannot ask for more memory than the file
    // could fill.
    if (needed > mSource.pageCount())
        return "payload larger than the file";
    mPayload.reserve(mPayload.size() + remaining);
    for (std::uint64_t k = 0; k < needed; ++k) {
        if (next == 0)
            return "overflow chain ends before its payload";
        if (next > mSource.pageCount() || mSource.isReservedPage(next))
            return "overflow page number beyond the file";
        if (!markVisited(next))
            return "overflow chain loops or shares a page";
        if (!mSource.read(next, mOverflow))
            return "overflow page cannot be read";
        if (mReached)
            (*mReached)[next] = mReachedMark;
        const auto* page = reinterpret_cast<const unsigned char*>(mOverflow.data());
        const std::size_t take = static_cast<std::size_t>(std::min(perPage, remaining));
        mPayload.append(reinterpret_cast<const char*>(page + 4), take);
        remaining -= take;
        next = be32(page);
    }
    // The last page of a chain must hold 0 as its next number; a longer chain means that the size
    // or the links are wrong, so the payload is not accepted.
    if (next != 0)
        return "overflow chain longer than its payload needs";
    return nullptr;
}

}  // namespace ostrell::salvage
