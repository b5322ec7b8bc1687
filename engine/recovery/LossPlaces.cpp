#include "engine/recovery/LossPlaces.h"

#include <algorithm>

#include "engine/recovery/RowidReader.h"
#include "engine/recovery/RunState.h"

namespace ostrell::recovery {

void NoteRowids(std::vector<RowidRange>& ranges, bool& more, std::int64_t first, std::int64_t last)
{
    // Distances taken unsigned: ranges may sit at both ends of the row ids.
    const auto apart = [](std::int64_t low, std::int64_t high) {
        return low<high&& static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low)> 1;
    };
    for (RowidRange& range : ranges) {
        if (!apart(last, range.first) && !apart(range.last, first)) {
            range.first = std::min(range.first, first);
            range.last = std::max(range.last, last);
            return;
        }
    }
    if (ranges.size() >= kMaxReasons)
        more = true;
    else
        ranges.push_back(RowidRange{first, last});
}

void LossPlaces::row(std::int64_t rowid, std::uint64_t losses)
{
    mDisordered = mDisordered || (mAny && rowid <= mLast);
    if (losses > mLosses)
        note(after(), rowid == kFirstRowid ? rowid : rowid - 1, rowid == kFirstRowid);
    mLosses = losses;
    mAny = true;
    mLast = rowid;
}

void LossPlaces::end(std::uint64_t losses)
{
    if (losses > mLosses)
        note(after(), kLastRowid, mAny && mLast == kLastRowid);
}

std::int64_t LossPlaces::after() const { return !mAny ? kFirstRowid : mLast == kLastRowid ? kLastRowid : mLast + 1; }

void LossPlaces::note(std::int64_t first, std::int64_t last, bool impossible)
{
    // Row ids out of order: the tree is not whole there, and where the rows were is not known.
    if (impossible || mDisordered || first > last) {
        mTable.moreLostRowids = true;
        return;
    }
    NoteRowids(mTable.lostRowids, mTable.moreLostRowids, first, last);
}

}  // namespace ostrell::recovery
