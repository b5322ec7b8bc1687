#include "engine/salvage/OrphanPlacer.h"

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/PageFormat.h"
#include "engine/salvage/PageSource.h"

#include <algorithm>

namespace ostrell::salvage {

namespace {

// What a climb returns when the page belongs to an ordinary index (-1: no evidence).
constexpr int kIndexTree = -2;

std::string upper(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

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

// Collects which pages a tree reaches (through the walker's marks), its row ids, and the
// fragments of a damaged tree.
class ReachVisitor final : public BtreeVisitor {
public:
    ReachVisitor(std::vector<std::int64_t>* rowids, std::vector<LostRow>* fragments, std::vector<Field>& fields)
        : mRowids(rowids), mFragments(fragments), mFields(fields)
    {
    }
    void cell(const BtreeCell& cell) override
    {
        if (mRowids && cell.hasRowid)
            mRowids->push_back(cell.rowid);
        if (!mFragments)
            return;
        const RecordResult result = decodeRecord(cell.payload, cell.payloadSize, mFields);
        if (result.ok || result.wholeFields == 0)
            return;
        mFragments->push_back(partlyReadable(cell, mFields, result.wholeFields));
    }

private:
    std::vector<std::int64_t>* mRowids;
    std::vector<LostRow>* mFragments;
    std::vector<Field>& mFields;
};

}  // namespace

Affinity AffinityOf(const std::string& declaredType)
{
    const std::string type = upper(declaredType);
    if (type.find("INT") != std::string::npos)
        return Affinity::Integer;
    if (type.find("CHAR") != std::string::npos || type.find("CLOB") != std::string::npos
        || type.find("TEXT") != std::string::npos)
        return Affinity::Text;
    if (type.empty() || type.find("BLOB") != std::string::npos)
        return Affinity::Blob;
    if (type.find("REAL") != std::string::npos || type.find("FLOA") != std::string::npos
        || type.find("DOUB") != std::string::npos)
        return Affinity::Real;
    return Affinity::Numeric;
}

bool KindFits(int kind, Affinity affinity)
{
    switch (affinity) {
    // A numeric column keeps a text only when it does not read as a number; taking every text as
    // a misfit is stricter, which costs a placement at worst and never a wrong one.
    case Affinity::Integer:
    case Affinity::Real:
    case Affinity::Numeric: return kind != KindText;
    case Affinity::Text: return kind != KindInteger && kind != KindReal;
    case Affinity::Blob: return true;
    }
    return true;
}

OrphanPlacer::OrphanPlacer(PageSource& source, std::vector<OrphanTable> tables, std::vector<std::uint32_t> indexRoots)
    : mSource(source), mTables(std::move(tables)), mIndexRoots(std::move(indexRoots)),
      mWalker(std::make_unique<BtreeWalker>(source))
{
}

OrphanPlacer::~OrphanPlacer() = default;

int OrphanPlacer::treeOfRoot(std::uint32_t page) const
{
    for (std::size_t t = 0; t < mTables.size(); ++t)
        if (mTables[t].root == page)
            return static_cast<int>(t);
    if (std::find(mIndexRoots.begin(), mIndexRoots.end(), page) != mIndexRoots.end())
        return kIndexTree;
    return -1;
}

OrphanFindings OrphanPlacer::find()
{
    OrphanFindings findings;
    const std::uint32_t count = mSource.pageCount();
    mReached.assign(std::size_t(count) + 1, 0);
    mRowids.assign(mTables.size(), {});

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
        walker.markReached(&mReached, static_cast<std::int32_t>(t) + 1);
        walker.walk(table.root, !table.withoutRowid, visitor);
        std::sort(mRowids[t].begin(), mRowids[t].end());
    }
    for (std::size_t i = 0; i < mIndexRoots.size(); ++i) {
        ReachVisitor visitor(nullptr, nullptr, mFields);
        walker.markReached(&mReached, static_cast<std::int32_t>(mTables.size() + i) + 1);
        walker.walk(mIndexRoots[i], false, visitor);
    }
    walker.markReached(nullptr, 0);

    // The freelist: trunks and their leaves, never more pages than the file has.
    std::vector<bool> free(std::size_t(count) + 1, false);
    std::uint32_t trunk = mSource.header().firstFreelistTrunk;
    const std::uint32_t maxLeaves = mSource.usableSize() / 4 - 2;
    for (std::uint32_t steps = 0; trunk != 0 && trunk <= count && !free[trunk] && steps < count; ++steps) {
        free[trunk] = true;
        if (!mSource.read(trunk, mPage))
            break;
        const auto* p = reinterpret_cast<const unsigned char*>(mPage.data());
        const std::uint32_t leaves = std::min(be32(p + 4), maxLeaves);
        for (std::uint32_t k = 0; k < leaves; ++k) {
            const std::uint32_t leaf = be32(p + 8 + 4 * k);
            if (leaf != 0 && leaf <= count)
                free[leaf] = true;
        }
        trunk = be32(p);
    }

    const bool anyWithoutRowid =
        std::any_of(mTables.begin(), mTables.end(), [](const OrphanTable& t) { return t.withoutRowid; });
    // Unreached pages: the orphan leaves, and the interior pages that may still point at them.
    std::vector<std::uint32_t> parentOf(std::size_t(count) + 1, 0);
    std::vector<std::uint32_t> orphans;
    std::vector<std::uint32_t> interiors;
    for (std::uint32_t pgno = 2; pgno <= count; ++pgno) {
        // A page a tree reached is its tree's; a listed free page counts as free only when no tree
        // reached it (a damaged trunk can list a live page).
        if (mReached[pgno] != 0 || free[pgno] || mSource.isReservedPage(pgno) || !mSource.read(pgno, mPage))
            continue;
        const unsigned char type = static_cast<unsigned char>(mPage[0]);
        // The entries of an index interior page are rows too when the tree is a table's.
        if (type == kTableLeaf || ((type == kIndexLeaf || type == kIndexInterior) && anyWithoutRowid))
            orphans.push_back(pgno);
        if (type == kTableInterior || type == kIndexInterior)
            interiors.push_back(pgno);
    }
    if (orphans.empty())
        return findings;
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

    for (std::uint32_t pgno : orphans) {
        if (!mSource.read(pgno, mPage))
            continue;
        OrphanPage page;
        page.page = pgno;
        page.intKey = static_cast<unsigned char>(mPage[0]) == kTableLeaf;
        int table = -1;
        if (mSource.header().largestRootPage != 0 && (table = climbPointerMap(pgno)) != -1)
            page.evidence = "pointer map";
        else if ((table = climb(pgno, parentOf)) != -1)
            page.evidence = "parent page";
        else if (page.intKey && (table = byShape(pgno)) >= 0)
            page.evidence = "record shape";
        if (table == kIndexTree) {
            // Entries of an ordinary index: no table's rows; the output builds its indexes itself.
            if (!page.intKey)
                continue;
            table = -1;
            page.evidence = nullptr;
        }
        // Evidence for a tree of the other kind is no evidence.
        if (table >= 0 && mTables[std::size_t(table)].withoutRowid == page.intKey) {
            table = -1;
            page.evidence = nullptr;
        }
        page.table = table;
        std::vector<LostRow> ignored;
        rows(
            page, [&](const OrphanPage&, int, std::int64_t, const std::vector<Field>&) { ++page.rows; }, ignored);
        if (page.rows == 0 && ignored.empty())
            ++findings.emptyPages;
        findings.pages.push_back(page);
    }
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

int OrphanPlacer::byShape(std::uint32_t pgno)
{
    // Every whole record of the page, then the tables all of them fit.
    std::vector<std::vector<Field>> records;
    std::vector<std::int64_t> rowids;
    std::vector<LostRow> ignored;
    OrphanPage probe;
    probe.page = pgno;
    rows(
        probe,
        [&](const OrphanPage&, int, std::int64_t rowid, const std::vector<Field>& fields) {
            records.push_back(fields);
            rowids.push_back(rowid);
        },
        ignored);
    if (records.empty())
        return -1;
    const auto [low, high] = std::minmax_element(rowids.begin(), rowids.end());
    int found = -1;
    for (std::size_t t = 0; t < mTables.size(); ++t) {
        const OrphanTable& table = mTables[t];
        if (table.withoutRowid)
            continue;
        bool fits = true;
        for (const auto& fields : records) {
            // Fewer fields than columns: columns added later keep their defaults.
            if (fields.empty() || fields.size() > table.fields.size()) {
                fits = false;
                break;
            }
            for (std::size_t i = 0; i < fields.size() && fits; ++i) {
                if (static_cast<int>(i) == table.integerKey)
                    fits = fields[i].kind == KindNull;
                else
                    fits = KindFits(fields[i].kind, table.fields[i]);
            }
            if (!fits)
                break;
        }
        if (!fits)
            continue;
        // The page's row ids must fall into one gap of the table: none of its rows lies between them.
        const auto& known = mRowids[t];
        const auto first = std::lower_bound(known.begin(), known.end(), *low);
        if (first != known.end() && *first <= *high)
            continue;
        if (found >= 0)
            return -1;  // two candidates: no evidence
        found = static_cast<int>(t);
    }
    return found;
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
