// The copy of a table whose records are moved whole (see TableTransfer.h): the move, then the
// lines and progress the copy row by row would give, and what a stop keeps.
#include <sqlite3.h>

#include <algorithm>

#include "engine/recovery/RowPipeline.h"
#include "engine/recovery/RowidReader.h"
#include "engine/recovery/TableCopy.h"
#include "engine/recovery/TableTransfer.h"

namespace ostrell::recovery {

std::optional<bool> TableCopy::copyWhole(const TableLayout& columns, bool withoutRowid, std::int64_t rows,
                                         const Database::InterruptCheck& halt,
                                         const std::function<bool()>& declareAgain)
{
    // The progress of the move: what the copy row by row tells, by row ids (or rows scanned).
    const std::int64_t last = withoutRowid ? rows : std::min(rows, mPlan.bound);
    const TransferWatch watch{mState.stopFlag, halt, [&](std::int64_t moved) {
                                  for (std::int64_t at = mShown + kProgressInterval; at <= std::min(moved, last);
                                       at += kProgressInterval) {
                                      mState.progress(mPlan.name, at, withoutRowid ? 0 : mPlan.bound);
                                      mShown = at;
                                  }
                              }};
    // A stop already asked for: the copy row by row stops at once.
    if (mState.stopRequested())
        return std::nullopt;
    std::string why;
    const TransferOutcome outcome = TransferRecords(mOutput, mPlan.name, rows, watch, why);
    switch (outcome) {
    case TransferOutcome::NotTaken: return std::nullopt;
    case TransferOutcome::Failed: return failTableOnOutput(SQLITE_IOERR, why);
    case TransferOutcome::TableLost:
    case TransferOutcome::Stopped:
    case TransferOutcome::Halted:
        if (!declareAgain()) {
            why = sqlite3_errmsg(mOutput);
            return failTableOnOutput(SQLITE_IOERR, "Unable to write the new database: " + why);
        }
        if (outcome == TransferOutcome::TableLost)
            return std::nullopt;
        // Stopped: the rows the progress told moved are copied again, row by row, and the copy
        // stops after them as it would have stopped there. Halted: the run ends at once.
        mOwed = outcome == TransferOutcome::Stopped ? mShown : 0;
        if (mOwed > 0)
            (void)(withoutRowid ? copyByScan(columns) : copyByRowid(columns));
        mStopRun = true;
        return false;
    case TransferOutcome::Done: break;
    }
    mTable.copied = rows;
    mTable.movedWhole = true;
    // The table was moved and checked whole before any stop could cut it: it is kept whole, with
    // every line, and a stop takes effect after it.
    mOwed = kLastRowid;
    if (withoutRowid) {
        for (std::int64_t copied = kProgressInterval; copied <= rows; copied += kProgressInterval)
            if (copied > mShown)
                mState.progress(mPlan.name, copied, 0);
    } else {
        auto apply = [this](RowStep& step) { return applyStep(step); };
        ApplyNow<decltype(apply)> sink(apply);
        RowidReader(mInput, mPlan.name, columns, mPlan.bound, mState.stopFlag).reportRowsFromOne(sink, rows);
    }
    mOwed = 0;
    if (mState.stopRequested())
        mStopRun = true;
    return !mStopRun;
}

}  // namespace ostrell::recovery
