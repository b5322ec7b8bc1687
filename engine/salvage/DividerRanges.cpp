/*
 * Works out which row id ranges a damaged tree has lost, and then tells which of them a run of row
 * ids falls into. read() goes down from each root through the interior pages marked as reached by
 * that tree; where a pointer leads to a page without that mark, the keys on either side of it
 * bound the missing part. The ranges are sorted at the end because containing() searches them by
 * halves, so read() must come first.
 */
#include "engine/salvage/DividerRanges.h"

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/PageFormat.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/RecordDecoder.h"
#include "engine/salvage/TreeAudit.h"

#include <algorithm>
#include <limits>
#include <string>

namespace ostrell::salvage {

namespace {

std::int64_t lowOf(const LostSubtree& range)
{
    // A range open below gets the lowest value, which puts it ahead of its table's other ranges in
    // the sort.
    return range.hasLow ? range.low : std::numeric_limits<std::int64_t>::min();
}

// One interior page still to read, with the range (low, high] its ancestors' keys allow.
struct Pending {
    std::uint32_t page = 0;
    int depth = 0;
    bool hasLow = false;
    bool hasHigh = false;
    std::int64_t low = 0;
    std::int64_t high = 0;
};

}  // namespace

void DividerRanges::read(PageSource& source, const PageVerdicts* verdicts, const std::vector<std::uint32_t>& roots,
                         const std::vector<std::int32_t>& reached)
{
    mRanges.clear();
    const std::uint32_t count = source.pageCount();
    const std::uint32_t usable = source.usableSize();
    // `reached` is indexed by page number, so a file of 10 pages needs 11 entries. With fewer, the
    // result stays empty.
    if (reached.size() < std::size_t(count) + 1)
        return;
    std::vector<bool> seen(std::size_t(count) + 1, false);
    std::vector<Pending> stack;
    std::string page;
    for (std::size_t t = 0; t < roots.size(); ++t) {
        const auto mark = static_cast<std::int32_t>(t) + 1;
        // The bounds are tested before the lookup because child numbers come straight from page
        // bytes.
        const auto ours = [&](std::uint32_t p) { return p >= 1 && p <= count && reached[p] == mark; };
        if (!ours(roots[t]))
            continue;
        stack.assign(1, Pending{roots[t], 0, false, false, 0, 0});
        while (!stack.empty()) {
            const Pending item = stack.back();
            stack.pop_back();
            // `seen` is shared by all the roots, so a page is read for one tree at most and a loop
            // of pointers ends.
            if (seen[item.page] || !source.read(item.page, page))
                continue;
            seen[item.page] = true;
            const auto* p = reinterpret_cast<const unsigned char*>(page.data());
            const std::uint32_t start = item.page == 1 ? HeaderSize : 0;
            const unsigned char stored = p[start];
            // A verdict, when given, decides over the flag stored on the page. Pages of other
            // kinds have no row id dividers to read.
            if ((verdicts ? verdicts->kindOf(item.page, stored) : stored) != kTableInterior)
                continue;
            const std::uint32_t cells = be16(p + start + 3);
            const std::uint32_t pointers = start + 12;
            if (pointers + 2 * cells > usable)
                continue;
            // Keys are made to rise: a key below the one before it narrows nothing, so the ranges
            // of one page never overlap.
            bool hasPrev = item.hasLow;
            std::int64_t prev = item.low;
            // On a page without limits, keys 10 and 20 give the children (.., 10], (10, 20] and
            // (20, ..). With keys 10, 5 and 20 the second range is empty and dropped, `prev` stays
            // 10, and the third child gets (10, 20].
            const auto child = [&](std::uint32_t target, bool hasKey, std::int64_t key) {
                LostSubtree range;
                range.table = t;
                range.hasLow = hasPrev;
                range.low = prev;
                range.hasHigh = item.hasHigh;
                range.high = item.high;
                if (hasKey && (!range.hasHigh || key < range.high)) {
                    range.hasHigh = true;
                    range.high = key;
                }
                if (hasKey && (!hasPrev || key > prev)) {
                    hasPrev = true;
                    prev = key;
                }
                if (range.hasLow && range.hasHigh && range.high <= range.low)
                    return;
                if (ours(target)) {
                    if (item.depth + 1 < BtreeWalker::kMaxDepth)
                        stack.push_back({target, item.depth + 1, range.hasLow, range.hasHigh, range.low, range.high});
                } else if (range.hasLow || range.hasHigh) {
                    // A range open at both ends would say nothing about where rows belong, so it
                    // is left out.
                    mRanges.push_back(range);
                }
            };
            bool whole = true;
            for (std::uint32_t i = 0; i < cells && whole; ++i) {
                const std::uint32_t offset = be16(p + pointers + 2 * i);
                std::uint64_t key = 0;
                // A cell that does not read leaves the keys after it without a lower bound: the
                // page gives no more ranges.
                whole = offset >= pointers + 2 * cells && offset + 4 < usable
                        && readVarint(p + offset + 4, p + usable, key) != 0;
                if (whole)
                    child(be32(p + offset), true, static_cast<std::int64_t>(key));
            }
            // The rightmost child has no key of its own. Its lower bound comes from the keys
            // before it, so it counts only when every cell was read.
            if (whole)
                child(be32(p + start + 8), false, 0);
        }
    }
    std::sort(mRanges.begin(), mRanges.end(), [](const LostSubtree& a, const LostSubtree& b) {
        return a.table != b.table ? a.table < b.table : lowOf(a) < lowOf(b);
    });
}

long long DividerRanges::containing(std::size_t table, std::int64_t low, std::int64_t high) const
{
    // The last range of the table that starts below `low`: the only one that can hold it.
    const auto after =
        std::upper_bound(mRanges.begin(), mRanges.end(), std::make_pair(table, low),
                         [](const std::pair<std::size_t, std::int64_t>& key, const LostSubtree& range) {
                             // Lower bounds are exclusive, so a range whose low equals the key
                             // comes after it: with (10, 20] and (20, 30], key 20 leads to the
                             // first.
                             return key.first != range.table ? key.first < range.table : key.second <= lowOf(range);
                         });
    if (after == mRanges.begin())
        return -1;
    const auto at = std::prev(after);
    // The range found may belong to an earlier table or end too soon: 15 to 25 starts inside (10,
    // 20] but runs past it, which gives -1.
    if (at->table != table || (at->hasLow && low <= at->low) || (at->hasHigh && high > at->high))
        return -1;
    // The index refers to the sorted ranges and holds until the next read().
    return static_cast<long long>(at - mRanges.begin());
}

}  // namespace ostrell::salvage
