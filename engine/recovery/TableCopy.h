// The copy of one table into the output, inside the table's transaction there: through SQLite by
// its row ids (read on a thread of its own for a large table) or by one scan for a table without
// row ids, then the page pass, which adds from the table's pages every row SQLite could not bring.
// A table of a file whose schema SQLite cannot read gets the page pass alone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Database.h"
#include "engine/recovery/RunState.h"
#include "engine/recovery/TableLayout.h"

struct sqlite3;

namespace ostrell {
class PreparedStatement;
}
namespace ostrell::salvage {
class TableRows;
}

namespace ostrell::recovery {

struct RowStep;
struct TableLayout;
class RowidReader;

class TableCopy {
public:
    // `input` (may be null for the page pass alone) and `output` stay open while this object lives.
    TableCopy(RunState& state, sqlite3* input, sqlite3* output, TableAccount& table, const TablePlan& plan);
    ~TableCopy();
    TableCopy(const TableCopy&) = delete;
    TableCopy& operator=(const TableCopy&) = delete;

    // Tables with row ids: one prepared SELECT that visits the row ids that exist, in order, and
    // one prepared INSERT that names each row's real row id. False: the run cannot go on
    // (aborted(), the account's outputFailed or stoppedRun() say why).
    bool copyByRowid(const TableLayout& columns);
    // A table its pages show whole, with `rows` rows (row ids 1 to `rows` where it has them),
    // while the input is attached to the output: its records moved undecoded, then the lines and
    // progress the copy row by row would give. nullopt: nothing was written, the table is for the
    // copy row by row. False: the run cannot go on. `declareAgain` opens the table's transaction
    // and declares it again where the output dropped both; false: the output failed.
    // The move tells its progress as it goes. A stop during it keeps at least the rows the
    // progress told: copied again row by row, as the copy row by row would have kept them, or,
    // where that is slower, the whole table once the move ends. `halt` is the output connection's
    // own interrupt check, still asked during the move: it ends the run at once.
    std::optional<bool> copyWhole(const TableLayout& columns, bool withoutRowid, std::int64_t rows,
                                  const Database::InterruptCheck& halt, const std::function<bool()>& declareAgain);
    // Tables without row ids: one scan in primary key order. A scan that cannot start or breaks off
    // keeps what it read and costs one error.
    bool copyByScan(const TableLayout& columns);

    // The page pass: reads the table's tree page by page and adds every row the copy through
    // SQLite did not bring (past a malformed page, rows it could not read), with its row id and
    // its values as stored; counts the cells and pages that hold nothing readable. False: the run
    // cannot go on.
    bool pagePass(salvage::TableRows& pages, int textEncoding, std::uint32_t rootPage, const TableLayout& columns,
                  bool withoutRowid);

    // Called before the first value that the output's column types would change is written; true:
    // the table's columns now take every value as it is given (no other value is checked).
    void whenAValueWouldChange(std::function<bool()> takeAsGiven) { mTakeAsGiven = std::move(takeAsGiven); }

    // The table is read from its pages alone: the page pass brings every row, with the progress
    // and the "Recovered" lines the copy through SQLite would give.
    void readFromPagesOnly() { mPagesOnly = true; }

    bool aborted() const { return mAbort; }  // the output reports a malformed image
    bool stoppedRun() const { return mStopRun; }
    bool pagePassDone() const { return mPagePassDone; }
    // What stopped the copy through SQLite, and after which row id.
    std::string damageMessage() const;

private:
    // The table's rows cannot be read at all, or no further: one error with the reason.
    void unreadable(const std::string& message);
    bool failTableOnOutput(int code, const std::string& message);
    // Does what one step asks for on the output and the observer; false: stop reading.
    bool applyStep(RowStep& step);
    // Reads on a thread of its own while this thread writes, in the order read.
    template <typename Apply>
    void readOnSecondThread(RowidReader& reader, Apply& apply);
    // The column affinities of the INSERT's parameters, in order, for the check of each value.
    void checkValuesAgainst(const TableLayout& columns, bool rowidFirst);
    // A value would change: the table's columns are asked, once, to take values as given.
    void valueWouldChange();
    // One more row walked in pages mode; false: the run was asked to stop.
    bool pagesProgress(std::int64_t rowid, bool withoutRowid);

    RunState& mState;
    sqlite3* mInput;
    sqlite3* mOutput;
    TableAccount& mTable;
    const TablePlan& mPlan;
    bool mPagesOnly = false;
    std::function<bool()> mTakeAsGiven;
    std::vector<salvage::Affinity> mAffinities;  // of the INSERT's parameters
    bool mValuesChecked = false;                 // false: nothing to check any more
    bool mAsked = false;
    std::int64_t mPagesRows = 0;
    std::int64_t mNextLogAt;
    std::int64_t mNextProgressAt;
    std::unique_ptr<PreparedStatement> mInsert;
    std::string mDamageMessage;
    std::int64_t mDamageAfter;
    bool mReadFaults = false;  // a row could not be read, or came out of order
    // The highest row id the copy through SQLite handed on, read or not.
    std::int64_t mHandedOn = std::numeric_limits<std::int64_t>::min();
    std::vector<std::int64_t> mRefusedInCopy;  // sorted: rows of the copy through SQLite the output refused
    bool mPagePassDone = false;
    bool mAbort = false;
    bool mStopRun = false;
    // The rows (row ids, or places in the scan) up to this one are copied whatever a stop says:
    // the progress told them moved before the move was stopped. 0: none.
    std::int64_t mOwed = 0;
    std::int64_t mShown = 0;  // progress up to here was told already, during a move
};

}  // namespace ostrell::recovery
