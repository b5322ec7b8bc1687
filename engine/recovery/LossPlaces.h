// Where a table's lost rows lie by their row ids, for the account: ranges between the rows a walk
// read around those it could not read, and the row ids of rows read but not kept.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/recovery/RecoveryRun.h"

namespace ostrell::recovery {

// Adds row ids `first` to `last` to `ranges`, joined to a range they overlap or touch; past the
// first few ranges only `more` tells of them.
void NoteRowids(std::vector<RowidRange>& ranges, bool& more, std::int64_t first, std::int64_t last);

// Where the rows a walk could not read lie: between the rows read on either side, as long as the
// walk meets row ids in order.
class LossPlaces {
public:
    explicit LossPlaces(TableAccount& table) : mTable(table) {}
    // Before a row is handled: `losses` is what the walk lost so far.
    void row(std::int64_t rowid, std::uint64_t losses);
    // A row that was read but that the output refused: its row id is known whatever the order.
    void lostRow(std::int64_t rowid) { NoteRowids(mTable.refusedRowids, mTable.moreRefusedRowids, rowid, rowid); }
    void end(std::uint64_t losses);

private:
    // The first row id after the last row read; the lowest there is before any.
    std::int64_t after() const;
    void note(std::int64_t first, std::int64_t last, bool impossible);

    TableAccount& mTable;
    std::uint64_t mLosses = 0;
    bool mAny = false;
    bool mDisordered = false;
    std::int64_t mLast = 0;
};

}  // namespace ostrell::recovery
