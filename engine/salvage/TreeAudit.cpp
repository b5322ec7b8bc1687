/*
 * Walks the b-trees it is given, settles which tree holds each page and reports what contradicts
 * that. The trees are walked one after another in the given order, and per-page arrays shared by
 * all walks record the holder, the last tree to read the page and whether the holder's keys fit
 * it. The verdicts are completed after the last walk, since a later tree can still take a page
 * from an earlier one. Pages that no tree holds and the freelist does not list are then gathered,
 * and roots of lost tables are sought among them. The lookups at the end rely on the sorted lists
 * the audit leaves behind.
 */
#include "engine/salvage/TreeAudit.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/PageEvidence.h"
#include "engine/salvage/PageFormat.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/RecordDecoder.h"

namespace ostrell::salvage {

namespace {

bool isBtreeType(unsigned char type)
{
    return type == kTableInterior || type == kTableLeaf || type == kIndexInterior || type == kIndexLeaf;
}

// The kind a flipped type byte hides: interior and leaf differ in one bit (0x05/0x0d, 0x02/0x0a).
unsigned char siblingOf(unsigned char type) { return static_cast<unsigned char>(type ^ 0x08); }

// Fields a record header declares, counted in the bytes of it that lie on the page.
std::size_t fieldCount(const unsigned char* payload, std::size_t local)
{
    const unsigned char* end = payload + local;
    std::uint64_t headerSize = 0;
    const std::size_t n = readVarint(payload, end, headerSize);
    // The header size counts its own bytes, so a value below n cannot be a header. Example: the
    // bytes 04 01 01 17 give headerSize 4 and n 1, and the three type bytes that follow make three
    // fields.
    if (n == 0 || headerSize < n)
        return 0;
    // A header longer than the local payload is counted up to the end of the local bytes, which
    // makes the result a lower bound.
    const unsigned char* headerEnd = payload + std::min<std::uint64_t>(headerSize, local);
    std::size_t fields = 0;
    std::uint64_t type = 0;
    for (const unsigned char* p = payload + n; p < headerEnd; ++fields) {
        const std::size_t m = readVarint(p, headerEnd, type);
        if (m == 0)
            break;
        p += m;
    }
    return fields;
}

// Holds the state of one audit. It serves for a single run(), which moves the finished result out.
class Auditor {
public:
    explicit Auditor(PageSource& source) : mSource(source) {}

    FileAudit run(const std::vector<AuditTree>& trees)
    {
        // One slot more than there are pages, so that page numbers, which start at 1, index the
        // arrays directly.
        const std::size_t pages = std::size_t(mSource.pageCount()) + 1;
        mOwner.assign(pages, 0);
        mSeen.assign(pages, 0);
        mFitsOwner.assign(pages, 0);
        mContested.assign(pages, 0);
        mAudit.trees.reserve(trees.size());
        // All reports exist before the first walk: claim() changes the reports of other trees by
        // index, and the references held during a walk stay valid because the vector no longer
        // grows.
        for (const AuditTree& tree : trees) {
            TreeReport report;
            report.root = tree.root;
            report.intKey = tree.intKey;
            mAudit.trees.push_back(report);
        }
        // The order of the trees matters: when two have equal claims to a page, the one walked
        // first keeps it.
        for (std::size_t t = 0; t < trees.size(); ++t)
            walk(t);
        // A leaf outside its bounds is a tree's by its own order only where no tree has a better
        // claim and no other tree reached it as well.
        for (const auto& [t, page] : mOutOfBounds)
            if (mOwner[page] == static_cast<std::int32_t>(t) + 1 && !mFitsOwner[page] && !mContested[page])
                mAudit.verdicts.ownOrder[mAudit.trees[t].root].push_back(page);
        // takesByOrder() searches these lists by bisection, so they must be sorted. A leaf can be
        // listed twice for one tree, because walk() clears the seen mark of a leaf outside its
        // bounds.
        for (auto& [root, pages] : mAudit.verdicts.ownOrder) {
            std::sort(pages.begin(), pages.end());
            pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
        }
        for (TreeReport& report : mAudit.trees) {
            std::sort(report.excluded.begin(), report.excluded.end());
            report.excluded.erase(std::unique(report.excluded.begin(), report.excluded.end()), report.excluded.end());
            if (!report.excluded.empty())
                mAudit.verdicts.excluded[report.root] = report.excluded;
        }
        std::sort(mAudit.sharedPages.begin(), mAudit.sharedPages.end());
        mAudit.sharedPages.erase(std::unique(mAudit.sharedPages.begin(), mAudit.sharedPages.end()),
                                 mAudit.sharedPages.end());
        // Sorted for the bisection in kindOf(). A page reached by two trees may appear twice, with
        // the same kind both times, so duplicates do no harm.
        std::sort(mAudit.verdicts.readAs.begin(), mAudit.verdicts.readAs.end());
        findUnreached();
        return std::move(mAudit);
    }

private:
    // A page still to be visited, with the row ids its parents allow: above low (when hasLow is
    // set) and up to and including high. No flag is needed for high, since the largest 64-bit
    // value means no limit.
    struct Pending {
        std::uint32_t page;
        int depth;
        bool hasLow;
        std::int64_t low;
        std::int64_t high;
    };

    void refuse(TreeReport& report, std::uint32_t page, const char* why)
    {
        // The first refusal supplies the page and the reason; later ones only raise the count.
        if (report.pagesRefused++ == 0) {
            report.firstRefusedPage = page;
            report.refusedReason = why;
        }
    }

    // Reads `pgno` into mPage and tells the kind it is well-formed as at this file's usable size: its
    // own, else the sibling of its type byte; 0 when neither.
    unsigned char readChecked(std::uint32_t pgno, bool& sibling)
    {
        sibling = false;
        if (!mSource.read(pgno, mPage))
            return 0;
        auto* page = reinterpret_cast<unsigned char*>(mPage.data());
        const std::uint32_t headerStart = pgno == 1 ? 100 : 0;
        // The usable size must match as well: a page that is well-formed only at another usable
        // size is not taken for one of this file.
        const auto wellFormed = [&] {
            const PageCheck check = mCheck.check(page, mSource.pageSize(), mSource.usableSize(), pgno == 1);
            return check.wellFormed && check.usable == mSource.usableSize();
        };
        const unsigned char stored = page[headerStart];
        if (!isBtreeType(stored))
            return 0;
        if (wellFormed())
            return stored;
        // The type byte is changed in the buffer just for the second check and put back at once.
        // Callers must therefore go by the returned kind and not by the byte in mPage: a stored
        // 0x0d that passes only as 0x05 is returned as 0x05 with sibling set.
        page[headerStart] = siblingOf(stored);
        const bool asSibling = wellFormed();
        page[headerStart] = stored;
        sibling = asSibling;
        return asSibling ? siblingOf(stored) : 0;
    }

    // The page for tree `t`, or for the tree that reached it first; false: not `t`'s.
    bool claim(std::size_t t, std::uint32_t page, bool fits)
    {
        const std::int32_t owner = mOwner[page];
        // Owners are stored as tree index plus one, which leaves 0 to mean that no tree holds the
        // page.
        const auto self = static_cast<std::int32_t>(t) + 1;
        if (owner == 0) {
            mOwner[page] = self;
            mFitsOwner[page] = fits;
            return true;
        }
        // The same tree can come back to a page whose seen mark was cleared. Once its bounds have
        // fitted the page, a later misfit does not undo that.
        if (owner == self) {
            mFitsOwner[page] = mFitsOwner[page] || fits;
            return true;
        }
        mAudit.sharedPages.push_back(page);
        if (!mFitsOwner[page] && !fits)
            mContested[page] = 1;  // two trees, and the keys of neither fit it
        TreeReport& first = mAudit.trees[std::size_t(owner - 1)];
        // The schema keeps its own pages; otherwise the tree whose key bounds fit the page.
        if (first.root != 1 && !mFitsOwner[page] && fits) {
            // The page changes hands. Example: tree A took leaf 9 by the leaf's own order although
            // its bounds refused it; tree B then reaches leaf 9 with fitting bounds, so 9 goes on
            // A's excluded list and B becomes the owner.
            first.excluded.push_back(page);
            mOwner[page] = self;
            mFitsOwner[page] = fits;
            return true;
        }
        mAudit.trees[t].excluded.push_back(page);
        return false;
    }

    // Marks an overflow chain as the tree's; false when it breaks or meets a page twice before its
    // payload is whole. What the last page points at is not read, by SQLite either.
    bool followOverflow(std::size_t t, std::uint32_t next, std::uint64_t remaining)
    {
        TreeReport& report = mAudit.trees[t];
        // An overflow page starts with the 4-byte number of the next one, and the rest is payload.
        // With 4096 usable bytes and 5000 remaining, perPage is 4092 and needed is (5000 + 4091) /
        // 4092 = 2.
        const std::uint64_t perPage = mSource.usableSize() - 4;
        const std::uint64_t needed = (remaining + perPage - 1) / perPage;
        if (needed > mSource.pageCount())
            return false;
        const auto self = static_cast<std::uint32_t>(t) + 1;
        for (std::uint64_t k = 0; k < needed; ++k) {
            // The seen marks are shared with the b-tree pages of the same tree, so a chain that
            // runs into one of those, into another chain of this tree or back into itself counts
            // as broken.
            if (next == 0 || next > mSource.pageCount() || mSource.isReservedPage(next) || mSeen[next] == self
                || !mSource.read(next, mOverflow))
                return false;
            mSeen[next] = self;
            // The result of the claim below is ignored on purpose: a page that another tree holds
            // is recorded as shared, but the chain itself still holds.
            ++report.pagesReached;
            (void)claim(t, next, true);
            next = be32(reinterpret_cast<const unsigned char*>(mOverflow.data()));
        }
        return true;
    }

    // Visits the tree depth first with an explicit stack, leaves from left to right. That order is
    // what lets row ids be compared from one leaf to the next through lastRowid.
    void walk(std::size_t t)
    {
        const AuditTree tree{mAudit.trees[t].root, mAudit.trees[t].intKey};
        const auto self = static_cast<std::uint32_t>(t) + 1;
        // The root has no bounds: no lower limit, and the largest 64-bit value as the upper one.
        std::vector<Pending> stack{Pending{tree.root, 0, false, 0, std::numeric_limits<std::int64_t>::max()}};
        std::vector<Pending> children;
        bool anyRow = false;
        std::int64_t lastRowid = 0;
        const std::uint32_t usable = mSource.usableSize();
        while (!stack.empty()) {
            TreeReport& report = mAudit.trees[t];
            const Pending item = stack.back();
            stack.pop_back();
            const std::uint32_t pgno = item.page;
            if (pgno == 0 || pgno > mSource.pageCount() || mSource.isReservedPage(pgno)) {
                refuse(report, pgno, "page number outside the file's b-tree pages");
                continue;
            }
            // The mark names the tree that read the page, so nothing has to be cleared between
            // trees; a mark left by another tree does not stop this walk, and claim() settles who
            // keeps the page.
            if (mSeen[pgno] == self) {
                refuse(report, pgno, "page reached twice");
                continue;
            }
            mSeen[pgno] = self;
            if (item.depth > BtreeWalker::kMaxDepth) {
                refuse(report, pgno, "b-tree deeper than 64 levels");
                continue;
            }
            bool sibling = false;
            const unsigned char type = readChecked(pgno, sibling);
            if (type == 0) {
                ++report.pagesMalformed;
                refuse(report, pgno, "not a well-formed b-tree page");
                continue;
            }
            if ((type == kTableInterior || type == kTableLeaf) != tree.intKey) {
                refuse(report, pgno, "b-tree page of the other kind");
                continue;
            }
            // Recorded only now, after the kind has proved to suit this tree, so that a sibling
            // reading of the wrong kind does not become a verdict.
            if (sibling) {
                mAudit.verdicts.readAs.emplace_back(pgno, type);
                report.readAsSibling = true;
            }
            const auto* page = reinterpret_cast<const unsigned char*>(mPage.data());
            const unsigned char* end = page + usable;
            const std::uint32_t headerStart = pgno == 1 ? 100 : 0;
            const bool interior = type == kTableInterior || type == kIndexInterior;
            const std::uint32_t cells = be16(page + headerStart + 3);
            // An interior header is 12 bytes, 4 more than a leaf's, because it ends with the
            // right-most child; the cell pointers follow it.
            const std::uint32_t pointers = headerStart + (interior ? 12 : 8);

            if (type == kTableInterior) {
                children.clear();
                bool hasLow = item.hasLow;
                std::int64_t low = item.low;
                bool ordered = true;
                for (std::uint32_t i = 0; i < cells; ++i) {
                    const std::uint32_t offset = be16(page + pointers + 2 * i);
                    std::uint64_t key = 0;
                    (void)readVarint(page + offset + 4, end, key);  // well-formed: it lies on the page
                    const auto signedKey = static_cast<std::int64_t>(key);
                    if ((hasLow && signedKey <= low) || signedKey > item.high)
                        ordered = false;
                    // Each key closes the range of its own child and opens that of the next. With
                    // item bounds 10 and 50 and keys 20 and 35, the children get 11 to 20, 21 to
                    // 35 and, for the right-most child, 36 to 50.
                    children.push_back(
                        Pending{be32(page + offset), item.depth + 1, hasLow, low, std::min(item.high, signedKey)});
                    // The lower bound only rises. With keys 20 and then 15, the second child gets
                    // low 20 and high 15, a range no row id fits, so its leaves can be held only
                    // by their own order.
                    if (!hasLow || signedKey > low) {
                        hasLow = true;
                        low = signedKey;
                    }
                }
                children.push_back(Pending{be32(page + headerStart + 8), item.depth + 1, hasLow, low, item.high});
                // Keys out of order may be from an older state of the page while its pointers are
                // current: its leaves are still looked at, and held by their own order if at all.
                if (!ordered)
                    refuse(report, pgno, "divider keys out of order");
                // Keys out of order make a weak claim, which a tree with ordered keys can override
                // later. When the claim fails, the children are not followed for this tree.
                if (!claim(t, pgno, ordered))
                    continue;
                ++report.pagesReached;
                // Pushed in reverse, so that the left-most child is popped first.
                stack.insert(stack.end(), children.rbegin(), children.rend());
                continue;
            }

            // Leaf cells (and an index interior page's entries): row ids, field counts, overflow.
            bool fits = true;
            bool ordered = true;
            bool rising = true;  // within the page alone
            // Saved so that a leaf refused for its range can be undone as if it had not been
            // visited.
            const bool rowBefore = anyRow;
            const std::int64_t rowidBefore = lastRowid;
            std::size_t widest = 0;
            bool chainsHold = true;
            children.clear();
            for (std::uint32_t i = 0; i < cells; ++i) {
                const std::uint32_t offset = be16(page + pointers + 2 * i);
                const unsigned char* p = page + offset;
                if (type == kIndexInterior) {
                    // The bounds are placeholders: an index b-tree has no row ids, and its pages
                    // are not tested against them.
                    children.push_back(Pending{be32(p), item.depth + 1, false, 0, 0});
                    p += 4;
                }
                std::uint64_t payloadSize = 0;
                p += readVarint(p, end, payloadSize);
                if (type == kTableLeaf) {
                    std::uint64_t rowid = 0;
                    p += readVarint(p, end, rowid);
                    const auto id = static_cast<std::int64_t>(rowid);
                    if ((item.hasLow && id <= item.low) || id > item.high)
                        fits = false;
                    // Compared with the last row of the preceding leaf too, unlike the test below.
                    // If that leaf ended at 90 and this one holds 40 and 41, ordered turns false
                    // while rising stays true.
                    if (anyRow && id <= lastRowid)
                        ordered = false;
                    if (i > 0 && id <= lastRowid)
                        rising = false;
                    anyRow = true;
                    lastRowid = id;
                }
                const std::uint32_t local = localPayloadSize(payloadSize, usable, type == kTableLeaf);
                widest = std::max(widest, fieldCount(p, local));
                // When the payload does not fit on the page, the number of its first overflow page
                // follows the local bytes.
                if (local < payloadSize && !followOverflow(t, be32(p + local), payloadSize - local))
                    chainsHold = false;
            }
            if (type == kIndexInterior)
                children.push_back(Pending{be32(page + headerStart + 8), item.depth + 1, false, 0, 0});
            if (!fits || !ordered || !chainsHold) {
                refuse(report, pgno,
                       !fits      ? "row ids outside the range the parent page gives"
                       : !ordered ? "row ids out of order"
                                  : "overflow chain broken or shared");
                if (!fits) {
                    // A misdirected pointer: the page may still be reached where it belongs.
                    mSeen[pgno] = 0;
                    anyRow = rowBefore;
                    lastRowid = rowidBefore;
                }
                // Stale keys above a leaf in its own order: the tree holds it unless another tree
                // has a better claim (see run()).
                const bool ownOrder = !fits && rising && chainsHold && type == kTableLeaf;
                // Ids that rise within the page and whole overflow chains are the evidence that
                // the leaf is intact and that its parents' keys are what is wrong.
                if (ownOrder)
                    mOutOfBounds.emplace_back(t, pgno);
                // What passes here is a leaf in its own order or a page whose only trouble is an
                // overflow chain: that one is reported above but still held by the tree.
                if (!ownOrder && (!fits || !ordered))
                    continue;
            }
            if (!claim(t, pgno, fits))
                continue;
            ++report.pagesReached;
            // Entries on index interior pages are counted as well, since they are entries of the
            // index and not mere dividers. Table interior pages never get this far.
            report.leafCells += cells;
            report.maxFieldCount = std::max(report.maxFieldCount, widest);
            // The first and last cells are enough, because a table leaf that gets here has rising
            // row ids. The minimum and maximum over the leaves are still needed: a leaf held by
            // its own order may lie anywhere among the others.
            if (type == kTableLeaf && cells > 0) {
                std::uint64_t first = 0, last = 0;
                const unsigned char* firstCell = page + be16(page + pointers);
                const unsigned char* lastCell = page + be16(page + pointers + 2 * (cells - 1));
                std::uint64_t skip = 0;
                (void)readVarint(firstCell + readVarint(firstCell, end, skip), end, first);
                (void)readVarint(lastCell + readVarint(lastCell, end, skip), end, last);
                if (!report.anyRowid || static_cast<std::int64_t>(first) < report.lowRowid)
                    report.lowRowid = static_cast<std::int64_t>(first);
                if (!report.anyRowid || static_cast<std::int64_t>(last) > report.highRowid)
                    report.highRowid = static_cast<std::int64_t>(last);
                report.anyRowid = true;
            }
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
    }

    // The freelist as the header gives it, bounded by the page count.
    void markFreelist(std::vector<char>& free)
    {
        const std::uint32_t count = mSource.pageCount();
        // A trunk page holds the next trunk, a leaf count and then the leaf numbers, 4 bytes each:
        // 4096 usable bytes leave room for 1022 leaves. A larger count is cut to this, which keeps
        // the reads below within the page.
        const std::uint32_t maxLeaves = mSource.usableSize() / 4 - 2;
        std::uint32_t trunk = mSource.header().firstFreelistTrunk;
        // A page already marked free ends the loop, so a freelist that turns back on itself stops.
        for (std::uint32_t steps = 0; trunk != 0 && trunk <= count && !free[trunk] && steps < count; ++steps) {
            if (!mSource.read(trunk, mPage))
                break;
            free[trunk] = 1;
            const auto* p = reinterpret_cast<const unsigned char*>(mPage.data());
            const std::uint32_t leaves = std::min(be32(p + 4), maxLeaves);
            for (std::uint32_t k = 0; k < leaves; ++k) {
                const std::uint32_t leaf = be32(p + 8 + 4 * k);
                if (leaf != 0 && leaf <= count)
                    free[leaf] = 1;
            }
            trunk = be32(p);
        }
    }

    // Must run after all walks, since it reads the final owners and asks whether any tree was
    // contradicted. It reuses mPage.
    void findUnreached()
    {
        const std::uint32_t count = mSource.pageCount();
        std::vector<char> free(std::size_t(count) + 1, 0);
        markFreelist(free);
        for (std::uint32_t pgno = 1; pgno <= count; ++pgno)
            if (mOwner[pgno] == 0 && !free[pgno] && !mSource.isReservedPage(pgno))
                mAudit.unreached.push_back(pgno);
        if (mAudit.unreached.empty())
            return;
        // Trees of their own among them: table pages of this file that no unreached interior page
        // points at. Only while no table's tree lost anything: else they are more likely that
        // tree's own pages.
        const bool treesWhole = std::none_of(mAudit.trees.begin(), mAudit.trees.end(),
                                             [](const TreeReport& r) { return r.root != 1 && r.contradicted(); });
        if (!treesWhole)
            return;
        std::vector<char> pointedAt(std::size_t(count) + 1, 0);
        std::vector<std::uint32_t> tablePages;
        for (std::uint32_t pgno : mAudit.unreached) {
            bool sibling = false;
            const unsigned char type = readChecked(pgno, sibling);
            // Only pages that are well-formed by their own type byte count here; a page readable
            // only as its sibling is too weak a sign of a separate table.
            if (sibling || (type != kTableInterior && type != kTableLeaf))
                continue;
            const auto* page = reinterpret_cast<const unsigned char*>(mPage.data());
            const std::uint32_t cells = be16(page + 3);
            // A leaf without cells has no rows to bring back, so it is not offered as a root.
            if (type == kTableLeaf && cells == 0)
                continue;
            tablePages.push_back(pgno);
            if (type != kTableInterior)
                continue;
            const auto note = [&](std::uint32_t child) {
                // A page that names itself as a child does not rule itself out as a root.
                if (child <= count && child != pgno)
                    pointedAt[child] = 1;
            };
            for (std::uint32_t i = 0; i < cells; ++i)
                note(be32(page + be16(page + 12 + 2 * i)));
            note(be32(page + 8));
        }
        // Example: with unreached leaves 7 and 8 and an interior page 9 that points at both, only
        // 9 is reported as a root.
        for (std::uint32_t pgno : tablePages)
            if (!pointedAt[pgno])
                mAudit.lostRoots.push_back(pgno);
    }

    PageSource& mSource;
    BtreePageCheck mCheck;
    FileAudit mAudit;
    std::vector<std::int32_t> mOwner;  // per page: the tree that holds it (index + 1), 0 none
    std::vector<std::uint32_t> mSeen;  // per page: the last tree (index + 1) whose walk read it
    std::vector<char> mFitsOwner;      // per page: its row ids fit the bounds its owner gives
    std::vector<char> mContested;      // per page: reached by two trees whose bounds both refuse it
    std::vector<std::pair<std::size_t, std::uint32_t>> mOutOfBounds;  // (tree, leaf) in their own order
    // The page under audit. The next readChecked() or markFreelist() overwrites it, so pointers
    // into it must not be kept across those calls.
    std::string mPage;
    // Separate from mPage because chains are followed while the cells of the page in mPage are
    // still being read.
    std::string mOverflow;
};

}  // namespace

unsigned char PageVerdicts::kindOf(std::uint32_t page, unsigned char stored) const
{
    if (readAs.empty())
        return stored;
    // The pair with kind 0 sorts before any real entry for the page, so the search lands on that
    // entry if there is one. With entries (4, 0x05) and (9, 0x0d), page 9 gives 0x0d; page 6 also
    // lands on the entry for 9, whose number differs, and keeps its stored byte.
    const auto at = std::lower_bound(readAs.begin(), readAs.end(), std::make_pair(page, static_cast<unsigned char>(0)));
    return at != readAs.end() && at->first == page ? at->second : stored;
}

// Answers for one tree, named by its root: a page excluded from one tree may well be held by
// another.
bool PageVerdicts::excludes(std::uint32_t root, std::uint32_t page) const
{
    if (excluded.empty())
        return false;
    const auto tree = excluded.find(root);
    return tree != excluded.end() && std::binary_search(tree->second.begin(), tree->second.end(), page);
}

// True for a leaf that the tree holds although the keys above it say otherwise.
bool PageVerdicts::takesByOrder(std::uint32_t root, std::uint32_t page) const
{
    const auto tree = ownOrder.find(root);
    return tree != ownOrder.end() && std::binary_search(tree->second.begin(), tree->second.end(), page);
}

// Pages that no tree reached count as a contradiction even when every tree walked is whole.
bool FileAudit::anyContradiction() const
{
    return !sharedPages.empty() || !unreached.empty()
           || std::any_of(trees.begin(), trees.end(), [](const TreeReport& r) { return r.contradicted(); });
}

FileAudit AuditTrees(PageSource& source, const std::vector<AuditTree>& trees)
{
    Auditor auditor(source);
    return auditor.run(trees);
}

}  // namespace ostrell::salvage
