#include "engine/salvage/OrphanPlacer.h"

#include "engine/salvage/IndexListing.h"
#include "engine/salvage/PageSource.h"

#include <algorithm>

// Weighing the evidence for an orphan page: what each table has for it, what its content forbids,
// and whether one table is clearly best.
namespace ostrell::salvage {

namespace {

// The strength of a table's evidence for a page, weakest first.
enum Strength : int {
    kNoEvidence = 0,
    kShape = 1,      // the records fit its columns, the row ids a gap of its tree
    kDividers = 2,   // and the row ids lie in a subtree its surviving interior pages lost
    kStructure = 3,  // a pointer map or a readable parent page leads to its root
    kIndexed = 4,    // its indexes list every row of the page with row id and values
};

bool holdsAny(const std::vector<std::int64_t>& sorted, const std::vector<std::int64_t>& rowids)
{
    return std::any_of(rowids.begin(), rowids.end(),
                       [&](std::int64_t id) { return std::binary_search(sorted.begin(), sorted.end(), id); });
}

}  // namespace

bool DeclarationRefuses(const OrphanTable& table, std::int64_t rowid, const std::vector<Field>& fields)
{
    const std::size_t declared = std::min(fields.size(), table.notNull.size());
    for (std::size_t i = 0; i < declared; ++i)
        if (table.notNull[i] && fields[i].kind == KindNull && static_cast<int>(i) != table.integerKey)
            return true;
    return table.admits && !table.admits(rowid, fields);
}

void OrphanPlacer::readOrphanLeaves(const std::vector<std::uint32_t>& leaves)
{
    mOrphanRowids.clear();
    mListings.clear();
    mListings.resize(mTables.size());
    mDividerTables.clear();
    std::vector<std::uint32_t> roots;
    for (const OrphanTable& table : mTables)
        roots.push_back(table.withoutRowid || table.lostDeclaration ? 0 : table.root);
    mDividers.read(mSource, mVerdicts, roots, mReached);
    const bool indexed =
        std::any_of(mTables.begin(), mTables.end(), [](const OrphanTable& t) { return !t.indexes.empty(); });
    if (!indexed && mDividers.empty())
        return;

    // Per lost subtree, the leaves in it: (lowest row id, highest, page).
    struct Claim {
        std::int64_t low;
        std::int64_t high;
        std::uint32_t page;
        std::size_t table;
    };
    std::map<long long, std::vector<Claim>> claims;
    std::vector<std::int64_t> rowids;
    for (std::uint32_t leaf : leaves) {
        rowids.clear();
        wholeRecords(leaf, rowids, nullptr);
        if (rowids.empty())
            continue;
        if (indexed)
            mOrphanRowids.insert(mOrphanRowids.end(), rowids.begin(), rowids.end());
        const auto [low, high] = std::minmax_element(rowids.begin(), rowids.end());
        for (std::size_t t = 0; t < mTables.size() && !mDividers.empty(); ++t) {
            const long long range = mDividers.containing(t, *low, *high);
            if (range >= 0)
                claims[range].push_back({*low, *high, leaf, t});
        }
    }
    std::sort(mOrphanRowids.begin(), mOrphanRowids.end());
    mOrphanRowids.erase(std::unique(mOrphanRowids.begin(), mOrphanRowids.end()), mOrphanRowids.end());

    // Leaves of one subtree never share a row id range: two that overlap in a gap are not both the
    // table's, and the keys cannot tell which one is.
    for (auto& [range, inside] : claims) {
        std::sort(inside.begin(), inside.end(), [](const Claim& a, const Claim& b) { return a.low < b.low; });
        std::int64_t reach = 0;
        for (std::size_t i = 0; i < inside.size(); ++i) {
            const bool overlapsBefore = i > 0 && inside[i].low <= reach;
            const bool overlapsAfter = i + 1 < inside.size() && inside[i + 1].low <= inside[i].high;
            if (!overlapsBefore && !overlapsAfter)
                mDividerTables[inside[i].page].push_back(static_cast<int>(inside[i].table));
            reach = i == 0 ? inside[i].high : std::max(reach, inside[i].high);
        }
    }
}

bool OrphanPlacer::decide(OrphanPage& page, bool ofThisFile, const std::vector<std::uint32_t>& parentOf,
                          const std::vector<std::int64_t>& rowids, const std::vector<std::vector<Field>>& records)
{
    page.table = -1;
    page.evidence = nullptr;
    page.candidates.clear();
    const std::size_t count = mTables.size();
    int table = treeOfRoot(page.page);
    const bool underLostDeclaration = table >= 0 && mTables[std::size_t(table)].lostDeclaration;

    // The trees' own word: the pointer map, else a readable parent page, climbed to a root.
    const char* structure = nullptr;
    if (underLostDeclaration)
        structure = "root page";
    else if (mSource.header().largestRootPage != 0 && (table = climbPointerMap(page.page)) != -1)
        structure = "pointer map";
    else if ((table = climb(page.page, parentOf)) != -1)
        structure = "parent page";
    // A tree that cannot hold the page contradicts whatever else speaks for a table.
    bool contradicted = false;
    if (table == kIndexTree) {
        if (!page.intKey)
            return false;  // entries of an ordinary index: the output builds its indexes itself
        contradicted = true;
    } else if (table >= 0 && mTables[std::size_t(table)].withoutRowid == page.intKey) {
        contradicted = true;  // evidence for a tree of the other kind
    }
    if (!ofThisFile || contradicted)
        return true;
    // The root of a tree whose declaration is lost holds its rows, whatever their shape.
    if (!page.intKey || underLostDeclaration) {
        page.table = table;
        page.evidence = table >= 0 ? structure : nullptr;
        return true;
    }

    std::vector<int> strength(count, kNoEvidence);
    std::vector<const char*> why(count, nullptr);
    const auto claim = [&](int t, int level, const char* evidence) {
        if (level > strength[std::size_t(t)]) {
            strength[std::size_t(t)] = level;
            why[std::size_t(t)] = evidence;
        }
    };
    if (table >= 0)
        claim(table, kStructure, structure);
    for (int t : byIndex(rowids, records))
        claim(t, kIndexed, "index entries");
    // Weaker evidence neither beats strong evidence nor contradicts it: read only without any.
    if (std::all_of(strength.begin(), strength.end(), [](int level) { return level < kStructure; })) {
        const auto dividers = mDividerTables.find(page.page);
        if (dividers != mDividerTables.end())
            for (int t : dividers->second)
                if (fitsShape(std::size_t(t), records))
                    claim(t, kDividers, "divider keys");
        for (int t : byShape(rowids, records))
            claim(t, kShape, "record shape");
    }

    // Content vetoes: a record the table could not have stored, a row its declaration forbids. A
    // veto of a table the trees or its indexes speak for is a contradiction: nothing is placed.
    std::vector<bool> vetoed(count, false);
    bool refusedByDeclaration = false;  // a table the shape fits was refused by its constraints
    for (std::size_t t = 0; t < count; ++t) {
        const OrphanTable& candidate = mTables[t];
        if (strength[t] == kNoEvidence || candidate.fields.empty())
            continue;
        bool misfit = false, refused = false;
        for (std::size_t r = 0; r < records.size() && !misfit && !refused; ++r) {
            misfit = !RecordFits(candidate, records[r], false);
            refused = !misfit && DeclarationRefuses(candidate, rowids[r], records[r]);
        }
        if (!misfit && !refused)
            continue;
        vetoed[t] = true;
        if (strength[t] >= kStructure)
            return true;
        refusedByDeclaration = refusedByDeclaration || (refused && strength[t] == kShape);
    }

    int best = -1;
    int top = kNoEvidence;
    for (std::size_t t = 0; t < count; ++t)
        if (!vetoed[t] && strength[t] > top) {
            top = strength[t];
            best = static_cast<int>(t);
        }
    if (best < 0)
        return true;
    // Clearly best: no other table as strong, and none with strong evidence of its own.
    for (std::size_t t = 0; t < count; ++t)
        if (!vetoed[t] && static_cast<int>(t) != best && (strength[t] == top || strength[t] >= kStructure))
            page.candidates.push_back(static_cast<int>(t));
    if (!page.candidates.empty()) {
        page.candidates.push_back(best);
        std::sort(page.candidates.begin(), page.candidates.end());
        return true;
    }
    // A whole, empty tree proves its table had no rows: a shape alone never gives it any; nor does
    // any evidence give a table rows its own tree already holds.
    const auto t = std::size_t(best);
    if ((top == kShape && mProvenEmpty[t]) || holdsAny(mRowids[t], rowids))
        return true;
    page.table = best;
    page.evidence = top == kShape && refusedByDeclaration ? "declared constraints" : why[t];
    return true;
}

}  // namespace ostrell::salvage
