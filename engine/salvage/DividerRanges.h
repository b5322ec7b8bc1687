// The row ids a lost subtree of a table held, as the divider keys of the table's surviving interior
// pages bound them: a child pointer that leads to no page of the tree (unreadable, zeroed, now a page
// of another tree, beyond the file) leaves a gap in the tree whose bounds the keys around the
// pointer give. An orphan leaf whose row ids all fall into such a gap of table T, and that no other
// orphan leaf in the same gap overlaps, is likely one of the leaves the gap lost.
//
// Divider keys are weaker than child pointers (a torn write can leave them from an older state), so
// the ranges are evidence to weigh, never a reason to drop rows. No Qt, no SQLite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostrell::salvage {

class PageSource;
struct PageVerdicts;

// The row ids (low, high] below one lost child pointer of a table's tree.
struct LostSubtree {
    std::size_t table = 0;
    bool hasLow = false;   // else no lower bound
    bool hasHigh = false;  // else no upper bound
    std::int64_t low = 0;
    std::int64_t high = 0;
};

class DividerRanges {
public:
    // Reads, from each table's root, the table interior pages `reached` marks as that table's
    // (mark table + 1); `roots[t]` 0 for a table not to read. Each page is read at most once and
    // the depth is bounded, so the work is bounded by the file.
    void read(PageSource& source, const PageVerdicts* verdicts, const std::vector<std::uint32_t>& roots,
              const std::vector<std::int32_t>& reached);

    // The lost subtree of `table` whose range holds every row id of [low, high]; -1 when none.
    long long containing(std::size_t table, std::int64_t low, std::int64_t high) const;

    bool empty() const { return mRanges.empty(); }

private:
    // Sorted by table, then range: the ranges of one table never overlap (each child's range is
    // cut to its parent's and to the keys before it).
    std::vector<LostSubtree> mRanges;
};

}  // namespace ostrell::salvage
