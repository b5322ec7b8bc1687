#include "engine/salvage/OrphanPlacer.h"

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/IndexListing.h"
#include "engine/salvage/PageFormat.h"
#include "engine/salvage/PageSource.h"

#include <algorithm>
#include <limits>

namespace ostrell::salvage {

namespace {

// A cell whose leading `wholeFields` of `fields` decoded, as a row for lost_and_found.
LostRow partlyReadable(const BtreeCell& cell, const std::vector<Field>& fields, std::size_t wholeFields)
{
    LostRow row;
    row.page = cell.page;
    row.cell = cell.cell;
    row.hasRowid = cell.hasRowid;
    row.rowid = cell.rowid;
    row.reason = "partly readable";
    row.fields.assign(fields.begin(), fields.begin() + std::ptrdiff_t(wholeFields));
    return row;
}

// The number of fields a record's header declares; 0 when the header does not read.
std::size_t fieldCount(const unsigned char* record, std::size_t size)
{
    const unsigned char* end = record + size;
    std::uint64_t header = 0;
    const std::size_t h = readVarint(record, end, header);
    if (h == 0 || header < h || header > size)
        return 0;
    std::size_t count = 0;
    for (const unsigned char *p = record + h, *stop = record + header; p < stop; ++count) {
        std::uint64_t type = 0;
        const std::size_t n = readVarint(p, stop, type);
        if (n == 0)
            return 0;
        p += n;
    }
    return count;
}

// Collects which pages a tree reaches (through the walker's marks), its row ids, its shortest
// record, and the fragments of a damaged tree.
class ReachVisitor final : public BtreeVisitor {
public:
    ReachVisitor(std::vector<std::int64_t>* rowids, std::vector<LostRow>* fragments, std::vector<Field>& fields)
        : mRowids(rowids), mFragments(fragments), mFields(fields)
    {
    }
    void cell(const BtreeCell& cell) override
    {
        ++cells;
        if (mRowids && cell.hasRowid) {
            mRowids->push_back(cell.rowid);
            const std::size_t n = fieldCount(cell.payload, cell.payloadSize);
            if (n != 0 && n < shortest)
                shortest = n;
        }
        if (!mFragments)
            return;
        const RecordResult result = decodeRecord(cell.payload, cell.payloadSize, mFields);
        if (result.ok || result.wholeFields == 0)
            return;
        mFragments->push_back(partlyReadable(cell, mFields, result.wholeFields));
    }
    void unreadablePage(std::uint32_t, std::uint32_t, const char*) override { ++damage; }
    void unreadableCell(std::uint32_t, int, const char*) override { ++damage; }

    std::uint64_t cells = 0;
    std::uint64_t damage = 0;                                        // pages and cells the walk could not use
    std::size_t shortest = std::numeric_limits<std::size_t>::max();  // fields of its shortest record

private:
    std::vector<std::int64_t>* mRowids;
    std::vector<LostRow>* mFragments;
    std::vector<Field>& mFields;
};

// Bytes a cell starting at `cell` takes on a b-tree page of `type`; 0 when it runs past `end`.
std::uint32_t cellSize(const unsigned char* cell, const unsigned char* end, unsigned char type, std::uint32_t usable)
{
    const bool interior = type == kTableInterior || type == kIndexInterior;
    const unsigned char* p = cell + (interior ? 4 : 0);
    if (p >= end)
        return 0;
    std::uint64_t payload = 0, rowid = 0;
    if (type == kTableInterior) {
        const std::size_t n = readVarint(p, end, rowid);
        return n == 0 ? 0 : static_cast<std::uint32_t>(4 + n);
    }
    const std::size_t n = readVarint(p, end, payload);
    if (n == 0)
        return 0;
    p += n;
    if (type == kTableLeaf) {
        const std::size_t m = readVarint(p, end, rowid);
        if (m == 0)
            return 0;
        p += m;
    }
    const std::uint64_t local = localPayloadSize(payload, usable, type == kTableLeaf);
    const std::uint64_t size = std::uint64_t(p - cell) + local + (local < payload ? 4 : 0);
    // SQLite never gives a cell less than 4 bytes.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(std::max<std::uint64_t>(size, 4), 0x20000));
}

// Whether the b-tree page accounts for exactly `usable` bytes, as every page SQLite writes does:
// header, cell pointers, gap, cells, free blocks and fragments, nothing overlapping. A page of
// another database (another page size or reserved bytes) leaves bytes unaccounted for or runs into
// this file's reserved bytes.
bool accountsForUsableSize(const std::string& page, std::uint32_t usable)
{
    const auto* p = reinterpret_cast<const unsigned char*>(page.data());
    if (page.size() < 12 || usable > page.size())
        return false;
    const unsigned char type = p[0];
    const std::uint32_t header = type == kTableInterior || type == kIndexInterior ? 12 : 8;
    const std::uint32_t cells = be16(p + 3);
    const std::uint32_t content = be16(p + 5) == 0 ? 65536 : be16(p + 5);
    if (header + 2 * cells > content || content > usable)
        return false;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;  // [start, end) of cells and free blocks
    std::uint64_t used = 0;
    for (std::uint32_t i = 0; i < cells; ++i) {
        const std::uint32_t offset = be16(p + header + 2 * i);
        if (offset < content || offset >= usable)
            return false;
        const std::uint32_t size = cellSize(p + offset, p + usable, type, usable);
        if (size == 0 || offset + size > usable)
            return false;
        spans.emplace_back(offset, offset + size);
        used += size;
    }
    for (std::uint32_t block = be16(p + 1), steps = 0; block != 0; block = be16(p + block), ++steps) {
        if (block < content || block + 4 > usable || steps > usable / 4)
            return false;
        const std::uint32_t size = be16(p + block + 2);
        if (size < 4 || block + size > usable)
            return false;
        spans.emplace_back(block, block + size);
        used += size;
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first < spans[i - 1].second)
            return false;
    return content + used + p[7] == usable;
}

}  // namespace

OrphanPlacer::OrphanPlacer(PageSource& source, std::vector<OrphanTable> tables, std::vector<std::uint32_t> indexRoots)
    : mSource(source), mTables(std::move(tables)), mIndexRoots(std::move(indexRoots)),
      mWalker(std::make_unique<BtreeWalker>(source))
{
}

OrphanPlacer::~OrphanPlacer() = default;

void OrphanPlacer::useVerdicts(const PageVerdicts* verdicts)
{
    mVerdicts = verdicts;
    mWalker->useVerdicts(verdicts);
}

int OrphanPlacer::treeOfRoot(std::uint32_t page) const
{
    for (std::size_t t = 0; t < mTables.size(); ++t)
        if (mTables[t].root == page)
            return static_cast<int>(t);
    if (std::find(mIndexRoots.begin(), mIndexRoots.end(), page) != mIndexRoots.end())
        return kIndexTree;
    return -1;
}

bool OrphanPlacer::headerFreelist(std::vector<bool>& free)
{
    const DatabaseHeader& header = mSource.header();
    const std::uint32_t count = mSource.pageCount();
    const std::uint32_t maxLeaves = mSource.usableSize() / 4 - 2;
    // A header SQLite could not read as it stands says nothing reliable about the freelist.
    bool holds = header.magicValid && !header.repaired.any();
    std::uint64_t listed = 0;
    std::uint32_t trunk = header.firstFreelistTrunk;
    for (std::uint32_t steps = 0; trunk != 0; ++steps) {
        if (trunk > count || free[trunk] || mReached[trunk] != 0 || steps >= count || !mSource.read(trunk, mPage)) {
            holds = false;
            break;
        }
        free[trunk] = true;
        ++listed;
        const auto* p = reinterpret_cast<const unsigned char*>(mPage.data());
        const std::uint32_t stored = be32(p + 4);
        if (stored > maxLeaves)
            holds = false;
        const std::uint32_t leaves = std::min(stored, maxLeaves);
        for (std::uint32_t k = 0; k < leaves; ++k) {
            const std::uint32_t leaf = be32(p + 8 + 4 * k);
            if (leaf != 0 && leaf <= count) {
                free[leaf] = true;
                ++listed;
            } else {
                holds = false;
            }
        }
        trunk = be32(p);
    }
    return holds && listed == header.freelistPages;
}

std::vector<std::vector<std::uint32_t>> OrphanPlacer::trunksByFormat(const std::vector<bool>& free)
{
    const std::uint32_t count = mSource.pageCount();
    // SQLite fills a trunk with at most U/4-8 leaves; a page that claims more is no trunk.
    const std::uint32_t maxLeaves = mSource.usableSize() / 4 - 8;
    std::vector<std::uint32_t> next(std::size_t(count) + 1, 0);
    std::vector<std::vector<std::uint32_t>> listOf(std::size_t(count) + 1);
    std::vector<char> state(std::size_t(count) + 1, 0);  // 0 no trunk, 1 candidate, 2 chain holds, 3 breaks
    std::vector<bool> seen(std::size_t(count) + 1, false);
    for (std::uint32_t pgno = 2; pgno <= count; ++pgno) {
        if (mReached[pgno] != 0 || free[pgno] || mSource.isReservedPage(pgno) || !mSource.read(pgno, mPage))
            continue;
        const auto* p = reinterpret_cast<const unsigned char*>(mPage.data());
        const std::uint32_t following = be32(p), leaves = be32(p + 4);
        if (following == 1 || following == pgno || following > count || leaves > maxLeaves)
            continue;
        // Every listed page within the file, listed once, and no page a tree holds.
        std::vector<std::uint32_t> list = {pgno};
        bool ok = true;
        for (std::uint32_t k = 0; k < leaves && ok; ++k) {
            const std::uint32_t leaf = be32(p + 8 + 4 * k);
            ok = leaf >= 2 && leaf <= count && leaf != pgno && !seen[leaf] && mReached[leaf] == 0
                 && !mSource.isReservedPage(leaf);
            if (ok) {
                seen[leaf] = true;
                list.push_back(leaf);
            }
        }
        for (std::size_t k = 1; k < list.size(); ++k)
            seen[list[k]] = false;
        if (!ok)
            continue;
        state[pgno] = 1;
        next[pgno] = following;
        listOf[pgno] = std::move(list);
    }
    // A trunk counts only when its chain of next pointers runs through trunks to its end.
    std::vector<std::uint32_t> path;
    for (std::uint32_t pgno = 2; pgno <= count; ++pgno) {
        if (state[pgno] != 1)
            continue;
        path.clear();
        std::uint32_t at = pgno;
        char outcome = 2;
        while (at != 0) {
            if (state[at] == 2 || state[at] == 3) {
                outcome = state[at];
                break;
            }
            if (state[at] != 1 || path.size() > count) {
                outcome = 3;  // a next pointer to a page that is no trunk, or a cycle
                break;
            }
            state[at] = 4;  // on the current path
            path.push_back(at);
            at = next[at];
        }
        for (std::uint32_t page : path)
            state[page] = outcome;
    }
    // A free page keeps what it held last, an old trunk too: a trunk that another trunk lists as a
    // leaf is stale, and what it lists says nothing. Two trunks listing the same leaf contradict
    // each other: neither is trusted.
    std::vector<bool> listedLeaf(std::size_t(count) + 1, false);
    for (std::uint32_t pgno = 2; pgno <= count; ++pgno)
        if (state[pgno] == 2)
            for (std::size_t k = 1; k < listOf[pgno].size(); ++k)
                listedLeaf[listOf[pgno][k]] = true;
    std::vector<std::uint32_t> owner(std::size_t(count) + 1, 0);
    std::vector<bool> contested(std::size_t(count) + 1, false);
    for (std::uint32_t pgno = 2; pgno <= count; ++pgno) {
        if (state[pgno] != 2 || listedLeaf[pgno])
            continue;
        for (std::size_t k = 1; k < listOf[pgno].size(); ++k) {
            const std::uint32_t page = listOf[pgno][k];
            if (owner[page] != 0)
                contested[pgno] = contested[owner[page]] = true;
            owner[page] = pgno;
        }
    }
    std::vector<std::vector<std::uint32_t>> trunks;
    for (std::uint32_t pgno = 2; pgno <= count; ++pgno)
        if (state[pgno] == 2 && !listedLeaf[pgno] && !contested[pgno])
            trunks.push_back(std::move(listOf[pgno]));
    return trunks;
}

int OrphanPlacer::claimedByTree(std::uint32_t page, const std::vector<std::uint32_t>& parentOf)
{
    int table = -1;
    if (mSource.header().largestRootPage != 0)
        table = climbPointerMap(page);
    if (table == -1)
        table = climb(page, parentOf);
    return table;
}

OrphanFindings OrphanPlacer::find()
{
    OrphanFindings findings;
    const std::uint32_t count = mSource.pageCount();
    mReached.assign(std::size_t(count) + 1, 0);
    mRowids.assign(mTables.size(), {});
    mProvenEmpty.assign(mTables.size(), false);
    mShortest.assign(mTables.size(), std::numeric_limits<std::size_t>::max());

    // Every tree, marking what it reaches; page 1's tree is the schema.
    BtreeWalker& walker = *mWalker;
    {
        ReachVisitor visitor(nullptr, nullptr, mFields);
        walker.markReached(&mReached, -1);
        walker.walk(1, true, visitor);
    }
    for (std::size_t t = 0; t < mTables.size(); ++t) {
        const OrphanTable& table = mTables[t];
        ReachVisitor visitor(table.withoutRowid ? nullptr : &mRowids[t], table.damaged ? &findings.fragments : nullptr,
                             mFields);
        if (table.root == 0 || table.lostDeclaration)
            continue;
        walker.markReached(&mReached, static_cast<std::int32_t>(t) + 1);
        walker.walk(table.root, !table.withoutRowid, visitor);
        std::sort(mRowids[t].begin(), mRowids[t].end());
        mProvenEmpty[t] = visitor.cells == 0 && visitor.damage == 0;
        mShortest[t] = visitor.shortest;
    }
    for (std::size_t i = 0; i < mIndexRoots.size(); ++i) {
        ReachVisitor visitor(nullptr, nullptr, mFields);
        walker.markReached(&mReached, static_cast<std::int32_t>(mTables.size() + i) + 1);
        walker.walk(mIndexRoots[i], false, visitor);
    }
    walker.markReached(nullptr, 0);

    // The freelist: trunks and their leaves, never more pages than the file has.
    std::vector<bool> free(std::size_t(count) + 1, false);
    std::vector<std::vector<std::uint32_t>> formatTrunks;
    if (!headerFreelist(free))
        formatTrunks = trunksByFormat(free);

    const bool anyWithoutRowid =
        std::any_of(mTables.begin(), mTables.end(), [](const OrphanTable& t) { return t.withoutRowid; });
    auto holdsRows = [&](unsigned char type) {
        // The entries of an index interior page are rows too when the tree is a table's.
        return type == kTableLeaf || ((type == kIndexLeaf || type == kIndexInterior) && anyWithoutRowid);
    };
    // Unreached pages: the orphan leaves, and the interior pages that may still point at them.
    std::vector<std::uint32_t> parentOf(std::size_t(count) + 1, 0);
    std::vector<std::uint32_t> candidates;
    std::vector<std::uint32_t> interiors;
    for (std::uint32_t pgno = 2; pgno <= count; ++pgno) {
        // A page a tree reached is its tree's; a listed free page counts as free only when no tree
        // reached it (a damaged trunk can list a live page).
        if (mReached[pgno] != 0 || free[pgno] || mSource.isReservedPage(pgno) || !mSource.read(pgno, mPage))
            continue;
        const unsigned char type = static_cast<unsigned char>(mPage[0]);
        if (holdsRows(type))
            candidates.push_back(pgno);
        // An interior page of another database points at pages of its own file, not of this one.
        if ((type == kTableInterior || type == kIndexInterior) && accountsForUsableSize(mPage, mSource.usableSize()))
            interiors.push_back(pgno);
    }
    std::vector<std::int32_t> orphanReached;  // the orphan pages and their overflow chains
    const auto noteUnexplained = [&] {
        for (std::uint32_t pgno = 2; pgno <= count; ++pgno) {
            if (mReached[pgno] != 0 || free[pgno] || mSource.isReservedPage(pgno)
                || (!orphanReached.empty() && orphanReached[pgno] != 0))
                continue;
            const bool blank = !mSource.read(pgno, mPage) || !IsBtreePageType(static_cast<unsigned char>(mPage[0]));
            if (blank)
                findings.unexplainedPages.push_back(pgno);
        }
    };
    if (candidates.empty()) {
        noteUnexplained();
        return findings;
    }
    for (std::uint32_t pgno : interiors) {
        if (!mSource.read(pgno, mPage))
            continue;
        const auto* p = reinterpret_cast<const unsigned char*>(mPage.data());
        const std::uint32_t cells = be16(p + 3);
        const std::uint32_t usable = mSource.usableSize();
        if (12 + 2 * cells > usable)
            continue;
        auto note = [&](std::uint32_t child) {
            if (child >= 2 && child <= count && child != pgno && parentOf[child] == 0)
                parentOf[child] = pgno;
        };
        for (std::uint32_t i = 0; i < cells; ++i) {
            const std::uint32_t offset = be16(p + 12 + 2 * i);
            if (offset >= 12 + 2 * cells && offset + 4 <= usable)
                note(be32(p + offset));
        }
        note(be32(p + 8));
    }

    // A page found by format only might be a trunk: when a tree claims one of the pages it lists,
    // it is none, and its pages stay where the other evidence puts them.
    for (const std::vector<std::uint32_t>& trunk : formatTrunks) {
        const bool claimed = std::any_of(trunk.begin(), trunk.end(), [&](std::uint32_t page) {
            return mSource.read(page, mPage) && holdsRows(static_cast<unsigned char>(mPage[0]))
                   && claimedByTree(page, parentOf) != -1;
        });
        if (!claimed)
            for (std::uint32_t page : trunk)
                free[page] = true;
    }

    std::vector<std::uint32_t> leaves;
    for (std::uint32_t pgno : candidates)
        if (!free[pgno] && mSource.read(pgno, mPage) && static_cast<unsigned char>(mPage[0]) == kTableLeaf)
            leaves.push_back(pgno);
    readOrphanLeaves(leaves);

    std::vector<std::int64_t> rowids;
    std::vector<std::vector<Field>> records;
    orphanReached.assign(std::size_t(count) + 1, 0);
    walker.markReached(&orphanReached, 1);
    for (std::uint32_t pgno : candidates) {
        if (free[pgno] || !mSource.read(pgno, mPage))
            continue;
        OrphanPage page;
        page.page = pgno;
        page.intKey = static_cast<unsigned char>(mPage[0]) == kTableLeaf;
        const bool ofThisFile = accountsForUsableSize(mPage, mSource.usableSize());
        rowids.clear();
        records.clear();
        // An index page is placed by the trees alone, before its entries are read.
        if (!page.intKey && !decide(page, ofThisFile, parentOf, rowids, records))
            continue;
        std::vector<LostRow> ignored;
        rows(
            page,
            [&](const OrphanPage&, int, std::int64_t rowid, const std::vector<Field>& fields) {
                ++page.rows;
                if (page.intKey) {
                    rowids.push_back(rowid);
                    records.push_back(fields);
                }
            },
            ignored);
        if (page.intKey)
            decide(page, ofThisFile, parentOf, rowids, records);
        if (page.rows == 0 && ignored.empty())
            ++findings.emptyPages;
        findings.pages.push_back(page);
    }
    walker.markReached(nullptr, 0);
    noteUnexplained();
    return findings;
}

// Climbs readable parent pages from `from` to a page whose tree is known.
int OrphanPlacer::climb(std::uint32_t from, const std::vector<std::uint32_t>& parentOf) const
{
    std::uint32_t page = parentOf[from];
    for (std::uint32_t steps = 0; page != 0 && steps < mSource.pageCount(); ++steps) {
        const int root = treeOfRoot(page);
        if (root != -1)
            return root;
        const std::int32_t tree = mReached[page];
        if (tree > 0)
            return std::size_t(tree) <= mTables.size() ? tree - 1 : kIndexTree;
        if (tree < 0)
            return -1;
        page = parentOf[page];
    }
    return -1;
}

bool OrphanPlacer::pointerMapEntry(std::uint32_t page, unsigned char& type, std::uint32_t& parent)
{
    const std::uint32_t perMap = mSource.usableSize() / 5;
    if (page < 3 || perMap == 0)
        return false;
    std::uint32_t map = 2 + ((page - 3) / (perMap + 1)) * (perMap + 1);
    // A map page on the lock-byte page moves to the next page.
    if (!mSource.isReservedPage(map) && mSource.isReservedPage(map + 1))
        ++map;
    if (page <= map || page - map - 1 >= perMap || !mSource.read(map, mPage))
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(mPage.data()) + 5 * std::size_t(page - map - 1);
    type = p[0];
    parent = be32(p + 1);
    return true;
}

int OrphanPlacer::climbPointerMap(std::uint32_t from)
{
    std::uint32_t page = from;
    for (std::uint32_t steps = 0; steps < mSource.pageCount(); ++steps) {
        unsigned char type = 0;
        std::uint32_t parent = 0;
        if (!pointerMapEntry(page, type, parent))
            return -1;
        if (type == 1)
            return treeOfRoot(page);
        if (type != 5 || parent == 0 || parent > mSource.pageCount())
            return -1;
        const int root = treeOfRoot(parent);
        if (root != -1)
            return root;
        page = parent;
    }
    return -1;
}

void OrphanPlacer::rows(const OrphanPage& orphan, const OrphanRowCallback& onRow, std::vector<LostRow>& lost)
{
    // Decodes with a one-page walk: the walker's checks (cell bounds, overflow chains) apply.
    class PageVisitor final : public BtreeVisitor {
    public:
        PageVisitor(const OrphanPage& page, const OrphanRowCallback& onRow, std::vector<LostRow>& lost,
                    std::vector<Field>& fields)
            : mPage(page), mOnRow(onRow), mLost(lost), mFields(fields)
        {
        }
        void cell(const BtreeCell& cell) override
        {
            const RecordResult result = decodeRecord(cell.payload, cell.payloadSize, mFields);
            if (result.ok) {
                mOnRow(mPage, cell.cell, cell.rowid, mFields);
                return;
            }
            if (result.wholeFields == 0)
                return;
            mLost.push_back(partlyReadable(cell, mFields, result.wholeFields));
        }

    private:
        const OrphanPage& mPage;
        const OrphanRowCallback& mOnRow;
        std::vector<LostRow>& mLost;
        std::vector<Field>& mFields;
    };
    std::vector<Field> fields;
    PageVisitor visitor(orphan, onRow, lost, fields);
    mWalker->walkOnePage(orphan.page, orphan.intKey, visitor);
}

}  // namespace ostrell::salvage
