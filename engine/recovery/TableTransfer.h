// The copy of a table whose tree the audit of its pages found whole: its records go into the
// output undecoded, by SQLite's own transfer between two tables of the same declaration, with the
// input attached to the output connection through the protecting file layer (so it is only read).
// Row ids and values come out as they are stored; what the output is keyed with applies as it does
// to every page it writes. Anything that does not go exactly so leaves the output's table as it
// was, for the copy row by row.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Database.h"

struct sqlite3;

namespace ostrell::salvage {
struct TreeReport;
}

namespace ostrell::recovery {

struct TableLayout;

// Trees of fewer pages are copied row by row: attaching the input costs more than it saves there.
inline constexpr std::uint64_t kTransferPages = 16;

// How many rows a table has whose records may be moved whole, by what the audit of its pages
// found; 0: it is for the copy row by row. Row ids must run from 1 without a gap: the transfer
// keeps them, and the lines of the copy row by row then say the same.
std::int64_t RowsToTransfer(const salvage::TreeReport& tree, const TableLayout& columns, bool withoutRowid);

// The input as a private schema of the output connection, for the length of one table's
// transaction. The output denies ATTACH to every other statement before and after.
class InputAttachment {
public:
    InputAttachment(Database& output, std::string inputFile);
    ~InputAttachment();
    InputAttachment(const InputAttachment&) = delete;
    InputAttachment& operator=(const InputAttachment&) = delete;

    // Attaches and detaches the input once, outside any transaction of the output: an ATTACH that
    // fails inside one (a schema SQLite cannot read, a text encoding the output does not share)
    // leaves the connection unable to write what it has open. False: the input is never attached.
    bool probe();
    // Attaches the input unless it is already; only after a probe that succeeded. False: nothing
    // is attached.
    bool attach();
    // Once the table's transaction has ended: while it is open the input cannot be let go.
    void detach();
    bool attached() const { return mAttached; }

    static const char* schemaName();

private:
    Database& mOutput;
    std::string mInputFile;
    bool mAttached = false;
    bool mUsable = false;  // the probe attached it
};

enum class TransferOutcome {
    Done,      // exactly the expected rows went in
    NotTaken,  // nothing was written: the table is for the copy row by row
    Failed,    // what was written could not be taken back: the output failed
    // The output rolled back the table's whole transaction (a read error of the input): nothing
    // of the table is left, its declaration included.
    TableLost,
    // The run's stop, or the connection's own check, interrupted it: nothing of it is left, and
    // the output may have rolled back the table's whole transaction as well.
    Stopped,
    Halted,
};

// What a move asks and tells while it runs.
struct TransferWatch {
    const std::atomic<bool>& stop;  // the run's stop: the move is interrupted (Stopped)
    // The connection's own interrupt check, still asked while the move holds the connection's
    // progress handler (Halted), and given it back after.
    Database::InterruptCheck halt;
    // Rows moved so far, counted from below, every few thousand rows.
    std::function<void(std::int64_t moved)> moved;
};

// Whether the main schema of `db` declares a table of that name.
bool HasTable(sqlite3* db, const std::string& table);

// Moves every record of the attached input's `table` into the output's table of that name, which
// must be empty, inside a savepoint. `rows`: what the audit counted. The caller knows the row ids
// run from 1 to `rows` without a gap (or that the table has none): a table whose row ids no column
// holds is numbered anew by the transfer, in the same order. `why` says why it was not taken.
TransferOutcome TransferRecords(sqlite3* output, const std::string& table, std::int64_t rows,
                                const TransferWatch& watch, std::string& why);

}  // namespace ostrell::recovery
