// The copy of a table whose tree the audit of its pages found whole: its records go into the
// output undecoded, by SQLite's own transfer between two tables of the same declaration, with the
// input attached to the output connection through the protecting file layer (so it is only read).
// Row ids and values come out as they are stored; what the output is keyed with applies as it does
// to every page it writes. Anything that does not go exactly so leaves the output's table as it
// was, for the copy row by row.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

struct sqlite3;

namespace ostrell {
class Database;
}

namespace ostrell::recovery {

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
    // The output rolled back the table's whole transaction (a read error of the input, a stop):
    // nothing of the table is left, its declaration included.
    TableLost,
};

// Moves every record of the attached input's `table` into the output's table of that name, which
// must be empty, inside a savepoint. `rows`: what the audit counted. The caller knows the row ids
// run from 1 to `rows` without a gap (or that the table has none): a table whose row ids no column
// holds is numbered anew by the transfer, in the same order. `stop` is looked at while it runs: a
// stop leaves nothing written. `why` says why it was not taken.
TransferOutcome TransferRecords(sqlite3* output, const std::string& table, std::int64_t rows,
                                const std::atomic<bool>& stop, std::string& why);

}  // namespace ostrell::recovery
